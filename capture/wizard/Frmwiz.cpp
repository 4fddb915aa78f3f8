/*
 * Runs the capture wizard as five stacked pages with one visible at a time. Next passes through
 * leavePage, which checks the page's input and stores it in the shared state before the step
 * advances; Back checks nothing but remembers both paths for the next folder proposal. The preview
 * player serves the video page and the capture page, and the capture object works on top of it.
 * While a capture runs, setBusy locks the navigation and reject() stops the run instead of closing
 * the dialog.
 */
#include "capture/wizard/Frmwiz.h"

#include "capture/engine/ControlState.h"
#include "capture/engine/DisplayBox.h"
#include "capture/engine/Fmt.h"
#include "capture/language/WizardLanguage.h"
#include "capture/wizard/AboutBox.h"
#include "capture/wizard/ApplyLanguage.h"
#include "capture/wizard/OptionsDialog.h"
#include "capture/wizard/OutputFolder.h"
#include "capture/wizard/PickerStart.h"
#include "capture/wizard/PreviewPlayer.h"
#include "capture/wizard/SidePanel.h"
#include "capture/wizard/WizardCapture.h"
#include "capture/wizard/WizardSettings.h"
#include "widgets/MessageBoxUserMessages.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace {

// Pages count from 0 to 4 and index fraSteps directly.
constexpr int LastPage = 4;

struct VideoType
{
    const char *name;
    const char *patterns;
};

constexpr VideoType VideoTypes[] = {
    {"3GP", "*.3gp"}, {"AVI", "*.avi"}, {"MPEG", "*.mpg *.mpe *.mpeg"}, {"WMV", "*.wmv"},
    {"MP4", "*.mp4"}, {"MKV", "*.mkv"}, {"WebM", "*.webm"}, {"MOV", "*.mov"}};
// Repeats by hand the patterns of VideoTypes, so a type added there has to be added here too.
constexpr char AllVideoPatterns[] =
    "*.avi *.mpeg *.mpg *.mpe *.wmv *.3gp *.mp4 *.mkv *.webm *.mov";

// A text of the wizard that no control shows, in the language in use.
QString wizardText(ControlState &state, const QString &controlFolder, const char *key,
                   const char *english)
{
    return WizardLanguage::readText(state, controlFolder, QStringLiteral("frmwiz"),
                                    QLatin1String(key), QLatin1String(english));
}

// One entry per video type, one listing them together, then every file: the decoder
// reads a video by what it holds, whatever its name. The last entry is preselected.
QStringList videoFilters(ControlState &state, const QString &controlFolder)
{
    const QString typeText = wizardText(state, controlFolder, "VideoTypeFilter", "%x files");
    QStringList filters;
    for (const VideoType &type : VideoTypes) {
        // replace() changes the string it is called on, so each round works on a copy of the
        // template. With the English text, AVI gives "AVI files (*.avi)".
        filters.append(QString(typeText).replace(QStringLiteral("%x"), QLatin1String(type.name))
                       + QStringLiteral(" (") + QLatin1String(type.patterns) + u')');
    }
    filters.append(wizardText(state, controlFolder, "VideoFilesFilter", "Video files")
                   + QStringLiteral(" (") + QLatin1String(AllVideoPatterns) + u')');
    filters.append(wizardText(state, controlFolder, "AllFilesFilter", "All files")
                   + QStringLiteral(" (*)"));
    return filters;
}

} // namespace

