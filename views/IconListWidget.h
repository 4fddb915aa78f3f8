#pragma once

#include <QImage>
#include <QListWidget>

// The icon panel's list of pictures (lvIcons): file names of one folder, sorted by
// name without regard to case, shown as a list or as 40 x 40 thumbnails. Dragging
// items hands their files over as file URLs, which the entity-states overview and
// other programs take. Space or Enter chooses the current picture, as a click does.
class IconListWidget : public QListWidget
{
    Q_OBJECT

public:
    static constexpr int ThumbnailSize = 40;
    static constexpr int ColumnWidth = 163;

    explicit IconListWidget(QWidget *parent = nullptr);

    // The folder the captions are file names of.
    void setFolder(const QString &folder) { m_folder = folder; }
    QString folder() const { return m_folder; }
    QString fileOf(const QListWidgetItem *item) const;

    // Replaces the items with one per file name.
    void setFileNames(const QStringList &names);
    // Report style (names only) or icon style (thumbnails with names below).
    void showAsList();
    void showAsThumbnails();
    bool showsThumbnails() const { return viewMode() == IconMode; }

    // One 40 x 40 thumbnail per item, in list order, the picture stretched over it and
    // decoded one at a time; a file that cannot be decoded gets an empty one. They are
    // kept until the items are replaced.
    void makeThumbnails();
    bool hasThumbnails() const { return m_hasThumbnails; }
    static QImage MakeListThumbnail(const QString &file);

signals:
    // Space or Enter on the current item: it alone is selected, as a click selects it.
    void pictureChosen();

protected:
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void keepDragsOutgoing();
    // The thumbnails show in the icon style only, as the report style has no images.
    void showThumbnails(bool shown);

    QString m_folder;
    bool m_hasThumbnails = false;
};
