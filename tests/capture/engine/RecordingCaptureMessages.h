#pragma once

#include "capture/engine/CaptureMessages.h"

#include <QStringList>

// Records the labels of the messages the engine shows.
class RecordingCaptureMessages : public CaptureMessages
{
public:
    void call_message_form(const MessageLabel &label) override
    {
        labels.append(QString::fromUtf8(label.name));
    }

    QStringList labels;
};
