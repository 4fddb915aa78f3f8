#pragma once

#include "shell/PickerFolder.h"

#include <QObject>
#include <QString>

class QListWidgetItem;
class TBrowseForFolder;
class TfrmPreviewImage;
class Tfrmeditor;

// The icon panel of the states page: a folder of pictures as a list or as
// thumbnails, the assignment of a picture to marked property states ("Ανάθεση"),
// the pictures dragged onto the overview, and the floating preview window.
//
// Marking mode runs from ChoosePicture to EndMarking. The icon chosen for an
// assignment (SelectedIcon) stays until another click in the list, a new folder or
// the entity's close.
class IconPanel : public QObject
{
    Q_OBJECT

public:
    // Created once the window has its entity manager and states views.
    IconPanel(Tfrmeditor &window);

    QString folder() const;
    QListWidgetItem *SelectedIcon() const { return m_selectedIcon; }
    void clearSelectedIcon() { m_selectedIcon = nullptr; }
    // The entity closes: no icon stays chosen and a marking in progress ends, so the next
    // entity starts outside marking mode.
    void entityClosed();
    TfrmPreviewImage *preview() const { return m_preview; }

    // The folder picker BrowseForFolder1, opening in the folder last opened (else in the
    // user's Pictures folder), then openFolder with the chosen folder.
    void btnSelectImageDirectoryClick();
    // Shows the folder in the folder line and lists its pictures (report style); the
    // next folder choice starts there, after a restart too.
    void openFolder(const QString &folder);
    void N17Click();
    void menuEpiskopisiEikonidiwnClick();

    // Starts an assignment with the picture: marking mode on, "Ανάθεση" enabled.
    void ChoosePicture(const QString &file);
    void EndMarking();
    // Completes the assignment: an entity state with the selected icon, a new colour and
    // the marked states; with nothing marked it only ends the marking mode.
    void btnCompleteIconAssignClick();
    // Shows the preview window beside the main window with the current picture.
    void Button1Click();
    // The window is being destroyed: its controls stop reporting to the panel before
    // they go, as the panel's handlers reach the window.
    void stopWatchingControls();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void lvIconsMouseDown();
    void lvIconsMouseUp();
    void showInPreview(const QString &file);
    // No icon stays chosen, and a marking in progress ends.
    void forgetChosenPicture();
    void keepSplitterSizes();
    QObjectList watchedControls() const;

    Tfrmeditor &m_window;
    TfrmPreviewImage *m_preview; // owned by the icon list
    TBrowseForFolder *m_browseForFolder; // owned by the window
    PickerFolder m_lastFolder;
    QListWidgetItem *m_selectedIcon = nullptr;
    bool m_splittersPlaced = false;
};
