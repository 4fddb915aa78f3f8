/*
 * Plays whole authoring sessions through the editor's window: create an entity, give it properties
 * and pictures, save it as XML or MOF, close it and load it again. Author holds the program folder
 * and the editor and offers the steps. A Snapshot taken after one step is compared with one taken
 * after a reload, and saved files are also read by a Java decoder and a Python script outside the
 * editor. Steps that open a modal dialog register its handler or answer first, because the
 * triggering call waits for the dialog. Snapshots need an open entity.
 */
#include "libraries/TfrmOpenEntity.h"
#include "libraries/TfrmSaveEntity.h"
#include "model/EntityManager.h"
#include "shell/EntityCommands.h"
#include "shell/EntityPanel.h"
#include "tests/entityfiles/ConsumerExpectations.h"
#include "tests/entityfiles/ConsumerRuns.h"
#include "tests/entityfiles/EntityFixture.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/FileContent.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ModalWatch.h"
#include "views/IconListWidget.h"
#include "views/StatesViews.h"
#include "views/TfrmIdiotita.h"
#include "views/TmeKatastaseis.h"
#include "views/TmeOverviewKatastaseis.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <map>

using Answer = UserMessages::Answer;
using Sent = QList<QPair<int, QString>>;

namespace {

// The save dialog's file types and the name message in the shipped English texts.
const QString XmlEntity = QStringLiteral("XML entity");
const QString MofEntity = QStringLiteral("MOF entity");
// The minus is on the list, which is why "Thermo-2.mof" is refused below. The dot is on it too,
// yet "ThermoMof.mof" passes at export, where the ending chooses the file's form.
const QString NameMessage = QStringLiteral(
    "The name contains a character that is not allowed. Do not use any of these characters: "
    "\\ / : * ? \" < > | + - ( ) ^ . , %");

// What an entity is, as its files keep it, and what the modeller's decoder must read.
struct Snapshot
{
    // The line at index 1 holds the identifier; the tests compare it by that position to tell a
    // plain Save from a Save as.
    QStringList entity;
    // Independent of the order of the entity states: a reload may reorder them and the snapshots
    // still have to be equal.
    QStringList coverage;
    // The lines the Java decoder is expected to give for a file of this entity.
    QStringList java;
};

// An author at the editor: every step goes through the window's controls and dialogs.
struct Author
{
    Author()
    {
        // The language file, pictures and library folders are laid out before the editor is built,
        // so that it finds them from its first moment.
        folder.copyFromBuild("english2.txt");
        car = folder.picture("pictures/car.jpg");
        folder.picture("pictures/red.jpg", QSize(40, 30), QColor(220, 20, 20));
        folder.picture("pictures/blue.jpg", QSize(30, 40), QColor(20, 20, 220));
        QDir().mkpath(folder.path() + "activelibraries/lib1");
        QDir().mkpath(folder.path() + "activelibraries/lib2");
        editor = std::make_unique<Editor>(folder);
    }

    const EditorControls &c() const { return editor->c(); }
    Tfrmeditor &window() const { return editor->window; }
    TEntityManager &manager() const { return editor->manager(); }
    StatesViews &views() const { return editor->views(); }
    TmeKatastaseis &grid() const { return editor->grid(); }
    QString library(const QString &name) const { return folder.path() + "activelibraries/" + name; }

