/*
 * Checks the two steps that turn incoming bytes into commands, without sockets.
 * ModellerLineSplitter collects pieces of any size and returns the lines completed by "xxx";
 * ModellerCommand::fromLine then reads a line's code and its pairs or language number. The
 * splitter keeps unfinished input between calls, so piece boundaries must not affect the result.
 */
#include "link/ModellerCommand.h"
#include "link/ModellerLineSplitter.h"

#include <QTest>

using Pairs = QList<QPair<int, int>>;
using Lines = QList<QByteArray>;

class TestModellerLines : public QObject
{
    Q_OBJECT

private slots:
    void splitting_data()
    {
        QTest::addColumn<QByteArrayList>("pieces");
        QTest::addColumn<Lines>("lines");

        QTest::newRow("one line") << QByteArrayList{"\x05\x01\x01\x02xxx"} << Lines{"\x05\x01\x01\x02"};
        // E is the byte 0x45, so the first line is a language request without its number.
        QTest::newRow("two lines in one packet")
            << QByteArrayList{"Exxx\x45\x03xxx"} << Lines{"E", "\x45\x03"};
        // The end is complete at the third x, one from each piece. "rest" begins a new line and is
        // not returned while that line is unfinished.
        QTest::newRow("line end across packets")
            << QByteArrayList{"\x45\x02x", "x", "xrest"} << Lines{"\x45\x02"};
        QTest::newRow("line across packets") << QByteArrayList{"\x05\x02", "\x01\x03\x02\x01xxx"}
                                             << Lines{"\x05\x02\x01\x03\x02\x01"};
        QTest::newRow("one or two x are data")
            << QByteArrayList{"axbxxcxxx"} << Lines{"axbxxc"};
        // The first three x close "a", and the fourth is already data of the next line, giving
        // "xb".
        QTest::newRow("four x end the line at the third") << QByteArrayList{"axxxxbxxx"} << Lines{"a", "xb"};
        QTest::newRow("empty line") << QByteArrayList{"xxx"} << Lines{""};
        QTest::newRow("no line end yet") << QByteArrayList{"\x05\x02\x01"} << Lines{};
    }

    void splitting()
    {
        QFETCH(QByteArrayList, pieces);
        QFETCH(Lines, lines);
        // One splitter serves all pieces of a row, as it would the packets of one connection.
        ModellerLineSplitter splitter;
        Lines found;
        for (const QByteArray &piece : pieces)
            found += splitter.feed(piece);
        QCOMPARE(found, lines);
    }

    void overlongLineIsCutAtTheBufferAndTheNextLineIsWhole()
    {
        ModellerLineSplitter splitter;
        // 40001 bytes, of which the first 31000 are kept. The limit is crossed inside the second
        // piece, and the line end is split between the second and third, so it must still be
        // recognised while surplus bytes are being discarded.
        const QByteArray longLine = QByteArray(1, '\x45') + QByteArray(40000, 'a');
        Lines found = splitter.feed(longLine.left(20000));
        found += splitter.feed(longLine.mid(20000) + "xx");
        found += splitter.feed("x\x05\x01\x01\x02xxx");
        QCOMPARE(found.size(), 2);
        QCOMPARE(found[0].size(), 31000);
        QCOMPARE(found[0], longLine.left(31000));
        QCOMPARE(found[1], QByteArray("\x05\x01\x01\x02"));
    }

    void highlightPairs_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<Pairs>("pairs");
        QTest::addColumn<QString>("status");

        QTest::newRow("two pairs") << QByteArray("\x05\x02\x01\x03\x02\x01")
                                   << Pairs{{1, 3}, {2, 1}} << "Ήρθαν:2, ιδ:2, καταστ:1";
        // Read as signed bytes, C8 and FF would give -56 and -1.
        QTest::newRow("bytes are unsigned") << QByteArray("\x05\x01\xC8\xFF") << Pairs{{200, 255}}
                                            << "Ήρθαν:1, ιδ:200, καταστ:255";
        // The count of 1 limits the reading, so 06 07 is left alone.
        QTest::newRow("extra bytes ignored") << QByteArray("\x05\x01\x04\x05\x06\x07")
                                             << Pairs{{4, 5}} << "Ήρθαν:1, ιδ:4, καταστ:5";
        // Nine pairs are claimed, but three bytes hold one whole pair. The odd byte is dropped,
        // and the status shows the pairs found, not the number claimed.
        QTest::newRow("claimed more than present") << QByteArray("\x05\x09\x01\x02\x03")
                                                   << Pairs{{1, 2}} << "Ήρθαν:1, ιδ:1, καταστ:2";
        QTest::newRow("no pairs") << QByteArray("\x05\x00", 2) << Pairs{} << "Ήρθαν:0";
        QTest::newRow("no count") << QByteArray("\x05") << Pairs{} << "Ήρθαν:0";
    }

    void highlightPairs()
    {
        QFETCH(QByteArray, line);
        QFETCH(Pairs, pairs);
        QFETCH(QString, status);
        const auto command = ModellerCommand::fromLine(line);
        QVERIFY(command);
        QCOMPARE(command->code, 5);
        QCOMPARE(command->pairs, pairs);
        QCOMPARE(command->highlightStatusText(), status);
    }

    void otherCommands()
    {
        const auto language = ModellerCommand::fromLine("\x45\x03");
        QVERIFY(language);
        QCOMPARE(language->code, 69);
        QCOMPARE(language->languageNumber, std::optional<int>(3));

        // A missing number stays an empty optional, distinct from the number 0.
        const auto noNumber = ModellerCommand::fromLine("\x45");
        QVERIFY(noNumber);
        QVERIFY(!noNumber->languageNumber);

        // An unknown code still gives a command, so that its number can be logged; an empty line
        // gives none.
        const auto unknown = ModellerCommand::fromLine("\xF0\x01\x02");
        QVERIFY(unknown);
        QCOMPARE(unknown->code, 240);
        QVERIFY(unknown->pairs.isEmpty());

        QVERIFY(!ModellerCommand::fromLine(QByteArray()));
    }
};

QTEST_APPLESS_MAIN(TestModellerLines)
#include "TestModellerLines.moc"
