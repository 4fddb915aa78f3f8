#pragma once

#include "model/EntityState.h"

#include <QImage>
#include <QString>

// The thumbnail an entity state owns, as the views make it.
class ThumbnailImage : public EntityStateThumbnail
{
public:
    explicit ThumbnailImage(QImage image) : picture(std::move(image)) {}

    const QImage picture;
};

constexpr int ThumbnailWidth = 60;
constexpr int ThumbnailHeight = 42;

// A 60 x 42 picture with the file's picture stretched over it; a null image when
// the file cannot be read as a picture.
QImage MakeThumbnail(const QString &file);
