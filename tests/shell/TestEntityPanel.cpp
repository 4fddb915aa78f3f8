/*
 * Drives the entity page of the editor through its widgets and checks what the user sees against
 * what the model stores. A test prepares a program folder, builds an Editor on it, creates an
 * entity from the menu, then types, points or clicks, and reads the controls, the manager's Entity
 * and its Modified flag. Language and configuration files are put into the folder before the
 * Editor is built on it. Picture choices and dialog handlers are set up before the click that
 * needs them, and messages are collected in a list that the tests compare.
 */
#include "model/EntityManager.h"
#include "shell/EntityPanel.h"
#include "views/GradientBox.h"
#include "views/StatesViews.h"
#include "views/TfrmIdiotita.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/OwnHomeFolder.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QImage>
#include <QTabWidget>

// Qt Test runs the private slots as test cases, so the helpers stand above that section. A check
// that fails inside a helper returns from the helper alone; the calling test goes on, already
// marked as failed.
class TestEntityPanel : public QObject
{
    Q_OBJECT

    static void newSimpleEntity(Editor &editor)
    {
        // The menu action has to leave an entity in the manager by the time trigger() returns,
        // because the callers read Entity straight away.
        editor.c().menuNewPosotiki->trigger();
        QVERIFY(editor.window.entityManager()->Entity);
    }
    static void addProperties(Editor &editor, int count)
    {
        // The properties go straight into the model, so the panel is told afterwards to make its
        // labels anew. They come on top of the one a new entity already has: adding 3 gives 4
        // labels.
        for (int i = 0; i < count; ++i)
            editor.window.entityManager()->Entity->AddProperty();
        editor.window.entityPanel()->RebuildPropertyLabels();
    }
    static void expectCentred(const EditorControls &c)
    {
        const QWidget *page = c.pnlNewEntity;
        const QWidget *card = c.pnlEntity;
        // The integer division cuts half a pixel, hence the tolerance: a page 801 wide and a card
        // 400 wide give 200 where the exact middle is 200.5.
        QVERIFY(qAbs(card->x() - (page->width() - card->width()) / 2) <= 1);
        QVERIFY(qAbs(card->y() - (page->height() - card->height()) / 2) <= 1);
        QCOMPARE(c.pb1->geometry(), page->rect());
    }

private slots:
    void newEntityShowsThePrompts()
    {
        ProgramFolder folder;
        folder.copyFromBuild("english2.txt");
        Editor editor(folder);
        newSimpleEntity(editor);
        const EditorControls &c = editor.c();
        QCOMPARE(c.edtentityname->text(), QStringLiteral("[Entity name]"));
        // The prompt is display text: the field shows it while the model's name stays empty.
        QVERIFY(editor.window.entityManager()->Entity->Name.isEmpty());
        QCOMPARE(c.Memdescription->toPlainText(), QStringLiteral("[Entity description]"));
        QCOMPARE(c.Label2->text(), QStringLiteral("[Entity icon - click here to choose one]"));
        QVERIFY(!c.imgEntity->isVisible());
        QCOMPARE(c.pgc1->currentWidget(), c.TabSheetNewEntity);
        // Qt's windowTitle() returns the [*] placeholder as it was set. The empty angle brackets
        // hold the entity's empty name, not the prompt.
        QCOMPARE(editor.window.windowTitle(), QStringLiteral("Entity Editor - <>[*] (not saved)"));
    }

    void pictureFrameIsWhiteAroundThePrompt()
    {
        ProgramFolder folder;
        Editor editor(folder);
        newSimpleEntity(editor);
        // grab() paints the frame together with its children. The two points lie one pixel inside
        // the top left and bottom right corners: the last column is width - 1, so width - 2 is one
        // in from the edge.
        const QImage frame = editor.c().pnlEntityImage->grab().toImage();
        for (const QPoint corner : {QPoint(1, 1), QPoint(frame.width() - 2, frame.height() - 2)})
            QCOMPARE(frame.pixelColor(corner), QColor(Qt::white));
    }

