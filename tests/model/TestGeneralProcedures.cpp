/*
 * Runs the small text helpers over tables of inputs: which characters a name may not hold, how a
 * decimal separator is swapped, and what follows a separator in a text. The last test has no table
 * and instead compares the separator found for the system locale with the one listed for the
 * locale named in the environment.
 */
#include "model/GeneralProcedures.h"

#include <QHash>
#include <QTest>

class TestGeneralProcedures : public QObject
{
    Q_OBJECT

private slots:
    void isInvalidName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("invalid");

        QTest::newRow("greek with space and digit") << "Αυτοκίνητο 2" << false;
        // An empty name is not reported as invalid, so a caller that needs a name has to test for
        // emptiness itself.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("underscore and apostrophe") << "a_b'c" << false;
        // One row per forbidden character, placed inside the text so that a check of the first or
        // last character alone would fail.
        for (const QChar c : QStringLiteral("\\/:*?\"<>|+-()^.,%"))
            QTest::newRow(qPrintable(QStringLiteral("holds %1").arg(c))) << (QStringLiteral("ab") + c + u'c') << true;
    }

    void isInvalidName()
    {
        QFETCH(QString, text);
        QFETCH(bool, invalid);
        QCOMPARE(IsInvalidName(text), invalid);
    }

    void toLocaleDecimal_data()
    {
        // The rows together give the rule: a text that already holds the wanted separator stays as
        // it is; otherwise its first period or comma is replaced.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("expected");

        QTest::newRow("period to comma") << "12.5" << "," << "12,5";
        QTest::newRow("comma stays") << "12,5" << "," << "12,5";
        QTest::newRow("integer stays") << "7" << "," << "7";
        QTest::newRow("comma to period") << "12,5" << "." << "12.5";
        QTest::newRow("only first period") << "1.000.5" << "," << "1,000.5";
        QTest::newRow("holds own separator") << "1.000,5" << "," << "1.000,5";
        QTest::newRow("other separator, comma replaced") << "3,5" << "٫" << "3٫5";
    }

    void toLocaleDecimal()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(QString, expected);
        QCOMPARE(ToLocaleDecimal(text, separator), expected);
    }

    void textAfter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        // Without a separator the whole text comes back, not an empty one.
        QTest::newRow("no separator") << "abc" << "abc";
        QTest::newRow("separator only") << "\\" << "";
        QTest::newRow("first occurrence") << "activelibraries\\lib1" << "lib1";
        QTest::newRow("keeps later ones") << "a\\b\\c" << "b\\c";
    }

    void textAfter()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(TextAfter(text, QStringLiteral("\\")), expected);
    }

    // The test runs under several named locales (see CMakeLists.txt); Qt takes the
    // system locale from the environment.
    void localeDecimalSeparatorIsTheLocales()
    {
        const QHash<QString, QString> separators{{"C", "."},        {"C.UTF-8", "."},
                                                 {"en_US.UTF-8", "."}, {"de_DE.UTF-8", ","},
                                                 {"el_GR.UTF-8", ","}, {"fr_FR.UTF-8", ","},
                                                 {"ar_EG.UTF-8", "\u066b"}};
        // LC_ALL is asked first because it overrides LANG; an empty value counts as not set.
        QString name = qEnvironmentVariable("LC_ALL");
        if (name.isEmpty())
            name = qEnvironmentVariable("LANG", QStringLiteral("C"));
        // An unlisted locale skips the test, as there is nothing to compare with.
        if (!separators.contains(name))
            QSKIP(qPrintable(QStringLiteral("no separator listed for the locale ") + name));
        QCOMPARE(LocaleDecimalSeparator(), separators.value(name));
    }
};

QTEST_GUILESS_MAIN(TestGeneralProcedures)
#include "TestGeneralProcedures.moc"
