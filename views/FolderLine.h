#pragma once

#include <QLabel>

// The icon panel's folder line: a caption and a folder in brackets, "Icon folder
// (/home/author/Pictures)", fitted to the line's width whenever the width changes. What
// does not fit one line puts the folder on a line of its own below the caption, cut at
// its start, "(…/Holidays/2024 summer)": the folder's own name, which tells folders
// apart, stays in view, and a wider line shows more of the folders above it. The whole
// folder is the line's hint and its description for assistive technology.
class FolderLine : public QLabel
{
    Q_OBJECT

public:
    explicit FolderLine(const QString &emptyText, QWidget *parent = nullptr);

    void showFolder(const QString &caption, const QString &folder);
    // The line shows the empty text again and holds no hint.
    void showNoFolder();
    QString folder() const { return m_folder; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitText();
    int textRoom() const;

    QString m_emptyText;
    QString m_caption;
    QString m_folder;
};
