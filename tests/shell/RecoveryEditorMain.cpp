#include "entityfiles/EntityFiles.h"
#include "model/EntityManager.h"
#include "shell/EntityCommands.h"
#include "shell/FileDialogs.h"
#include "shell/RecoveryKeeper.h"
#include "shell/Tfrmeditor.h"
#include "tests/support/RecordingUserMessages.h"
#include "views/StatesViews.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

namespace {

// The picture chooser answers with the picture given.
class ChosenPicture : public FileDialogs
{
public:
    explicit ChosenPicture(QString picture)
        : m_picture(std::move(picture))
    {
    }
    QString openPicture(QWidget *, const QString &, const QString &) override { return m_picture; }

private:
    QString m_picture;
};

void say(const char *line)
{
    std::puts(line);
    std::fflush(stdout);
}

} // namespace

// The editor as its program starts it, from the program folder and the recovery
// folder given, then edited through its commands and run until it is ended from
// outside. The third argument chooses the work:
// - "rover" (or none): a simple entity "Rover" of two properties; prints "edited".
// - "simple" or "logical", with a picture and an XML file: an entity of that kind
//   named, described, given the picture and two properties; once its recovery copy
//   is written, it is saved as XML (as a command would, but leaving it modified), and
//   "edited" is printed.
// - "busy": as "rover", then the window is kept busy for a minute; prints "busy".
// - "long", with a picture and an XML file: as "simple" with a description of a
//   mebibyte without a space, saved, opened again from the file and renamed "Long";
//   prints "idle N" once the window is free after the open, N its milliseconds.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString programFolder = QString::fromLocal8Bit(argv[1]);
    const QString work = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("rover");
    RecordingUserMessages messages;
    Tfrmeditor frmeditor(EditorStart{programFolder, {}, {}, QString::fromLocal8Bit(argv[2])}, &messages);
    ChosenPicture picture(argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString());
    frmeditor.setFileDialogs(&picture);
    writeRecoveryCopyOnTermination(frmeditor);
    frmeditor.show();
    const EditorControls &c = frmeditor.controls();
    if (work == QStringLiteral("logical"))
        frmeditor.entityCommands()->menuNewLogicalClick();
    else
        c.menuNewPosotiki->trigger();
    c.edtentityname->setText(QStringLiteral("Rover"));
    c.btnNeaIdiotita->click();
    if (work == QStringLiteral("rover")) {
        say("edited");
        return app.exec();
    }
    if (work == QStringLiteral("busy")) {
        QTimer::singleShot(1000, &frmeditor, [] {
            say("busy");
            QThread::sleep(60);
        });
        return app.exec();
    }
    QTest::mouseClick(c.Label2, Qt::LeftButton);
    c.btnNeaIdiotita->click();
    if (work == QStringLiteral("long"))
        frmeditor.entityManager()->Entity->Description = QString(1024 * 1024, u'a');
    frmeditor.recovery().writeNow();
    frmeditor.recovery().waitForWrites();
    // As a save command does, with the overview's last change in place.
    StatesViews &views = *frmeditor.statesViews();
    if (views.TimerTriggerRefreshKatastaseis().isActive())
        views.refreshOverview();
    EntityFiles files(*frmeditor.entityManager(), views.combinations(), programFolder);
    if (!files.SaveEntityXml(QString::fromLocal8Bit(argv[5])))
        return 3;
    if (work == QStringLiteral("long")) {
        messages.answerNext(UserMessages::Answer::No); // the entity just saved
        QElapsedTimer opening;
        opening.start();
        frmeditor.entityCommands()->LoadEntity(QString::fromLocal8Bit(argv[5]));
        c.edtentityname->setText(QStringLiteral("Long"));
        // Queued behind the open's layout and paint.
        QTimer::singleShot(0, &frmeditor, [opening] {
            say(QByteArray("idle " + QByteArray::number(opening.elapsed())).constData());
        });
        return app.exec();
    }
    say("edited");
    return app.exec();
}
