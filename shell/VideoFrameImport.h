#pragma once

#include <QObject>

class IconPanel;
class Tfrmeditor;

// The icon panel's "Import Video Frames": the hidden capture control's wizard turns a
// video into pictures in a folder, and the icon list then shows that folder.
class VideoFrameImport : public QObject
{
    Q_OBJECT

public:
    VideoFrameImport(Tfrmeditor &window, IconPanel &icons);

    // Without a capture control: language text 188. Otherwise the wizard runs in the
    // editor's language with no output folder proposed, and afterwards the icon panel
    // lists the folder that the wizard wrote to (and the folder picker starts there);
    // a wizard left before it had a folder empties the list and shows "-".
    void btnImportVideoFramesClick();

private:
    void showNoFolder();

    Tfrmeditor &m_window;
    IconPanel &m_icons;
};
