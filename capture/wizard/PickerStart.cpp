/*
 * Tries the video box's path first and leaves the other fallbacks to StartFolder::forPicker.
 */
#include "capture/wizard/PickerStart.h"

#include "core/StartFolder.h"

#include <QDir>
#include <QFileInfo>

QString PickerStart::startFolder(const QString &videoText, const QString &lastPicked)
{
    if (!videoText.isEmpty()) {
        const QFileInfo video(videoText);
        // Only the folder must exist, not the video itself.
        if (video.isAbsolute() && video.dir().exists())
            return video.absolutePath();
    }
    return StartFolder::forPicker(lastPicked, QStandardPaths::MoviesLocation);
}
