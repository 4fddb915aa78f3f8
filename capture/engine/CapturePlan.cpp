/*
 * Computes a run's frame times and progress values up front, with one function per routine, and
 * builds a file name from a frame's time. Planned times are in milliseconds; whole seconds are
 * multiplied up in 64 bits, so large values do not overflow.
 */
#include "capture/engine/CapturePlan.h"

#include <QtGlobal>

#include <algorithm>

namespace {

constexpr qint64 msPerSecond = 1000;

} // namespace

CapturePlan CaptureBySeconds(const QList<qint32> &seconds)
{
    // A single entry fills the bar at once.
    const bool single = seconds.size() == 1;
    CapturePlan plan{CaptureRoutine::BySeconds, single ? 1 : int(seconds.size()) - 1, {}};
    for (int index = 0; index < seconds.size(); ++index)
        plan.frames.append({seconds.at(index) * msPerSecond, single ? 1 : index});
    return plan;
}

CapturePlan CaptureByStep(qint64 stepSeconds, qint32 lengthMs)
{
    // A step of 0 would keep the loop below from ever advancing.
    Q_ASSERT(stepSeconds > 0);
    const qint64 lengthSeconds = lengthMs / msPerSecond;
    CapturePlan plan{CaptureRoutine::ByStep, int(lengthSeconds), {}};
    qint64 progress = 0;
    for (qint64 second = 0; second <= lengthSeconds; second += stepSeconds) {
        // With 10 seconds and a step of 3 the values run 3, 6, 9, 9: a step that would reach or
        // pass the maximum is not added.
        if (plan.progressMaximum > progress + stepSeconds)
            progress += stepSeconds;
        plan.frames.append({second * msPerSecond, int(progress)});
    }
    return plan;
}

CapturePlan CaptureBySplit(qint32 frames, qint32 lengthMs)
{
    Q_ASSERT(frames > 0);
    // The spacing d and the remainder r, spread one millisecond at a time over the
    // first r gaps; a single frame gets a spacing beyond the length.
    const qint64 spacing = frames == 1 ? qint64(lengthMs) + 3 : lengthMs / (frames - 1);
    // For 4 frames over 10000 ms the spacing is 3333 and the remainder 1, giving the times 0,
    // 3334, 6667 and 10000.
    const qint64 remainder = frames == 1 ? 0 : lengthMs - (frames - 1) * spacing;
    CapturePlan plan{CaptureRoutine::BySplit, frames, {}};
    int progress = 0;
    qint64 index = 0;
    for (qint64 start = 0; start <= lengthMs; start += spacing, ++index) {
        if (plan.progressMaximum > progress)
            ++progress;
        plan.frames.append({start + std::min(index, remainder), progress});
    }
    return plan;
}

CapturePlan CaptureManually(qint32 positionMs)
{
    return {CaptureRoutine::Manually, 0, {{positionMs, 0}}};
}

QString frameFileName(const QString &folder, const QString &prefix, qint64 timeMs,
                      qint32 lengthMs)
{
    // A length of 12000 has five digits, so time 500 becomes 00500 and the names of one run sort
    // in time order.
    const qsizetype width = QString::number(lengthMs).size();
    return folder + u'/' + prefix + QString::number(timeMs).rightJustified(width, u'0')
           + QStringLiteral(".jpg");
}
