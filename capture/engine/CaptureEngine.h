#pragma once

#include "capture/engine/CaptureInput.h"
#include "capture/engine/ControlState.h"
#include "capture/engine/FrameWriter.h"

#include <QObject>
#include <QString>

class CapturePlayer;
class QImage;
class CaptureMessages;
class QWidget;
class UserMessages;

// The video, the output folder and the length the preview reported for one run.
struct CaptureTarget
{
    QString videoPath;
    QString outputFolder;
    qint32 lengthMs = 0;
};

// What the two capture buttons run. Each frame re-opens the video in the display box,
// seeks, pauses with the frame drawn, copies the box (or, at another frame size, takes
// the decoded frame at that size) and writes the picture as a JPEG file, on a writer
// thread while the next frame is opened; every attempt counts in total_captured_frames,
// written or not, and every file is written before the run ends. A run happens
// inside the caller's handler on the user-interface thread. Window messages pass while
// duplicate seconds are removed and after each frame of an automatic run, so that the
// run can be stopped; the caller keeps its other controls from acting meanwhile.
// An exception thrown during a run, on the run's thread or by a writer or decoder
// thread for it, ends the run as every run ends and is told through the failures'
// messages; it goes no further, so it neither ends the program nor passes through the
// event loop.
class CaptureEngine : public QObject
{
    Q_OBJECT

public:
    // saveFrame writes each picture, on the writer's threads.
    CaptureEngine(CapturePlayer &player, QWidget &displayBox, CaptureMessages &messages,
                  UserMessages &failures, ControlState &state = controlState(),
                  FrameWriter::SaveFrame saveFrame = SaveFrameJpeg, QObject *parent = nullptr);

    // "Automatic Capture": a refused text shows its message and starts nothing.
    void automaticCapture(CaptureMode mode, const QString &text, const CaptureTarget &target);
    // "Manually Capture": one frame at the preview's position; the capture device is
    // closed once more afterwards.
    void manualCapture(qint32 positionMs, const CaptureTarget &target);

    // Ends a running automatic run after the frame being captured. The frames written
    // stay and count, and the run ends as every run ends.
    void requestStop() { m_stopRequested = true; }
    bool isRunning() const { return m_running; }

signals:
    // An automatic run shows the progress bar with this maximum and the value 0.
    void progressStarted(int maximum);
    void progressChanged(int value);
    // The position slider follows an automatic run, in whole seconds.
    void captureSecondChanged(int second);
    // The capture device is closed and the box parked. The wizard brings its preview
    // to the front; after an automatic run it also hides the progress bar with the
    // value 0 and puts the slider back at the preview's position. The device is
    // closed once more after this signal.
    void runFinished(bool automatic);

private:
    void run(const CapturePlan &plan, const CaptureTarget &target);
    void startRun(const CapturePlan &plan, const CaptureTarget &target);
    void captureFrames(const CapturePlan &plan, const CaptureTarget &target);
    void captureFrame(const CapturePlan &plan, const PlannedFrame &frame,
                      const CaptureTarget &target);
    void openAt(CaptureRoutine routine, qint64 timeMs);
    // The picture written for the frame: the box's copy at display size, else the
    // decoded frame at the chosen size.
    QImage framePicture();
    void endRun(const CapturePlan &plan);

    CapturePlayer &m_player;
    QWidget &m_box;
    CaptureMessages &m_messages;
    UserMessages &m_failures;
    ControlState &m_state;
    FrameWriter m_writer;
    bool m_running = false;
    bool m_stopRequested = false;
};
