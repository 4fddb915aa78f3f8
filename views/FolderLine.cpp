#include "views/FolderLine.h"

#include <QEvent>
#include <QFontMetrics>

FolderLine::FolderLine(const QString &emptyText, QWidget *parent)
    : QLabel(emptyText, parent)
    , m_emptyText(emptyText)
{
    // The line never widens its panel; the panel's width is what it fits into.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The fitted lines fit already; wrapping only keeps a font change that is not yet
    // fitted from running out of the frame.
    setWordWrap(true);
}

void FolderLine::showFolder(const QString &caption, const QString &folder)
{
    m_caption = caption;
    m_folder = folder;
    setToolTip(folder);
    setAccessibleDescription(folder);
    fitText();
}

void FolderLine::showNoFolder()
{
    m_caption.clear();
    m_folder.clear();
    setToolTip(QString());
    setAccessibleDescription(QString());
    setText(m_emptyText);
}

void FolderLine::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fitText();
}

void FolderLine::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitText();
}

// The contents' width less the indent a framed label keeps before its text.
int FolderLine::textRoom() const
{
    const QFontMetrics metrics(font());
    int indent = this->indent();
    if (indent < 0)
        indent = frameWidth() > 0 ? metrics.horizontalAdvance(u'x') / 2 : 0;
    return contentsRect().width() - 2 * margin() - indent;
}

void FolderLine::fitText()
{
    if (m_folder.isEmpty())
        return;
    const QFontMetrics metrics(font());
    const int room = textRoom();
    const QString oneLine = m_caption + u'(' + m_folder + u')';
    if (metrics.horizontalAdvance(oneLine) <= room) {
        setText(oneLine);
        return;
    }
    const int folderRoom = room - metrics.horizontalAdvance(QStringLiteral("()"));
    const QString folder = metrics.elidedText(m_folder, Qt::ElideLeft, folderRoom);
    setText(m_caption.trimmed() + u'\n' + u'(' + folder + u')');
}
