#pragma once

#include <QString>

// Where the wizard's file and folder pickers open, without windows.
namespace PickerStart {

// The folder of the video the video box names, when it exists, as the proposed output
// folder lies beside the video and the video's neighbours are the likeliest choice;
// else the folder last chosen with a picker, when it still exists; else the user's
// Videos folder, when it exists; else the home folder.
QString startFolder(const QString &videoText, const QString &lastPicked);

} // namespace PickerStart
