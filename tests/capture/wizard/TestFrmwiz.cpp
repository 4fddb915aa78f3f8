/*
 * Clicks through a Frmwiz dialog as a user would and checks three things after each action: the
 * widgets, the shared ControlState and the JPEG files on disk. One video is made for the whole
 * run, while init() gives each test a fresh state, work folder and wizard. Helpers such as next()
 * and nextToStep3() return an empty string when a step went through, or the name of the message
 * that refused it. Code that answers a dialog or interrupts a run must be armed before the click,
 * because the click returns only after the dialog or run has ended.
 */
#include "WizardDriver.h"
#include "tests/capture/StagedControlFolder.h"
#include "tests/capture/media/TestVideos.h"

#include "tests/libraries/DialogDriver.h"
#include "tests/support/OwnHomeFolder.h"

#include "capture/engine/ControlState.h"
#include "capture/media/MediaCommandInterpreter.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

using namespace WizardDriver;

namespace {

// Sorting by name gives time order as long as the numbers have equal length, as 0000 to 5000 do
// here. A missing folder yields an empty list, the same as a folder without frames.
QStringList framesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
}

// True only when the byte was accepted. Opening fails when the parent folder is missing, so create
// folders first.
bool writeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

} // namespace

// The wizard driven through its buttons, on videos made with ffmpeg.
class TestFrmwiz : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by its name as a string, so it must stay an invokable slot
    // taking a QUrl; renaming it would still compile.
    void openUrl(const QUrl &url) { m_opened.append(url); }

