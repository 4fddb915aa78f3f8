/*
 * Constructs the form without showing it and checks its size, flags and position, so all of these
 * have to be settled by the constructor.
 */
#include "tests/registration/StagedProgramFolder.h"
#include "tests/support/RecordingUserMessages.h"

#include "registration/brannock/Form1.h"

#include <QScreen>
#include <QTest>

// brannock's window as it is created, over a program folder without controls.
class TestBrannockForm : public QObject
{
    Q_OBJECT

private slots:
    void formIs517By109CentredWithTheSystemMenuOnly()
    {
        // Comes before the form, so that anything the form looks up in the per-user registry finds
        // this empty folder.
        OwnConfigFolder config;
        StagedProgramFolder folder;
        RecordingUserMessages messages;
        Form1 form(folder.path(), messages);
        QCOMPARE(form.size(), QSize(517, 109));
        // Equal limits mean the user cannot resize the window.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!form.windowTitle().isEmpty());
        QVERIFY(form.windowFlags().testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        const QPoint centre = form.screen()->availableGeometry().center();
        // Centres are whole pixels: a screen 1024 wide from 0 has its centre at 511, so rounding
        // may cost one pixel.
        QVERIFY(qAbs(form.frameGeometry().center().x() - centre.x()) <= 1);
        QVERIFY(qAbs(form.frameGeometry().center().y() - centre.y()) <= 1);
        QCOMPARE(messages.texts, QStringList());
    }
};

QTEST_MAIN(TestBrannockForm)
#include "TestBrannockForm.moc"
