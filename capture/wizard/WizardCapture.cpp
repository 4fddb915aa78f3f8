/*
 * Joins the step 3 controls to the capture engine: the buttons hand it a mode, its text and a
 * CaptureTarget, and its signals drive the progress bar, the stop button and the slider. An
 * automatic run leads from automaticCapture through startProgress and the progress updates to
 * finishRun, which gives the inputs back. The preview supplies position and length, while the
 * engine works with a CapturePlayer of its own on the process-wide interpreter.
 */
#include "capture/wizard/WizardCapture.h"

#include "capture/engine/DisplayBox.h"
#include "capture/media/MediaCommandInterpreter.h"
#include "capture/wizard/PreviewPlayer.h"
#include "capture/wizard/WizardControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include <optional>

WizardCapture::WizardCapture(WizardControls &controls, PreviewPlayer &preview,
                             CaptureMessages &messages, UserMessages &failures,
                             ControlState &state, QObject *parent)
    : QObject(parent)
    , m_controls(controls)
    , m_preview(preview)
    , m_player(MediaCommandInterpreter::processInstance())
    , m_engine(m_player, *controls.Picture2, messages, failures, state)
{
    WizardControls &c = m_controls;
    c.Option2->setChecked(true);
    // A change of mode emits toggled from both the button left and the button chosen.
    // showSelectedMode reads all three afresh, so the last call leaves the right state.
    for (QRadioButton *option : {c.Option1, c.Option2, c.Option3})
        connect(option, &QRadioButton::toggled, this, &WizardCapture::showSelectedMode);
    // Option2 was checked before the connections existed, so the first display needs a direct
    // call.
    showSelectedMode();
    connect(c.chameleonButton4, &QPushButton::clicked, this, &WizardCapture::automaticCapture);
    connect(c.chameleonButton3, &QPushButton::clicked, this, &WizardCapture::manualCapture);
    connect(c.cmdStopCapture, &QPushButton::clicked, this, &WizardCapture::stop);
    connect(&m_engine, &CaptureEngine::progressStarted, this, &WizardCapture::startProgress);
    connect(&m_engine, &CaptureEngine::progressChanged, c.ProgressBar1, &QProgressBar::setValue);
    connect(&m_engine, &CaptureEngine::captureSecondChanged, this, [this](int second) {
        // The preview seeks whenever H changes its value; blocking the signal lets the slider show
        // the capture second without moving the preview movie.
        QSignalBlocker quiet(m_controls.H);
        m_controls.H->setValue(second);
    });
    connect(&m_engine, &CaptureEngine::runFinished, this, &WizardCapture::finishRun);
}

void WizardCapture::showSelectedMode()
{
    const WizardControls &c = m_controls;
    c.Text1->setEnabled(c.Option1->isChecked());
    c.Text2->setEnabled(c.Option2->isChecked());
    c.Text3->setEnabled(c.Option3->isChecked());
    c.Label5->setVisible(c.Option1->isChecked());
    c.Label3->setVisible(c.Option2->isChecked());
    c.Label15->setVisible(c.Option3->isChecked());
}

void WizardCapture::setModesEnabled(bool enabled)
{
    const WizardControls &c = m_controls;
    for (QWidget *control : std::initializer_list<QWidget *>{
             c.Option1, c.Option2, c.Option3, c.chameleonButton4, c.Frame3})
        control->setEnabled(enabled);
    if (enabled) {
        // Not all text boxes come back: only the selected mode's box may be enabled, and
        // showSelectedMode settles which.
        showSelectedMode();
    } else {
        for (QWidget *box : std::initializer_list<QWidget *>{c.Text1, c.Text2, c.Text3})
            box->setEnabled(false);
    }
}

void WizardCapture::automaticCapture()
{
    const WizardControls &c = m_controls;
    if (c.Option1->isChecked())
        m_engine.automaticCapture(CaptureMode::Seconds, c.Text1->text(), target());
    else if (c.Option2->isChecked())
        m_engine.automaticCapture(CaptureMode::Step, c.Text2->text(), target());
    else if (c.Option3->isChecked())
        m_engine.automaticCapture(CaptureMode::Split, c.Text3->text(), target());
}

void WizardCapture::manualCapture()
{
    // A manual capture takes the preview's position at the moment of the click, in milliseconds,
    // not the slider's whole seconds.
    const qint32 positionMs = m_preview.movie().getPositionInMS();
    m_engine.manualCapture(positionMs, target());
}

// Built anew for each capture, so it carries the paths as the boxes show them now and the length
// the preview movie reports.
CaptureTarget WizardCapture::target()
{
    return {m_controls.videoBox->text(), m_controls.outputBox->text(), m_preview.lengthMs()};
}

void WizardCapture::startProgress(int maximum)
{
    QProgressBar *progress = m_controls.ProgressBar1;
    // A QProgressBar whose minimum and maximum are both 0 shows a busy animation instead of
    // progress, so the maximum is at least 1.
    progress->setMaximum(qMax(maximum, 1));
    progress->setValue(0);
    progress->show();
    m_controls.cmdStopCapture->show();
    setModesEnabled(false);
    emit running(true);
}

void WizardCapture::finishRun(bool automatic)
{
    m_controls.P->raise();
    // The rest undoes startProgress and the slider's movement, which concern automatic runs alone.
    if (!automatic)
        return;
    {
        // The run moved the slider along with its own seconds; it now returns to where the preview
        // stands, again without causing a seek.
        QSignalBlocker quiet(m_controls.H);
        m_controls.H->setValue(m_preview.movie().getPositionInSec());
    }
    m_controls.ProgressBar1->hide();
    m_controls.ProgressBar1->setValue(0);
    m_controls.cmdStopCapture->hide();
    setModesEnabled(true);
    // Sent last, so listeners find the step 3 controls already restored.
    emit running(false);
}
