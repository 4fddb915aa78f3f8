#pragma once

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// Videos made with Debian's ffmpeg whose colour tells the time: red in second 0,
// green in second 1, blue in second 2 and white from second 3 on. A captured frame's
// pixels then show which moment was captured.
namespace TimeColouredVideo {

struct Container
{
    QString extension;
    QStringList codecArguments;
};

// MPEG-4 in AVI, H.264 in MP4 and H.263 in 3GP, as far as this ffmpeg can encode them.
QList<Container> availableContainers();

QColor colourAt(qint64 milliseconds);

// Writes the video and answers whether ffmpeg succeeded.
bool make(const QString &path, const Container &container, int seconds,
          QSize size = {128, 96}, int framesPerSecond = 10);

// Whether the pixel shows the colour within the codecs' colour error.
bool shows(const QColor &pixel, const QColor &expected);

} // namespace TimeColouredVideo
