// brannock: registers the controls of the folder "ctrls" beside it for the current
// user and ends.

#include "registration/brannock/Form1.h"
#include "widgets/MessageBoxUserMessages.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString programFolder = QCoreApplication::applicationDirPath() + u'/';
    MessageBoxUserMessages messages(nullptr, [] { return QStringLiteral("brannock"); });
    Form1 form(programFolder, messages);
    form.show();
    return app.exec();
}
