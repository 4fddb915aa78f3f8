#pragma once

#include "core/LinkMessageSender.h"

#include <QList>
#include <QPair>

// Records every notice for the modeller as (code, text), in the order sent.
class RecordingLinkMessageSender : public LinkMessageSender
{
public:
    void SendTextMessage(int code, const QString &text) override { sent.append({code, text}); }

    QList<QPair<int, QString>> sent;
};
