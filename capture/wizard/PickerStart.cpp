#include "capture/wizard/PickerStart.h"

#include <QDir>
#include <QFileInfo>

QString PickerStart::startFolder(const QString &videoText, const QString &lastPicked)
{
    if (!videoText.isEmpty()) {
        const QFileInfo video(videoText);
        if (video.isAbsolute() && video.dir().exists())
            return video.absolutePath();
    }
    if (!lastPicked.isEmpty() && QFileInfo(lastPicked).isDir())
        return lastPicked;
    return QDir::homePath();
}