    void newEntityFromThePopup(QAction *kind) const
    {
        // The choice is queued before the click, so that it can still run if the click is held up
        // by the open popup. Triggering an action from code does not close a menu, hence the
        // explicit close().
        QTimer::singleShot(0, c().PopupMenu2, [this, kind] {
            kind->trigger();
            c().PopupMenu2->close();
        });
        QTest::mouseClick(c().btnNewsingleEntity, Qt::LeftButton);
        QTRY_VERIFY(manager().Entity);
    }
    void nameAndPicture(const QString &name, const QString &description) const
    {
        // The fields drop their prompts when they get the focus, so the focus is awaited before
        // typing; otherwise the name could be typed into the prompt text.
        window().activateWindow();
        c().edtentityname->setFocus();
        QTRY_VERIFY(c().edtentityname->hasFocus());
        QTest::keyClicks(c().edtentityname, name);
        c().Memdescription->setFocus();
        QTRY_VERIFY(c().Memdescription->hasFocus());
        QTest::keyClicks(c().Memdescription, description);
        // The picture is queued before the click, which opens the picture dialog and takes the
        // answer from there.
        editor->dialogs.pictures = {car};
        QTest::mouseClick(c().Label2, Qt::LeftButton);
    }
    // Points at the property's label and releases the button there: the property dialog.
    void editProperty(int index, std::function<void(TfrmIdiotita &)> fill) const
    {
        QLabel *label = window().entityPanel()->propertyLabels().at(index);
        // The move selects the property, as a user's pointer would, before the release asks for
        // its dialog.
        QTest::mouseMove(label, QPoint(20, 9));
        // Registered before the release, which does not return until the dialog is closed. Button3
        // closes it after fill has made its entries; fill is captured by value, so the handler has
        // its own copy.
        whenModalShown<TfrmIdiotita>([fill](TfrmIdiotita &dialog) {
            fill(dialog);
            QTest::mouseClick(dialog.Button3(), Qt::LeftButton);
        });
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(20, 9));
    }
    void numericProperty(int index, const QString &name, const QString &states) const
    {
        // The state count changes: the dialog asks whether to spread the states anew.
        editor->messages.answerNext(Answer::Yes);
        editProperty(index, [name, states](TfrmIdiotita &dialog) {
            typeInto(dialog.edtName(), name);
            typeInto(dialog.edtKatastaseis(), states);
        });
    }
    void statesPageWithPictures() const
    {
        QTest::mouseClick(c().btnKatastaseisOntotitas, Qt::LeftButton);
        // The states page is refreshed by a timer. Waiting until it has stopped, for at most five
        // seconds, keeps the next steps from working on a page that is still to be rebuilt.
        QTRY_VERIFY_WITH_TIMEOUT(!views().TimerTriggerRefreshKatastaseis().isActive(), 5000);
        // The folder answer has to be waiting before the button opens the picker. The folder holds
        // the car, red and blue pictures, whose file names then serve as names in the icon list.
        answerNextFolderPicker(folder.path() + "pictures");
        QTest::mouseClick(c().btnSelectImageDirectory, Qt::LeftButton);
    }
    void clickIcon(const QString &name) const { editor->clickIcon(name); }
    // Marks the (property, state) cells for the picture and presses "Ανάθεση".
    void assign(const QString &picture, const QList<QPair<int, int>> &cells) const
    {
        clickIcon(picture);
        // Cells come as (property, state) but the grid wants column before row, and its column 0
        // is not a state. The pair {0, 2}, third state of the first property, becomes
        // selectCell(3, 0).
        for (const auto &[property, state] : cells)
            grid().selectCell(state + 1, property);
        QTest::mouseClick(c().btnCompleteIconAssign, Qt::LeftButton);
    }
    // Drags the picture from the list onto the overview's cell.
    void drop(const QString &picture, OverviewCell cell) const
    {
        IconListWidget *list = c().lvIcons;
        const int row = list->row(list->findItems(picture, Qt::MatchExactly).value(0));
        // The list's own model makes the data, so the drop carries what a real drag from the list
        // would. It is owned here and has to outlive the three events, which hold a bare pointer
        // to it.
        std::unique_ptr<QMimeData> data(list->model()->mimeData({list->model()->index(row, 0)}));
        QWidget *viewport = views().meOverviewKatastaseis1()->viewport();
        // Combination columns start at x = 100, are 16 pixels wide and count from 1; rows are 18
        // high and count from 0. The added 6 and 8 land inside the cell: column 3 in row 1 gives x
        // = 100 + 2 * 16 + 6 = 138 and y = 18 + 8 = 26.
        const QPoint at(100 + (cell.column - 1) * 16 + 6, cell.row * 18 + 8);
        // Enter, move and drop follow in the order of a real drag. sendEvent() delivers at once,
        // so events on the stack are enough.
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport, &move);
        QDropEvent dropped(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport, &dropped);
    }
    // A simple entity of one property of three states, two of them with a picture.
    void thermometer(const QString &name) const
    {
        // Ends with unsaved changes and no file, which is the state in which a plain Save has to
        // run Save as.
        newEntityFromThePopup(c().N3);
        nameAndPicture(name, QStringLiteral("Hot or cold"));
        numericProperty(0, QStringLiteral("temperature"), QStringLiteral("3"));
        statesPageWithPictures();
        assign(QStringLiteral("red.jpg"), {{0, 0}});
        assign(QStringLiteral("blue.jpg"), {{0, 2}});
        QVERIFY(manager().Modified);
    }
    // Save as into the library, in the file type that the dialog's chooser names.
    void saveAsInto(const QString &libraryName, QAction *command,
                    const QString &fileType = XmlEntity) const
    {
        whenModalShown<TfrmSaveEntity>([libraryName, fileType](TfrmSaveEntity &dialog) {
            dialog.cmbLibraries->setCurrentText(libraryName);
            dialog.cmbFileType->setCurrentText(fileType);
            // setCurrentText() on a combo box that cannot be edited does nothing when the text is
            // not in the list, so the choice is read back before OK is pressed.
            QCOMPARE(dialog.cmbFileType->currentText(), fileType);
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        });
        command->trigger();
    }
    // Save as with the name typed into the save dialog, exported into the folder.
    void exportAs(const QString &name, const QString &folder) const
    {
        whenModalShown<TfrmSaveEntity>([name, folder](TfrmSaveEntity &dialog) {
            typeInto(dialog.edtEntityName, name);
            // The folder picker opens from inside the save dialog, so its answer is queued between
            // typing the name and pressing the button.
            answerNextFolderPicker(folder);
            QTest::mouseClick(dialog.Button2, Qt::LeftButton);
        });
        c().menuSaveAs->trigger();
    }
    // A plain Save of the unchanged entity writes its file again, and nothing beside it.
    void expectSavedInPlace(const QString &path) const
    {
        // The listing is compared again after the save, so a leftover such as a second form or a
        // picture folder would show.
        const QStringList before = QDir(QFileInfo(path).path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        // The file is dated an hour back, so a rewrite shows even on a file system with coarse
        // times: the new time is about 3600 seconds after aged, far beyond the 60 asked for below.
        const QDateTime aged = QDateTime::currentDateTime().addSecs(-3600);
        {
            // setFileTime() needs an open file. The inner scope closes it again before the editor
            // writes to the same path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(aged, QFileDevice::FileModificationTime));
        }
        QVERIFY(!manager().Modified);
        QTest::mouseClick(c().btnSave, Qt::LeftButton);
        QVERIFY(QFileInfo(path).lastModified() > aged.addSecs(60));
        QCOMPARE(manager().FileName, path);
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
    }
    void closeWithoutSaving() const
    {
        // The answer is queued whether or not there are changes, so the step can follow a save as
        // well as an edit.
        editor->messages.answerNext(Answer::No);
        c().N15->trigger();
        QVERIFY(!manager().Entity);
    }
    void loadFromTheOpenDialog(const QString &libraryName, const QString &entry) const
    {
        whenModalShown<TfrmOpenEntity>([libraryName, entry](TfrmOpenEntity &dialog) {
            // The library is chosen before the entry is looked up, because the list has to show
            // the files of that library.
            dialog.cmbLibraries->setCurrentText(libraryName);
            const QListWidgetItem *item = dialog.lstbMofs->findItems(entry, Qt::MatchExactly).value(0);
            QVERIFY(item);
            // The click goes to the viewport, since an item view receives its mouse events there
            // and visualItemRect() is given in viewport coordinates.
            QTest::mouseClick(dialog.lstbMofs->viewport(), Qt::LeftButton, {},
                              dialog.lstbMofs->visualItemRect(item).center());
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        });
        QTest::mouseClick(c().SpeedButton1, Qt::LeftButton);
    }
    void loadBrowsing(const QString &path) const
    {
        whenModalShown<TfrmOpenEntity>([path](TfrmOpenEntity &dialog) {
            // The second handler is registered while the first dialog is open and before Button1
            // is pressed, because the file dialog is modal inside the open dialog.
            whenModalShown<QFileDialog>([path](QFileDialog &files) {
                // "fileNameEdit" is the object name of the name field in Qt's own file dialog; a
                // native dialog would have no such child. Return accepts the path.
                auto *fileName = files.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                fileName->setText(path);
                QTest::keyClick(fileName, Qt::Key_Return);
            });
            QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        });
        c().LoadMenu->trigger();
    }
    QAction *recentItem(int tag) const { return editor->recentItem(tag); }
    Snapshot snapshot() const
    {
        // The combinations belong to the views and the entity to the manager, so both have to show
        // the same open entity. After a close Entity is null and must not be dereferenced here.
        const OverviewCombinations &overview = views().combinations();
        return {DescribeEntity(*manager().Entity), DescribeCoverage(*manager().Entity, overview),
                ExpectedJavaLines(*manager().Entity, overview)};
    }

    // Declared before editor, so that the editor is destroyed first and the folder it works in
    // outlives it.
    ProgramFolder folder;
    // Each entity state with the combinations it covers (DescribeEntityStates).
    QStringList entityStates() const
    {
        return DescribeEntityStates(*manager().Entity, views().combinations());
    }

    QString car;
    std::unique_ptr<Editor> editor;
};

