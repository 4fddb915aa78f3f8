#include "shell/Tfrmeditor.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Tfrmeditor frmeditor(EditorStart::fromApplication());
    // Queued, so that a failure during the first show ends the event loop once it runs.
    QObject::connect(&frmeditor, &Tfrmeditor::listenerUnavailable, &app,
                     [&app] { app.exit(1); }, Qt::QueuedConnection);
    frmeditor.show();
    return app.exec();
}