private slots:
    // Makes what the tests share. A failed QVERIFY here makes Qt Test skip the test functions, so
    // they can rely on m_video being a real file.
    void initTestCase()
    {
        QVERIFY(m_controls.isValid());
        QVERIFY(m_dir.isValid());
        m_format = TestVideos::availableFormats().first();
        m_video = makeVideo(m_dir.path(), QStringLiteral("a"));
        QVERIFY(!m_video.isEmpty());
        // Sends file URLs to openUrl() instead of the desktop, so that Finish opens no file
        // manager and the test can see which folder was asked for.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    }

    // The handler is registered for the whole process and points to this object, so it has to go
    // before the object does.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // Runs before each data row too, so no row sees the state or the files of the one before.
    void init()
    {
        m_state = ControlState();
        // The language has to be in the state before the wizard is built from it; the message
        // texts compared below are English.
        m_state.application_language = QStringLiteral("English");
        m_work = std::make_unique<QTemporaryDir>();
        QVERIFY(m_work->isValid());
        m_wizard = std::make_unique<Frmwiz>(m_state, m_controls.path());
        m_wizard->show();
        m_opened.clear();
    }

    void cleanup()
    {
        // The wizard goes first, while the folder it may still have a movie open from exists; then
        // the folder is removed with its contents.
        m_wizard.reset();
        m_work.reset();
    }

    void loadsAtStartWithBackAndFinishDisabled()
    {
        QCOMPARE(m_wizard->CurrentStep(), 0);
        QVERIFY(!button(*m_wizard, "cmdback")->isEnabled());
        QVERIFY(!button(*m_wizard, "cmdfinish")->isEnabled());
        // isHidden() asks whether the button itself was hidden, whereas isVisible() would also be
        // false if just a parent were not shown.
        QVERIFY(button(*m_wizard, "cmdfinish")->isHidden());
        QCOMPARE(m_wizard->windowTitle(), QStringLiteral("Vantroop Wizard"));
        // These two values were not set in init(): building the wizard put them into the state it
        // was given.
        QCOMPARE(m_state.FramePrefix, QStringLiteral("Capture"));
        QCOMPARE(m_state.FrameQuality, qint16(90));
    }

    void nextFromStartShowsNothingAndBackDisablesBack()
    {
        QCOMPARE(next(*m_wizard), QString());
        QCOMPARE(m_wizard->CurrentStep(), 1);
        QVERIFY(button(*m_wizard, "cmdback")->isEnabled());
        button(*m_wizard, "cmdback")->click();
        QCOMPARE(m_wizard->CurrentStep(), 0);
        QVERIFY(!button(*m_wizard, "cmdback")->isEnabled());
    }

    // The second column is the name of the message expected back, not its text, so a change of
    // wording does not break the rows.
    void stepOneRefusals_data()
    {
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("label");
        QTest::newRow("empty video box") << QString() << "Label1";
        QTest::newRow("not a video") << "notes.avi" << "Label12";
        QTest::newRow("missing file") << "missing.avi" << "Label12";
    }

    void stepOneRefusals()
    {
        QFETCH(QString, video);
        QFETCH(QString, label);
        // The text file is written for each row, but missing.avi is not, which makes the last row
        // a path to nothing.
        QVERIFY(!TestVideos::makeNonVideo(m_work->filePath(QStringLiteral("notes.avi"))).isEmpty());
        // An empty name stays empty; joined to the work folder it would become the folder's own
        // path and test a different refusal.
        const QString path = video.isEmpty() ? video : m_work->filePath(video);

        QCOMPARE(nextToStep3(*m_wizard, path), label);
        QCOMPARE(m_wizard->CurrentStep(), 1);
        // A refused video must not leave a proposed output folder behind.
        QCOMPARE(box(*m_wizard, "txtFields(6)")->text(), QString());
    }

    void proposesTheFirstFreeNumber_data()
    {
        QTest::addColumn<int>("existing");
        QTest::addColumn<QString>("proposal");
        QTest::newRow("none") << 0 << "a_01";
        QTest::newRow("a_01") << 1 << "a_02";
        // With a_01 to a_09 taken, the proposal has to move on to a number that fills both digits:
        // a_10, not a_010.
        QTest::newRow("nine") << 9 << "a_10";
    }

    void proposesTheFirstFreeNumber()
    {
        QFETCH(int, existing);
        QFETCH(QString, proposal);
        // The proposal lies beside the video, so the video is copied into this test's own folder,
        // where no other test has left numbered folders.
        const QString video = copyVideo(QStringLiteral("a.avi"));
        // The literal zero in the name is right up to nine: 1 gives a_01, 9 gives a_09. A row with
        // ten or more would need padding instead.
        for (int n = 1; n <= existing; ++n)
            QVERIFY(QDir(m_work->path()).mkdir(QStringLiteral("a_0%1").arg(n)));

        QCOMPARE(next(*m_wizard), QString());
        box(*m_wizard, "txtFields(1)")->setText(video);
        QCOMPARE(next(*m_wizard), QString());

        QCOMPARE(m_wizard->CurrentStep(), 2);
        QLineEdit *output = box(*m_wizard, "txtFields(6)");
        QCOMPARE(output->text(), m_work->filePath(proposal));
        // The whole proposal is selected when the page opens.
        QCOMPARE(output->selectedText(), output->text());
        QCOMPARE(m_state.input_file_video, video);
    }

    // The box still holds the proposal for a.avi when the second video is chosen, so this shows
    // that a changed video replaces it. The next test covers the opposite case.
    void backWithAnotherVideoProposesAgain()
    {
        const QString first = copyVideo(QStringLiteral("a.avi"));
        const QString second = copyVideo(QStringLiteral("b.avi"));
        next(*m_wizard);
        box(*m_wizard, "txtFields(1)")->setText(first);
        QCOMPARE(next(*m_wizard), QString());
        button(*m_wizard, "cmdback")->click();
        box(*m_wizard, "txtFields(1)")->setText(second);
        QCOMPARE(next(*m_wizard), QString());
        QCOMPARE(box(*m_wizard, "txtFields(6)")->text(), m_work->filePath(QStringLiteral("b_01")));
    }

    void backWithTheSameVideoKeepsTheFolder()
    {
        const QString video = copyVideo(QStringLiteral("a.avi"));
        next(*m_wizard);
        box(*m_wizard, "txtFields(1)")->setText(video);
        QCOMPARE(next(*m_wizard), QString());
        button(*m_wizard, "cmdback")->click();
        // A new proposal would now pass the existing a_01 by.
        QVERIFY(QDir(m_work->path()).mkdir(QStringLiteral("a_01")));
        QCOMPARE(next(*m_wizard), QString());
        QCOMPARE(box(*m_wizard, "txtFields(6)")->text(), m_work->filePath(QStringLiteral("a_01")));
    }

    void stepTwoCreatesTheFolder()
    {
        // None of the three levels exists yet, so creating just the last one would fail.
        const QString folder = m_work->filePath(QStringLiteral("new/deeper/frames"));
        QCOMPARE(nextToStep3(*m_wizard, m_video, folder), QString());
        QCOMPARE(m_wizard->CurrentStep(), 3);
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(m_state.output_folder_video, folder);
    }

    void uncreatableFolderIsRefusedAndStillStored()
    {
        // A plain file stands where a parent folder is needed. That makes creation fail even for a
        // user with full rights, which a write-protected folder would not.
        QVERIFY(writeFile(m_work->filePath(QStringLiteral("plain file"))));
        const QString folder = m_work->filePath(QStringLiteral("plain file/frames"));

        QCOMPARE(nextToStep3(*m_wizard, m_video, folder), QStringLiteral("Label16"));
        QCOMPARE(m_wizard->CurrentStep(), 2);
        // The state takes the path even though the step was refused, so a stored folder is no
        // proof that it exists.
        QCOMPARE(m_state.output_folder_video, folder);
    }

    // Without a folder argument the wizard's own proposal is accepted, which is how step 3 is
    // reached before going back to empty the box. The proposal lies beside the shared video in
    // m_dir.
    void emptyOutputBoxIsRefused()
    {
        QCOMPARE(nextToStep3(*m_wizard, m_video), QString());
        button(*m_wizard, "cmdback")->click();
        box(*m_wizard, "txtFields(6)")->clear();
        QCOMPARE(next(*m_wizard), QStringLiteral("Label2"));
        QCOMPARE(m_wizard->CurrentStep(), 2);
    }

    // The box takes text from the program, as the setText() calls elsewhere show, but typing and
    // Backspace must leave it alone.
    void outputBoxIgnoresKeys()
    {
        QCOMPARE(nextToStep3(*m_wizard, m_video), QString());
        button(*m_wizard, "cmdback")->click();
        QLineEdit *output = box(*m_wizard, "txtFields(6)");
        const QString proposal = output->text();
        QTest::keyClicks(output, QStringLiteral("xyz"));
        QTest::keyClick(output, Qt::Key_Backspace);
        QCOMPARE(output->text(), proposal);
    }

    void pathBoxesShowTheirFullTextAsTooltip()
    {
        // The mouse move below is only dependable once the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_wizard.get()));
        QCOMPARE(next(*m_wizard), QString());
        QLineEdit *video = box(*m_wizard, "txtFields(1)");
        video->setText(m_video);
        QTest::mouseMove(video);
        QCOMPARE(video->toolTip(), m_video);
    }

    // Step mode is what the page starts with, at a step of 1, so this run changes no setting
    // before capturing.
    void stepModeRunWritesTheFrames()
    {
        const QString folder = m_work->filePath(QStringLiteral("frames"));
        QCOMPARE(nextToStep3(*m_wizard, m_video, folder), QString());
        QVERIFY(m_wizard->findChild<QRadioButton *>(QStringLiteral("Option2"))->isChecked());
        QCOMPARE(box(*m_wizard, "Text2")->text(), QStringLiteral("1"));

        QCOMPARE(clickForMessage(*m_wizard, "chameleonButton4"), QString());

        // The number in a name is the time in milliseconds. Steps of one second through five
        // seconds give 0 to 5, so six frames: the end itself counts as a position.
        const QStringList frames{"Capture0000.jpg", "Capture1000.jpg", "Capture2000.jpg",
                                 "Capture3000.jpg", "Capture4000.jpg", "Capture5000.jpg"};
        QCOMPARE(framesIn(folder), frames);
        QCOMPARE(m_state.total_captured_frames, qint32(frames.size()));
        // The frame has the size of the preview display, not the 128 x 96 of the video.
        QCOMPARE(QImage(QDir(folder).filePath(frames.first())).size(), QSize(137, 118));
        QVERIFY(m_wizard->findChild<QProgressBar *>()->isHidden());
    }

    // Media commands put the path between double quotes, as the open command further down does, so
    // a name with quotes inside is the difficult case. The second row adds blanks, which also
    // separate words in a command.
    void videoPathsWithQuotesAreAccepted_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("a\"b.avi") << "a\"b.avi";
        QTest::newRow("my \"clip\" 2.avi") << "my \"clip\" 2.avi";
    }

    void videoPathsWithQuotesAreAccepted()
    {
        QFETCH(QString, fileName);
        const QString video = copyVideo(fileName);
        // copyVideo() returns an empty path on failure, which would otherwise show up as a
        // puzzling refusal in step 1.
        QVERIFY(!video.isEmpty());
        const QString folder = m_work->filePath(QStringLiteral("frames"));
        QCOMPARE(nextToStep3(*m_wizard, video, folder), QString());
        m_wizard->findChild<QRadioButton *>(QStringLiteral("Option1"))->setChecked(true);
        box(*m_wizard, "Text1")->setText(QStringLiteral("2"));

        QCOMPARE(clickForMessage(*m_wizard, "chameleonButton4"), QString());

        // Position 2 becomes 2000 ms. The colours change each second, red, lime, blue, so the
        // third one must be on screen; a wrong seek would show another colour.
        QCOMPARE(framesIn(folder), QStringList{"Capture2000.jpg"});
        const QImage frame(QDir(folder).filePath(QStringLiteral("Capture2000.jpg")));
        QVERIFY(TestVideos::looksLike(TestVideos::centreColour(frame), QColor(Qt::blue)));
    }

    void videoPickerListsTheCommonTypesAndStartsInTheVideosFolder()
    {
        const QString video = copyVideo(QStringLiteral("a.avi"));
        QCOMPARE(next(*m_wizard), QString());
        box(*m_wizard, "txtFields(1)")->setText(video);
        QStringList filters;
        QString selectedFilter, start;
        // The picker's values are copied out while it is open, since it cannot be asked after the
        // click returns. Rejecting it must leave the video box as it was, which the last check
        // confirms.
        DialogDriver::onNextModal<QFileDialog>([&](QFileDialog &picker) {
            filters = picker.nameFilters();
            selectedFilter = picker.selectedNameFilter();
            start = picker.directory().absolutePath();
            picker.reject();
        });
        button(*m_wizard, "command3")->click();

        // The comparison covers the order as well as the patterns, so a new file type has to be
        // added here in its place and in the combined entry.
        QCOMPARE(filters, (QStringList{"3GP files (*.3gp)", "AVI files (*.avi)",
                                       "MPEG files (*.mpg *.mpe *.mpeg)", "WMV files (*.wmv)",
                                       "MP4 files (*.mp4)", "MKV files (*.mkv)",
                                       "WebM files (*.webm)", "MOV files (*.mov)",
                                       "Video files (*.avi *.mpeg *.mpg *.mpe *.wmv *.3gp *.mp4 "
                                       "*.mkv *.webm *.mov)",
                                       "All files (*)"}));
        QCOMPARE(selectedFilter, QStringLiteral("All files (*)"));
        QCOMPARE(start, m_work->path());
        QCOMPARE(box(*m_wizard, "txtFields(1)")->text(), video);
    }

    void pickersStartInTheLastFolderUsedWithoutAVideo()
    {
        const QString chosen = m_work->filePath(QStringLiteral("chosen"));
        // QFile::copy() creates no folders, so the target folder has to exist before copyVideo()
        // is called.
        QVERIFY(QDir().mkpath(chosen));
        const QString video = copyVideo(QStringLiteral("chosen/c.avi"));
        QCOMPARE(nextToStep3(*m_wizard, m_video), QString());
        button(*m_wizard, "cmdback")->click();
        QString outputStart;
        DialogDriver::onNextModal<QFileDialog>([&](QFileDialog &picker) {
            outputStart = picker.directory().absolutePath();
            picker.selectFile(chosen);
            // QFileDialog makes accept() protected, while it is public in QDialog. The call
            // through the base class is virtual and still runs the picker's own version.
            static_cast<QDialog &>(picker).accept();
        });
        button(*m_wizard, "command4")->click();
        // The output picker opens in the folder that contains the proposal, which is the shared
        // video's folder.
        QCOMPARE(outputStart, m_dir.path());
        QCOMPARE(box(*m_wizard, "txtFields(6)")->text(), chosen);

        button(*m_wizard, "cmdback")->click();
        // With a path in the box the picker would start in that video's folder; clearing it brings
        // the last picked folder into play.
        box(*m_wizard, "txtFields(1)")->clear();
        QString videoStart;
        DialogDriver::onNextModal<QFileDialog>([&](QFileDialog &picker) {
            videoStart = picker.directory().absolutePath();
            picker.reject();
        });
        button(*m_wizard, "command3")->click();
        QCOMPARE(videoStart, chosen);
        QVERIFY(!video.isEmpty());
    }

    // Without a video in the box: the folder last chosen this run, else Videos, else home.
    void videoPickerStartsWhereTheUsersVideosAre_data() { addStartFolderRows("Videos"); }
    void videoPickerStartsWhereTheUsersVideosAre()
    {
        // Declared first, so that it outlives the row arranged from it and the picker opened
        // below.
        const OwnHomeFolder home;
        const StartFolderCase row = arrangeStartFolderCase(home, "Videos");
        // The wizard already exists at this point, so the row works because the wizard reads this
        // field from the shared state later, when the picker is opened.
        m_state.LastPickedFolder = row.lastUsed;
        QCOMPARE(next(*m_wizard), QString());
        QVERIFY(box(*m_wizard, "txtFields(1)")->text().isEmpty());
        QString start;
        DialogDriver::onNextModal<QFileDialog>([&](QFileDialog &picker) {
            start = picker.directory().absolutePath();
            picker.reject();
        });
        button(*m_wizard, "command3")->click();
        QCOMPARE(start, row.opensIn);
    }

    // The pattern is 640 x 480, so a long side of 320 halves both sides to 320 x 240.
    void framesInEachSizeShowTheFrameAskedFor_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QSize>("size");
        QTest::newRow("display size") << "Option1" << QSize(137, 118);
        QTest::newRow("video size") << "Option2" << QSize(640, 480);
        QTest::newRow("long side 320") << "Option3" << QSize(320, 240);
    }

    void framesInEachSizeShowTheFrameAskedFor()
    {
        QFETCH(QString, option);
        QFETCH(QSize, size);
        const QString video = m_dir.filePath(QStringLiteral("pattern640.") + m_format.extension);
        // The first row makes the pattern in the shared folder and the later rows reuse it, which
        // saves encoding it three times.
        if (!QFileInfo::exists(video))
            QVERIFY(!TestVideos::makePattern(video, m_format, QSize(640, 480)).isEmpty());
        const QList<QImage> reference = TestVideos::ffmpegFrames(video, size);
        // Four seconds at 25 frames a second. The index check at the end depends on this count
        // being complete.
        QCOMPARE(reference.size(), 100);
        QPointer<QTimer> armed = ModalAnswers::onModal(QStringLiteral("options"), [&](QWidget &options) {
            options.findChild<QRadioButton *>(option)->setChecked(true);
            // The length is entered for each row, although just the long side row expects a size
            // that follows from it.
            options.findChild<QSpinBox *>(QStringLiteral("Text2"))->setValue(320);
            button(options, "Command1")->click();
        });
        button(*m_wizard, "Command1")->click();
        // The timer is dropped so that it cannot answer a later dialog. The QPointer is null if it
        // has already gone, and deleting null does nothing.
        delete armed.data();
        const QString folder = m_work->filePath(QStringLiteral("frames"));
        QCOMPARE(nextToStep3(*m_wizard, video, folder), QString());
        m_wizard->findChild<QRadioButton *>(QStringLiteral("Option1"))->setChecked(true);
        // The positions are out of order and leave out 2, so the run has to seek backwards. The
        // slider and the manual capture then supply second 2, so both ways of capturing are
        // checked at the chosen size.
        box(*m_wizard, "Text1")->setText(QStringLiteral("3,0,1"));
        QCOMPARE(clickForMessage(*m_wizard, "chameleonButton4"), QString());
        m_wizard->findChild<QSlider *>(QStringLiteral("H"))->setValue(2);
        button(*m_wizard, "chameleonButton3")->click();

        const QStringList frames = framesIn(folder);
        QCOMPARE(frames, (QStringList{"Capture0000.jpg", "Capture1000.jpg", "Capture2000.jpg",
                                      "Capture3000.jpg"}));
        for (int second = 0; second < frames.size(); ++second) {
            const QImage frame(QDir(folder).filePath(frames[second]));
            QCOMPARE(frame.size(), size);
            // Second 3 must look most like reference frame 3 * 25 = 75. The closest match is used
            // because scaling and JPEG keep the pixels from being identical.
            QCOMPARE(TestVideos::mostAlike(frame, reference), second * 25);
        }
    }

    void refusedCaptureInputShowsItsMessage()
    {
        QCOMPARE(nextToStep3(*m_wizard, m_video, m_work->path()), QString());
        // A step of zero would never advance, so it is refused with a message and no frame is
        // written.
        box(*m_wizard, "Text2")->setText(QStringLiteral("00"));
        QCOMPARE(clickForMessage(*m_wizard, "chameleonButton4"), QStringLiteral("Label6"));
        QVERIFY(framesIn(m_work->path()).isEmpty());
    }

    void automaticRunStops_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("stop button") << false;
        QTest::newRow("Esc") << true;
    }

    void automaticRunStops()
    {
        QFETCH(bool, byEscape);
        QCOMPARE(nextToStep3(*m_wizard, m_video, m_work->path()), QString());
        m_wizard->findChild<QRadioButton *>(QStringLiteral("Option3"))->setChecked(true);
        box(*m_wizard, "Text3")->setText(QStringLiteral("40"));
        QPushButton *stop = button(*m_wizard, "cmdStopCapture");
        // Both flags start with the value that fails the checks, so the test cannot pass if the
        // timer below never fires during the run.
        bool stopShown = false;
        bool cancelEnabled = true;
        // The press comes while the run lets messages through after its first frame.
        QTimer::singleShot(0, this, [&] {
            // Recorded here and checked after the click, because the buttons go back to their idle
            // state when the run ends.
            stopShown = !stop->isHidden();
            cancelEnabled = button(*m_wizard, "Cmdcancel")->isEnabled();
            if (byEscape)
                QTest::keyClick(m_wizard.get(), Qt::Key_Escape);
            else
                stop->click();
        });

        // Returns only when the run has been stopped, so the checks below see the wizard at rest.
        button(*m_wizard, "chameleonButton4")->click();

        QVERIFY(stopShown);
        QVERIFY(!cancelEnabled);
        QCOMPARE(m_state.total_captured_frames, qint32(1));
        QCOMPARE(framesIn(m_work->path()), QStringList{"Capture0000.jpg"});
        // Esc normally closes a QDialog; during a run it must stop the capture and leave the
        // wizard open.
        QVERIFY(m_wizard->isVisible());
        QVERIFY(stop->isHidden());
        QVERIFY(button(*m_wizard, "Cmdcancel")->isEnabled());
        QVERIFY(box(*m_wizard, "Text3")->isEnabled());
    }

    void finishPageCountsEveryOrdinaryFile()
    {
        const QString folder = m_work->filePath(QStringLiteral("frames"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub folder")));
        // Five of these names count. The one with a leading dot does not, and neither does the sub
        // folder.
        for (const char *name : {"one.txt", "two.jpg", "three", "four.png", "five.doc", ".hidden"})
            QVERIFY(writeFile(folder + u'/' + QLatin1String(name)));
        QCOMPARE(nextToStep3(*m_wizard, m_video, folder), QString());
        m_wizard->findChild<QRadioButton *>(QStringLiteral("Option1"))->setChecked(true);
        box(*m_wizard, "Text1")->setText(QStringLiteral("0,1,2"));
        QCOMPARE(clickForMessage(*m_wizard, "chameleonButton4"), QString());

        QCOMPARE(next(*m_wizard), QString());

        QCOMPARE(m_wizard->CurrentStep(), 4);
        // Five ordinary files that were already there plus the three frames just captured make 8:
        // the page counts the folder's files, not the frames of this run.
        QCOMPARE(label(*m_wizard, "Label6")->text(),
                 QStringLiteral("Frames captured: 8. Video file:"));
        QCOMPARE(label(*m_wizard, "Label21")->text(), m_video);
        QVERIFY(!button(*m_wizard, "cmdnext")->isEnabled());
        QVERIFY(button(*m_wizard, "cmdfinish")->isEnabled());
        QVERIFY(!button(*m_wizard, "cmdfinish")->isHidden());
    }

    void finishOpensTheFolderOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::newRow("checked") << true;
        QTest::newRow("unchecked") << false;
    }

    void finishOpensTheFolderOnlyWhenAsked()
    {
        QFETCH(bool, checked);
        // The name contains characters that a shell would act on. It has to arrive at the handler
        // as one literal path.
        const QString folder = m_work->filePath(QStringLiteral("frames; rm -rf x"));
        QCOMPARE(nextToStep3(*m_wizard, m_video, folder), QString());
        QCOMPARE(next(*m_wizard), QString());
        m_wizard->findChild<QCheckBox *>(QStringLiteral("Check1"))->setChecked(checked);

        button(*m_wizard, "cmdfinish")->click();

        // Finishing counts the same with the box checked or not; the check box decides only about
        // opening the folder.
        QVERIFY(m_state.application_terminated_by_finish);
        QCOMPARE(m_wizard->result(), int(QDialog::Accepted));
        QCOMPARE(m_opened, checked ? QList<QUrl>{QUrl::fromLocalFile(folder)} : QList<QUrl>{});
    }

    void folderThatCannotBeOpenedIsNamedInAMessage()
    {
        // Without a handler the offscreen desktop opens nothing, as a desktop without a
        // file manager does.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        const QString folder = m_work->filePath(QStringLiteral("frames"));
        QCOMPARE(nextToStep3(*m_wizard, m_video, folder), QString());
        QCOMPARE(next(*m_wizard), QString());
        m_wizard->findChild<QCheckBox *>(QStringLiteral("Check1"))->setChecked(true);
        QString shown;
        QString title;
        // Closing the box is what lets the click on Finish return.
        DialogDriver::onNextModal<QMessageBox>([&shown, &title](QMessageBox &box) {
            shown = box.text();
            title = box.windowTitle();
            box.accept();
        });

        button(*m_wizard, "cmdfinish")->click();
        // Put back before the checks below, because a failing check leaves the function at once
        // and later tests need the handler.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");

        // The language file's error title, its leading blank kept by the quotes.
        QCOMPARE(title, QStringLiteral(" Error"));

        QCOMPARE(shown, QStringLiteral("The folder with the captured frames could not be opened:\n")
                            + folder);
        // The folder that would not open does not hold up the end: the wizard still closes as
        // finished.
        QVERIFY(m_state.application_terminated_by_finish);
        QCOMPARE(m_wizard->result(), int(QDialog::Accepted));
    }

    void cancelOnStep3KeepsTheFramesAndFinishFalse()
    {
        QCOMPARE(nextToStep3(*m_wizard, m_video, m_work->path()), QString());
        // A step of 2 in five seconds gives the positions 0, 2 and 4, hence the three files
        // expected after Cancel.
        box(*m_wizard, "Text2")->setText(QStringLiteral("2"));
        QCOMPARE(clickForMessage(*m_wizard, "chameleonButton4"), QString());
        button(*m_wizard, "Cmdcancel")->click();
        QVERIFY(!m_state.application_terminated_by_finish);
        QCOMPARE(m_wizard->result(), int(QDialog::Rejected));
        QCOMPARE(framesIn(m_work->path()).size(), 3);
    }

    void previewPlaysPausesAndStops()
    {
        QCOMPARE(nextToStep3(*m_wizard, m_video, m_work->path()), QString());
        auto *slider = m_wizard->findChild<QSlider *>(QStringLiteral("H"));
        QCOMPARE(slider->maximum(), 5);
        QCOMPARE(label(*m_wizard, "Label13")->text(), QStringLiteral("0:00 / 0:05"));
        auto *timer = m_wizard->findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(!timer->isActive());

        button(*m_wizard, "chameleonButton1")->click();
        QVERIFY(timer->isActive());
        // The wait runs the event loop, without which the preview timer would not tick.
        QTRY_VERIFY_WITH_TIMEOUT(slider->value() >= 1, 5000);
        button(*m_wizard, "chameleonButton5")->click();
        QVERIFY(!timer->isActive());
        // Moving the slider while paused must update both labels at once, without a tick of the
        // timer.
        slider->setValue(3);
        QCOMPARE(label(*m_wizard, "Label12")->text(), QStringLiteral("3"));
        QCOMPARE(label(*m_wizard, "Label13")->text(), QStringLiteral("0:03 / 0:05"));

        button(*m_wizard, "chameleonButton2")->click();
        QCOMPARE(slider->value(), 0);
        QCOMPARE(label(*m_wizard, "Label13")->text(), QStringLiteral("0:00 / 0:05"));
    }

    // An empty name stands for the window's close box, which has no button to look up.
    void endingTheWizardClosesEveryDevice_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "Cmdcancel";
        QTest::newRow("Finish") << "cmdfinish";
        QTest::newRow("close box") << "";
    }

    void endingTheWizardClosesEveryDevice()
    {
        QFETCH(QString, how);
        QCOMPARE(nextToStep3(*m_wizard, m_video, m_work->path()), QString());
        QString reply;
        // Opens a second device that the wizard knows nothing about, so the test can tell closing
        // everything from closing just the wizard's own movie. A return value of 0 means the
        // command succeeded.
        QCOMPARE(MediaCommandInterpreter::processInstance().sendCommand("open \"" + m_video + "\" alias other", reply), 0);
        QCOMPARE(mediaReply("status movie mode"), QStringLiteral("stopped"));
        // Finish is disabled until the last page, so this way out needs one more step first.
        if (how == u"cmdfinish") {
            QCOMPARE(next(*m_wizard), QString());
            button(*m_wizard, "cmdfinish")->click();
        } else if (how.isEmpty()) {
            m_wizard->close();
        } else {
            button(*m_wizard, qPrintable(how))->click();
        }
        QVERIFY(!m_wizard->isVisible());
        // A closed alias has no mode to report, so the reply stays empty instead of saying stopped
        // or paused.
        QCOMPARE(mediaReply("status movie mode"), QString());
        QCOMPARE(mediaReply("status other mode"), QString());
    }

    void theLastSecondStaysAMomentBeforeTheRewind()
    {
        const QString shortVideo = makeShortVideo();
        QCOMPARE(nextToStep3(*m_wizard, shortVideo, m_work->path()), QString());
        auto *slider = m_wizard->findChild<QSlider *>(QStringLiteral("H"));
        auto *timer = m_wizard->findChild<QTimer *>(QStringLiteral("Timer1"));
        QCOMPARE(slider->maximum(), 2);

        // The pause runs inside the timer's tick, so it is watched from a timer of its own.
        QStringList seenAtTheEnd;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&] {
            // Slider at the end with the timer still active marks the pause; after the rewind the
            // slider is at 0 and the timer is off.
            if (slider->value() == 2 && timer->isActive())
                seenAtTheEnd.append(label(*m_wizard, "Label13")->text());
        });
        watch.start();
        button(*m_wizard, "chameleonButton1")->click();

        // Ten sightings at 20 ms apart mean that the last second stayed for about 200 ms or more,
        // not just for one repaint.
        QTRY_VERIFY_WITH_TIMEOUT(seenAtTheEnd.size() >= 10, 6000);
        QCOMPARE(seenAtTheEnd.constLast(), QStringLiteral("0:02 / 0:02"));
        QTRY_VERIFY_WITH_TIMEOUT(slider->value() == 0, 3000);
        QVERIFY(!timer->isActive());
        QCOMPARE(label(*m_wizard, "Label13")->text(), QStringLiteral("0:00 / 0:02"));
        QVERIFY(playControlInFront());
    }

    void cancelDuringTheEndPauseLeavesNoTimerNorMessage_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "Cmdcancel";
        QTest::newRow("close box") << "";
    }

    void cancelDuringTheEndPauseLeavesNoTimerNorMessage()
    {
        QFETCH(QString, how);
        const QString shortVideo = makeShortVideo();
        QCOMPARE(nextToStep3(*m_wizard, shortVideo, m_work->path()), QString());
        auto *slider = m_wizard->findChild<QSlider *>(QStringLiteral("H"));
        auto *timer = m_wizard->findChild<QTimer *>(QStringLiteral("Timer1"));
        // An unexpected message box would block the test in its own event loop. This closes it and
        // keeps its text for the check at the end.
        const QPointer<QTimer> boxes = closeEveryMessageBox();
        // The press comes inside the pause, which runs inside the timer's tick.
        bool pressed = false;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&] {
            // Presses once, and only during the pause: slider at 2, which is the end of the short
            // video, and timer still active.
            if (pressed || slider->value() != 2 || !timer->isActive())
                return;
            pressed = true;
            if (how.isEmpty())
                m_wizard->close();
            else
                button(*m_wizard, qPrintable(how))->click();
        });
        watch.start();
        button(*m_wizard, "chameleonButton1")->click();
        QTRY_VERIFY_WITH_TIMEOUT(pressed, 6000);

        QVERIFY(!m_wizard->isVisible());
        // Gives the interrupted tick time to carry on after its pause, so that a restarted timer
        // or a late message would show up in the checks.
        QTest::qWait(1500);
        QVERIFY(!timer->isActive());
        QCOMPARE(m_messageBoxes, QStringList());
        delete boxes.data();
    }

    void backAfterPlayStopsTheTimerAndShowsPlay()
    {
        QCOMPARE(nextToStep3(*m_wizard, m_video, m_work->path()), QString());
        auto *timer = m_wizard->findChild<QTimer *>(QStringLiteral("Timer1"));
        button(*m_wizard, "chameleonButton1")->click();
        QVERIFY(timer->isActive());
        QVERIFY(!playControlInFront());

        // Going back one page pauses the movie but keeps it open, so its mode can still be asked
        // for.
        button(*m_wizard, "cmdback")->click();
        QVERIFY(!timer->isActive());
        QCOMPARE(mediaReply("status movie mode"), QStringLiteral("paused"));

        // Back to step 1 and forward again: the movie is opened anew, stopped, with the
        // play control in front of it.
        button(*m_wizard, "cmdback")->click();
        QCOMPARE(m_wizard->CurrentStep(), 1);
        // Two steps forward: from the video page to the folder page, then to the preview.
        QCOMPARE(next(*m_wizard), QString());
        QCOMPARE(next(*m_wizard), QString());
        QCOMPARE(m_wizard->CurrentStep(), 3);
        QVERIFY(!timer->isActive());
        QVERIFY(playControlInFront());
        QCOMPARE(mediaReply("status movie mode"), QStringLiteral("stopped"));
    }

    void aMovieClosedUnderThePlayingTimerStopsIt()
    {
        QCOMPARE(nextToStep3(*m_wizard, m_video, m_work->path()), QString());
        auto *timer = m_wizard->findChild<QTimer *>(QStringLiteral("Timer1"));
        const QPointer<QTimer> boxes = closeEveryMessageBox();
        button(*m_wizard, "chameleonButton1")->click();
        QVERIFY(timer->isActive());

        QString reply;
        // The interpreter is shared by the process, so this closes the wizard's movie without the
        // wizard being told. Its next tick finds the device gone.
        MediaCommandInterpreter::processInstance().sendCommand(QStringLiteral("close movie"), reply);

        QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 2000);
        QVERIFY(playControlInFront());
        // Leaves time for a message that comes after the timer has stopped.
        QTest::qWait(300);
        QCOMPARE(m_messageBoxes, QStringList());
        delete boxes.data();
    }

    void playPictureShowsItsPressedLookWhileHeld()
    {
        QCOMPARE(nextToStep3(*m_wizard, m_video, m_work->path()), QString());
        auto *play = m_wizard->findChild<QWidget *>(QStringLiteral("play_up"));
        auto *pressed = m_wizard->findChild<QWidget *>(QStringLiteral("play_down"));
        auto *timer = m_wizard->findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(pressed->isHidden());

        QTest::mousePress(play, Qt::LeftButton);
        QVERIFY(!pressed->isHidden());
        // Pressing changes only the picture; playing begins with the release, as for an ordinary
        // button.
        QVERIFY(!timer->isActive());
        QTest::mouseRelease(play, Qt::LeftButton);

        QVERIFY(pressed->isHidden());
        QVERIFY(timer->isActive());
        // Stops the preview so that the test does not end with the timer running.
        button(*m_wizard, "chameleonButton5")->click();
    }

    void aboutLinkTurnsRedUnderTheMouse()
    {
        QVERIFY(QTest::qWaitForWindowExposed(m_wizard.get()));
        auto *about = label(*m_wizard, "Label16");
        const QColor design(0xCA, 0xD2, 0xD9);
        QCOMPARE(about->palette().color(QPalette::WindowText), design);
        QTest::mouseMove(about);
        QCOMPARE(about->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // Moving onto another widget makes the pointer leave the link, which must bring back the
        // designed colour.
        QTest::mouseMove(m_wizard->findChild<QWidget *>(QStringLiteral("picStrip")));
        QCOMPARE(about->palette().color(QPalette::WindowText), design);
    }

    void manualCaptureWritesTheFrameAtThePreviewPosition()
    {
        QCOMPARE(nextToStep3(*m_wizard, m_video, m_work->path()), QString());
        // The slider counts seconds, so position 2 gives the file name with 2000.
        m_wizard->findChild<QSlider *>(QStringLiteral("H"))->setValue(2);
        button(*m_wizard, "chameleonButton3")->click();
        QCOMPARE(framesIn(m_work->path()), QStringList{"Capture2000.jpg"});
        QCOMPARE(m_state.total_captured_frames, qint32(1));
    }

private:
    // The return code is dropped, so a failed command can be told only by its reply. Using the
    // process's interpreter lets the tests see the wizard's own alias, movie.
    static QString mediaReply(const QString &command)
    {
        QString reply;
        MediaCommandInterpreter::processInstance().sendCommand(command, reply);
        return reply;
    }

    // Two seconds, so that the preview reaches its end soon.
    QString makeShortVideo()
    {
        const QString path = m_work->filePath(QStringLiteral("short.") + m_format.extension);
        // Two colours at one second each give a slider maximum of 2. The path is empty when ffmpeg
        // failed, and nextToStep3() then reports a refusal.
        return TestVideos::make(path, m_format, {"red", "lime"});
    }

    // Whether the play picture lies above the pause picture that shares its place.
    bool playControlInFront() const
    {
        auto *play = m_wizard->findChild<QWidget *>(QStringLiteral("play_up"));
        auto *pause = m_wizard->findChild<QWidget *>(QStringLiteral("pause"));
        // Qt paints siblings in list order, later ones on top, and raising a widget moves it to
        // the end. Both pictures need the same parent: a picture missing from the list has index
        // -1 and would seem to lie behind.
        const QObjectList &siblings = play->parent()->children();
        return siblings.indexOf(play) > siblings.indexOf(pause);
    }

    // Records and closes every message box that comes up until the timer is deleted.
    QPointer<QTimer> closeEveryMessageBox()
    {
        m_messageBoxes.clear();
        // The caller deletes the timer when done; if a failed check leaves the test earlier, this
        // object still owns it. It keeps ticking while a modal box runs its own event loop, which
        // is how it can close one.
        auto *poll = new QTimer(this);
        poll->setInterval(5);
        connect(poll, &QTimer::timeout, this, [this] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                // The visibility check keeps a box that has been closed but not yet deleted from
                // being recorded twice.
                if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible()) {
                    m_messageBoxes.append(box->text());
                    box->done(QMessageBox::Ok);
                }
            }
        });
        poll->start();
        return poll;
    }

    // Returns an empty path when ffmpeg failed. Tests depend on both the order and the number of
    // colours: blue is on screen from 2000 ms, and the preview ends at 5.
    QString makeVideo(const QString &folder, const QString &base)
    {
        // Five seconds: 5,000 ms.
        const QStringList colours{"red", "lime", "blue", "white", "yellow"};
        return TestVideos::make(folder + u'/' + base + u'.' + m_format.extension, m_format, colours);
    }

    // Returns an empty path when the copy failed, which includes a target that already exists,
    // since QFile::copy() does not overwrite.
    QString copyVideo(const QString &name)
    {
        const QString path = m_work->filePath(name);
        return QFile::copy(m_video, path) ? path : QString();
    }

    StagedControlFolder m_controls;
    // Lasts for the whole run, unlike m_work, so folders that the wizard creates beside the shared
    // video stay there for later tests.
    QTemporaryDir m_dir;
    TestVideos::Format m_format;
    QString m_video;
    // Declared before the wizard that works on it, so it is destroyed after the wizard.
    ControlState m_state;
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<Frmwiz> m_wizard;
    // The URLs received by openUrl() since init(), in order.
    QList<QUrl> m_opened;
    QStringList m_messageBoxes;
};

// Supplies main() with the application object that widgets need and runs the private slots as
// tests.
QTEST_MAIN(TestFrmwiz)
#include "TestFrmwiz.moc"