    void cardGrowsPerPropertyAndStaysCentred()
    {
        ProgramFolder folder;
        Editor editor(folder);
        newSimpleEntity(editor);
        const EditorControls &c = editor.c();
        // One property gives 210 and a further one adds 20, so four give 210 + 3 * 20 = 270, and
        // the list itself is 4 * 20 = 80 high.
        QCOMPARE(c.pnlEntity->height(), 210);
        addProperties(editor, 3);
        QCOMPARE(c.pnlEntity->height(), 270);
        QCOMPARE(c.pnlIdiotites->height(), 80);
        QCOMPARE(editor.window.entityPanel()->propertyLabels().size(), 4);
        expectCentred(c);
        // The position is checked again at another window size; the short wait lets the resize
        // events reach the page first.
        editor.window.resize(800, 640);
        QTest::qWait(20);
        expectCentred(c);
        const QLabel *third = editor.window.entityPanel()->propertyLabels().at(2);
        // Rows are 20 pixels apart and a label starts one pixel into its row: index 2 gives 2 * 20
        // + 1 = 41, and the height of 18 leaves a pixel free below.
        QCOMPARE(third->geometry(), QRect(0, 41, 158, 18));
        QCOMPARE(third->text(), editor.window.entityManager()->Entity->Properties[2]->Name);
    }

    void pointingSelectsAndReleasingAsksForTheDialog()
    {
        ProgramFolder folder;
        Editor editor(folder);
        newSimpleEntity(editor);
        addProperties(editor, 2);
        const QList<QLabel *> labels = editor.window.entityPanel()->propertyLabels();
        const QColor selected(0xFF, 0xFF, 0xE1); // clInfoBk
        // The first property is selected from the start, before the mouse has moved.
        QCOMPARE(labels[0]->palette().color(QPalette::Window), selected);

        // Moving over a label selects it with no button pressed. The former one has to turn white
        // again, or two labels would look selected.
        QTest::mouseMove(labels[2], QPoint(10, 9));
        QCOMPARE(editor.window.SelectedProperty, 2);
        QCOMPARE(labels[2]->palette().color(QPalette::Window), selected);
        QCOMPARE(labels[0]->palette().color(QPalette::Window), QColor(Qt::white));

        // The spy counts the requests, which also shows that releasing the right button causes
        // none.
        QSignalSpy dialog(editor.window.entityPanel(), &EntityPanel::editPropertyRequested);
        QTest::mouseRelease(labels[1], Qt::RightButton, {}, QPoint(10, 9));
        QCOMPARE(dialog.count(), 0);
        // The property dialog opens for the label released over.
        QString shownName;
        // The handler has to be in place before the release, since a modal dialog holds up the
        // call that opens it. It copies the name out and rejects the dialog, which lets
        // mouseRelease return.
        whenModalShown<TfrmIdiotita>([&shownName](TfrmIdiotita &properties) {
            shownName = properties.edtName()->text();
            properties.reject();
        });
        QTest::mouseMove(labels[1], QPoint(10, 9));
        QTest::mouseRelease(labels[1], Qt::LeftButton, {}, QPoint(10, 9));
        QCOMPARE(dialog.count(), 1);
        QCOMPARE(editor.window.SelectedProperty, 1);
        QCOMPARE(shownName, editor.window.entityManager()->Entity->Properties[1]->Name);
    }

    void typingTheNameRenamesTheEntity()
    {
        ProgramFolder folder;
        folder.copyFromBuild("english2.txt");
        Editor editor(folder);
        newSimpleEntity(editor);
        TEntityManager &manager = *editor.window.entityManager();
        // Cleared here so that the later check of the flag depends on the typing and not on the
        // creation of the entity.
        manager.Modified = false;
        const EditorControls &c = editor.c();
        // Keyboard focus needs an active window and may arrive later through events, hence the
        // waiting check before the keys are sent.
        editor.window.activateWindow();
        c.edtentityname->setFocus();
        QTRY_VERIFY(c.edtentityname->hasFocus());
        // The bracketed prompt is gone on entry.
        QVERIFY(c.edtentityname->text().isEmpty());
        QTest::keyClicks(c.edtentityname, QStringLiteral("Car"));
        QCOMPARE(manager.Entity->Name, QStringLiteral("Car"));
        QVERIFY(manager.Modified);
        QCOMPARE(editor.window.windowTitle(), QStringLiteral("Entity Editor - <Car>[*] (not saved)"));

        manager.Modified = false;
        c.Memdescription->setFocus();
        QTRY_VERIFY(c.Memdescription->hasFocus());
        QVERIFY(c.Memdescription->toPlainText().isEmpty());
        QTest::keyClicks(c.Memdescription, QStringLiteral("A red car"));
        QCOMPARE(manager.Entity->Description, QStringLiteral("A red car"));
        QVERIFY(manager.Modified);
    }

