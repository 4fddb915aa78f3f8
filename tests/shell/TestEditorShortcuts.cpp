// The keys of the main window's commands, pressed as a user would.

#include "core/LanguageTexts.h"
#include "model/EntityManager.h"
#include "shell/Tfrmeditor.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/NumberedLanguageFile.h"
#include "tests/support/RecordingUserMessages.h"
#include "views/TfrmIdiotita.h"

#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using Answer = UserMessages::Answer;

namespace {

// The editor with a language file that reads "tN" for key N and an open simple entity
// of one property "p", on the entity page, with the focus on the page.
struct Editor
{
    Editor()
    {
        writeNumberedLanguageFile(m_folder.path() + QStringLiteral("/english2.txt"));
        window = std::make_unique<Tfrmeditor>(EditorStart{m_folder.path() + u'/', {}}, &messages);
        window->show();
        window->activateWindow();
        window->entityManager()->NewSimpleEntity();
        withStates(window->entityManager()->Entity.get())->Properties[0]->Name = QStringLiteral("p");
        c().pgc1->show();
        window->btnDiaxeirisiOntotitasClick();
        c().pgc1->setFocus();
    }

    const EditorControls &c() const { return window->controls(); }
    size_t propertyCount() const
    {
        return withStates(window->entityManager()->Entity.get())->Properties.size();
    }
    void press(const QKeySequence &keys)
    {
        QTest::keySequence(QApplication::focusWidget(), keys);
    }

    RecordingUserMessages messages;
    std::unique_ptr<Tfrmeditor> window;

private:
    QTemporaryDir m_folder;
};

} // namespace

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
        QVERIFY(QTest::qWaitForWindowActive(editor.window.get()));
        // Only where the dialog is due: an unexpected one would hold the test up.
        auto shown = std::make_shared<bool>(false);
        if (dialogShown)
            whenModalShown<TfrmIdiotita>([shown](TfrmIdiotita &) { *shown = true; });
        editor.messages.answerNext(Answer::No);
        editor.press(keys);
        QCOMPARE(int(editor.propertyCount()), properties);
        QCOMPARE(*shown, dialogShown);
        QCOMPARE(editor.messages.texts, asked);
    }

    void propertyKeysRestWhileTheCommandsAreDisabled()
    {
        Editor editor;
        QVERIFY(QTest::qWaitForWindowActive(editor.window.get()));
        editor.window->btnKatastaseisOntotitasClick();
        editor.c().pgc1->setFocus();
        editor.press(QKeySequence(Qt::Key_Insert));
        editor.press(QKeySequence(Qt::Key_Delete));
        QCOMPARE(editor.propertyCount(), size_t(1));
        QVERIFY(editor.messages.texts.isEmpty());
    }

    // A key the name field uses for editing stays the field's.
    void deleteInTheNameFieldEditsTheName()
    {
        Editor editor;
        QVERIFY(QTest::qWaitForWindowActive(editor.window.get()));
        QLineEdit *name = editor.c().edtentityname;
        name->setText(QStringLiteral("Car"));
        name->setFocus();
        name->setCursorPosition(0);
        editor.press(QKeySequence(Qt::Key_Delete));
        QCOMPARE(name->text(), QStringLiteral("ar"));
        QCOMPARE(editor.propertyCount(), size_t(1));
        QVERIFY(editor.messages.texts.isEmpty());
    }
};

QTEST_MAIN(TestEditorShortcuts)
#include "TestEditorShortcuts.moc"
