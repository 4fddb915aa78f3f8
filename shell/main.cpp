#include "shell/RecoveryKeeper.h"
#include "shell/Tfrmeditor.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Tfrmeditor frmeditor(EditorStart::fromApplication());
    // Ended from outside (logout, kill): the unsaved work is kept for the next start.
    writeRecoveryCopyOnTermination(frmeditor);
    frmeditor.show();
    return app.exec();
}
