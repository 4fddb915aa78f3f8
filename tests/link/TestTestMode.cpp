#include "libraries/TfrmSaveEntity.h"
#include "model/EntityManager.h"
#include "views/IconListWidget.h"
#include "views/StatesViews.h"
#include "tests/libraries/DialogDriver.h"
#include "tests/link/TestModeller.h"
#include "tests/shell/EditorFixture.h"
#include "tests/support/ModellerPortsLock.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

const QString TestLibrary = QStringLiteral("activelibraries/_test__");

// An editor with the shipped English texts, in modeller mode against the test modeller
// or standalone.
struct TestModeEditor
{
    explicit TestModeEditor(const QStringList &parameters)
    {
        folder.copyFromBuild("english2.txt");
        editor = std::make_unique<Editor>(folder, parameters);
    }

    TEntityManager &manager() const { return *editor->window.entityManager(); }
    const EditorControls &c() const { return editor->c(); }
    QString testFile() const { return folder.path() + TestLibrary + "/Car.xml"; }
    bool testLibraryExists() const { return QFileInfo(folder.path() + TestLibrary).isDir(); }

    // A new simple entity "Car" of two properties, with a picture unless told otherwise.
    void newCar(bool withPicture = true) const
    {
        c().menuNewPosotiki->trigger();
        c().edtentityname->setText(QStringLiteral("Car"));
        if (withPicture) {
            editor->dialogs.pictures = {folder.picture("pictures/car.jpg")};
            QTest::mouseClick(c().Label2, Qt::LeftButton);
        }
        manager().Entity->Properties[0]->SplitState(0);
        manager().Entity->AddProperty();
        editor->window.statesViews()->refreshOverview();
    }

    // The controls that a running test disables and its end enables again.
    QList<QWidget *> editingControls() const
    {
        return {c().btnDiaxeirisiOntotitas, c().btnAddNewKatastasiIdiotitas,
                c().btnDeleteSelectedKatastasiIdiotitas, c().btnEditKatastasiIdiotitas,
                c().lvIcons, c().btnNewsingleEntity, c().SpeedButton1, c().btnSave,
                c().btnKatastaseisOntotitas, c().N1, c().N4};
    }
    bool entityTabVisible() const { return c().pgc1->isTabVisible(c().pgc1->indexOf(c().TabSheetNewEntity)); }

    ProgramFolder folder;
    std::unique_ptr<Editor> editor;
};

QByteArray testStartMessage(const QString &guid)
{
    return QByteArray("\x01\x02") + char(guid.size()) + guid.toLatin1();
}

} // namespace

class TestTestMode : public QObject
{
    Q_OBJECT

private slots:
    void testCommandWritesTheTestLibraryAndAsksTheModeller()
    {
        TestModeller modeller;
        QVERIFY(modeller.listen());
        TestModeEditor editor({"modeller"});
        QVERIFY(QTest::qWaitFor([&] { return modeller.editorConnected(); }, 5000));
        editor.newCar();
        QVERIFY(editor.c().btndokimi->isEnabled());
        QTest::mouseClick(editor.c().btndokimi, Qt::LeftButton);

        const QString guid = editor.manager().Entity->Guid;
        QVERIFY(QTest::qWaitFor([&] { return modeller.received().contains(testStartMessage(guid)); }, 5000));
        QVERIFY(QFileInfo(editor.testFile()).isFile());
        QCOMPARE(editor.manager().FileName, editor.testFile());
        QVERIFY(editor.editor->window.windowTitle().contains(editor.testFile()));
        QVERIFY(editor.editor->window.diagnosticLog().lines().contains(guid));

        QVERIFY(editor.c().btnStopDokimi->isEnabled());
        QVERIFY(!editor.c().btndokimi->isEnabled());
        QCOMPARE(editor.c().pgc1->currentWidget(), editor.c().TabSheetPropertyEdit);
        QVERIFY(!editor.entityTabVisible());
        for (QWidget *control : editor.editingControls())
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        QVERIFY(!editor.c().menuIdiotita->isEnabled());
    }

