/*
 * Checks that the library command of the main window opens a modal dialog whose title comes from
 * the language file and whose list comes from the library folders on disk.
 */
#include "libraries/TfrmDiaxeirisiBibiothikis.h"
#include "shell/Tfrmeditor.h"
#include "tests/libraries/DialogDriver.h"
#include "tests/support/RecordingUserMessages.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace DialogDriver;

class TestLibraryManagementCommand : public QObject
{
    Q_OBJECT

private slots:
    void theMenuItemOpensTheManagementDialogWithTheLanguageTexts()
    {
        QTemporaryDir folder;
        const QString programFolder = folder.path() + u'/';
        // The one folder under activelibraries is the one entry expected in the dialog's list.
        QVERIFY(QDir().mkpath(programFolder + "activelibraries/Animals"));
        QFile language(programFolder + "english2.txt");
        QVERIFY(language.open(QIODevice::WriteOnly));
        language.write("[frmeditor]\n158=Manage Libraries\n");
        language.close();

        RecordingUserMessages messages;
        Tfrmeditor window(EditorStart{programFolder, {}}, &messages);
        window.show();
        QAction *command = window.controls().menudiaxBibiolhikis;
        QVERIFY(command->isEnabled());

        QString title;
        QStringList sources;
        // Set up before trigger(), which returns only once the dialog has closed. The handler
        // copies the title and the entries out while the dialog is alive, then presses btnOK to
        // end it; the comparisons wait until afterwards.
        onNextModal<TfrmDiaxeirisiBibiothikis>([&](TfrmDiaxeirisiBibiothikis &dialog) {
            title = dialog.windowTitle();
            for (int i = 0; i < dialog.cmbSource->count(); ++i)
                sources << dialog.cmbSource->itemText(i);
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        });
        command->trigger();
        QCOMPARE(title, QStringLiteral("Manage Libraries"));
        QCOMPARE(sources, QStringList({"Animals"}));
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestLibraryManagementCommand)
#include "TestLibraryManagementCommand.moc"
