/*
 * Turns a chosen picture and the states marked in the grid into a new entity state. A press in the
 * icon list completes the assignment in progress, the release chooses the next picture, and the
 * button or Enter in the grid completes through the same slot. These steps share the chosen list
 * item and the grid's mark mode. The item belongs to the list, so it is forgotten before the list
 * is filled with another folder. An assignment is announced with aboutToEdit before the entity
 * changes and recorded with recordEdit afterwards.
 */
#include "shell/IconPanel.h"

#include "core/UserMessages.h"
#include "model/EntityManager.h"
#include "libraries/TBrowseForFolder.h"
#include "shell/EditorConfig.h"
#include "shell/Hourglass.h"
#include "shell/Tfrmeditor.h"
#include "views/IconFolder.h"
#include "views/IconListWidget.h"
#include "views/StatesViews.h"
#include "views/TfrmPreviewImage.h"
#include "views/TmeKatastaseis.h"
#include "views/TmeOverviewKatastaseis.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>

namespace {

// Holds no state of its own, so one instance serves each BusyScope in this panel.
HourglassIndicator hourglass;

} // namespace

IconPanel::IconPanel(Tfrmeditor &window)
    : QObject(&window)
    , m_window(window)
    , m_preview(new TfrmPreviewImage(window.controls().lvIcons))
    , m_browseForFolder(new TBrowseForFolder(&window))
    , m_lastFolder(window.dataFolder() + EditorConfig::FileName, PickerFolder::IconFolderKey,
                   QStandardPaths::PicturesLocation, window.languageTexts(), window.messages())
{
    const EditorControls &c = window.controls();
    connect(c.btnSelectImageDirectory, &QPushButton::clicked, this,
            &IconPanel::btnSelectImageDirectoryClick);
    connect(c.btnCompleteIconAssign, &QPushButton::clicked, this,
            &IconPanel::btnCompleteIconAssignClick);
    connect(c.Button1, &QPushButton::clicked, this, &IconPanel::Button1Click);
    connect(c.N17, &QAction::triggered, this, &IconPanel::N17Click);
    connect(c.menuEpiskopisiEikonidiwn, &QAction::triggered, this,
            &IconPanel::menuEpiskopisiEikonidiwnClick);
    // A scroll area reports this position relative to its viewport, so it is mapped from there;
    // mapping from the list itself would shift the menu by the frame.
    connect(c.lvIcons, &QWidget::customContextMenuRequested, this, [&c](const QPoint &at) {
        c.PopupMenuImageList->popup(c.lvIcons->viewport()->mapToGlobal(at));
    });
    for (QObject *watched : watchedControls())
        watched->installEventFilter(this);
    // The keyboard's way through an assignment: a picture chosen in the list, the
    // states marked in the grid, Enter there.
    connect(c.lvIcons, &IconListWidget::pictureChosen, this, [this] {
        // Same order as a mouse click: the pending assignment is completed with the old item
        // before the new selection replaces it.
        lvIconsMouseDown();
        lvIconsMouseUp();
    });
    connect(window.statesViews()->strgrKatastaseisOntotitas(), &TmeKatastaseis::assignmentRequested,
            this, &IconPanel::btnCompleteIconAssignClick);

    StatesViews *views = window.statesViews();
    connect(views, &StatesViews::aboutToChangeEntity, this, [&window] { window.aboutToEdit(); });
    connect(views, &StatesViews::choosePictureRequested, this, &IconPanel::ChoosePicture);
    connect(views, &StatesViews::endMarkingRequested, this, &IconPanel::EndMarking);
    connect(views->meOverviewKatastaseis1(), &TmeOverviewKatastaseis::iconDropped, this,
            [&window] {
                window.entityManager()->Modified = true;
                // Queued: several pictures dropped at once are one step.
                QMetaObject::invokeMethod(
                    &window, [&window] { window.recordEdit(EditStep::Drop); }, Qt::QueuedConnection);
            });
}

QString IconPanel::folder() const
{
    return m_window.controls().lvIcons->folder();
}

QObjectList IconPanel::watchedControls() const
{
    const EditorControls &c = m_window.controls();
    // Mouse events of a scroll area arrive at its viewport, so a filter on the list itself would
    // miss the clicks.
    return {c.lvIcons->viewport(), c.Splitter2};
}

