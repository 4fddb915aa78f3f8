// The keys of the main window's commands, pressed as a user would.

#include "core/LanguageTexts.h"
#include "model/EntityManager.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/ModalDialogs.h"
#include "libraries/TfrmOpenEntity.h"
#include "views/TfrmIdiotita.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

using Answer = UserMessages::Answer;

namespace {

// What the window holds after the key. EntityKept and NewEntity both leave an entity open; they
// are told apart by the name of its first property, which is "p" only in the entity the fixture
// starts with.
enum class Outcome { EntityKept, NewEntity, EntityClosed, WindowClosed };

} // namespace

// Each test builds its own Editor and waits until its window is active, because Qt delivers
// shortcuts only to the active window. Without the wait a key press could be lost and a test that
// expects nothing to happen would pass for the wrong reason.
class TestEditorShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void keysTriggerThePropertyCommands_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<int>("properties");    // after the key
        QTest::addColumn<bool>("dialogShown");  // the property dialog
        QTest::addColumn<QStringList>("asked"); // questions and messages

        // The fixture's entity starts with one property, so 2 means that one was added. The Delete
        // row stays at 1 because the test answers its question with No.
        QTest::newRow("Insert adds") << QKeySequence(Qt::Key_Insert) << 2 << false << QStringList();
        QTest::newRow("F2 edits") << QKeySequence(Qt::Key_F2) << 1 << true << QStringList();
        QTest::newRow("Delete asks first") << QKeySequence(Qt::Key_Delete) << 1 << false
                                           << QStringList{"t94p"};
    }

    void keysTriggerThePropertyCommands()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(int, properties);
        QFETCH(bool, dialogShown);
        QFETCH(QStringList, asked);

        Editor editor;
        QVERIFY(QTest::qWaitForWindowActive(&editor.window));
        // Only where the dialog is due: an unexpected one would hold the test up.
        auto shown = std::make_shared<bool>(false);
        // The handler holds its own share of the flag, so the flag stays valid even if a failed
        // check has already ended this function.
        if (dialogShown)
            whenModalShown<TfrmIdiotita>([shown](TfrmIdiotita &) { *shown = true; });
        // The answer has to be set before the key, as the question comes up while the press is
        // being handled. Rows that ask nothing leave it unused.
        editor.messages.answerNext(Answer::No);
        editor.press(keys);
        QCOMPARE(int(editor.propertyCount()), properties);
        QCOMPARE(*shown, dialogShown);
        // The whole list is compared, so an unexpected extra message fails the row as well as a
        // missing one.
        QCOMPARE(editor.messages.texts, asked);
    }

    // Ctrl+N ... Ctrl+Q as on the Linux desktops, whatever the platform theme adds.
    void keysTriggerTheEntityCommands_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<bool>("openDialogShown");
        QTest::addColumn<QStringList>("asked");

        QTest::newRow("Ctrl+N new simple entity")
            << QKeySequence(Qt::CTRL | Qt::Key_N) << Outcome::NewEntity << false << QStringList();
        QTest::newRow("Ctrl+O load")
            << QKeySequence(Qt::CTRL | Qt::Key_O) << Outcome::EntityKept << true << QStringList();
        // The entity has no picture yet: both saves stop at the entity's check.
        QTest::newRow("Ctrl+S save")
            << QKeySequence(Qt::CTRL | Qt::Key_S) << Outcome::EntityKept << false << QStringList{"t100"};
        QTest::newRow("Ctrl+Shift+S save as")
            << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << Outcome::EntityKept << false
            << QStringList{"t100"};
        QTest::newRow("Ctrl+W close")
            << QKeySequence(Qt::CTRL | Qt::Key_W) << Outcome::EntityClosed << false << QStringList();
        QTest::newRow("Ctrl+Q exit")
            << QKeySequence(Qt::CTRL | Qt::Key_Q) << Outcome::WindowClosed << false << QStringList();
    }

    void keysTriggerTheEntityCommands()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(Outcome, outcome);
        QFETCH(bool, openDialogShown);
        QFETCH(QStringList, asked);

        Editor editor;
        QVERIFY(QTest::qWaitForWindowActive(&editor.window));
        auto shown = std::make_shared<bool>(false);
        if (openDialogShown)
            whenModalShown<TfrmOpenEntity>([shown](TfrmOpenEntity &) { *shown = true; });
        editor.press(keys);
        QCOMPARE(*shown, openDialogShown);
        QCOMPARE(editor.messages.texts, asked);
        // Read only after the key: the new and close commands replace or drop the entity, and a
        // pointer taken earlier could dangle. It is null once the entity is closed.
        const TModellerEntity *entity = editor.window.entityManager()->Entity.get();
        switch (outcome) {
        case Outcome::EntityKept:
            QCOMPARE(withStates(entity)->Properties[0]->Name, QStringLiteral("p"));
            break;
        case Outcome::NewEntity:
            // Checked first, because the next line reads the properties through the same result.
            QVERIFY(withStates(entity));
            QVERIFY(withStates(entity)->Properties[0]->Name != QStringLiteral("p"));
            break;
        case Outcome::EntityClosed:
            QVERIFY(!entity);
            break;
        case Outcome::WindowClosed:
            QVERIFY(!editor.window.isVisible());
            break;
        }
    }

    void propertyKeysRestWhileTheCommandsAreDisabled()
    {
        Editor editor;
        QVERIFY(QTest::qWaitForWindowActive(&editor.window));
        editor.window.btnKatastaseisOntotitasClick();
        // Focus is put on the tab widget so that the keys do not land in an edit field, which
        // would use Delete itself.
        editor.c().pgc1->setFocus();
        editor.press(QKeySequence(Qt::Key_Insert));
        editor.press(QKeySequence(Qt::Key_Delete));
        // Both checks are needed: a working Insert would raise the count to 2, while a working
        // Delete would show up as a question.
        QCOMPARE(editor.propertyCount(), size_t(1));
        QVERIFY(editor.messages.texts.isEmpty());
    }

    void tabLeavesTheDescription()
    {
        Editor editor;
        QVERIFY(QTest::qWaitForWindowActive(&editor.window));
        QPlainTextEdit *description = editor.c().Memdescription;
        description->setFocus();
        // A plain text editor can take Tab as a character. Comparing the text shows that the key
        // only moved the focus and left no tab behind.
        const QString before = description->toPlainText();
        editor.press(QKeySequence(Qt::Key_Tab));
        QVERIFY(!description->hasFocus());
        QCOMPARE(description->toPlainText(), before);
    }

    // A key the name field uses for editing stays the field's.
    void deleteInTheNameFieldEditsTheName()
    {
        Editor editor;
        QVERIFY(QTest::qWaitForWindowActive(&editor.window));
        QLineEdit *name = editor.c().edtentityname;
        name->setText(QStringLiteral("Car"));
        name->setFocus();
        // setText leaves the cursor at the end, where Delete has nothing to remove. From position
        // 0 it takes the "C", so "Car" becomes "ar".
        name->setCursorPosition(0);
        editor.press(QKeySequence(Qt::Key_Delete));
        QCOMPARE(name->text(), QStringLiteral("ar"));
        QCOMPARE(editor.propertyCount(), size_t(1));
        QVERIFY(editor.messages.texts.isEmpty());
    }
};

QTEST_MAIN(TestEditorShortcuts)
#include "TestEditorShortcuts.moc"
