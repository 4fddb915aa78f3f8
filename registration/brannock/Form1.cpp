/*
 * The window does all its work while it is being constructed: it lays itself out, runs the
 * registration to its end and queues the end of the program.
 */
#include "registration/brannock/Form1.h"

#include "registration/ControlRegistration.h"
#include "widgets/WindowPlacement.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

Form1::Form1(const QString &programFolder, UserMessages &messages)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("brannock - setup of the ostrel entity editor"));
    setFixedSize(517, 109);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Registering the controls of the entity editor..."),
                                 this),
                      0, Qt::AlignCenter);
    centreOnScreen(*this);
    FormCreate(programFolder, messages);
}

void Form1::FormCreate(const QString &programFolder, UserMessages &messages)
{
    try {
        RegisterShippedControls(programFolder, messages);
    } catch (...) {
        // Nothing more to do: the program ends in any case.
    }
    // The form is built before main calls exec, and quit does nothing while no event loop runs.
    // Queued, the call waits until the loop has started.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}