void expectSame(const Snapshot &loaded, const Snapshot &built)
{
    // The Java lines are left out here; they are the yardstick for the decoder and not part of the
    // comparison between two snapshots.
    QCOMPARE(loaded.entity, built.entity);
    QCOMPARE(loaded.coverage, built.coverage);
}

} // namespace

class TestEntityWorkflow : public QObject
{
    Q_OBJECT

    JavaEntityDecoder m_java;

    void expectDecodedByTheModeller(const QString &xml, const Snapshot &built)
    {
        // The decoder reads the file alone and knows nothing of the editor's memory, so an error
        // shared by the editor's writer and reader still shows. An empty difference means that the
        // lines agree.
        const QString difference = CompareConsumerLines(m_java.decode(xml), built.java);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
    static void expectWalkedByOlefile(const QString &mof, const Author &author)
    {
        // The expected lines come from the entity now open in author, so it must match the file at
        // the time of the call; after a close there is nothing to compare with.
        const QStringList walked = RunConsumer(QStringLiteral("/usr/bin/python3"),
                                               {QStringLiteral(ENTITYFILES_MOFWALK), mof});
        const QString difference = CompareConsumerLines(
            walked, ExpectedMofWalk(*author.manager().Entity, author.views().combinations()));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

private slots:
    void initTestCase()
    {
        // Qt Test calls this slot once before the tests. If the Java decoder does not compile, the
        // check fails here and the tests are not run.
        QString error;
        QVERIFY2(m_java.compile(QStringLiteral(ENTITYFILES_JAVA_DIR), &error), qPrintable(error));
    }

    void simpleEntityFromNewToLoadedTwice()
    {
        Author author;
        author.newEntityFromThePopup(author.c().N3);
        author.nameAndPicture(QStringLiteral("Car"), QStringLiteral("A red car"));
        author.numericProperty(0, QStringLiteral("speed"), QStringLiteral("3"));
        QTest::mouseClick(author.c().btnNeaIdiotita, Qt::LeftButton);
        author.numericProperty(1, QStringLiteral("fuel"), QStringLiteral("2"));
        // The second property adds one row of 20 to the card's 210.
        QCOMPARE(author.c().pnlEntity->height(), 230);

        author.statesPageWithPictures();
        author.assign(QStringLiteral("red.jpg"), {{0, 0}, {0, 1}, {1, 0}});
        author.drop(QStringLiteral("blue.jpg"), {3, 1});
        TModellerSimpleEntity &built = *withStates(author.manager().Entity.get());
        // One entity state for each picture used: red from the grid and blue from the overview.
        QCOMPARE(built.EntityStates.size(), size_t(2));
        QVERIFY(author.manager().Modified);

        // Save on an entity without a file runs Save as.
        author.saveAsInto(QStringLiteral("lib1"), author.c().Savemenu);
        const QString file = author.library("lib1/Car.xml");
        QCOMPARE(author.manager().FileName, file);
        QCOMPARE(author.manager().LibraryName, QStringLiteral("lib1"));
        QVERIFY(!author.manager().Modified);
        QVERIFY(QFile::exists(author.library("lib1/images_Car/red.jpg")));
        // Taken after the save, because Save as gives the entity another identifier; a snapshot
        // from before would differ from the reloaded one at that line.
        const Snapshot saved = author.snapshot();
        expectDecodedByTheModeller(file, saved);

        // Closing first makes sure that the comparison rests on what the file holds and not on
        // what is still in memory.
        author.closeWithoutSaving();
        author.loadFromTheOpenDialog(QStringLiteral("lib1"), QStringLiteral("Car.xml"));
        QVERIFY(author.manager().Entity);
        QCOMPARE(author.window().LastLibrary, QStringLiteral("lib1"));
        expectSame(author.snapshot(), saved);
        QCOMPARE(author.c().edtentityname->text(), QStringLiteral("Car"));

        author.closeWithoutSaving();
        // The saved file has to head the list of recent files, which gives a second way of loading
        // it.
        QAction *recent = author.recentItem(1);
        QVERIFY(recent);
        QCOMPARE(recent->text(), QStringLiteral("1: Car.xml"));
        recent->trigger();
        expectSame(author.snapshot(), saved);
        QCOMPARE(author.manager().FileName, file);
    }

    // speed and fuel of three states each: {speed} makes the combinations 1 to 3,
    // {fuel} 4 to 6, {speed, fuel} 7 to 15 with speed varying fastest.
    void reopenedEntityShowsTheEntityStatesAsAuthored()
    {
        Author author;
        author.folder.picture("pictures/green.jpg", QSize(30, 30), QColor(20, 200, 20));
        author.newEntityFromThePopup(author.c().N3);
        author.nameAndPicture(QStringLiteral("Car"), QStringLiteral("Three looks"));
        author.numericProperty(0, QStringLiteral("speed"), QStringLiteral("3"));
        QTest::mouseClick(author.c().btnNeaIdiotita, Qt::LeftButton);
        author.numericProperty(1, QStringLiteral("fuel"), QStringLiteral("3"));
        author.statesPageWithPictures();
        author.assign(QStringLiteral("red.jpg"), {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
        author.assign(QStringLiteral("blue.jpg"), {{0, 2}, {1, 0}, {1, 1}, {1, 2}});
        author.assign(QStringLiteral("green.jpg"), {{1, 0}, {1, 1}});
        // A combination of both properties has the number 7 + speed + 3 * fuel, with states
        // counted from 0. Red takes speed 0 and 1 with fuel 0 and 1: 7, 8, 10, 11. Blue takes
        // speed 2 with fuel 0 to 2: 9, 12, 15. Green is set for fuel alone: 4 + 0 and 4 + 1.
        const QStringList authored{"red.jpg: 7,8,10,11", "blue.jpg: 9,12,15", "green.jpg: 4,5"};
        QCOMPARE(author.entityStates(), authored);
        // A load makes them row by row, each picture where it first occurs.
        const QStringList reopened{"green.jpg: 4,5", "red.jpg: 7,8,10,11", "blue.jpg: 9,12,15"};

        author.saveAsInto(QStringLiteral("lib1"), author.c().Savemenu);
        const QString xml = author.library("lib1/Car.xml");
        const QByteArray savedXml = contentOf(xml);
        QVERIFY(!savedXml.isEmpty());
        const Snapshot saved = author.snapshot();
        author.closeWithoutSaving();
        author.loadFromTheOpenDialog(QStringLiteral("lib1"), QStringLiteral("Car.xml"));
        // In ascending numbers green first occurs at 4, red at 7 and blue at 9, so green moves
        // ahead of the two that were made before it.
        QCOMPARE(author.entityStates(), reopened);
        expectSame(author.snapshot(), saved);
        // Save writes the unchanged entity in place, byte for byte as it was.
        QTest::mouseClick(author.c().btnSave, Qt::LeftButton);
        QCOMPARE(contentOf(xml), savedXml);

        // The MOF form: written by the window's own writer first, then reopened and
        // saved over itself with the No answer of the changes warning after a change
        // that leaves the file as it was (a property added and deleted again).
        const QString mof = author.library("lib1/Car.mof");
        // The writer is called directly because Save as would give the entity another identifier,
        // and the comparison with the snapshot of the XML file would then fail.
        QVERIFY(author.window().entityCommands()->files().SaveEntityMof(mof));
        const QByteArray savedMof = contentOf(mof);
        author.closeWithoutSaving();
        author.loadBrowsing(mof);
        QCOMPARE(author.manager().FileName, mof);
        QCOMPARE(author.entityStates(), reopened);
        expectSame(author.snapshot(), saved);
        // An unchanged entity loaded from a MOF file would be saved as XML beside it. Adding and
        // deleting a property sets Modified without altering the content, so that Save asks and No
        // keeps the MOF form.
        QTest::mouseClick(author.c().btnNeaIdiotita, Qt::LeftButton);
        // The new property is the third, index 2. The delete command works on the selected
        // property, and the Yes queued next answers its question.
        author.window().SelectedProperty = 2;
        author.editor->messages.answerNext(Answer::Yes);
        author.c().menuDiagrafiIdiotitas->trigger();
        QCOMPARE(author.manager().Entity->Properties.size(), size_t(2));
        QVERIFY(author.manager().Modified);
        // The warning is caught by its base class QDialog, and its button is found by object name.
        whenModalShown<QDialog>([](QDialog &warning) {
            QTest::mouseClick(warning.findChild<QPushButton *>(QStringLiteral("btnNo")), Qt::LeftButton);
        });
        QTest::mouseClick(author.c().btnSave, Qt::LeftButton);
        QVERIFY(!author.manager().Modified);
        QCOMPARE(contentOf(mof), savedMof);
    }

    void logicalEntitySavedAsXmlAndAsMof()
    {
        Author author;
        author.newEntityFromThePopup(author.c().N6);
        QCOMPARE(kindOf(*author.manager().Entity), EntityKind::Logical);
        author.nameAndPicture(QStringLiteral("Lamp"), QStringLiteral("On or off"));
        author.editProperty(0, [](TfrmIdiotita &dialog) {
            typeInto(dialog.edtName(), QStringLiteral("switch"));
            // Index 0 chooses the eventual type, after which btnAddEventual adds a row; two rows
            // are expected in the model afterwards.
            dialog.cmbEntityType()->setCurrentIndex(0); // EVENTUAL
            QTest::mouseClick(dialog.btnAddEventual(), Qt::LeftButton);
        });
        TModProperty &eventual = *author.manager().Entity->Properties[0];
        QCOMPARE(eventual.Name, QStringLiteral("switch"));
        QCOMPARE(eventual.EventualRows->size(), size_t(2));
        QTest::mouseClick(author.c().btnNeaIdiotita, Qt::LeftButton);
        // A property added by the button starts as discrete, also in a logical entity.
        QCOMPARE(author.manager().Entity->Properties[1]->DataType,
                 author.manager().context().dataTypes.discrete());
        author.statesPageWithPictures();
        author.assign(QStringLiteral("red.jpg"), {{0, 0}});

        author.saveAsInto(QStringLiteral("lib2"), author.c().menuSaveAs);
        const QString xml = author.library("lib2/Lamp.xml");
        QCOMPARE(author.manager().FileName, xml);
        const Snapshot built = author.snapshot();
        expectDecodedByTheModeller(xml, built);
        author.closeWithoutSaving();
        author.loadFromTheOpenDialog(QStringLiteral("lib2"), QStringLiteral("Lamp.xml"));
        expectSame(author.snapshot(), built);

        // The MOF form: written by Save as with the save dialog's file type, loaded by
        // browsing, changed, and saved over itself with the No answer of the changes warning.
        author.saveAsInto(QStringLiteral("lib2"), author.c().menuSaveAs, MofEntity);
        const QString mof = author.library("lib2/Lamp.mof");
        QCOMPARE(author.manager().FileName, mof);
        expectWalkedByOlefile(mof, author);
        // A new snapshot is needed here, since saving as MOF went through Save as and changed the
        // identifier.
        const Snapshot asMof = author.snapshot();
        // Save as makes another entity for the modeller.
        QVERIFY(asMof.entity.at(1) != built.entity.at(1));
        author.closeWithoutSaving();
        author.loadBrowsing(mof);
        QCOMPARE(author.manager().FileName, mof);
        expectSame(author.snapshot(), asMof);
        author.c().Memdescription->setFocus();
        // Ctrl+End puts the cursor behind the existing text, so the keys that follow append to it.
        QTest::keyClick(author.c().Memdescription, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(author.c().Memdescription, QStringLiteral(", bright"));
        whenModalShown<QDialog>([](QDialog &warning) {
            QTest::mouseClick(warning.findChild<QPushButton *>(QStringLiteral("btnNo")), Qt::LeftButton);
        });
        QTest::mouseClick(author.c().btnSave, Qt::LeftButton);
        QVERIFY(!author.manager().Modified);
        QCOMPARE(author.manager().FileName, mof);
        // Taken with the edited description; a plain Save over the MOF file has to keep the
        // identifier that the Save as before it gave.
        const Snapshot changed = author.snapshot();
        QCOMPARE(changed.entity.at(1), asMof.entity.at(1)); // the identifier stays
        author.closeWithoutSaving();
        author.loadBrowsing(mof);
        expectSame(author.snapshot(), changed);
        expectWalkedByOlefile(mof, author);
        QCOMPARE(author.manager().Entity->Description, QStringLiteral("On or off, bright"));
    }

    void newEntitySavedAsMofThroughTheSaveDialog()
    {
        Author author;
        author.thermometer(QStringLiteral("Thermo"));
        // Save on an entity without a file runs Save as.
        author.saveAsInto(QStringLiteral("lib1"), author.c().Savemenu, MofEntity);
        const QString mof = author.library("lib1/Thermo.mof");
        QCOMPARE(author.manager().FileName, mof);
        // The MOF form is a single file, while the XML form puts its pictures into a folder beside
        // it.
        QCOMPARE(QDir(author.library("lib1")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{"Thermo.mof"});
        QVERIFY(!author.manager().Modified);
        // One message naming the library goes out per save into it: one after the Save as here,
        // two after the plain Save below.
        QCOMPARE(author.editor->link.sent, Sent({{4, "lib1"}}));
        expectWalkedByOlefile(mof, author);
        const Snapshot saved = author.snapshot();

        // Save keeps the form that Save as chose.
        author.expectSavedInPlace(mof);
        QCOMPARE(author.editor->link.sent, Sent({{4, "lib1"}, {4, "lib1"}}));
        expectWalkedByOlefile(mof, author);

        author.closeWithoutSaving();
        author.loadBrowsing(mof);
        QCOMPARE(author.manager().FileName, mof);
        expectSame(author.snapshot(), saved);
        // Loaded from a MOF file, the unchanged entity is saved as the XML file beside it.
        QTest::mouseClick(author.c().btnSave, Qt::LeftButton);
        const QString xml = author.library("lib1/Thermo.xml");
        QCOMPARE(author.manager().FileName, xml);
        expectDecodedByTheModeller(xml, saved);
        expectWalkedByOlefile(mof, author);
    }

    void exportTakesTheFormFromTheNameAndTheNextSaveWritesIt()
    {
        Author author;
        author.thermometer(QStringLiteral("Thermo"));
        // Messages from building the entity are cleared, so that the later check sees what the
        // export itself says.
        author.editor->messages.texts.clear();
        const QString exported = author.folder.path() + "export";
        QVERIFY(QDir().mkpath(exported));
        author.exportAs(QStringLiteral("ThermoMof.mof"), exported);
        const QString mof = exported + "/ThermoMof.mof";
        QCOMPARE(author.manager().FileName, mof);
        QCOMPARE(QDir(exported).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{"ThermoMof.mof"});
        // The ending chooses the form and is dropped from the entity's name, both in the model and
        // in the name field.
        QCOMPARE(author.manager().Entity->Name, QStringLiteral("ThermoMof"));
        QCOMPARE(author.c().edtentityname->text(), QStringLiteral("ThermoMof"));
        QVERIFY(author.editor->messages.texts.isEmpty());
        expectWalkedByOlefile(mof, author);
        const Snapshot saved = author.snapshot();

        // The plain Save goes back to the exported file in its folder outside the libraries, in
        // the same form.
        author.expectSavedInPlace(mof);
        QVERIFY(author.editor->messages.texts.isEmpty());
        expectWalkedByOlefile(mof, author);
        author.closeWithoutSaving();
        author.loadBrowsing(mof);
        expectSame(author.snapshot(), saved);
    }

    void exportRefusesANameThatSaveWouldRefuse()
    {
        Author author;
        author.thermometer(QStringLiteral("Thermo"));
        const QString exported = author.folder.path() + "export";
        QVERIFY(QDir().mkpath(exported));
        author.editor->messages.texts.clear();
        // Set up before the dialog opens, so that a folder picker shown at any point of the export
        // attempt would be counted.
        const ModalWatch<QFileDialog> pickers;
        bool keptOpen = false;
        whenModalShown<TfrmSaveEntity>([&keptOpen](TfrmSaveEntity &dialog) {
            typeInto(dialog.edtEntityName, QStringLiteral("Thermo-2.mof"));
            QTest::mouseClick(dialog.Button2, Qt::LeftButton);
            // The state is noted while the dialog is still open: the cancel that follows closes
            // it, and the check itself is made outside the handler, in the test.
            keptOpen = dialog.isVisible() && !dialog.confirmed();
            QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
        });
        author.c().menuSaveAs->trigger();
        QVERIFY(keptOpen);
        QCOMPARE(pickers.shown(), 0);
        // The name is refused before a folder is asked for, with a single message. The checks
        // after it show that neither a file, nor the entity's name, nor a message to the link came
        // of the attempt.
        QCOMPARE(author.editor->messages.texts, QStringList{NameMessage});
        QVERIFY(QDir(exported).isEmpty());
        QVERIFY(QDir(author.library("lib1")).isEmpty());
        QVERIFY(author.manager().FileName.isEmpty());
        QCOMPARE(author.manager().Entity->Name, QStringLiteral("Thermo"));
        QVERIFY(author.editor->link.sent.isEmpty());
    }
};

QTEST_MAIN(TestEntityWorkflow)
#include "TestEntityWorkflow.moc"