// The controlFolder parameter is moved into its member first, so whatever follows must use
// m_controlFolder. The error title is handed over as a function, which reads it in the language in
// use when it is called.
Frmwiz::Frmwiz(ControlState &state, QString controlFolder, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_state(state)
    , m_controlFolder(std::move(controlFolder))
    , m_userMessages(std::make_unique<MessageBoxUserMessages>(
          this, [this] { return wizardText(m_state, m_controlFolder, "ErrorTitle", " Error"); }))
    , m_messages(*this, state, m_controlFolder)
{
    setObjectName(QStringLiteral("frmwiz"));
    setModal(true);
    setFixedSize(WizardWidth, WizardHeight);
    QFont font = this->font();
    font.setPixelSize(12);
    setFont(font);
    buildWizardControls(*this, m_controls);
    // load() needs the controls built above, and connectControls needs the capture object that
    // load() creates, so these calls keep their order.
    load();
    connectControls();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Defined here because the header only forward-declares the classes held by unique_ptr, and
// deleting them needs their full types. Members go in reverse order of declaration, so the capture
// object is destroyed before the preview it was given.
Frmwiz::~Frmwiz() = default;

void Frmwiz::load()
{
    WizardControls &c = m_controls;
    // Each new wizard starts again from the default frame options, whereas the two paths below are
    // taken over from the state.
    m_state.FramePrefix = OptionsDialog::DesignPrefix;
    m_state.FrameQuality = 90;
    m_state.FrameSize = FrameSizeOption();
    showFinishButton(false);
    c.videoBox->setText(m_state.input_file_video);
    c.outputBox->setText(m_state.output_folder_video);
    ApplyLanguage(*this, m_state, m_controlFolder);
    c.picWiz->centreAboutLink();
    // The capture object receives a reference to the preview, so the preview has to exist first.
    m_preview = std::make_unique<PreviewPlayer>(c, *m_userMessages);
    m_capture = std::make_unique<WizardCapture>(c, *m_preview, m_messages, *m_userMessages, m_state);
    m_currentStep = 0;
    showPage(0);
    c.cmdback->setEnabled(false);
    c.Label12->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.Label13->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void Frmwiz::clearOutputFolderBox()
{
    m_controls.outputBox->clear();
}

void Frmwiz::connectControls()
{
    WizardControls &c = m_controls;
    connect(c.cmdnext, &QPushButton::clicked, this, &Frmwiz::next);
    connect(c.cmdback, &QPushButton::clicked, this, &Frmwiz::back);
    connect(c.Cmdcancel, &QPushButton::clicked, this, &Frmwiz::cancel);
    connect(c.cmdfinish, &QPushButton::clicked, this, &Frmwiz::finish);
    connect(c.command3, &QPushButton::clicked, this, &Frmwiz::browseVideo);
    connect(c.command4, &QPushButton::clicked, this, &Frmwiz::browseOutputFolder);
    connect(c.Command1, &QPushButton::clicked, this, &Frmwiz::openOptions);
    connect(c.picWiz, &SidePanel::aboutClicked, this, &Frmwiz::showAbout);
    connect(c.picWiz, &SidePanel::logoClicked, this, [] {
        QDesktopServices::openUrl(QUrl(QString::fromLatin1(WizardSettings::MakerWebAddress)));
    });
    connect(m_capture.get(), &WizardCapture::running, this, &Frmwiz::setBusy);
    // The two boxes are watched for their tooltips and the strip for the link colour; see
    // eventFilter.
    c.videoBox->installEventFilter(this);
    c.outputBox->installEventFilter(this);
    c.picStrip->installEventFilter(this);
}

void Frmwiz::next()
{
    // A refused page has already shown its message, and nothing about the step has changed yet.
    if (!leavePage(m_currentStep))
        return;
    if (m_currentStep == 3)
        m_preview->leavePage();
    ++m_currentStep;
    // Leaving page 3 makes the step 4: Next is disabled, Finish appears and the marker moves from
    // 3 to 4.
    if (m_currentStep >= LastPage) {
        m_currentStep = LastPage;
        m_controls.cmdnext->setEnabled(false);
    }
    showFinishButton(m_currentStep == LastPage);
    m_controls.picWiz->ShowStepMarker(m_currentStep - 1, m_currentStep);
    showPage(m_currentStep);
    m_controls.cmdback->setEnabled(true);
}

void Frmwiz::back()
{
    // Saved before the page changes. proposeOutputFolder passes these texts on beside the current
    // ones when Step 1 is left again.
    m_savedOutputFolder = m_controls.outputBox->text();
    m_savedVideoPath = m_controls.videoBox->text();
    if (m_currentStep == 3)
        m_preview->leavePage();
    --m_currentStep;
    // From page 1 the step becomes 0, where there is nothing further back.
    if (m_currentStep <= 0) {
        m_currentStep = 0;
        m_controls.cmdback->setEnabled(false);
    }
    showFinishButton(false);
    m_controls.picWiz->ShowStepMarker(m_currentStep + 1, m_currentStep);
    showPage(m_currentStep);
    // Undoes the disabling done on arrival at the last page.
    m_controls.cmdnext->setEnabled(true);
}

// Tells whether the page may be left. Steps 1 and 2 can refuse, Step 3 only prepares the texts of
// the last page, and the start page has nothing to check.
bool Frmwiz::leavePage(int page)
{
    switch (page) {
    case 1:
        return leaveStep1();
    case 2:
        return leaveStep2();
    case 3:
        leaveStep3();
        return true;
    default:
        return true;
    }
}

bool Frmwiz::leaveStep1()
{
    const QString video = m_controls.videoBox->text();
    if (video.isEmpty()) {
        m_messages.call_message_form(WizardMessage::NoVideo);
        return false;
    }
    m_state.input_file_video = video;
    const qint32 lengthMs = m_preview->open(video);
    // Whole seconds, rounded down: 12900 ms gives 12, which fills both arguments of the hint.
    const qint64 lengthSeconds = lengthMs / 1000;
    m_controls.Label5->setText(fmt(m_state.SecondsHintTemplate, {lengthSeconds, lengthSeconds}));
    // The test is on milliseconds, so a video of 900 ms is accepted although its hint says 0
    // seconds.
    if (lengthMs == 0) {
        m_messages.call_message_form(WizardMessage::InvalidVideo);
        return false;
    }
    // Reached only with a usable length; the folder proposal also waits for that, so a refused
    // video leaves the output box as it was.
    m_preview->acceptLength();
    proposeOutputFolder();
    return true;
}

void Frmwiz::proposeOutputFolder()
{
    QLineEdit *output = m_controls.outputBox;
    const QString video = m_controls.videoBox->text();
    // Until Back is first pressed both saved texts are empty. When no proposal is due, the user's
    // own folder stays in the box.
    if (!OutputFolder::shouldPropose(output->text(), m_savedOutputFolder, video, m_savedVideoPath))
        return;
    output->clear();
    output->setText(OutputFolder::propose(video));
    // Selected so that typing in the box replaces the whole proposal.
    output->selectAll();
}

bool Frmwiz::leaveStep2()
{
    const QString folder = m_controls.outputBox->text();
    if (folder.isEmpty()) {
        m_messages.call_message_form(WizardMessage::NoFolder);
        return false;
    }
    if (QFileInfo::exists(folder)) {
        m_state.output_folder_video = folder;
        return true;
    }
    OutputFolder::MakeFolderPath(folder);
    m_state.output_folder_video = folder;
    // Success is judged by looking for the path again, so whatever prevented its creation ends in
    // the same message and keeps the user on this page.
    if (!QFileInfo::exists(folder)) {
        m_messages.call_message_form(WizardMessage::FolderNotCreated);
        return false;
    }
    return true;
}

void Frmwiz::leaveStep3()
{
    // The number comes from the folder as it is now, not from the capture, so files that were
    // there before can count too.
    const int files = OutputFolder::countOrdinaryFiles(m_controls.outputBox->text());
    m_controls.Label6->setText(fmt(m_state.FinishTextTemplate, {files}));
    m_controls.Label21->setText(m_controls.videoBox->text());
}

// The page must lie between 0 and LastPage, since it indexes fraSteps; next() and back() clamp the
// step before calling.
void Frmwiz::showPage(int page)
{
    for (int i = 0; i <= LastPage; ++i)
        m_controls.fraSteps[i]->setVisible(i == page);
    m_controls.fraSteps[page]->raise();
}

// Finish and Next trade places as the raised, default button, so that Enter presses the one that
// fits the page. Finish is disabled as well as hidden on the other pages.
void Frmwiz::showFinishButton(bool shown)
{
    QPushButton *finish = m_controls.cmdfinish;
    finish->setEnabled(shown);
    finish->setVisible(shown);
    if (shown) {
        finish->raise();
        finish->setDefault(true);
    } else {
        m_controls.cmdnext->raise();
        m_controls.cmdnext->setDefault(true);
    }
}

void Frmwiz::cancel()
{
    // done() closes the preview, however the wizard ends.
    reject();
}

void Frmwiz::reject()
{
    // Esc and the close box stop a running capture instead of ending the wizard.
    if (m_capture->isRunning()) {
        // The wizard stays open after this; it takes another Cancel, Esc or close to end it.
        m_capture->stop();
        return;
    }
    QDialog::reject();
}

void Frmwiz::finish()
{
    // Cancelling does not set this, so the state tells the two endings apart once the dialog is
    // closed.
    m_state.application_terminated_by_finish = true;
    // Comes before accept() because a failure shows an error message, which should appear while
    // the wizard is still open.
    if (m_controls.Check1->isChecked())
        openOutputFolder();
    accept();
}

void Frmwiz::openOutputFolder()
{
    const QString folder = m_controls.outputBox->text();
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        return;
    // A desktop without a file manager opens nothing; the user has to know where to look.
    QString text = WizardLanguage::ReadLanguageKey(
        WizardLanguage::openFor(m_state, m_controlFolder), QStringLiteral("Form1"),
        QStringLiteral("OpenFolderFailed"));
    // A language file without this key gives an empty text, and the English sentence stands in.
    if (text.isEmpty())
        text = QStringLiteral("The folder with the captured frames could not be opened:");
    m_userMessages->error(text + u'\n' + QDir::toNativeSeparators(folder));
}

// QDialog sends both accept() and reject() through here, so one override covers both; the preview
// closes before the dialog does.
void Frmwiz::done(int result)
{
    m_preview->close();
    QDialog::done(result);
}

void Frmwiz::browseVideo()
{
    const QStringList filters = videoFilters(m_state, m_controlFolder);
    // The value passed in selects the filter the dialog opens with. It has to match an entry
    // exactly, so it is copied from the list.
    QString chosen = filters.constLast();
    const QString path = QFileDialog::getOpenFileName(this, QString(), pickerStart(),
                                                      filters.join(QStringLiteral(";;")), &chosen,
                                                      QFileDialog::DontUseNativeDialog);
    // A cancelled dialog gives an empty path, which leaves the box and the last picked folder
    // alone.
    if (path.isEmpty())
        return;
    m_controls.videoBox->setText(path);
    m_state.LastPickedFolder = QFileInfo(path).absolutePath();
}

QString Frmwiz::pickerStart() const
{
    return PickerStart::startFolder(m_controls.videoBox->text(), m_state.LastPickedFolder);
}

void Frmwiz::browseOutputFolder()
{
    QLineEdit *output = m_controls.outputBox;
    const QString start = pickerStart();
    output->clear();
    const QString folder = QFileDialog::getExistingDirectory(
        this,
        wizardText(m_state, m_controlFolder, "FolderPickerTitle",
                   "Select the output folder for the frames"),
        start,
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    output->setText(folder);
    // A cancelled dialog returns an empty string, so the box stays empty and LastPickedFolder
    // keeps its value. Qt's paths use forward slashes on each platform, so a real folder passes
    // this test.
    if (!folder.contains(u'/'))
        output->clear();
    else
        m_state.LastPickedFolder = folder;
}

void Frmwiz::openOptions()
{
    OptionsDialog options(m_state, m_controlFolder, m_messages, this);
    options.openModal();
}

void Frmwiz::showAbout()
{
    AboutBox about(this);
    about.exec();
}

void Frmwiz::setBusy(bool busy)
{
    // Step 3 is the page of the run; the buttons that leave it or open dialogs wait.
    const WizardControls &c = m_controls;
    // Finish is not listed because it is already disabled and hidden on Step 3. Back and Next can
    // both be enabled again afterwards, as that page has a neighbour on either side.
    for (QWidget *control : std::initializer_list<QWidget *>{c.picWiz, c.Command1, c.Cmdcancel,
                                                             c.cmdback, c.cmdnext})
        control->setEnabled(!busy);
}

// Receives the releases that no child widget has handled, and lets the preview react before the
// default handling.
void Frmwiz::mouseReleaseEvent(QMouseEvent *event)
{
    m_preview->showAgain();
    QDialog::mouseReleaseEvent(event);
}

bool Frmwiz::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_controls.picStrip && event->type() == QEvent::MouseMove)
        m_controls.picWiz->restoreLinkColour();
    // A box's tooltip is its full text, which may be longer than the box.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        // Taken afresh on each entry and move, so it follows edits; it replaces the tooltip that
        // ApplyLanguage gave the box.
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            box->setToolTip(box->text());
    }
    // Events are only observed here; the base class decides whether they go on to the watched
    // widget.
    return QDialog::eventFilter(watched, event);
}