    void enteringAFieldRemovesOnlyItsPrompt_data()
    {
        // The rows carry object names, which the test resolves with findChild, so they must match
        // the names of the widgets.
        QTest::addColumn<QString>("field");
        QTest::newRow("name") << "edtentityname";
        QTest::newRow("description") << "Memdescription";
    }
    void enteringAFieldRemovesOnlyItsPrompt()
    {
        QFETCH(QString, field);
        ProgramFolder folder;
        folder.copyFromBuild("english2.txt");
        Editor editor(folder);
        newSimpleEntity(editor);
        TEntityManager &manager = *editor.window.entityManager();
        const EditorControls &c = editor.c();
        auto *entered = editor.window.findChild<QWidget *>(field);
        // The cast gives both branches one pointer type; the compiler would not settle on QWidget
        // by itself for a QPlainTextEdit and a QLineEdit.
        QWidget *other = entered == c.edtentityname ? static_cast<QWidget *>(c.Memdescription)
                                                    : c.edtentityname;
        const auto text = [entered] {
            if (auto *edit = qobject_cast<QLineEdit *>(entered))
                return edit->text();
            return qobject_cast<QPlainTextEdit *>(entered)->toPlainText();
        };
        editor.window.activateWindow();
        manager.Modified = false;
        entered->setFocus();
        QTRY_VERIFY(entered->hasFocus());
        // The prompt goes, as no edit of the entity.
        QVERIFY(text().isEmpty());
        QVERIFY(!manager.Modified);
        // The text has brackets inside but is not the prompt. Going to the other field and back
        // runs the entry handling a second time, where a rule that cleared bracketed text in
        // general would lose it.
        QTest::keyClicks(entered, QStringLiteral("Speed [km/h]"));
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        entered->setFocus();
        QTRY_VERIFY(entered->hasFocus());
        // The user's own text stays, brackets and all.
        QCOMPARE(text(), QStringLiteral("Speed [km/h]"));
        const QString stored = entered == c.edtentityname ? manager.Entity->Name
                                                          : manager.Entity->Description;
        QCOMPARE(stored, QStringLiteral("Speed [km/h]"));
    }

    void aFileThatIsNoPictureIsRefused()
    {
        ProgramFolder folder;
        folder.copyFromBuild("english2.txt");
        Editor editor(folder);
        newSimpleEntity(editor);
        TEntityManager &manager = *editor.window.entityManager();
        manager.Modified = false;
        const EditorControls &c = editor.c();
        // The name ends in .jpg but the content is plain text, so the refusal has to come from the
        // content and not from the ending.
        folder.write("pictures/notes.jpg", "not a picture");
        editor.dialogs.pictures = {folder.path() + "pictures/notes.jpg"};
        QTest::mouseClick(c.Label2, Qt::LeftButton);
        QCOMPARE(editor.messages.texts,
                 QStringList{"The file " + folder.path() + "pictures/notes.jpg is not a picture that can be shown."});
        QVERIFY(manager.Entity->IconFile.isEmpty());
        QVERIFY(!manager.Modified);
        QCOMPARE(c.Label2->text(), QStringLiteral("[Entity icon - click here to choose one]"));
        QVERIFY(!c.imgEntity->isVisible());
    }

    void clickingThePromptChoosesThePicture()
    {
        ProgramFolder folder;
        Editor editor(folder);
        newSimpleEntity(editor);
        TEntityManager &manager = *editor.window.entityManager();
        manager.Modified = false;
        const EditorControls &c = editor.c();

        // No picture has been queued, so the click brings no choice and must leave the entity and
        // its flag untouched.
        QTest::mouseClick(c.Label2, Qt::LeftButton);
        QVERIFY(manager.Entity->IconFile.isEmpty());
        QVERIFY(!manager.Modified);

        const QString car = folder.picture("pictures/car.jpg");
        editor.dialogs.pictures = {car};
        QTest::mouseClick(c.Label2, Qt::LeftButton);
        QCOMPARE(manager.Entity->IconFile, car);
        QVERIFY(manager.Modified);
        QVERIFY(c.imgEntity->isVisible());
        QCOMPARE(c.imgEntity->toolTip(), car);
        QVERIFY(c.Label2->text().isEmpty());
    }

    // The picture dialog's file types come from the language file (text 206).
    void pictureDialogSpeaksTheLanguage()
    {
        ProgramFolder folder;
        folder.copyFromBuild("spanish2.txt");
        Editor editor(folder);
        // The path is set first because applyLanguageFile() takes no argument and works from the
        // window's own field.
        editor.window.LanguageFile = folder.path() + "spanish2.txt";
        editor.window.applyLanguageFile();
        newSimpleEntity(editor);
        QTest::mouseClick(editor.c().Label2, Qt::LeftButton);
        // The file types are one string of label and pattern pairs divided by bars; inside a
        // pattern, semicolons separate the endings.
        QCOMPARE(editor.dialogs.pictureFileTypes,
                 QStringLiteral("Todas las imágenes (*.gif;*.jpg;*.jpeg)|*.gif;*.jpg;*.jpeg|"
                                "Imágenes GIF (*.gif)|*.gif|Imágenes JPEG (*.jpg)|*.jpg|"
                                "Imágenes JPEG (*.jpeg)|*.jpeg"));
    }