void IconPanel::stopWatchingControls()
{
    for (QObject *watched : watchedControls())
        watched->removeEventFilter(this);
}

bool IconPanel::eventFilter(QObject *watched, QEvent *event)
{
    const EditorControls &c = m_window.controls();
    if (watched == c.lvIcons->viewport()) {
        // The filter runs before the list handles the event. At the press the previous item is
        // therefore still the chosen one, and at the release the selection made by the press can
        // be read.
        if (event->type() == QEvent::MouseButtonPress)
            lvIconsMouseDown();
        else if (event->type() == QEvent::MouseButtonRelease)
            lvIconsMouseUp();
    } else if (watched == c.Splitter2 && c.Splitter2->isVisible()
               && (event->type() == QEvent::Show || event->type() == QEvent::Resize)) {
        // Events of a still hidden splitter are passed over, as they would use up the single
        // placement on a width that is not laid out yet.
        keepSplitterSizes();
    }
    // The base returns false, so the list and the splitter still handle the event themselves.
    return QObject::eventFilter(watched, event);
}

// The first time the states page is laid out the icon column gets the width of the
// list's column, the grid and the overview the rest; the user's moves stay after that.
void IconPanel::keepSplitterSizes()
{
    if (m_splittersPlaced)
        return;
    // Set before the sizes change, so an event raised by setSizes cannot start the placement
    // again.
    m_splittersPlaced = true;
    const EditorControls &c = m_window.controls();
    const int iconColumn = IconListWidget::ColumnWidth + 2 * c.lvIcons->frameWidth()
                           + c.lvIcons->verticalScrollBar()->sizeHint().width() + 4;
    const int total = c.Splitter2->width() - c.Splitter2->handleWidth();
    // With a total of 1000 and an icon column of 220 the left part gets 780; a total smaller than
    // the column gives 0 instead of a negative size.
    c.Splitter2->setSizes({qMax(0, total - iconColumn), iconColumn});
    const int height = c.Splitter1->height() - c.Splitter1->handleWidth();
    // The second part takes the remainder, so an odd height such as 501 becomes 250 and 251 and no
    // pixel is lost.
    c.Splitter1->setSizes({height / 2, height - height / 2});
}

// ---- the folder ----------------------------------------------------------------

void IconPanel::btnSelectImageDirectoryClick()
{
    m_browseForFolder->FolderName = m_lastFolder.startFolder();
    if (m_browseForFolder->Execute())
        openFolder(m_browseForFolder->FolderName);
}

void IconPanel::openFolder(const QString &chosen)
{
    // Before the hourglass, as it may have to tell that the file cannot keep the folder.
    m_lastFolder.remember(chosen);
    const BusyScope busy(&hourglass);
    const EditorControls &c = m_window.controls();
    c.pnlIconPath->showFolder(m_window.languageTexts().text(96), chosen);
    c.lvIcons->showAsList();
    // The chosen picture was an item of the old list; "Ανάθεση" waits for a new choice.
    forgetChosenPicture();
    // The folder line and the remembered folder keep the path as chosen, while the list works with
    // what FolderInUse returns, so folder() can differ from the choice.
    const QString kept = IconFolder::FolderInUse(chosen);
    c.lvIcons->setFolder(kept);
    c.lvIcons->setFileNames(IconFolder::ListPictures(kept));
}

void IconPanel::N17Click()
{
    m_window.controls().lvIcons->showAsList();
}

void IconPanel::menuEpiskopisiEikonidiwnClick()
{
    IconListWidget *list = m_window.controls().lvIcons;
    // Thumbnails the list already has are reused. The inner scope ends the hourglass before the
    // view switches.
    if (!list->hasThumbnails()) {
        const BusyScope busy(&hourglass);
        list->makeThumbnails();
    }
    list->showAsThumbnails();
}

// ---- assignment ------------------------------------------------------------------

void IconPanel::lvIconsMouseDown()
{
    // Picking the next picture completes the assignment of the current one first.
    if (m_selectedIcon)
        btnCompleteIconAssignClick();
}

