#pragma once

#include "capture/engine/CaptureEngine.h"
#include "capture/media/CapturePlayer.h"

#include <QObject>

class CaptureMessages;
class PreviewPlayer;
class UserMessages;
struct WizardControls;

// The step 3 capture buttons over the capture engine: the mode options with their text
// boxes and hints, "Automatic Capture" with its progress bar and stop button, and
// "Manually Capture" at the preview's position. While an automatic run goes on, the
// rest of the wizard is disabled, so only the stop button acts.
class WizardCapture : public QObject
{
    Q_OBJECT

public:
    // failures tells what ends a capture run early.
    WizardCapture(WizardControls &controls, PreviewPlayer &preview, CaptureMessages &messages,
                  UserMessages &failures, ControlState &state, QObject *parent = nullptr);

    bool isRunning() const { return m_engine.isRunning(); }
    void stop() { m_engine.requestStop(); }

signals:
    // An automatic run starts (true) or ends (false).
    void running(bool busy);

private:
    void showSelectedMode();
    // The inputs of step 3 wait while an automatic run goes on.
    void setModesEnabled(bool enabled);
    void automaticCapture();
    void manualCapture();
    CaptureTarget target();
    void startProgress(int maximum);
    void finishRun(bool automatic);

    WizardControls &m_controls;
    PreviewPlayer &m_preview;
    CapturePlayer m_player;
    CaptureEngine m_engine;
};
