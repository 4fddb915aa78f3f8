/*
 * Runs the capture control's wizard when the import button is clicked, then hands the folder read
 * back from the control to the icon panel, or clears the panel if there is none.
 */
#include "shell/VideoFrameImport.h"

#include "core/UserMessages.h"
#include "shell/IconPanel.h"
#include "shell/TUserControl1.h"
#include "shell/Tfrmeditor.h"
#include "views/IconListWidget.h"

#include <QPushButton>

// The window is also the QObject parent and so deletes this object; the icon panel is only
// referenced and must outlive it.
VideoFrameImport::VideoFrameImport(Tfrmeditor &window, IconPanel &icons)
    : QObject(&window)
    , m_window(window)
    , m_icons(icons)
{
    connect(window.controls().btnImportVideoFrames, &QPushButton::clicked, this,
            &VideoFrameImport::btnImportVideoFramesClick);
}

void VideoFrameImport::btnImportVideoFramesClick()
{
    TUserControl1 *control = m_window.captureControl();
    if (!control) {
        m_window.messages().info(m_window.languageTexts().text(188));
        return;
    }
    control->set_application_language(m_window.LanguageName);
    // Cleared before the run so that a folder from an earlier import is not taken for this one's
    // result.
    control->set_output_folder_video(QString());
    control->fortose();
    // The folder of the frames is opened as a chosen one, so the next folder choice
    // starts there.
    const QString folder = control->output_folder_video();
    if (folder.isEmpty())
        showNoFolder();
    else
        m_icons.openFolder(folder);
}

void VideoFrameImport::showNoFolder()
{
    const EditorControls &c = m_window.controls();
    c.pnlIconPath->showNoFolder();
    m_icons.clearSelectedIcon();
    c.lvIcons->showAsList();
    c.lvIcons->setFolder(QString());
    c.lvIcons->setFileNames({});
}
