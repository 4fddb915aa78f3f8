/*
 * Checks how the wizard and its message form take their texts from a file named after the chosen
 * language. A test usually writes a small language file into its own folder or uses the staged
 * ones in m_controls, sets application_language, builds a Frmwiz on m_state and reads the texts
 * back from the widgets. The state works in both directions: the wizard reads the language from it
 * and writes back the language it really used. Tests of later pages walk there with nextToStep3
 * and next.
 */
#include "tests/capture/StagedControlFolder.h"
#include "tests/capture/media/TestVideos.h"
#include "tests/capture/wizard/WizardDriver.h"

#include "capture/engine/ControlState.h"
#include "capture/language/WizardLanguage.h"
#include "capture/wizard/MessageForm.h"

#include <QTest>

using namespace WizardDriver;

namespace {

bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    // The file is closed when this returns, so the text is on disk before a wizard opens it.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

// The wizard's texts from the language files beside the control.
class TestWizardLanguage : public QObject
{
    Q_OBJECT

private slots:
    // The staged folder and the clip are shared by all tests, which only read them. Files a test
    // writes belong in m_folder.
    void initTestCase()
    {
        QVERIFY(m_controls.isValid());
        QVERIFY(m_videos.isValid());
        m_video = TestVideos::make(m_videos.filePath(QStringLiteral("clip.avi")),
                                   TestVideos::availableFormats().first());
        QVERIFY(!m_video.isEmpty());
    }

    void init()
    {
        // The wizard changes the language in the state, so a new state keeps one test's fallback
        // out of the next.
        m_state = ControlState();
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }

    // The built-in English of every message reads as the English language file does.
    void builtInEnglishTextsReadAsTheLanguageFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<QString>("expectedText");
        // The key serves both as the row's name and as the expected label name, so a failing row
        // points at its key in the language file.
        const auto row = [](const MessageLabel &label, const char *key, const char *text) {
            QTest::newRow(key) << QString::fromUtf8(label.name)
                               << QString::fromUtf8(label.englishText)
                               << QString::fromUtf8(key) << QString::fromUtf8(text);
        };
        namespace R = CaptureRefusal;
        namespace W = WizardMessage;
        // Each row ties a message constant to its key and wording. No row covers Label13, so the
        // numbers jump from 12 to 14.
        row(W::NoVideo, "Label1", "Please select a video file");
        row(W::NoFolder, "Label2",
            "Please select the folder that you want to store the captured frames");
        row(R::SecondsEmpty, "Label3", "Please insert the seconds you want to be captured");
        row(R::SecondsNotCommaSeparated, "Label4",
            "The seconds you entered are not valid. Separate them with commas, without spaces.");
        row(R::StepEmpty, "Label5", "Please insert the step of seconds.");
        row(R::StepZero, "Label6", "Please insert another step. The step can't be 0.");
        row(R::StepNotInteger, "Label7",
            "You have inserted an invalid step. Please insert an integer");
        row(R::SplitEmpty, "Label8",
            "Please insert in how many frames you want to split the video");
        row(R::SplitZero, "Label9", "You can't insert 0 frames.");
        row(R::SplitTooBig, "Label10",
            "The number of frames you want to split the video into is too large.");
        row(R::SplitNotInteger, "Label11",
            "You have inserted an invalid number. Please insert an integer");
        row(W::InvalidVideo, "Label12",
            "The video file that you selected is not valid. Please select another one");
        row(R::SecondBeyondLength, "Label14",
            "The second you entered is after the end of the video");
        row(W::BadPrefix, "Label15",
            "File names cannot include any of the following characters: \\/ : * ? \" <> |");
        row(W::FolderNotCreated, "Label16",
            "This folder cannot be created. Please select another one.");
    }

