#pragma once

#include "model/EntityState.h"

#include <QImage>

// The thumbnail an entity state owns, as the views make it.
class ThumbnailImage : public EntityStateThumbnail
{
public:
    explicit ThumbnailImage(QImage image) : picture(std::move(image)) {}

    const QImage picture;
};

constexpr int ThumbnailWidth = 60;
constexpr int ThumbnailHeight = 42;
