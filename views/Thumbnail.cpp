/*
 * Reads a picture file and stretches it to the fixed thumbnail size without keeping its
 * proportions; an unreadable file gives a null image.
 */
#include "views/Thumbnail.h"

QImage MakeThumbnail(const QString &file)
{
    const QImage picture(file);
    if (picture.isNull())
        return {};
    return picture.scaled(ThumbnailWidth, ThumbnailHeight, Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}
