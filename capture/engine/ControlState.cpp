/*
 * Gives each thread one state record, built on that thread's first call, and counts its frames.
 */
#include "capture/engine/ControlState.h"

#include <limits>

void ControlState::countCapturedFrame()
{
    if (total_captured_frames < std::numeric_limits<qint32>::max())
        ++total_captured_frames;
}

ControlState &controlState()
{
    thread_local ControlState state;
    return state;
}
