#pragma once

#include "capture/media/MediaCommandSender.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>

#include <new>

// A media device that records every command and answers from tables of replies and
// results; commands without an entry succeed with an empty reply.
class RecordingMediaSender : public MediaCommandSender
{
public:
    int sendCommand(const QString &command, QString &reply) override
    {
        commands.append(command);
        reply = replies.value(command);
        return results.value(command, 0);
    }
    QString errorText(int result) const override { return QStringLiteral("error %1").arg(result); }
    QSize windowSize(WId) const override { return videoWindowSize; }
    QSize videoSize(const QString &) const override { return shownVideoSize; }
    QImage frameImage(const QString &alias, const QSize &size) override
    {
        frameRequests.append(alias + QStringLiteral(" %1x%2").arg(size.width()).arg(size.height()));
        if (frameImageRunsOutOfMemory)
            throw std::bad_alloc();
        QImage frame(size, QImage::Format_RGB32);
        frame.fill(frameColour);
        return frame;
    }
    void readAhead(const QString &alias, const QList<qint64> &milliseconds) override
    {
        readAheads.append({alias, milliseconds});
    }

    QStringList commands;
    QHash<QString, QString> replies;
    QHash<QString, int> results;
    QSize videoWindowSize{137, 118};
    QSize shownVideoSize{640, 480};
    QColor frameColour = Qt::darkCyan;
    QStringList frameRequests;
    // Decoding a frame fails as an allocation does.
    bool frameImageRunsOutOfMemory = false;
    // The alias and the times of every read-ahead list handed over, in order.
    QList<QPair<QString, QList<qint64>>> readAheads;
};
