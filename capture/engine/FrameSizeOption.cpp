/*
 * Works out the pixel size of a written frame from the chosen option and the video's size.
 */
#include "capture/engine/FrameSizeOption.h"

#include "capture/engine/DisplayBoxSize.h"

#include <algorithm>
#include <cmath>

QSize frameSizeFor(const FrameSizeOption &option, const QSize &videoSize)
{
    // Answered before the video size is looked at, so an empty one does not matter here.
    if (option.isDisplaySize())
        return DisplayBoxSize;
    if (videoSize.isEmpty())
        return QSize();
    if (option.choice == FrameSizeChoice::VideoSize)
        return videoSize;
    // A 1920 × 1080 video with long side 640 has scale 1/3 and gives 640 × 360.
    const double scale =
        double(option.longSide) / std::max(videoSize.width(), videoSize.height());
    const auto scaled = [scale](int side) {
        return std::max(1, int(std::lround(side * scale)));
    };
    return QSize(scaled(videoSize.width()), scaled(videoSize.height()));
}
