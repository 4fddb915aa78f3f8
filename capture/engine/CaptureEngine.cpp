#include "capture/engine/CaptureEngine.h"

#include "capture/engine/CaptureWindowImage.h"
#include "capture/engine/DisplayBox.h"
#include "capture/engine/FrameSizeOption.h"
#include "capture/media/CapturePlayer.h"
#include "core/Rounding.h"
#include "core/UserMessages.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <new>

namespace {

// The box stands at its design place, in front of the pages, while a run copies it,
// and waits beyond the window's visible width otherwise.
constexpr int runLeft = DisplayBox::designPosition.x();
constexpr int parkedLeft = 1000;

// The first placement of a re-opened frame takes the box's pixels as twips; the
// full-size placement follows before the pause.
int asTwipsToPixels(int pixels)
{
    return int(roundHalfToEven(pixels / 15.0));
}

// Split times can lie a little beyond the end; there the video shows its last frame.
qint64 frameTimeWithin(const PlannedFrame &frame, const CaptureTarget &target)
{
    return std::min<qint64>(frame.timeMs, target.lengthMs);
}

// The time the device opens at for a frame time: the seconds routines open at whole
// seconds.
qint64 deviceTimeMs(CaptureRoutine routine, qint64 timeMs)
{
    const bool wholeSeconds = routine == CaptureRoutine::BySeconds || routine == CaptureRoutine::ByStep;
    return wholeSeconds ? timeMs / 1000 * 1000 : timeMs;
}

// The times the device is sought to for the frames, in their order, as openAt opens it.
QList<qint64> deviceTimes(const CapturePlan &plan, const CaptureTarget &target)
{
    QList<qint64> times;
    for (const PlannedFrame &frame : plan.frames)
        times.append(deviceTimeMs(plan.routine, frameTimeWithin(frame, target)));
    return times;
}

// The exception a step threw, caught so that it can be told once the run has ended.
template <typename Step>
std::exception_ptr failureOf(Step &&step)
{
    try {
        step();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// What the user is told of an exception that ended a run: the runtime's own wording.
QString failureText(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc &) {
        return QStringLiteral("Out of memory");
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QStringLiteral("Unexpected error");
    }
}

} // namespace

CaptureEngine::CaptureEngine(CapturePlayer &player, QWidget &displayBox,
                             CaptureMessages &messages, UserMessages &failures,
                             ControlState &state, FrameWriter::SaveFrame saveFrame,
                             QObject *parent)
    : QObject(parent)
    , m_player(player)
    , m_box(displayBox)
    , m_messages(messages)
    , m_failures(failures)
    , m_state(state)
    , m_writer(std::move(saveFrame))
{
}

void CaptureEngine::automaticCapture(CaptureMode mode, const QString &text,
                                     const CaptureTarget &target)
{
    const CaptureCheck check = checkAutomaticCapture(mode, text, target.lengthMs, [] {
        QCoreApplication::processEvents();
    });
    if (check.refusal) {
        m_messages.call_message_form(*check.refusal);
        return;
    }
    run(check.plan, target);
}

void CaptureEngine::manualCapture(qint32 positionMs, const CaptureTarget &target)
{
    run(CaptureManually(positionMs), target);
    m_player.CloseCapture();
}

void CaptureEngine::run(const CapturePlan &plan, const CaptureTarget &target)
{
    m_running = true;
    m_stopRequested = false;
    std::exception_ptr failure = failureOf([&] {
        startRun(plan, target);
        captureFrames(plan, target);
    });
    // Every picture given is written before the run ends, after a failure too.
    const std::exception_ptr writeFailure = failureOf([this] { m_writer.waitUntilWritten(); });
    if (!failure)
        failure = writeFailure;
    endRun(plan);
    m_running = false;
    if (failure)
        m_failures.error(failureText(failure));
}

void CaptureEngine::captureFrames(const CapturePlan &plan, const CaptureTarget &target)
{
    for (const PlannedFrame &frame : plan.frames) {
        captureFrame(plan, frame, target);
        if (plan.automatic()) {
            // A stop button or Esc may ask to end the run here.
            QCoreApplication::processEvents();
            if (m_stopRequested)
                return;
        }
    }
}

void CaptureEngine::startRun(const CapturePlan &plan, const CaptureTarget &target)
{
    m_player.setFileName(target.videoPath);
    m_player.setParentWindow(m_box.winId());
    m_player.setAlias(CapturePlayer::CaptureAlias);
    m_player.PlayMEDIAFILE();
    // The frames decode ahead on other threads while the cycle below copies and writes
    // the ones before.
    if (plan.automatic())
        m_player.readAhead(deviceTimes(plan, target));
    m_box.show();
    m_box.move(runLeft, m_box.y());
    m_box.raise();
    if (plan.automatic())
        emit progressStarted(plan.progressMaximum);
}

void CaptureEngine::captureFrame(const CapturePlan &plan, const PlannedFrame &frame,
                                 const CaptureTarget &target)
{
    // The file keeps the time's name, even beyond the end.
    openAt(plan.routine, frameTimeWithin(frame, target));
    if (plan.automatic())
        emit captureSecondChanged(int(frame.timeMs / 1000));
    m_player.PutVideoCapture(0, 0, m_box.width(), m_box.height());
    m_player.PauseWait();
    const QString path =
        frameFileName(target.outputFolder, m_state.FramePrefix, frame.timeMs, target.lengthMs);
    // A failed write is not reported; it still counts as a captured frame.
    m_writer.write(path, framePicture(), m_state.FrameQuality);
    m_state.countCapturedFrame();
    if (plan.automatic())
        emit progressChanged(frame.progressValue);
}

QImage CaptureEngine::framePicture()
{
    if (!m_state.FrameSize.isDisplaySize()) {
        // The decoded frame itself; a video that failed to open has none, and its frame
        // is the empty box as at display size.
        const QImage frame =
            m_player.frameImage(frameSizeFor(m_state.FrameSize, m_player.videoSize()));
        if (!frame.isNull())
            return frame;
    }
    return CaptureWindowImage(m_box);
}

void CaptureEngine::openAt(CaptureRoutine routine, qint64 timeMs)
{
    const WId window = m_box.winId();
    const int width = asTwipsToPixels(m_box.width());
    const int height = asTwipsToPixels(m_box.height());
    const auto milliseconds = qint32(deviceTimeMs(routine, timeMs));
    switch (routine) {
    case CaptureRoutine::BySeconds:
    case CaptureRoutine::ByStep:
        m_player.OpenCapture(window, milliseconds / 1000, 0, 0, width, height);
        return;
    case CaptureRoutine::BySplit:
        m_player.OpenCaptureMS(window, milliseconds, 0, 0, width, height);
        return;
    case CaptureRoutine::Manually:
        m_player.OpenCapture_instance(window, milliseconds, 0, 0, width, height);
        return;
    }
}

void CaptureEngine::endRun(const CapturePlan &plan)
{
    // A stopped run leaves frames decoded ahead that no one will take.
    m_player.readAhead({});
    m_player.CloseCapture();
    m_box.move(parkedLeft, m_box.y());
    emit runFinished(plan.automatic());
    m_player.CloseCapture();
}
