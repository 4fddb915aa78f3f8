#include "shell/Tfrmeditor.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Tfrmeditor frmeditor(EditorStart::fromApplication());
    frmeditor.show();
    return app.exec();
}
