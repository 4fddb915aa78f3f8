#include "shell/RecoveryKeeper.h"
#include "shell/Tfrmeditor.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QToolButton>

#include <cstdio>

// The editor as its program starts it, from the program folder and the recovery
// folder given, making an entity "Rover" of two properties through its commands and
// then running until it is ended from outside. Prints "edited" once the edits are made.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    Tfrmeditor frmeditor(
        EditorStart{QString::fromLocal8Bit(argv[1]), {}, {}, QString::fromLocal8Bit(argv[2])});
    writeRecoveryCopyOnTermination(frmeditor);
    frmeditor.show();
    const EditorControls &c = frmeditor.controls();
    c.menuNewPosotiki->trigger();
    c.edtentityname->setText(QStringLiteral("Rover"));
    c.btnNeaIdiotita->click();
    std::puts("edited");
    std::fflush(stdout);
    return app.exec();
}
