/*
 * Loads a picture file and shows it with its pixel size laid over it; the two labels sit in no
 * layout, so they are placed and sized by hand.
 */
#include "views/TfrmPreviewImage.h"

#include <QImage>
#include <QPixmap>

TfrmPreviewImage::TfrmPreviewImage(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_image(this)
    , m_size(QStringLiteral("-"), this)
{
    setObjectName(QStringLiteral("frmPreviewImage"));
    setWindowTitle(QStringLiteral("-"));
    resize(StartWidth, StartHeight);
    m_image.setObjectName(QStringLiteral("ImageWorkingIcon"));
    m_image.setAlignment(Qt::AlignCenter);
    m_size.setObjectName(QStringLiteral("Label1"));
    m_size.move(0, 0);
    m_size.setAttribute(Qt::WA_TranslucentBackground);
    // Both labels start at the top left corner, so the size must be stacked above the picture.
    m_size.raise();
}

bool TfrmPreviewImage::showPicture(const QString &file, const QString &captionText)
{
    const QImage picture(file);
    if (picture.isNull())
        return false;
    m_image.setPixmap(QPixmap::fromImage(picture));
    m_size.setText(QString::number(picture.width()) + u'x' + QString::number(picture.height()));
    // A longer text, such as 1024x768 after 32x32, would be cut off at the label's old width.
    m_size.adjustSize();
    setWindowTitle(captionText + u' ' + file);
    return true;
}

void TfrmPreviewImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_image.setGeometry(rect());
}
