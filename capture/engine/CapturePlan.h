#pragma once

#include <QList>
#include <QString>

// The frames of one capture run, computed without any video so that the times, the
// names and the progress can be checked on their own.

enum class CaptureRoutine { BySeconds, ByStep, BySplit, Manually };

struct PlannedFrame
{
    // Where the frame is taken; its digits also name the file.
    qint64 timeMs = 0;
    // The progress bar's value once the frame is written (automatic runs).
    int progressValue = 0;
};

struct CapturePlan
{
    CaptureRoutine routine = CaptureRoutine::Manually;
    int progressMaximum = 0;
    QList<PlannedFrame> frames;

    // Automatic runs show the progress bar and move the position slider.
    bool automatic() const { return routine != CaptureRoutine::Manually; }
};

// One frame per entry, in list order; each entry is a whole second.
CapturePlan CaptureBySeconds(const QList<qint32> &seconds);
// Seconds 0, step, 2 × step, … up to the length in whole seconds.
CapturePlan CaptureByStep(qint64 stepSeconds, qint32 lengthMs);
// frames spread so that the first lies at 0 and, for ordinary inputs, the last at the
// length. The loop runs on the spacing, so a count close to the length in
// milliseconds yields more frames than asked, the last ones beyond the length.
CapturePlan CaptureBySplit(qint32 frames, qint32 lengthMs);
// The one frame at the preview's position.
CapturePlan CaptureManually(qint32 positionMs);

// The path of a frame: folder, prefix, then the time's digits left-padded with "0" to
// as many digits as the length has (longer digit strings stay whole), then ".jpg".
QString frameFileName(const QString &folder, const QString &prefix, qint64 timeMs,
                      qint32 lengthMs);
