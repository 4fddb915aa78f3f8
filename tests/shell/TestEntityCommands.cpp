/*
 * Drives the new, load, save, save as, close and recent file commands through the real main window
 * and checks what they leave behind. Each test builds a Commands object, which sets up a program
 * folder and starts an editor on it. Answers and dialog handlers are set first, since questions
 * and modal dialogs come up inside the command being triggered. The results are then read from the
 * entity manager, the recorded messages, the files in the library folder and the messages sent
 * over the link.
 */
#include "model/EntityManager.h"
#include "shell/EntityCommands.h"
#include "shell/EntityPanel.h"
#include "views/TfrmIdiotita.h"
#include "views/StatesViews.h"
#include "views/TmeKatastaseis.h"
#include "libraries/TfrmEntityChangesWarning.h"
#include "libraries/TfrmSaveEntity.h"
#include "tests/support/EditorFixture.h"

#include <QAction>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The expected texts are compared word for word with what the editor shows. This one holds the
// entity's name, so it fits only an entity called Car; the test for unnamed entities builds its
// own.
const QString Question = QStringLiteral("Do you want to save the changes to the entity Car?");
const QString NoIcon = QStringLiteral("The entity has no icon. Please choose an icon first.");
const QString Replace = QStringLiteral("A file with this name already exists. Do you want to replace it?");
using Sent = QList<QPair<int, QString>>;

// An editor with the shipped English texts and a library folder "lib1".
struct Commands
{
    Commands()
    {
        // The texts and the library folder are put in place before the editor is built, so that it
        // finds them when it starts.
        folder.copyFromBuild("english2.txt");
        QDir().mkpath(folder.path() + "activelibraries/lib1");
        editor = std::make_unique<Editor>(folder);
    }

    TEntityManager &manager() const { return editor->manager(); }
    EntityCommands &commands() const { return *editor->window.entityCommands(); }
    const EditorControls &c() const { return editor->c(); }
    QString library(const QString &name) const { return folder.path() + "activelibraries/lib1/" + name; }

    // A new simple entity of two properties named through the name field, with a picture
    // unless told otherwise.
    void newCar(bool withPicture = true) const
    {
        // Leaves an entity that is named but has no file, so discarding it asks a question and a
        // plain save has to go through the Save As dialog.
        c().menuNewPosotiki->trigger();
        c().edtentityname->setText(QStringLiteral("Car"));
        if (withPicture) {
            // The picture has to be set before the click, because the click is what asks for a
            // file.
            editor->dialogs.pictures = {folder.picture("pictures/car.jpg")};
            QTest::mouseClick(c().Label2, Qt::LeftButton);
        }
        // These two calls change the model directly and bypass the property commands, which is why
        // the timer is restarted by hand below.
        manager().Entity->Properties[0]->SplitState(0);
        manager().Entity->AddProperty();
        // As the property commands do: the overview follows one second later.
        editor->window.statesViews()->restartRefreshTimer();
    }
    // Refreshes at once instead of waiting for the timer. Tests call it before they write a file
    // directly, so that the overview matches the properties changed in newCar.
    void refreshOverview() const { editor->window.statesViews()->refreshOverview(); }

    // The recent files follow the Exit item in the same menu, so the walk starts one place after
    // it. With two files the result is "-", "1: A.xml", "2: B.xml", where "-" stands for the
    // separator.
    QStringList recentCaptions() const
    {
        QStringList captions;
        const QList<QAction *> items = c().N1->actions();
        for (qsizetype i = items.indexOf(c().menuitemExit) + 1; i < items.size(); ++i)
            captions << (items[i]->isSeparator() ? QStringLiteral("-") : items[i]->text());
        return captions;
    }
    QAction *recentItem(int tag) const { return editor->recentItem(tag); }

    // Declared before the editor and so destroyed after it: the editor works on this folder for as
    // long as it lives.
    ProgramFolder folder;
    std::unique_ptr<Editor> editor;
};

