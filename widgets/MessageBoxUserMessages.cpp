/*
 * Each call opens a box, blocks until the user answers it and turns the button into the caller's
 * result.
 */
#include "widgets/MessageBoxUserMessages.h"

#include <QMessageBox>

void MessageBoxUserMessages::info(const QString &text)
{
    // A plain box: no icon, only the text and OK.
    QMessageBox box(QMessageBox::NoIcon, m_title(), text, QMessageBox::Ok, m_parent);
    box.exec();
}

void MessageBoxUserMessages::error(const QString &text)
{
    QMessageBox::critical(m_parent, m_title(), text);
}

bool MessageBoxUserMessages::confirmYesNo(const QString &text)
{
    // Anything but Yes, including closing the box, counts as no.
    return QMessageBox::question(m_parent, m_title(), text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

UserMessages::Answer MessageBoxUserMessages::confirmYesNoCancel(const QString &text)
{
    // Cancel is the default button, so pressing Enter at once changes nothing for the caller but a
    // cancelled question.
    switch (QMessageBox::question(m_parent, m_title(), text,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                  QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Covers Cancel and also a box closed with Escape.
    default:
        return Answer::Cancel;
    }
}
