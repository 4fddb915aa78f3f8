#include "shell/VideoFrameImport.h"

#include "core/UserMessages.h"
#include "libraries/TBrowseForFolder.h"
#include "shell/IconPanel.h"
#include "shell/TUserControl1.h"
#include "shell/Tfrmeditor.h"
#include "views/IconListWidget.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QString NoFolderLine = QStringLiteral("-");

} // namespace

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
    control->set_output_folder_video(QString());
    control->fortose();
    const QString folder = control->output_folder_video();
    m_icons.BrowseForFolder1().FolderName = folder;
    if (folder.isEmpty())
        showNoFolder();
    else
        m_icons.openFolder(folder);
}

void VideoFrameImport::showNoFolder()
{
    const EditorControls &c = m_window.controls();
    c.pnlIconPath->setText(NoFolderLine);
    c.pnlIconPath->setToolTip(QString());
    m_icons.clearSelectedIcon();
    c.lvIcons->showAsList();
    c.lvIcons->setFolder(QString());
    c.lvIcons->setFileNames({});
}