// A file that cannot be opened gives an empty array, which is never equal to a real digest of 32
// bytes.
QByteArray digestOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class TestEntityCommands : public QObject
{
    Q_OBJECT

private slots:
    void newEntitiesOfTheThreeKinds_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("statesPage");
        // The command is the object name of an action, which the test looks up in the window.
        // Plain is the one kind here without a states page.
        QTest::newRow("simple") << "N3" << int(EntityKind::Simple) << true;
        QTest::newRow("plain") << "N8" << int(EntityKind::Plain) << false;
        QTest::newRow("logical from the pop-up") << "N6" << int(EntityKind::Logical) << true;
        QTest::newRow("logical from the menu") << "menuNewLogical" << int(EntityKind::Logical) << true;
    }
    void newEntitiesOfTheThreeKinds()
    {
        QFETCH(QString, command);
        QFETCH(int, kind);
        QFETCH(bool, statesPage);
        Commands f;
        f.editor->window.findChild<QAction *>(command)->trigger();
        QCOMPARE(int(kindOf(*f.manager().Entity)), kind);
        QVERIFY(f.c().pgc1->isVisible());
        QCOMPARE(f.c().pgc1->currentWidget(), f.c().TabSheetNewEntity);
        QVERIFY(f.c().btnDiaxeirisiOntotitas->isEnabled());
        QVERIFY(f.c().btndokimi->isEnabled());
        QCOMPARE(f.c().btnKatastaseisOntotitas->isEnabled(), statesPage);
        QVERIFY(f.c().btnSave->isEnabled() && f.c().menuSaveAs->isEnabled());
        // For kinds with states, creating the entity leaves an overview refresh pending. For a
        // plain entity there is nothing to refresh and the timer must stay idle.
        QCOMPARE(f.editor->window.statesViews()->TimerTriggerRefreshKatastaseis().isActive(), statesPage);
        QVERIFY(f.editor->messages.texts.isEmpty());
    }

    // As a logical entity's first property is read: DISCRETE, with one named state.
    void logicalEntityStartsWithADiscreteProperty()
    {
        Commands f;
        f.c().N6->trigger();
        const TModellerEntity &entity = *f.manager().Entity;
        QCOMPARE(entity.Properties.size(), size_t(1));
        const TModProperty &first = *entity.Properties.front();
        QCOMPARE(first.DataType, f.manager().context().dataTypes.discrete());
        QCOMPARE(first.States.size(), size_t(1));
        QCOMPARE(first.States.front()->Name, QStringLiteral("[Property0]1"));
    }

    void newEntityPopupOpensUnderTheButton()
    {
        Commands f;
        // Queued before the click: a menu that runs its own event loop would keep click() from
        // returning until something closes it. The position can still be read from the closed
        // menu.
        QTimer::singleShot(0, f.c().PopupMenu2, &QMenu::close);
        f.c().btnNewsingleEntity->click();
        const QToolButton *button = f.c().btnNewsingleEntity;
        // The menu's top left corner belongs on the button's bottom left corner, taken in screen
        // coordinates.
        QCOMPARE(f.c().PopupMenu2->pos(), button->mapToGlobal(QPoint(0, button->height())));
    }

    // Without a name, a file or any work there is nothing to lose, so the second command replaces
    // the first entity silently.
    void unnamedEntityIsDroppedWithoutAQuestion()
    {
        Commands f;
        f.c().menuNewPosotiki->trigger();
        f.c().menuNewStatiki->trigger();
        QVERIFY(f.editor->messages.questions.isEmpty());
        QCOMPARE(kindOf(*f.manager().Entity), EntityKind::Plain);
    }

    void unnamedEntityWithWorkIsAskedAbout_data()
    {
        QTest::addColumn<QString>("work");
        QTest::newRow("property") << "property";
        QTest::newRow("picture") << "picture";
        QTest::newRow("description") << "description";
    }
    void unnamedEntityWithWorkIsAskedAbout()
    {
        QFETCH(QString, work);
        Commands f;
        f.c().menuNewPosotiki->trigger();
        if (work == "property") {
            QTest::mouseClick(f.c().btnNeaIdiotita, Qt::LeftButton);
        } else if (work == "picture") {
            f.editor->dialogs.pictures = {f.folder.picture("pictures/car.jpg")};
            QTest::mouseClick(f.c().Label2, Qt::LeftButton);
        } else {
            f.c().Memdescription->setPlainText(QStringLiteral("A red car"));
        }
        // Proves that neither a name nor a file is set, so the question that follows can only come
        // from the work done above.
        QVERIFY(f.manager().Entity->Name.isEmpty() && f.manager().FileName.isEmpty());
        // The name is empty, so nothing stands between "entity" and the question mark.
        const QString question = QStringLiteral("Do you want to save the changes to the entity ?");
        f.editor->messages.answerNext(UserMessages::Answer::Cancel);
        f.c().menuNewStatiki->trigger();
        QCOMPARE(f.editor->messages.questions, QStringList{question});
        QCOMPARE(kindOf(*f.manager().Entity), EntityKind::Simple);
        f.editor->messages.answerNext(UserMessages::Answer::Cancel);
        // close() returns false when the window refuses to close, which is how Cancel shows here.
        QVERIFY(!f.editor->window.close());
        f.editor->messages.answerNext(UserMessages::Answer::No);
        f.c().N15->trigger();
        // The recorded questions add up over the test: one for the new entity, one for closing the
        // window and one for closing the entity. Only the last was answered with No, so only then
        // is the entity gone.
        QCOMPARE(f.editor->messages.questions, QStringList(3, question));
        QVERIFY(!f.manager().Entity);
    }

    void enteringTheFieldsOfANewEntityIsNoWork()
    {
        Commands f;
        f.c().menuNewPosotiki->trigger();
        f.editor->window.activateWindow();
        // Entering and leaving a field runs its focus handling, which must not count as work.
        // Focus can arrive late, so each step waits for it; otherwise the loop could move on
        // before the field was ever entered.
        for (QWidget *field : std::initializer_list<QWidget *>{f.c().edtentityname, f.c().Memdescription}) {
            field->setFocus();
            QTRY_VERIFY(field->hasFocus());
        }
        f.c().menuNewStatiki->trigger();
        QVERIFY(f.editor->messages.questions.isEmpty());
        QCOMPARE(kindOf(*f.manager().Entity), EntityKind::Plain);
    }

    void discardIsAskedEvenRightAfterSaving()
    {
        Commands f;
        f.newCar();
        f.refreshOverview();
        // Writing through files() does not set the manager's FileName, so the test sets it by hand
        // to put the entity in the state of a saved one.
        QVERIFY(f.commands().files().SaveEntityXml(f.library("Car.xml")));
        f.manager().FileName = f.library("Car.xml");
        f.manager().Modified = false;
        f.c().btnSave->click();
        QVERIFY(!f.manager().Modified);
        f.editor->messages.answerNext(UserMessages::Answer::No);
        f.c().menuNewStatiki->trigger();
        // The question depends on the entity having a name or a file, not only on unsaved changes.
        // It therefore comes even though the save has just succeeded.
        QCOMPARE(f.editor->messages.questions, QStringList{Question});
        QCOMPARE(kindOf(*f.manager().Entity), EntityKind::Plain);
    }

    void yesWithoutAPictureShowsTheMessageAndKeepsTheEntity()
    {
        Commands f;
        f.newCar(false);
        f.editor->messages.answerNext(UserMessages::Answer::Yes);
        f.c().N15->trigger();
        // The order matters: Yes starts the save, the save stops at the missing picture, and the
        // close is then given up so that the entity is not lost.
        QCOMPARE(f.editor->messages.texts, (QStringList{Question, NoIcon}));
        QVERIFY(f.manager().Entity);
        QCOMPARE(f.manager().Entity->Name, QStringLiteral("Car"));
        QVERIFY(f.c().pgc1->isVisible());
    }

    void yesWithACancelledSaveAsKeepsTheEntity()
    {
        Commands f;
        f.newCar();
        // The entity has no file yet, so Yes leads to the Save As dialog. Cancelling that dialog
        // has to cancel the close as well.
        f.editor->messages.answerNext(UserMessages::Answer::Yes);
        whenModalShown<TfrmSaveEntity>([](TfrmSaveEntity &dialog) {
            QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
        });
        f.c().N15->trigger();
        QVERIFY(f.manager().Entity);
        QCOMPARE(f.manager().Entity->Name, QStringLiteral("Car"));

        // The same steps with OK: the entity is closed once the file has been written, which the
        // last two checks confirm together.
        f.editor->messages.answerNext(UserMessages::Answer::Yes);
        whenModalShown<TfrmSaveEntity>([](TfrmSaveEntity &dialog) {
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        });
        f.c().N15->trigger();
        QVERIFY(!f.manager().Entity);
        QVERIFY(QFile::exists(f.library("Car.xml")));
    }

    void cancelKeepsTheEntityAndNoClosesIt()
    {
        Commands f;
        f.newCar();
        f.editor->messages.answerNext(UserMessages::Answer::Cancel);
        f.c().N15->trigger();
        QVERIFY(f.manager().Entity);
        f.editor->messages.answerNext(UserMessages::Answer::No);
        f.c().N15->trigger();
        QVERIFY(!f.manager().Entity);
        // Closing also hides the pages and disables Save, so that no command is left working on an
        // entity that is gone.
        QVERIFY(!f.c().pgc1->isVisible());
        QVERIFY(!f.c().btnSave->isEnabled());
    }

    void cancelWhileClosingLeavesTheWindowOpen()
    {
        Commands f;
        f.newCar();
        f.editor->messages.answerNext(UserMessages::Answer::Cancel);
        QVERIFY(!f.editor->window.close());
        QVERIFY(f.editor->window.isVisible());
        QVERIFY(f.manager().Entity);
        // Closing the window asks the same question as closing the entity, and No both lets the
        // window go and drops the entity.
        f.editor->messages.answerNext(UserMessages::Answer::No);
        QVERIFY(f.editor->window.close());
        QVERIFY(!f.manager().Entity);
    }

    // A description of a mebibyte without a blank (laid out whole it holds the window
    // for minutes): the card shows its start, read-only, and the entity keeps it whole
    // through the field's events and the next save.
    void longDescriptionIsShownCutAndKeptWhole()
    {
        Commands f;
        f.newCar();
        // 1 << 20 is 1,048,576 characters. They are set on the entity itself and not typed into
        // the field, which would have to lay them out.
        const QString description(1 << 20, u'a');
        f.manager().Entity->Description = description;
        f.refreshOverview();
        QVERIFY(f.commands().files().SaveEntityXml(f.library("Car.xml")));
        f.editor->messages.answerNext(UserMessages::Answer::No);
        f.c().N15->trigger();

        f.commands().LoadEntity(f.library("Car.xml"));
        QVERIFY2(f.manager().Entity, qPrintable(f.editor->messages.texts.join(u'|')));
        f.c().pgc1->setCurrentWidget(f.c().TabSheetNewEntity);
        QTest::qWait(50); // the card is laid out and painted
        QPlainTextEdit *field = f.c().Memdescription;
        // The field shows the first 16 * 1024 = 16,384 characters followed by an ellipsis, 16,385
        // in all.
        QCOMPARE(field->toPlainText(), QString(16 * 1024, u'a') + QChar(0x2026));
        QVERIFY(field->isReadOnly());
        // Focus runs the field's event handling. If that wrote the shown text back, the entity
        // would be left with the cut version, so the description is compared once more afterwards.
        field->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(f.manager().Entity->Description, description);
        QVERIFY(f.commands().files().SaveEntityXml(f.library("Again.xml")));
        QFile again(f.library("Again.xml"));
        QVERIFY(again.open(QIODevice::ReadOnly));
        // The search runs over the raw bytes of the file. That works because the letter "a" needs
        // no escaping and is one byte in Latin-1 as in UTF-8.
        QVERIFY(again.readAll().contains(description.toLatin1()));

        // A short description is the field's own again, for editing.
        f.editor->messages.answerNext(UserMessages::Answer::No);
        f.c().menuNewPosotiki->trigger();
        QVERIFY(!field->isReadOnly());
    }

    void loadShowsTheEntityOnBothPages()
    {
        Commands f;
        f.newCar();
        f.c().Memdescription->setPlainText(QStringLiteral("A red car"));
        f.refreshOverview();
        QVERIFY(f.commands().files().SaveEntityXml(f.library("Car.xml")));
        // The file was written directly, but the entity is still open and has a name, so closing
        // it asks and needs an answer.
        f.editor->messages.answerNext(UserMessages::Answer::No);
        f.c().N15->trigger();

        f.commands().LoadEntity(f.library("Car.xml"));
        QVERIFY2(f.manager().Entity, qPrintable(f.editor->messages.texts.join(u'|')));
        QCOMPARE(f.manager().FileName, f.library("Car.xml"));
        QCOMPARE(f.manager().LibraryName, QStringLiteral("lib1"));
        QVERIFY(!f.manager().Modified);
        QCOMPARE(f.c().edtentityname->text(), QStringLiteral("Car"));
        QCOMPARE(f.c().Memdescription->toPlainText(), QStringLiteral("A red car"));
        // With a picture loaded the label shows no text and the image takes its place.
        QVERIFY(f.c().Label2->text().isEmpty());
        QVERIFY(f.c().imgEntity->isVisible());
        QVERIFY(f.c().btnKatastaseisOntotitas->isEnabled() && f.c().btndokimi->isEnabled());
        // windowTitle() returns the title as it was set, with Qt's "[*]" marker for unsaved
        // changes still in it, whether or not the window is modified.
        QCOMPARE(f.editor->window.windowTitle(),
                 QStringLiteral("Entity Editor - <Car>[*] (") + f.library("Car.xml") + u')');
        // The grid and the overview follow the loaded entity.
        StatesViews *views = f.editor->window.statesViews();
        QCOMPARE(views->strgrKatastaseisOntotitas()->cells().rowCount(), 2);
        QCOMPARE(views->combinations().GroupCount(), 3);
        QCOMPARE(f.c().pnlEntity->height(), 230);
    }

    void refusedLoadLeavesNoEntityOpen()
    {
        Commands f;
        // Plain text under the .mof name, so opening it as a compound file fails and the load ends
        // with the message below.
        f.folder.write("activelibraries/lib1/Bad.mof", "not a compound file");
        f.commands().LoadEntity(f.library("Bad.mof"));
        QCOMPARE(f.editor->messages.texts, QStringList{"Failed to OPEN the RootStorage!"});
        QVERIFY(!f.manager().Entity);
        QVERIFY(!f.c().pgc1->isVisible());
        QVERIFY(!f.c().btnSave->isEnabled() && !f.c().btndokimi->isEnabled());
        // The path of the refused file must not remain, or a later save could take it for the
        // entity's own file.
        QVERIFY(f.manager().FileName.isEmpty());
    }

    void saveInPlaceOfAnUnchangedMofWritesTheXmlBesideIt()
    {
        Commands f;
        f.newCar();
        f.refreshOverview();
        QVERIFY(f.commands().files().SaveEntityMof(f.library("Car.mof")));
        const QByteArray mof = digestOf(f.library("Car.mof"));
        f.editor->messages.answerNext(UserMessages::Answer::No);
        // Loading replaces the open entity, which has a name, so the answer set above is used up
        // here.
        f.commands().LoadEntity(f.library("Car.mof"));
        const QString guid = f.manager().Entity->Guid;
        f.c().btnSave->click();
        // Saving in place never writes a .mof: the extension is replaced and the manager goes on
        // with Car.xml. The digest check below proves that the old file was left as it was.
        QCOMPARE(f.manager().FileName, f.library("Car.xml"));
        QVERIFY(QFile::exists(f.library("Car.xml")));
        QVERIFY(QDir(f.library("images_Car")).exists());
        QCOMPARE(digestOf(f.library("Car.mof")), mof);
        // Saving in place keeps the identifier, unlike Save As, which gives a new one.
        QCOMPARE(f.manager().Entity->Guid, guid);
        QVERIFY(!f.manager().Modified);
    }

    void saveInPlaceAsksBeforeReplacingAnotherFile_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void saveInPlaceAsksBeforeReplacingAnotherFile()
    {
        QFETCH(bool, replace);
        Commands f;
        f.newCar();
        f.refreshOverview();
        QVERIFY(f.commands().files().SaveEntityMof(f.library("Car.mof")));
        // A file that does not belong to the open entity stands where the save of Car.mof will
        // write.
        f.folder.write("activelibraries/lib1/Car.xml", "another entity");
        f.editor->messages.answerNext(UserMessages::Answer::No);
        f.commands().LoadEntity(f.library("Car.mof"));
        // Drops the discard question that the load has just asked, so that only the questions of
        // the save are compared.
        f.editor->messages.questions.clear();
        f.editor->messages.answerNext(replace ? UserMessages::Answer::Yes : UserMessages::Answer::No);
        f.c().btnSave->click();
        QCOMPARE(f.editor->messages.questions, QStringList{Replace});
        // True once the content is no longer the text written above, whatever the save has put
        // there.
        const bool replaced = digestOf(f.library("Car.xml"))
                              != QCryptographicHash::hash("another entity", QCryptographicHash::Sha256);
        QCOMPARE(replaced, replace);
        // After No the entity still belongs to Car.mof and the library is not reported as changed.
        // That is also why the second save below asks again in that case.
        QCOMPARE(f.manager().FileName, f.library(replace ? "Car.xml" : "Car.mof"));
        QCOMPARE(f.editor->link.sent, replace ? Sent({{4, "lib1"}}) : Sent());
        // Its own file is replaced without a question.
        f.editor->messages.questions.clear();
        f.c().btnSave->click();
        QCOMPARE(f.editor->messages.questions, replace ? QStringList{} : QStringList{Replace});
    }

    void failedSaveAsKeepsTheWindowTitle()
    {
        Commands f;
        f.newCar();
        const QString title = f.editor->window.windowTitle();
        QCOMPARE(title, QStringLiteral("Entity Editor - <Car>[*] (not saved)"));
        // A folder where the file belongs: it cannot be written.
        QVERIFY(QDir().mkpath(f.library("Van.xml")));
        // The folder counts as an existing file of that name, so the replace question comes first.
        // Yes is needed to get as far as the failing write.
        f.editor->messages.answerNext(UserMessages::Answer::Yes);
        whenModalShown<TfrmSaveEntity>([](TfrmSaveEntity &dialog) {
            // A name other than Car, so that the checks below would notice if the failed save had
            // left the new name in the title, the entity or the name field.
            dialog.edtEntityName->setText(QStringLiteral("Van"));
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        });
        f.c().menuSaveAs->trigger();
        QCOMPARE(f.editor->messages.questions, QStringList{Replace});
        QCOMPARE(f.editor->messages.texts.size(), 2); // and the writer's message
        QCOMPARE(f.editor->window.windowTitle(), title);
        QCOMPARE(f.manager().Entity->Name, QStringLiteral("Car"));
        QCOMPARE(f.c().edtentityname->text(), QStringLiteral("Car"));
        QVERIFY(f.manager().FileName.isEmpty());
        QVERIFY(f.editor->link.sent.isEmpty());
    }

    void closingTheEntityForgetsTheSelectedProperty()
    {
        Commands f;
        f.newCar();
        // newCar added the second property straight to the model, so the labels are rebuilt here
        // before the one at index 1 is used.
        f.editor->window.entityPanel()->RebuildPropertyLabels();
        // Moving the mouse over a label selects its property. Indexes start at 0, so this is the
        // second one.
        QTest::mouseMove(f.editor->window.entityPanel()->propertyLabels().at(1), QPoint(10, 9));
        QCOMPARE(f.editor->window.SelectedProperty, 1);
        f.editor->messages.answerNext(UserMessages::Answer::No);
        f.c().N15->trigger();
        // A remaining 1 would point past the end of the next entity, which has a single property
        // at index 0.
        QCOMPARE(f.editor->window.SelectedProperty, 0);
        // The next entity has one property, which the property dialog edits.
        f.c().menuNewPosotiki->trigger();
        bool shown = false;
        whenModalShown<TfrmIdiotita>([&shown](TfrmIdiotita &dialog) {
            shown = true;
            dialog.reject();
        });
        f.c().N11->trigger();
        QVERIFY(shown);
    }

    void saveRightAfterAChangeWritesTheChangedOverview()
    {
        Commands f;
        f.newCar();
        f.refreshOverview();
        QVERIFY(f.commands().files().SaveEntityXml(f.library("Car.xml")));
        f.manager().FileName = f.library("Car.xml");
        f.manager().Entity->AddProperty();
        // Leaves the refresh pending, as it is just after a user's change, so the save meets an
        // overview that is out of date.
        f.editor->window.statesViews()->restartRefreshTimer();
        // A modified entity with a file would bring up the changes warning, which no handler here
        // would close.
        f.manager().Modified = false;
        f.c().btnSave->click();
        // The save has to deal with the pending refresh itself. If it left the timer running, the
        // file would be written with the old overview.
        QVERIFY(!f.editor->window.statesViews()->TimerTriggerRefreshKatastaseis().isActive());
        f.editor->messages.answerNext(UserMessages::Answer::No);
        f.commands().LoadEntity(f.library("Car.xml"));
        QVERIFY2(f.manager().Entity, qPrintable(f.editor->messages.texts.join(u'|')));
        // newCar made two properties and the test added one, so three must come back from the
        // file.
        QCOMPARE(f.manager().Entity->Properties.size(), size_t(3));
    }

    void saveOfAFileDeletedOutsideRunsSaveAs()
    {
        Commands f;
        f.newCar();
        f.refreshOverview();
        QVERIFY(f.commands().files().SaveEntityXml(f.library("Car.xml")));
        f.manager().FileName = f.library("Car.xml");
        // The manager still holds the path, but the file is gone. The save must notice this and
        // open the Save As dialog, offering the entity's own name.
        QFile::remove(f.library("Car.xml"));
        bool asked = false;
        whenModalShown<TfrmSaveEntity>([&asked](TfrmSaveEntity &dialog) {
            asked = true;
            QCOMPARE(dialog.edtEntityName->text(), QStringLiteral("Car"));
            dialog.reject();
        });
        f.c().btnSave->click();
        QVERIFY(asked);
    }

    void cancelledSaveAsGivesANewIdentifierAndWritesNothing()
    {
        Commands f;
        f.newCar();
        const QString guid = f.manager().Entity->Guid;
        QVERIFY(f.manager().Modified);
        whenModalShown<TfrmSaveEntity>([](TfrmSaveEntity &dialog) {
            QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
        });
        f.c().menuSaveAs->trigger();
        // The new identifier and the cleared Modified flag appear even though the dialog was
        // cancelled, so neither is a sign that a file was written. The empty file name, folder and
        // list of sent messages show that nothing was.
        QVERIFY(f.manager().Entity->Guid != guid);
        QCOMPARE(f.manager().Entity->Guid.size(), 34);
        QVERIFY(!f.manager().Modified);
        QVERIFY(f.manager().FileName.isEmpty());
        // With an empty name, library() gives the library folder itself.
        QVERIFY(QDir(f.library(QString())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
        QVERIFY(f.editor->link.sent.isEmpty());
    }

    void saveAsOverAnExistingFileAnsweredNoAsksAgain()
    {
        Commands f;
        f.newCar();
        f.folder.write("activelibraries/lib1/Car.xml", "older");
        // The answers are used in the order they are set: this No meets the first replace
        // question, and the Yes set further down meets the second.
        f.editor->messages.answerNext(UserMessages::Answer::No);
        int rounds = 0;
        // Serves both rounds. The name is checked each time, as the dialog has to offer Car again
        // after the No.
        const std::function<void(TfrmSaveEntity &)> confirm = [&rounds](TfrmSaveEntity &dialog) {
            ++rounds;
            QCOMPARE(dialog.edtEntityName->text(), QStringLiteral("Car"));
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        };
        // The handler for the second dialog is set from within the first. Set beforehand, it could
        // be run on the first dialog too.
        whenModalShown<TfrmSaveEntity>([&](TfrmSaveEntity &dialog) {
            confirm(dialog);
            whenModalShown<TfrmSaveEntity>(confirm);
        });
        f.editor->messages.answerNext(UserMessages::Answer::Yes);
        f.c().menuSaveAs->trigger();
        QCOMPARE(rounds, 2);
        QCOMPARE(f.editor->messages.questions, (QStringList{Replace, Replace}));
        QCOMPARE(f.manager().FileName, f.library("Car.xml"));
        QVERIFY(digestOf(f.library("Car.xml")) != QCryptographicHash::hash("older", QCryptographicHash::Sha256));
        // Only the round that wrote the file is reported, so there is one message and not two.
        QCOMPARE(f.editor->link.sent, (Sent{{4, "lib1"}}));
    }

    void everySaveTellsTheModellerWhichLibraryChanged()
    {
        Commands f;
        f.newCar();
        // Needed for the first save only, which has no file yet and goes through Save As. The
        // second one below writes in place without any dialog.
        whenModalShown<TfrmSaveEntity>([](TfrmSaveEntity &dialog) {
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        });
        f.c().btnSave->click();
        QCOMPARE(f.manager().FileName, f.library("Car.xml"));
        f.c().btnSave->click();
        // Changed: the warning's Cancel does nothing, No writes over the file.
        f.manager().Modified = true;
        whenModalShown<TfrmEntityChangesWarning>([](TfrmEntityChangesWarning &warning) {
            QTest::mouseClick(warning.btnCancel, Qt::LeftButton);
        });
        f.c().btnSave->click();
        // Cancel must leave the changes marked as unsaved; clearing the flag here would let the
        // next save skip the warning.
        QVERIFY(f.manager().Modified);
        whenModalShown<TfrmEntityChangesWarning>([](TfrmEntityChangesWarning &warning) {
            QTest::mouseClick(warning.btnNo, Qt::LeftButton);
        });
        f.c().btnSave->click();
        QVERIFY(!f.manager().Modified);
        // Four clicks on Save but three messages: the one cancelled at the warning wrote nothing
        // and must not be reported.
        QCOMPARE(f.editor->link.sent, (Sent{{4, "lib1"}, {4, "lib1"}, {4, "lib1"}}));
    }

    void recentListFollowsLoadsAndLosesAFileThatIsGone()
    {
        Commands f;
        f.newCar();
        f.refreshOverview();
        QVERIFY(f.commands().files().SaveEntityXml(f.library("A.xml")));
        QVERIFY(f.commands().files().SaveEntityXml(f.library("B.xml")));
        // A.xml is added twice on purpose: the list keeps both entries and numbers them in the
        // order they were added, from 1.
        for (const char *name : {"A.xml", "B.xml", "A.xml"})
            f.commands().AddRecent(f.library(QLatin1String(name)));
        QCOMPARE(f.recentCaptions(), (QStringList{"-", "1: A.xml", "2: B.xml", "3: A.xml"}));

        // A new window builds the same entries from the file.
        Editor again(f.folder);
        QCOMPARE(again.c().N1->actions().size(), f.c().N1->actions().size());

        QCOMPARE(f.recentItem(2)->toolTip(), f.library("B.xml"));

        // The entity stays open; the user is told, and the entry goes.
        QFile::remove(f.library("B.xml"));
        f.editor->messages.texts.clear();
        // Entry 2 is B.xml, whose file has just been removed.
        f.recentItem(2)->trigger();
        // The missing file is noticed before anything is discarded, so the user is not asked about
        // the open entity.
        QVERIFY(f.editor->messages.questions.isEmpty());
        QCOMPARE(f.editor->messages.texts,
                 QStringList{"The file " + f.library("B.xml")
                             + " is no longer there and was taken off the recent files."});
        QCOMPARE(f.manager().Entity->Name, QStringLiteral("Car"));
        QVERIFY(f.manager().FileName.isEmpty());
        // The later entries move up and are numbered anew, so the second A.xml goes from 3 to 2.
        QCOMPARE(f.recentCaptions(), (QStringList{"-", "1: A.xml", "2: A.xml"}));

        // This file exists, so opening it replaces the entity Car and the discard question has to
        // be answered.
        f.editor->messages.answerNext(UserMessages::Answer::No);
        f.recentItem(2)->trigger();
        QCOMPARE(f.manager().FileName, f.library("A.xml"));
        // Opening an entry does not reorder the list.
        QCOMPARE(f.recentCaptions(), (QStringList{"-", "1: A.xml", "2: A.xml"}));
    }
};

QTEST_MAIN(TestEntityCommands)
#include "TestEntityCommands.moc"
