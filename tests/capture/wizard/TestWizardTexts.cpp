/*
 * Opens the wizard's file and folder dialogs and compares their title or file types with the texts
 * expected for a language. The data rows name the language, and dialogOf does the rest: it builds
 * a wizard for it, clicks the given button and hands back what the dialog showed. The wizards read
 * their texts from the one staged folder in m_controls, to which the last test adds a language
 * file of its own.
 */
#include "tests/capture/StagedControlFolder.h"
#include "tests/support/ModalDialogs.h"

#include "capture/engine/ControlState.h"
#include "capture/wizard/Frmwiz.h"

#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>

// The wizard's texts that no control shows (the file dialog's types, the folder
// picker's title) come from the language file, and stay English where a file lacks
// them.
class TestWizardTexts : public QObject
{
    Q_OBJECT

private:
    // Holds copies, because the dialog is closed by the time the test compares.
    struct Shown
    {
        QString title;
        QStringList nameFilters;
    };

    // What the dialog that the button opens shows; the dialog is cancelled.
    Shown dialogOf(const QString &language, const char *button)
    {
        // The language has to be in the state before the wizard is constructed. State and wizard
        // are both local, so every call starts afresh and the wizard goes before the state it was
        // given.
        ControlState state;
        state.application_language = language;
        Frmwiz wizard(state, m_controls.path());
        wizard.show();
        Shown shown;
        // Armed before the click, since the click does not return until the dialog has closed. If
        // no dialog came, the result would keep its empty title and list, and the comparison would
        // fail.
        whenModalShown<QFileDialog>([&shown](QFileDialog &dialog) {
            shown = {dialog.windowTitle(), dialog.nameFilters()};
        });
        wizard.findChild<QPushButton *>(QString::fromLatin1(button))->click();
        return shown;
    }

private slots:
    void initTestCase() { QVERIFY(m_controls.isValid()); }

    void folderPickerTitle_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "English" << "Select the output folder for the frames";
        QTest::newRow("Greek") << "Greek" << "Επιλέξτε τον φάκελο όπου θα αποθηκευτούν τα καρέ";
        QTest::newRow("French") << "French" << "Choisissez le dossier où enregistrer les images";
        QTest::newRow("Portuguese") << "Portuguese" << "Escolha a pasta onde guardar os fotogramas";
        QTest::newRow("Spanish") << "Spanish" << "Seleccione la carpeta donde guardar los fotogramas";
    }

    void folderPickerTitle()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        // command4 opens the folder picker, command3 the choice of the video file.
        QCOMPARE(dialogOf(language, "command4").title, title);
    }

    void videoFileTypes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("filters");
        // The lists are compared entry by entry, so the order of the types counts too. The ninth
        // entry gathers the patterns of the eight before it and must grow with them when a type is
        // added.
        QTest::newRow("English") << "English"
                                 << QStringList{"3GP files (*.3gp)", "AVI files (*.avi)",
                                                "MPEG files (*.mpg *.mpe *.mpeg)", "WMV files (*.wmv)",
                                                "MP4 files (*.mp4)", "MKV files (*.mkv)",
                                                "WebM files (*.webm)", "MOV files (*.mov)",
                                                "Video files (*.avi *.mpeg *.mpg *.mpe *.wmv *.3gp "
                                                "*.mp4 *.mkv *.webm *.mov)",
                                                "All files (*)"};
        // Only the descriptions are translated; patterns and order match the English row.
        QTest::newRow("French") << "French"
                                << QStringList{"Fichiers 3GP (*.3gp)", "Fichiers AVI (*.avi)",
                                               "Fichiers MPEG (*.mpg *.mpe *.mpeg)",
                                               "Fichiers WMV (*.wmv)", "Fichiers MP4 (*.mp4)",
                                               "Fichiers MKV (*.mkv)", "Fichiers WebM (*.webm)",
                                               "Fichiers MOV (*.mov)",
                                               "Fichiers vidéo (*.avi *.mpeg *.mpg *.mpe *.wmv *.3gp "
                                               "*.mp4 *.mkv *.webm *.mov)",
                                               "Tous les fichiers (*)"};
    }

    void videoFileTypes()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, filters);
        QCOMPARE(dialogOf(language, "command3").nameFilters, filters);
    }

    // A language file made before these texts were keyed shows them in English.
    void aFileWithoutTheKeysShowsEnglish()
    {
        // The language name selects the file: "Old" is read from Old_LNG.ini in the staged folder.
        QFile file(m_controls.filePath(QStringLiteral("Old_LNG.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file does have the wizard's section and a caption for command4, so the test covers a
        // single missing key, not a missing file or section.
        file.write("[frmwiz]\ncommand4=Parcourir...\n");
        // Closing flushes the text to disk before the wizard reads it.
        file.close();
        QCOMPARE(dialogOf(QStringLiteral("Old"), "command4").title,
                 QStringLiteral("Select the output folder for the frames"));
    }

private:
    // Shared by all tests of the run. Old_LNG.ini stays in it, which does not disturb the others
    // because they ask for other languages.
    StagedControlFolder m_controls;
};

QTEST_MAIN(TestWizardTexts)
#include "TestWizardTexts.moc"
