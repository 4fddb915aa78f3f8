#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QtGui/qwindowdefs.h>

// What the movie and capture players need from the platform: a media command string
// answered with a numeric result (0 for success) and a reply text, the text that
// describes a result, the outer size of a native window, a device's frame at the
// video's own resolution, and the times a device will be shown at next. The real sender is the
// process's MediaCommandInterpreter; tests record the commands instead.
class MediaCommandSender
{
public:
    virtual ~MediaCommandSender();

    virtual int sendCommand(const QString &command, QString &reply) = 0;
    virtual QString errorText(int result) const = 0;
    // An empty size when no window has this id.
    virtual QSize windowSize(WId window) const = 0;
    // The size the video of an open device shows at; empty when no device has the alias.
    virtual QSize videoSize(const QString &alias) const = 0;
    // The frame at an open device's position as a picture of the size, scaled from the
    // decoded frame, not from what its window shows; null when there is none.
    virtual QImage frameImage(const QString &alias, const QSize &size) = 0;
    // The times, in this order, that an open device (and the devices opened after it on
    // its file) will be sought to next, so that their frames can be decoded ahead; an
    // empty list ends that. Only a hint: seeking elsewhere still shows the right frame.
    virtual void readAhead(const QString &alias, const QList<qint64> &milliseconds);
};
