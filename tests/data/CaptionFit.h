#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>

#include <optional>

// Whether a control's caption fits the room its control gives it, measured with the
// control's own font the way the control draws it: a label in its contents rectangle
// (wrapped when the label wraps), a button's text in the style's contents rectangle,
// a frame's title within the frame.
namespace CaptionFit {

struct Drawn
{
    QString text;
    QRect needed; // where the text is drawn, in the control's coordinates
    QRect room;   // where it may be drawn
};

inline bool fits(const Drawn &drawn)
{
    return drawn.needed.width() <= drawn.room.width()
           && drawn.needed.height() <= drawn.room.height();
}

inline QString describe(const QWidget &control, const Drawn &drawn)
{
    return QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
        .arg(control.objectName(), drawn.text)
        .arg(drawn.needed.width())
        .arg(drawn.needed.height())
        .arg(drawn.room.width())
        .arg(drawn.room.height());
}

inline Drawn alignedIn(const QWidget &control, const QString &text, QSize needed, QRect room,
                       Qt::Alignment alignment)
{
    return {text, QStyle::alignedRect(control.layoutDirection(), alignment, needed, room), room};
}

inline Drawn labelText(const QLabel &label)
{
    QRect room = label.contentsRect();
    room.adjust(label.margin(), label.margin(), -label.margin(), -label.margin());
    const QFontMetrics metrics(label.font());
    // Measured from the top, so that centring in the tall measuring rectangle adds no
    // rounding; the drawn place is aligned below.
    const int flags = int(label.alignment() & Qt::AlignHorizontal_Mask)
                      | (label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags,
                                              label.text());
    return alignedIn(label, label.text(), needed.size(), room, label.alignment());
}

inline Drawn buttonText(const QAbstractButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton *>(&button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox *>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (const auto *push = qobject_cast<const QPushButton *>(&button); push && push->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    const QSize needed = QFontMetrics(button.font()).size(Qt::TextShowMnemonic, button.text());
    const Qt::Alignment alignment = contents == QStyle::SE_PushButtonContents
                                        ? Qt::AlignCenter
                                        : Qt::AlignLeft | Qt::AlignVCenter;
    return alignedIn(button, button.text(), needed, room, alignment);
}

// A frame's title runs from its left inset to the same inset before the right edge.
inline Drawn frameTitle(const QGroupBox &frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = frame.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &frame);
    const QRect room(title.left(), title.top(), frame.width() - 2 * title.left(), title.height());
    return {frame.title(), title, room};
}

// A status line's message is drawn on one line from 6 pixels after the bar's left edge
// to 12 pixels before its right edge (the bar holds no widgets of its own).
inline Drawn statusText(const QStatusBar &bar, const QString &message)
{
    const QRect room(6, 0, bar.width() - 18, bar.height());
    const QSize needed = QFontMetrics(bar.font()).size(Qt::TextSingleLine, message);
    return alignedIn(bar, message, needed, room, Qt::AlignLeft | Qt::AlignVCenter);
}

// Each entry of a drop-down list as the closed list draws it, in its text field.
inline QList<Drawn> chooserEntries(const QComboBox &chooser)
{
    QStyleOptionComboBox option;
    option.initFrom(&chooser);
    option.editable = chooser.isEditable();
    const QRect room = chooser.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, &chooser);
    QList<Drawn> entries;
    for (int i = 0; i < chooser.count(); ++i) {
        const QString text = chooser.itemText(i);
        const QSize needed = QFontMetrics(chooser.font()).size(Qt::TextSingleLine, text);
        entries.append(alignedIn(chooser, text, needed, room, Qt::AlignLeft | Qt::AlignVCenter));
    }
    return entries;
}

// Every title of a menu bar drawn within the bar, none pushed into its overflow menu.
inline QStringList menuBarMisfits(const QMenuBar &bar)
{
    QStringList misfits;
    for (QAction *menu : bar.actions()) {
        const QRect drawn = bar.actionGeometry(menu);
        if (menu->isVisible() && (drawn.isEmpty() || !bar.rect().contains(drawn)))
            misfits.append(QStringLiteral("%1 \"%2\": drawn at %3,%4 %5 x %6 in a bar of %7 x %8")
                               .arg(bar.objectName(), menu->text())
                               .arg(drawn.x())
                               .arg(drawn.y())
                               .arg(drawn.width())
                               .arg(drawn.height())
                               .arg(bar.width())
                               .arg(bar.height()));
    }
    return misfits;
}

// The caption of a control that shows one, as drawn.
inline std::optional<Drawn> captionOf(const QWidget &control)
{
    if (const auto *label = qobject_cast<const QLabel *>(&control); label && !label->text().isEmpty())
        return labelText(*label);
    const auto *button = qobject_cast<const QAbstractButton *>(&control);
    const bool drawsItsText = qobject_cast<const QPushButton *>(&control)
                              || qobject_cast<const QCheckBox *>(&control)
                              || qobject_cast<const QRadioButton *>(&control);
    if (button && drawsItsText && !button->text().isEmpty())
        return buttonText(*button);
    if (const auto *frame = qobject_cast<const QGroupBox *>(&control); frame && !frame->title().isEmpty())
        return frameTitle(*frame);
    return std::nullopt;
}

// Every caption under the root that does not fit its control (controls that stay hidden
// when the root is shown are left out: they show nothing), and every pair of neighbouring captions
// (children of one parent, both on screen) drawn over each other.
inline QStringList misfitsIn(const QWidget &root)
{
    QStringList misfits;
    QList<QPair<const QWidget *, QRect>> drawnInParent;
    for (const QWidget *control : root.findChildren<QWidget *>()) {
        const std::optional<Drawn> drawn = captionOf(*control);
        if (!drawn || !control->isVisibleTo(&root))
            continue;
        if (!fits(*drawn))
            misfits.append(describe(*control, *drawn));
        if (control->isVisible())
            drawnInParent.append({control, drawn->needed.translated(control->pos())});
    }
    for (qsizetype i = 0; i < drawnInParent.size(); ++i) {
        for (qsizetype j = i + 1; j < drawnInParent.size(); ++j) {
            const auto &[a, aText] = drawnInParent.at(i);
            const auto &[b, bText] = drawnInParent.at(j);
            if (a->parentWidget() == b->parentWidget() && aText.intersects(bText))
                misfits.append(QStringLiteral("%1 and %2 overlap").arg(a->objectName(), b->objectName()));
        }
    }
    return misfits;
}

} // namespace CaptionFit