void IconPanel::lvIconsMouseUp()
{
    IconListWidget *list = m_window.controls().lvIcons;
    QList<QListWidgetItem *> selected = list->selectedItems();
    // The order of selectedItems is not one to rely on, so the row decides: with rows 7 and 2
    // selected, the item of row 2 becomes the chosen one.
    std::sort(selected.begin(), selected.end(), [list](QListWidgetItem *a, QListWidgetItem *b) {
        return list->row(a) < list->row(b);
    });
    // A release with nothing selected clears the choice but does not end a marking in progress.
    m_selectedIcon = selected.isEmpty() ? nullptr : selected.first();
    if (m_selectedIcon)
        ChoosePicture(list->fileOf(m_selectedIcon));
}

// Leaves m_selectedIcon alone: the list's release handler sets it beforehand, while a request from
// the states views brings only a path.
void IconPanel::ChoosePicture(const QString &file)
{
    const EditorControls &c = m_window.controls();
    m_window.entityManager()->CurrentPicture = file;
    if (m_preview->isVisible())
        showInPreview(file);
    c.StatusBar1->showMessage(m_window.languageTexts().text(97));
    TmeKatastaseis *grid = m_window.statesViews()->strgrKatastaseisOntotitas();
    // Marks left from before have to go first, or completing would give their states to this
    // picture too.
    grid->ClearMarks();
    grid->setMarkMode(true);
    c.btnCompleteIconAssign->setEnabled(true);
    grid->ClearMarksAndThumbnails();
    grid->redraw();
}

void IconPanel::entityClosed()
{
    forgetChosenPicture();
}

void IconPanel::forgetChosenPicture()
{
    m_selectedIcon = nullptr;
    // EndMarking also writes to the status bar, so it runs only when there is a marking to end.
    if (m_window.statesViews()->strgrKatastaseisOntotitas()->markMode())
        EndMarking();
}

// Keeps m_selectedIcon, so the next press in the list still goes through
// btnCompleteIconAssignClick, which without marks simply ends the mode once more.
void IconPanel::EndMarking()
{
    const EditorControls &c = m_window.controls();
    c.StatusBar1->showMessage(m_window.languageTexts().text(104));
    TmeKatastaseis *grid = m_window.statesViews()->strgrKatastaseisOntotitas();
    grid->ClearMarks();
    grid->setMarkMode(false);
    c.btnCompleteIconAssign->setEnabled(false);
}

void IconPanel::btnCompleteIconAssignClick()
{
    StatesViews &views = *m_window.statesViews();
    TmeKatastaseis *grid = views.strgrKatastaseisOntotitas();
    if (!grid->HasMarks()) {
        EndMarking();
        return;
    }
    const quint32 color = DrawEntityStateColor(*QRandomGenerator::global());
    TEntityManager &manager = *m_window.entityManager();
    TModellerSimpleEntity *entity = withStates(manager.Entity.get());
    // Both are needed: the list item supplies the picture file, and the entity must be of a kind
    // that has states. If either is absent nothing is added, and the marks are dropped by
    // EndMarking below.
    if (m_selectedIcon && entity) {
        // The order matters. aboutToEdit comes before the first change, the state must exist
        // before the marks can be linked to it, and linking must happen before EndMarking clears
        // them. recordEdit comes last, when the state is placed and Modified is set.
        m_window.aboutToEdit();
        TModEntityKatastasi *state =
            entity->AddEntityState(m_window.controls().lvIcons->fileOf(m_selectedIcon), color);
        grid->LinkEntityState(state);
        views.combinations().PlaceNewEntityState(state);
        manager.Modified = true;
        m_window.recordEdit(EditStep::Assignment);
    }
    EndMarking();
    views.meOverviewKatastaseis1()->redraw();
}

// ---- preview ---------------------------------------------------------------------

void IconPanel::Button1Click()
{
    const QRect main = m_window.frameGeometry();
    // QRect::right() is left + width - 1: a frame at x 100 that is 800 wide gives 899, so the
    // preview starts at 900, directly beside it.
    m_preview->move(main.right() + 1, main.top());
    m_preview->show();
    m_preview->raise();
    const QString current = m_window.entityManager()->CurrentPicture;
    if (!current.isEmpty())
        showInPreview(current);
}

void IconPanel::showInPreview(const QString &file)
{
    // A failure is only reported; ChoosePicture carries on and starts the marking with this file
    // all the same.
    if (!m_preview->showPicture(file, m_window.languageTexts().text(143)))
        m_window.messages().error(tr("The picture %1 cannot be read.").arg(file));
}
