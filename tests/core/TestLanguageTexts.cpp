#include "core/LanguageTexts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestLanguageTexts : public QObject
{
    Q_OBJECT

private slots:
    void emptyUntilAFileIsApplied()
    {
        LanguageTexts texts;
        QVERIFY(texts.text(130).isEmpty());
        QVERIFY(!texts.apply(QString()));
        QVERIFY(!texts.apply(QStringLiteral("/nonexistent/english2.txt")));
        QVERIFY(texts.text(130).isEmpty());
    }

    void missingKeyReadsUnknown()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lang.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[frmeditor]\n106=\"Version \"\n92=Editor\n");
        file.close();

        LanguageTexts texts;
        QVERIFY(texts.apply(path));
        QCOMPARE(texts.text(106), QStringLiteral("Version "));
        QCOMPARE(texts.text(92), QStringLiteral("Editor"));
        QCOMPARE(texts.text(130), QStringLiteral("{unknown}"));
    }

    void reappliedFileIsReadAfresh()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lang.txt"));
        auto write = [&path](const QByteArray &content) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
        };
        LanguageTexts texts;
        write("[frmeditor]\n92=One\n");
        QVERIFY(texts.apply(path));
        write("[frmeditor]\n93=Two\n");
        QVERIFY(texts.apply(path));
        QCOMPARE(texts.text(92), QStringLiteral("{unknown}"));
        QCOMPARE(texts.text(93), QStringLiteral("Two"));
    }
};

QTEST_GUILESS_MAIN(TestLanguageTexts)
#include "TestLanguageTexts.moc"
