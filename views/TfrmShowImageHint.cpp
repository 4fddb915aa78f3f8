#include "views/TfrmShowImageHint.h"

#include "views/GridPainting.h"
#include "views/ShownText.h"

#include <QFileInfo>
#include <QPainter>

TfrmShowImageHint::TfrmShowImageHint(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_empty(QStringLiteral("[Κενό]"), this)
    , m_image(this)
    , m_text(this)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(ClientWidth, ClientHeight);
    setFont(gridFont());
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setMouseTracking(true);

    m_empty.setGeometry(3, 3, 105, 105);
    m_empty.setAlignment(Qt::AlignCenter);
    m_empty.setAutoFillBackground(true);
    QPalette grey = m_empty.palette();
    grey.setColor(QPalette::Window, colorOf(0xD7D7D7));
    grey.setColor(QPalette::WindowText, colorOf(Colors::Navy));
    m_empty.setPalette(grey);

    m_image.setGeometry(2, 2, 107, 107);
    m_image.setScaledContents(true);

    m_text.setGeometry(116, 2, 177, 111);
    m_text.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_text.setWordWrap(true);

    // The window itself follows the mouse, so that a move over any part closes it.
    for (QLabel *label : {&m_empty, &m_image, &m_text})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_closeTimer.setInterval(CloseAfterMs);
    m_closeTimer.setSingleShot(true);
    connect(&m_closeTimer, &QTimer::timeout, this, &QWidget::close);
    setMask(QRegion(balloonOutline(size())));
}

QPolygon TfrmShowImageHint::balloonOutline(QSize client)
{
    const int w = client.width();
    const int h = client.height();
    return QPolygon({{70, h}, {85, h - 30}, {w, h - 30}, {w, 0}, {0, 0}, {0, h - 30},
                     {55, h - 30}});
}

void TfrmShowImageHint::showFor(QPoint point, const QString &imageFile, const QString &text)
{
    move(point.x() - 70, point.y() - ClientHeight);
    // The hint's lines end in LF CR; a label would show each CR as a leading blank.
    m_text.setText(ShownText(text, ShownHintChars).remove(u'\r'));
    setPicture(imageFile);
    show();
}

void TfrmShowImageHint::setPicture(const QString &imageFile)
{
    const bool exists = !imageFile.isEmpty() && QFileInfo::exists(imageFile);
    if (exists)
        m_image.setPixmap(QPixmap(imageFile));
    m_image.setVisible(exists);
}

void TfrmShowImageHint::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(colorOf(Colors::Navy), 2));
    // A 2-pixel pen centred on the window's right and bottom edges would fall outside the
    // shape: the outline is drawn inside it, so all four sides show.
    painter.drawPolygon(balloonOutline(size() - QSize(2, 2)).translated(1, 1));
}

void TfrmShowImageHint::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_closeTimer.start();
}

void TfrmShowImageHint::hideEvent(QHideEvent *event)
{
    m_closeTimer.stop();
    QWidget::hideEvent(event);
}

void TfrmShowImageHint::mouseMoveEvent(QMouseEvent *)
{
    close();
}
