#pragma once

#include "capture/engine/CaptureMessages.h"
#include "capture/engine/CapturePlan.h"

#include <QString>

#include <functional>
#include <optional>

// The checks of the "Automatic Capture" button: the selected mode's text is either
// refused with a message or turned into the run's frames.

enum class CaptureMode { Seconds, Step, Split };

struct CaptureCheck
{
    std::optional<MessageLabel> refusal;
    CapturePlan plan;
};

// lengthMs is the video's length from the preview (never 0 by then). The Seconds
// mode removes duplicate entries and calls letMessagesThrough on every pass.
CaptureCheck checkAutomaticCapture(CaptureMode mode, const QString &text, qint32 lengthMs,
                                   const std::function<void()> &letMessagesThrough = {});
