#pragma once

#include <QKeySequence>
#include <QTest>

// Presses keys given by their names, as "Right Space Ctrl+End Return", on the widget.
inline void pressKeys(QWidget *widget, const QString &keys)
{
    for (const QString &key : keys.split(u' ', Qt::SkipEmptyParts)) {
        const QKeyCombination combination = QKeySequence::fromString(key)[0];
        QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
    }
}
