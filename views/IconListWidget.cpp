/*
 * Shows the picture files of a folder by name, with or without thumbnails, and offers them to
 * drags as file URLs to copy. The thumbnails are stored in the items under a role of their own, so
 * a change of style sets or clears icons without decoding again. The folder must be set before
 * thumbnails are made or items dragged, since paths are joined from it and the caption.
 */
#include "views/IconListWidget.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QMimeData>
#include <QPixmap>
#include <QUrl>

namespace {

constexpr int ThumbnailRole = Qt::UserRole + 1;

// Sorted like the file names a user reads: "b.gif" between "a.jpg" and "C.JPG".
class PictureItem : public QListWidgetItem
{
public:
    using QListWidgetItem::QListWidgetItem;

    bool operator<(const QListWidgetItem &other) const override
    {
        const int order = text().compare(other.text(), Qt::CaseInsensitive);
        // Names that differ only in case get a fixed order from the exact comparison, "A.jpg"
        // before "a.jpg".
        return order != 0 ? order < 0 : text() < other.text();
    }
};

} // namespace

IconListWidget::IconListWidget(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSortingEnabled(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setIconSize(QSize(ThumbnailSize, ThumbnailSize));
    setUniformItemSizes(true);
    setResizeMode(QListView::Adjust);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    keepDragsOutgoing();
}

QString IconListWidget::fileOf(const QListWidgetItem *item) const
{
    return m_folder + u'/' + item->text();
}

void IconListWidget::setFileNames(const QStringList &names)
{
    // The old items take their stored thumbnails with them, hence the flag's reset.
    clear();
    m_hasThumbnails = false;
    for (const QString &name : names)
        addItem(new PictureItem(name));
}

void IconListWidget::showAsList()
{
    setViewMode(ListMode);
    setGridSize(QSize());
    showThumbnails(false);
    // Changing the view mode can change the movement and drag settings, so they are set again
    // after it.
    keepDragsOutgoing();
}

void IconListWidget::showAsThumbnails()
{
    setViewMode(IconMode);
    // The cell is 163 / 2 - 4 = 77 pixels wide, by integer division.
    setGridSize(QSize(ColumnWidth / 2 - 4, ThumbnailSize + fontMetrics().height() + 8));
    setTextElideMode(Qt::ElideMiddle);
    showThumbnails(true);
    keepDragsOutgoing();
}

void IconListWidget::makeThumbnails()
{
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem *entry = item(row);
        entry->setData(ThumbnailRole, QPixmap::fromImage(MakeListThumbnail(fileOf(entry))));
    }
    m_hasThumbnails = true;
    // In list style the pixmaps wait in the items until showAsThumbnails.
    if (showsThumbnails())
        showThumbnails(true);
}

QImage IconListWidget::MakeListThumbnail(const QString &file)
{
    QImageReader reader(file);
    // JPEG pictures decode straight to the small size, which is much faster.
    reader.setScaledSize(QSize(ThumbnailSize, ThumbnailSize));
    QImage thumbnail = reader.read();
    if (thumbnail.isNull()) {
        thumbnail = QImage(ThumbnailSize, ThumbnailSize, QImage::Format_ARGB32);
        thumbnail.fill(Qt::transparent);
    }
    return thumbnail;
}

void IconListWidget::showThumbnails(bool shown)
{
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem *entry = item(row);
        entry->setIcon(shown ? QIcon(entry->data(ThumbnailRole).value<QPixmap>()) : QIcon());
    }
}

void IconListWidget::keepDragsOutgoing()
{
    // The icon style would let items be moved about inside the list; they only leave it.
    setMovement(Static);
    setDragEnabled(true);
    setDragDropMode(DragOnly);
    setDefaultDropAction(Qt::CopyAction);
}

QMimeData *IconListWidget::mimeData(const QList<QListWidgetItem *> &items) const
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QListWidgetItem *item : items)
        urls.append(QUrl::fromLocalFile(fileOf(item)));
    data->setUrls(urls);
    return data;
}

void IconListWidget::keyPressEvent(QKeyEvent *event)
{
    const bool choosing = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
                          || event->key() == Qt::Key_Enter;
    if (!choosing || !currentItem() || event->modifiers() != Qt::NoModifier) {
        QListWidget::keyPressEvent(event);
        return;
    }
    // The selection is complete before the signal, so its receivers find the picture selected.
    clearSelection();
    currentItem()->setSelected(true);
    emit pictureChosen();
}
