#pragma once

#include <QLineEdit>
#include <QTest>

// Replaces the field's text by typing, as a user clicks into it, selects it all, deletes
// it and types.
inline void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}
