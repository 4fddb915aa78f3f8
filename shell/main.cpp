#include "shell/RecoveryKeeper.h"
#include "shell/TerminationSignals.h"
#include "shell/Tfrmeditor.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Tfrmeditor frmeditor(EditorStart::fromApplication());
    // Ended from outside (logout, kill): the unsaved work is kept for the next start.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &frmeditor, [&frmeditor](int signal) {
        frmeditor.recovery().writeNow();
        TerminationSignals::endBy(signal);
    });
    frmeditor.show();
    return app.exec();
}
