#pragma once

#include <QSize>

// The size of the written frames, chosen in the options dialog: the display box's
// picture as the box shows it, or the decoded video frame itself at its own size or
// scaled to a long side, its aspect ratio kept.
enum class FrameSizeChoice { DisplaySize, VideoSize, LongSide };

struct FrameSizeOption
{
    static constexpr int DefaultLongSide = 640;
    static constexpr int SmallestLongSide = 16;
    static constexpr int LargestLongSide = 8192;

    FrameSizeChoice choice = FrameSizeChoice::DisplaySize;
    int longSide = DefaultLongSide;

    bool isDisplaySize() const { return choice == FrameSizeChoice::DisplaySize; }
    bool operator==(const FrameSizeOption &other) const = default;
};

// The pixel size of a frame of a video whose frames show at videoSize (the decoded
// size with its pixel aspect applied): the video's own size, or the long side given
// and the short side in proportion, rounded, at least 1. The display size is the
// box's, whatever the video. An empty video size gives an empty size.
QSize frameSizeFor(const FrameSizeOption &option, const QSize &videoSize);
