#pragma once

#include "capture/engine/FrameSizeOption.h"

#include <QString>

// The capture control's state: the values behind the control's properties and the
// wizard's settings. There is one record per user-interface thread, shared by every
// instance of the control and by the wizard, which read and write it directly.
struct ControlState
{
    QString input_file_video;
    QString output_folder_video;
    bool application_terminated_by_finish = false;
    // Counted in 32 bits, so that a long run keeps its true count; the host's 16-bit
    // property reads it clamped.
    qint32 total_captured_frames = 0;
    QString application_language;
    // The wizard sets these settings again each time it loads.
    QString FramePrefix = QStringLiteral("Capture");
    qint16 FrameQuality = 90;
    FrameSizeOption FrameSize;
    QString FinishTextTemplate;
    QString SecondsHintTemplate;
    QString QualityTextTemplate;
    // The folder of the last video or output folder chosen with the wizard's pickers,
    // where the next picker opens when the video box names no folder. Kept while the
    // control is loaded (the editor's run), as the wizard keeps no settings of its own.
    QString LastPickedFolder;

    // One more frame written or attempted. The count stops at the largest 32-bit
    // value instead of wrapping round to a negative number.
    void countCapturedFrame();
};

// The record of the calling thread.
ControlState &controlState();
