#pragma once

#include "tests/capture/ModalAnswers.h"

#include "capture/wizard/Frmwiz.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Presses the wizard's buttons as a user does and reads what the message form showed.
namespace WizardDriver {

inline QPushButton *button(QWidget &form, const char *name)
{
    return form.findChild<QPushButton *>(QString::fromLatin1(name));
}

inline QLineEdit *box(QWidget &form, const char *name)
{
    return form.findChild<QLineEdit *>(QString::fromLatin1(name));
}

inline QLabel *label(QWidget &form, const char *name)
{
    return form.findChild<QLabel *>(QString::fromLatin1(name));
}

// Clicks the button; returns the name of the message form's label that it showed
// (answered with OK), or an empty text when no message came.
inline QString clickForMessage(QWidget &form, const char *buttonName)
{
    QString shown;
    QPointer<QTimer> armed = ModalAnswers::onModal(QStringLiteral("Form1"), [&](QWidget &message) {
        for (QLabel *candidate : message.findChildren<QLabel *>()) {
            if (!candidate->isHidden())
                shown = candidate->objectName();
        }
        button(message, "Command1")->click();
    });
    button(form, buttonName)->click();
    delete armed.data();
    return shown;
}

inline QString next(Frmwiz &wizard)
{
    return clickForMessage(wizard, "cmdnext");
}

// From Start through step 1 with the video and step 2 with the output box as it is
// then (the proposal, or the folder given); stops at the first message.
inline QString nextToStep3(Frmwiz &wizard, const QString &video, const QString &folder = {})
{
    QString message = next(wizard);
    box(wizard, "txtFields(1)")->setText(video);
    if (message.isEmpty())
        message = next(wizard);
    if (!folder.isEmpty())
        box(wizard, "txtFields(6)")->setText(folder);
    if (message.isEmpty())
        message = next(wizard);
    return message;
}

} // namespace WizardDriver