    // The last folder comes from "ostrel.cfg", as a restart finds it.
    void pictureDialogStartsWhereTheUsersPicturesAre_data() { addStartFolderRows("Pictures"); }
    void pictureDialogStartsWhereTheUsersPicturesAre()
    {
        const OwnHomeFolder home;
        const StartFolderCase row = arrangeStartFolderCase(home, "Pictures");
        ProgramFolder folder;
        // A row without a last folder writes no configuration file, so the start folder then has
        // to come from the arranged home.
        if (!row.lastUsed.isEmpty())
            folder.write("ostrel.cfg", "[folders]\npicture=" + row.lastUsed.toUtf8() + '\n');
        Editor editor(folder);
        newSimpleEntity(editor);
        QTest::mouseClick(editor.c().Label2, Qt::LeftButton);
        QCOMPARE(editor.dialogs.pictureStartFolder, row.opensIn);
    }

    void pictureFolderIsKeptForTheNextStart()
    {
        const OwnHomeFolder home;
        home.make("Pictures");
        ProgramFolder folder;
        folder.copyFromBuild("ostrel.cfg");
        const QString car = folder.picture("my pictures/car.jpg");
        {
            // The inner scope destroys the first editor before the file is read, so the folder
            // must have been written by then.
            Editor editor(folder);
            newSimpleEntity(editor);
            editor.dialogs.pictures = {car};
            QTest::mouseClick(editor.c().Label2, Qt::LeftButton);
            // Nothing is queued for this second click; it is there to show where the dialog opens
            // after the first pick.
            QTest::mouseClick(editor.c().Label2, Qt::LeftButton);
            QCOMPARE(editor.dialogs.pictureStartFolder, folder.path() + "my pictures");
        }
        QFile config(folder.path() + "ostrel.cfg");
        QVERIFY(config.open(QIODevice::ReadOnly));
        const QByteArray written = config.readAll();
        QVERIFY2(written.startsWith("[languages]\ndef=english2.txt\n"), written.constData());
        // The path is compared as bytes in the encoding Qt uses for file names. The two checks
        // together show that the [languages] section stays in front and [folders] ends the file.
        const QByteArray kept = QFile::encodeName(folder.path()) + "my pictures";
        QVERIFY2(written.endsWith("[folders]\npicture=" + kept + '\n'), written.constData());
        Editor restarted(folder);
        newSimpleEntity(restarted);
        QTest::mouseClick(restarted.c().Label2, Qt::LeftButton);
        QCOMPARE(restarted.dialogs.pictureStartFolder, folder.path() + "my pictures");
        QVERIFY(restarted.messages.texts.isEmpty());
    }

    // A folder the file cannot hold (a line break in its name) is kept for this run,
    // and the user is told once that the next start will not find it.
    void aFolderTheFileCannotKeepIsKeptForTheRun()
    {
        const OwnHomeFolder home;
        ProgramFolder folder;
        const QString odd = folder.path() + "line\nbreak";
        const QString car = folder.picture("line\nbreak/car.jpg");
        const QString bus = folder.picture("line\nbreak/bus.jpg");
        Editor editor(folder);
        newSimpleEntity(editor);
        // Two picks from the same folder give two occasions for the message, yet one is expected.
        // The third click has no picture left and shows where the dialog opens.
        editor.dialogs.pictures = {car, bus};
        QTest::mouseClick(editor.c().Label2, Qt::LeftButton);
        QTest::mouseClick(editor.c().Label2, Qt::LeftButton);
        QTest::mouseClick(editor.c().Label2, Qt::LeftButton);
        QCOMPARE(editor.dialogs.pictureStartFolder, odd);
        QCOMPARE(editor.messages.texts.size(), 1);
        QVERIFY2(editor.messages.texts.first().startsWith("The folder " + odd
                                                          + " cannot be kept for the next start: "),
                 qPrintable(editor.messages.texts.first()));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output is included here, after
// the declaration; without it the meta-object would be missing at link time.
QTEST_MAIN(TestEntityPanel)
#include "TestEntityPanel.moc"
