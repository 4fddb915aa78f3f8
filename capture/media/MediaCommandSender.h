#pragma once

#include <QSize>
#include <QString>
#include <QtGui/qwindowdefs.h>

// What the movie and capture players need from the platform: a media command string
// answered with a numeric result (0 for success) and a reply text, the text that
// describes a result, and the outer size of a native window. The real sender is the
// process's MediaCommandInterpreter; tests record the commands instead.
class MediaCommandSender
{
public:
    virtual ~MediaCommandSender();

    virtual int sendCommand(const QString &command, QString &reply) = 0;
    virtual QString errorText(int result) const = 0;
    // An empty size when no window has this id.
    virtual QSize windowSize(WId window) const = 0;
};