    void endTestCommandTellsTheModellerAndDeletesTheTestLibrary()
    {
        TestModeller modeller;
        QVERIFY(modeller.listen());
        TestModeEditor editor({"modeller"});
        QVERIFY(QTest::qWaitFor([&] { return modeller.editorConnected(); }, 5000));
        editor.newCar();
        QTest::mouseClick(editor.c().btndokimi, Qt::LeftButton);
        const QByteArray start = testStartMessage(editor.manager().Entity->Guid);
        QVERIFY(QTest::qWaitFor([&] { return modeller.received().contains(start); }, 5000));

        QTest::mouseClick(editor.c().btnStopDokimi, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return modeller.received().contains(start + "\x01\x03"); }, 5000));
        QVERIFY(!editor.testLibraryExists());
        QVERIFY(!editor.c().btnStopDokimi->isEnabled());
        QVERIFY(editor.c().btndokimi->isEnabled());
        QVERIFY(editor.entityTabVisible());
        for (QWidget *control : editor.editingControls())
            QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
        // The file name still names the deleted test file.
        QCOMPARE(editor.manager().FileName, editor.testFile());
    }

    void closingDuringATestEndsItBeforeTheClosingMessage()
    {
        TestModeller modeller;
        QVERIFY(modeller.listen());
        TestModeEditor editor({"modeller"});
        QVERIFY(QTest::qWaitFor([&] { return modeller.editorConnected(); }, 5000));
        editor.newCar();
        QTest::mouseClick(editor.c().btndokimi, Qt::LeftButton);
        const QByteArray start = testStartMessage(editor.manager().Entity->Guid);
        QVERIFY(QTest::qWaitFor([&] { return modeller.received().contains(start); }, 5000));

        editor.editor->messages.answerNext(UserMessages::Answer::No);
        QVERIFY(editor.editor->window.close());
        QVERIFY(QTest::qWaitFor([&] { return modeller.received().endsWith("\x01\x03\x01\x06"); }, 5000));
        QVERIFY(modeller.received().contains(start + "\x01\x03\x01\x06"));
        QVERIFY(!editor.testLibraryExists());
        QVERIFY(modeller.waitForEditorClosed());
    }

    void saveAsEndsTheTestBeforeItSaves()
    {
        TestModeller modeller;
        QVERIFY(modeller.listen());
        TestModeEditor editor({"modeller"});
        QVERIFY(QDir().mkpath(editor.folder.path() + "activelibraries/lib1"));
        QVERIFY(QTest::qWaitFor([&] { return modeller.editorConnected(); }, 5000));
        editor.newCar();
        QTest::mouseClick(editor.c().btndokimi, Qt::LeftButton);
        const QByteArray start = testStartMessage(editor.manager().Entity->Guid);
        QVERIFY(QTest::qWaitFor([&] { return modeller.received().contains(start); }, 5000));

        DialogDriver::onNextModal<TfrmSaveEntity>([](TfrmSaveEntity &dialog) {
            dialog.cmbLibraries->setCurrentText(QStringLiteral("lib1"));
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        });
        editor.c().menuSaveAs->trigger();
        const QByteArray expected = start + "\x01\x03\x01\x04\x04lib1";
        QVERIFY(QTest::qWaitFor([&] { return modeller.received().contains(expected); }, 5000));
        QVERIFY(!editor.testLibraryExists());
        QVERIFY(QFileInfo::exists(editor.folder.path() + "activelibraries/lib1/Car.xml"));
        QVERIFY(!editor.c().btnStopDokimi->isEnabled());
    }

    void failedValidationLeavesTheFolderAndSendsNothing()
    {
        TestModeller modeller;
        QVERIFY(modeller.listen());
        TestModeEditor editor({"modeller"});
        QVERIFY(QTest::qWaitFor([&] { return modeller.editorConnected(); }, 5000));
        editor.newCar(false);
        QTest::mouseClick(editor.c().btndokimi, Qt::LeftButton);
        QCOMPARE(editor.editor->messages.texts.size(), 1);
        QVERIFY(editor.testLibraryExists());
        QVERIFY(!QFileInfo::exists(editor.testFile()));
        QVERIFY(editor.c().btndokimi->isEnabled());
        QVERIFY(!editor.c().btnStopDokimi->isEnabled());
        QTest::qWait(300);
        QVERIFY(!modeller.received().contains("\x01\x02"));
    }

    void unwritableTestFileStartsNoTest()
    {
        TestModeller modeller;
        QVERIFY(modeller.listen());
        TestModeEditor editor({"modeller"});
        QVERIFY(QTest::qWaitFor([&] { return modeller.editorConnected(); }, 5000));
        // A folder where the test file belongs: the file cannot be written.
        QVERIFY(QDir().mkpath(editor.testFile()));
        editor.newCar();
        QTest::mouseClick(editor.c().btndokimi, Qt::LeftButton);
        QVERIFY(!editor.editor->messages.texts.isEmpty());
        QVERIFY(editor.c().btndokimi->isEnabled());
        QVERIFY(!editor.c().btnStopDokimi->isEnabled());
        QVERIFY(editor.entityTabVisible());
        QTest::qWait(300);
        QVERIFY(!modeller.received().contains("\x01\x02"));
    }

    void standaloneTestChangesTheCommandsButSendsNothing()
    {
        TestModeller modeller;
        QVERIFY(modeller.listen());
        TestModeEditor editor({});
        editor.newCar();
        QTest::mouseClick(editor.c().btndokimi, Qt::LeftButton);
        QVERIFY(QFileInfo(editor.testFile()).isFile());
        QVERIFY(editor.c().btnStopDokimi->isEnabled());
        QTest::mouseClick(editor.c().btnStopDokimi, Qt::LeftButton);
        QVERIFY(!editor.testLibraryExists());
        QVERIFY(editor.c().btndokimi->isEnabled());
        QTest::qWait(300);
        QCOMPARE(modeller.connectionCount(), 0);
    }

private:
    // For the whole run: the modeller-mode cases use the fixed ports.
    ModellerPortsLock m_ports;
};

QTEST_MAIN(TestTestMode)
#include "TestTestMode.moc"
