/*
 * Checks the log's bound from both sides: well past it the oldest lines are gone, and below it the
 * lines come back complete and in order.
 */
#include "shell/DiagnosticLog.h"

#include <QTest>

class TestDiagnosticLog : public QObject
{
    Q_OBJECT

private slots:
    // Any local process can make the link log lines: the log keeps the last 10,000.
    void keepsTheLastTenThousandLines()
    {
        DiagnosticLog log;
        for (int i = 0; i < 25000; ++i)
            log.append(QString::number(i));
        QCOMPARE(log.lines().size(), 10000);
        // Of 25,000 numbered lines the last 10,000 stay, so 0 to 14999 are gone and 15000 is the
        // oldest.
        QCOMPARE(log.lines().first(), QStringLiteral("15000"));
        QCOMPARE(log.lines().last(), QStringLiteral("24999"));
    }

    void keepsEveryLineBelowTheBound()
    {
        DiagnosticLog log;
        log.append(QStringLiteral("Listening...."));
        log.append(QStringLiteral("Send OK"));
        QCOMPARE(log.lines(), QStringList({"Listening....", "Send OK"}));
    }
};

QTEST_GUILESS_MAIN(TestDiagnosticLog)
#include "TestDiagnosticLog.moc"
