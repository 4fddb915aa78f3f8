#pragma once

#include <QAccessible>
#include <QSet>
#include <QStringList>
#include <QWidget>

// The accessibility tree of a window as a screen reader walks it: from the window's
// interface through every visible child (or every child, hidden pages included). Lists the interactive elements that have no
// name, each as "role at path" (the object names of the widgets above it), so that a
// failure says which control lacks one.
namespace AccessibleTree {

inline bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::Table:
    case QAccessible::Cell:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::MenuItem:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

inline QString describe(QAccessibleInterface *element, const QString &path)
{
    const QString role = QString::number(int(element->role()), 16);
    QString name = path;
    if (QObject *object = element->object(); object && !object->objectName().isEmpty())
        name += u'/' + object->objectName();
    else if (object)
        name += u'/' + QString::fromLatin1(object->metaObject()->className());
    return QStringLiteral("role 0x%1 at %2").arg(role, name);
}

struct Walk
{
    QStringList unnamed;
    int interactive = 0;
};

enum class Reach { Visible, HiddenToo };

inline void collectUnnamed(QAccessibleInterface *element, const QString &path, Reach reach,
                           Walk &result, QSet<QAccessibleInterface *> &seen)
{
    if (!element || !element->isValid() || seen.contains(element))
        return;
    seen.insert(element);
    if (reach == Reach::Visible && element->state().invisible)
        return;
    // A combo box's pop-up list is spoken as part of the named combo box.
    const bool comboPopup = element->object() && element->object()->inherits("QComboBoxListView");
    if (isInteractive(element->role()) && !comboPopup) {
        ++result.interactive;
        if (element->text(QAccessible::Name).trimmed().isEmpty())
            result.unnamed << describe(element, path);
    }
    QString childPath = path;
    if (QObject *object = element->object(); object && !object->objectName().isEmpty())
        childPath += u'/' + object->objectName();
    for (int i = 0; i < element->childCount(); ++i)
        collectUnnamed(element->child(i), childPath, reach, result, seen);
}

inline Walk walk(QWidget *window, Reach reach = Reach::Visible)
{
    Walk result;
    QSet<QAccessibleInterface *> seen;
    collectUnnamed(QAccessible::queryAccessibleInterface(window), window->objectName(), reach,
                   result, seen);
    return result;
}

} // namespace AccessibleTree
