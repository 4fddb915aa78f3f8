#pragma once

#include <QString>

// Where the wizard's file and folder pickers open, without windows.
namespace PickerStart {

// The folder of the video the video box names, when it exists; else the folder last
// chosen with a picker, when it still exists; else the user's home folder. Never the
// program's folder or the current one, which mean nothing to the user.
QString startFolder(const QString &videoText, const QString &lastPicked);

} // namespace PickerStart