    void builtInEnglishTextsReadAsTheLanguageFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, expectedName);
        QFETCH(QString, expectedText);
        // No language file is opened here. The expected wording is the literal in the row, so a
        // text changed in the code has to be changed there too.
        QCOMPARE(name, expectedName);
        QCOMPARE(text, expectedText);
    }

    void valuesArriveCutTo179Characters()
    {
        const QByteArray value(200, 'v');
        // The value of 200 characters is longer than the wizard keeps. The short one after it
        // shows that the cut ends with the value and doesn't disturb the next key.
        QVERIFY(writeText(m_folder->filePath(QStringLiteral("Long_LNG.ini")),
                          "[frmwiz]\nLabel1=" + value + "\nLabel2=short\n"));
        // The name alone is stored. The wizard adds _LNG.ini and looks in the folder passed to it.
        m_state.application_language = QStringLiteral("Long");
        Frmwiz wizard(m_state, folder());
        QCOMPARE(label(wizard, "Label1")->text(), QString(179, u'v'));
        QCOMPARE(label(wizard, "Label2")->text(), QStringLiteral("short"));
        // A key the file lacks shows an empty text.
        QCOMPARE(label(wizard, "lblHead")->text(), QString());
    }

    void readLanguageKeyGivesEmptyForWhatIsMissing_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("present") << "Form1" << "Command1" << "OK";
        QTest::newRow("missing key") << "Form1" << "Label99" << "";
        QTest::newRow("missing section") << "frmabout" << "Command1" << "";
    }

    void readLanguageKeyGivesEmptyForWhatIsMissing()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const IniFile english(m_controls.filePath(QStringLiteral("English_LNG.ini")));
        QCOMPARE(WizardLanguage::ReadLanguageKey(english, section, key), value);
        // Without the file even the row whose key is present elsewhere gives an empty text, and no
        // error is raised.
        const IniFile missing(m_controls.filePath(QStringLiteral("None_LNG.ini")));
        QCOMPARE(WizardLanguage::ReadLanguageKey(missing, section, key), QString());
    }

    void greekFileIsUsedWhenPresent()
    {
        m_state.application_language = QStringLiteral("Greek");
        // The texts are set while the wizard is built, so they can be checked without showing it.
        Frmwiz wizard(m_state, m_controls.path());
        QCOMPARE(wizard.windowTitle(), QStringLiteral("Οδηγός Vantroop"));
        QCOMPARE(button(wizard, "cmdnext")->text(), QStringLiteral("&Επόμενο >"));
        QCOMPARE(m_state.application_language, QStringLiteral("Greek"));
    }

    void missingLanguageFallsBackToEnglish_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("no Greek file") << "Greek";
        QTest::newRow("unknown name") << "Klingon";
        // The file exists there, so only the refusal of paths keeps it from being read.
        QTest::newRow("a path") << "sub/Greek";
    }

    void missingLanguageFallsBackToEnglish()
    {
        QFETCH(QString, language);
        // The fallback needs a real English file in the folder. Without one the texts would be
        // empty, as noFileAtAllShowsEmptyTexts shows.
        QVERIFY(QFile::copy(m_controls.filePath(QStringLiteral("English_LNG.ini")),
                            m_folder->filePath(QStringLiteral("English_LNG.ini"))));
        // For "sub/Greek" the file sub/Greek_LNG.ini is really put in place. mkpath comes first
        // because QFile::copy does not create folders.
        if (language.contains(u'/')) {
            QVERIFY(QDir(m_folder->path()).mkpath(QStringLiteral("sub")));
            QVERIFY(QFile::copy(m_controls.filePath(QStringLiteral("Greek_LNG.ini")),
                                m_folder->filePath(language + QStringLiteral("_LNG.ini"))));
        }
        m_state.application_language = language;
        Frmwiz wizard(m_state, folder());
        // The fallback is also stored in the state, so later readers of the language look for the
        // English file as well.
        QCOMPARE(m_state.application_language, QStringLiteral("English"));
        QCOMPARE(wizard.windowTitle(), QStringLiteral("Vantroop Wizard"));
    }

    void noFileAtAllShowsEmptyTexts()
    {
        m_state.application_language = QStringLiteral("Greek");
        Frmwiz wizard(m_state, folder());
        QCOMPARE(m_state.application_language, QStringLiteral("English"));
        // The language becomes English although no such file exists. The title and the button stay
        // empty and don't fall back to a built-in text.
        QCOMPARE(wizard.windowTitle(), QString());
        QCOMPARE(button(wizard, "cmdnext")->text(), QString());
    }

    void bothVideoAndOutputBoxShareTheirTooltip()
    {
        // A tooltip's key is the control's name followed by _tooltiptext. Members of a control
        // array share the name without the index, so one key serves both boxes below.
        QVERIFY(writeText(m_folder->filePath(QStringLiteral("Tips_LNG.ini")),
                          "[frmwiz]\ntxtFields_tooltiptext=The path\nOption1_tooltiptext=By seconds\n"
                          "play_up_tooltiptext=Play it\n"));
        m_state.application_language = QStringLiteral("Tips");
        Frmwiz wizard(m_state, folder());
        QCOMPARE(box(wizard, "txtFields(1)")->toolTip(), QStringLiteral("The path"));
        QCOMPARE(box(wizard, "txtFields(6)")->toolTip(), QStringLiteral("The path"));
        QCOMPARE(wizard.findChild<QWidget *>(QStringLiteral("Option1"))->toolTip(),
                 QStringLiteral("By seconds"));
        QCOMPARE(wizard.findChild<QWidget *>(QStringLiteral("play_up"))->toolTip(),
                 QStringLiteral("Play it"));
    }

    void finishTextTakesTheCountWhereTheTemplateSaysSo_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("with %x") << QByteArray("Frames written: %x.") << "Frames written: 0.";
        QTest::newRow("without %x") << QByteArray("Frames written.") << "Frames written.";
        // The doubled percent sign ends up as one, which shows that the template goes through the
        // same filling as fmt.
        QTest::newRow("percent sign") << QByteArray("%x files (100%%)") << "0 files (100%)";
    }

    void finishTextTakesTheCountWhereTheTemplateSaysSo()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, shown);
        QVERIFY(writeText(m_folder->filePath(QStringLiteral("Count_LNG.ini")),
                          "[frmwiz]\nLabel6=" + value + "\n"));
        m_state.application_language = QStringLiteral("Count");
        Frmwiz wizard(m_state, folder());
        // Before the last page is reached the label shows the template as it stands in the file,
        // with its %x unfilled.
        QCOMPARE(label(wizard, "Label6")->text(), QString::fromUtf8(value));
        wizard.show();
        const QString frames = m_folder->filePath(QStringLiteral("frames"));
        // The driver's steps answer with the text of a refusal, so an empty string means that the
        // page was accepted.
        QCOMPARE(nextToStep3(wizard, m_video, frames), QString());
        QCOMPARE(next(wizard), QString());
        // The label's text is replaced by the filled one, while the state keeps the template with
        // its placeholder.
        QCOMPARE(m_state.FinishTextTemplate, QString::fromUtf8(value));
        // No capture has run in this test, so the count filled in is 0.
        QCOMPARE(label(wizard, "Label6")->text(), shown);
    }

    void secondsHintTakesTheLengthTwice()
    {
        m_state.application_language = QStringLiteral("English");
        Frmwiz wizard(m_state, m_controls.path());
        wizard.show();
        QCOMPARE(nextToStep3(wizard, m_video, m_folder->path()), QString());
        // The clip is 4 seconds long. That number appears as the upper end of the range and again
        // as the last number of the example.
        QCOMPARE(label(wizard, "Label5")->text(),
                 QStringLiteral("Enter the seconds to capture (whole numbers from 0 to 4), "
                                "separated by commas, without spaces. For example: 1,5,4"));
    }

    void messageFormIsAsWideAsItsLabel_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty message") << QByteArray();
        QTest::newRow("short") << QByteArray("No.");
        QTest::newRow("long") << QByteArray("A message long enough to make the form wider than "
                                            "its OK button");
    }

    void messageFormIsAsWideAsItsLabel()
    {
        QFETCH(QByteArray, text);
        QVERIFY(writeText(m_folder->filePath(QStringLiteral("Width_LNG.ini")),
                          "[Form1]\nForm1=Attention\nLabel1=" + text + "\nCommand1=OK\n"));
        m_state.application_language = QStringLiteral("Width");
        QWidget owner;
        MessageForm form(&owner);
        // The starting values can't pass by accident: if the form never opened, the width check
        // would compare -1 with 19.
        int formWidth = -1;
        int labelWidth = -1;
        int buttonCentre = -1;
        QString shown;
        // Has to be set up before showMessage, which doesn't return until the form is closed. The
        // handler measures the open form, then clicks its button to end it.
        ModalAnswers::onModal(QStringLiteral("Form1"), [&](QWidget &message) {
            formWidth = message.width();
            labelWidth = label(message, "Label1")->width();
            buttonCentre = button(message, "Command1")->geometry().center().x();
            shown = label(message, "Label1")->text();
            button(message, "Command1")->click();
        });
        form.showMessage("Label1", m_state, folder());
        QCOMPARE(shown, QString::fromUtf8(text));
        // An empty message must shrink the label to nothing, which leaves a form of just 20
        // pixels.
        if (text.isEmpty())
            QCOMPARE(labelWidth, 0);
        QCOMPARE(formWidth, labelWidth + 20);
        // One pixel of difference is allowed because halving whole numbers rounds.
        QVERIFY(qAbs(buttonCentre - formWidth / 2) <= 1);
    }

private:
    // Adds the closing slash, and is valid only after init has made the folder.
    QString folder() const { return m_folder->path() + u'/'; }

    StagedControlFolder m_controls;
    QTemporaryDir m_videos;
    QString m_video;
    ControlState m_state;
    std::unique_ptr<QTemporaryDir> m_folder;
};

QTEST_MAIN(TestWizardLanguage)
#include "TestWizardLanguage.moc"
