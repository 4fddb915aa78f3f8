/*
 * Checks the icon folder's path and listing rules and the arithmetic of the entity card, without a
 * window. The listing test works on real files in a temporary folder, while the others compare
 * plain function results with table rows. Together the card tests fix a base height of 190 pixels,
 * 20 more per property, and centring that rounds halves to the even number.
 */
#include "views/EntityCardLayout.h"
#include "views/IconFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestIconFolder : public QObject
{
    Q_OBJECT

private slots:
    void rootLosesItsSeparator_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("kept");
        // The root becomes an empty string, by the same rule that takes the trailing separator off
        // a longer path.
        QTest::newRow("root") << "/" << "";
        QTest::newRow("folder") << "/home/author" << "/home/author";
        QTest::newRow("trailing") << "/home/author/" << "/home/author";
    }
    void rootLosesItsSeparator()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, kept);
        QCOMPARE(IconFolder::FolderInUse(chosen), kept);
    }

    void listsJpgThenGifThenJpegInAnyCase()
    {
        QTemporaryDir dir;
        // Six of these eight are pictures: notes.txt and f.jpgx have other endings, while the
        // hidden file counts. The files stay empty, so they can be recognised by name only.
        for (const char *name : {"c.jpeg", "b.gif", "a.jpg", "D.JPG", "e.Gif", "notes.txt",
                                 "f.jpgx", ".hidden.jpg"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A folder with a picture's ending must not be listed, which the count of six below would
        // reveal.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.jpg")));
        QStringList listed = IconFolder::ListPictures(dir.path());
        // Each pass in the folder's own order; the passes in their fixed order.
        QCOMPARE(listed.size(), 6);
        // Order within a pass is not fixed, so each group is sorted before comparing. The sort
        // goes by character code, which puts "." before "D" and "D" before "a".
        QStringList jpg = listed.mid(0, 3);
        jpg.sort();
        QCOMPARE(jpg, (QStringList{".hidden.jpg", "D.JPG", "a.jpg"}));
        QStringList gif = listed.mid(3, 2);
        gif.sort();
        QCOMPARE(gif, (QStringList{"b.gif", "e.Gif"}));
        QCOMPARE(listed.at(5), QStringLiteral("c.jpeg"));
    }

    void cardGrowsTwentyPixelsPerProperty_data()
    {
        QTest::addColumn<int>("properties");
        QTest::addColumn<int>("height");
        QTest::newRow("plain") << 0 << 190;
        QTest::newRow("one") << 1 << 210;
        QTest::newRow("four") << 4 << 270;
    }
    void cardGrowsTwentyPixelsPerProperty()
    {
        QFETCH(int, properties);
        QFETCH(int, height);
        QCOMPARE(EntityCardLayout::CardHeight(properties), height);
        // The labels take exactly what the card grows by: four properties give 270 - 190 = 80.
        QCOMPARE(EntityCardLayout::PropertyLabelsHeight(properties), height - 190);
    }

    void cardIsCentredWithHalvesToEven_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QSize>("card");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("even") << QSize(613, 400) << QSize(163, 270) << QPoint(225, 65);
        // Both margins are 5, and half of that, 2.5, goes to the even 2; in the next row 7 gives
        // 3.5, which goes to 4.
        QTest::newRow("half down") << QSize(168, 275) << QSize(163, 270) << QPoint(2, 2);
        QTest::newRow("half up") << QSize(170, 277) << QSize(163, 270) << QPoint(4, 4);
        // A card larger than the page gets a negative position and sticks out on both sides: (100
        // - 163) / 2 = -31.5 goes to the even -32, and (200 - 270) / 2 is exactly -35.
        QTest::newRow("page smaller") << QSize(100, 200) << QSize(163, 270) << QPoint(-32, -35);
    }
    void cardIsCentredWithHalvesToEven()
    {
        QFETCH(QSize, page);
        QFETCH(QSize, card);
        QFETCH(QPoint, position);
        QCOMPARE(EntityCardLayout::CentredPosition(page, card), position);
    }
};

QTEST_GUILESS_MAIN(TestIconFolder)
#include "TestIconFolder.moc"
