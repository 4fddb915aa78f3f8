/*
 * Makes a label behave as a button for mouse, keyboard and assistive technology, all three ending
 * in the activated signal. Assistive technology gets there through an accessible interface, which
 * Qt obtains from a factory that the first prompt installs.
 */
#include "shell/PicturePrompt.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

class PicturePromptAccessible : public QAccessibleWidget
{
public:
    explicit PicturePromptAccessible(PicturePrompt *prompt)
        : QAccessibleWidget(prompt, QAccessible::Button)
    {
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        // The cast holds because the constructor takes nothing but a PicturePrompt.
        if (actionName == pressAction())
            emit static_cast<PicturePrompt *>(widget())->activated();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface *picturePromptFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("PicturePrompt")) {
        if (auto *prompt = qobject_cast<PicturePrompt *>(object))
            return new PicturePromptAccessible(prompt);
    }
    // Null lets Qt go on to other factories and to the object's base classes.
    return nullptr;
}

} // namespace

PicturePrompt::PicturePrompt(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    // The static initialiser runs once, so further prompts do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(picturePromptFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // A click must not leave the focus here, where typing does nothing.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void PicturePrompt::paintEvent(QPaintEvent *event)
{
    // The label paints first so that the focus frame lies on top of it.
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(2, 2, -2, -2);
    option.backgroundColor = palette().color(QPalette::Window);
    // The focus reaches the prompt only by Tab, so the frame is always the keyboard's.
    option.state |= QStyle::State_KeyboardFocusChange;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void PicturePrompt::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the number pad arrives with KeypadModifier. Ctrl+Enter or Shift+Space falls
        // through to the label.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            emit activated();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void PicturePrompt::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // Dragging off the prompt before letting go cancels the click, since the release position must
    // lie inside.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit activated();
}
