/*
 * Checks SaveFrameJpeg by writing small red and blue pictures into temporary folders and reading
 * the results back. Some tests read the raw header through readJpegFileHeader, others load the
 * file with QImage to see its size and colours. The rest cover the replace flag, the limits of the
 * quality and the cases where no file may appear.
 */
#include "JpegFileHeader.h"

#include "capture/engine/FrameJpeg.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

QImage twoColourPicture(QSize size = {137, 118})
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The left half stays red. At the default width of 137 the blue starts at column 137 / 2 = 68.
    for (int y = 0; y < size.height(); ++y)
        for (int x = size.width() / 2; x < size.width(); ++x)
            picture.setPixelColor(x, y, Qt::blue);
    return picture;
}

// A file that can't be opened gives the same empty result as an empty one, so compare with known
// bytes to prove that a file exists.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // The checks leave only this helper when they fail. The calling test is marked as failed but
    // continues.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

bool near(QColor actual, QColor expected)
{
    return qAbs(actual.red() - expected.red()) < 12 && qAbs(actual.green() - expected.green()) < 12
           && qAbs(actual.blue() - expected.blue()) < 12;
}

} // namespace

class TestFrameJpeg : public QObject
{
    Q_OBJECT

private slots:
    void writesABaselineFileOfThePicturesSize()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Capture01000.jpg");
        QVERIFY(SaveFrameJpeg(path, twoColourPicture(), true, 90));

        const QByteArray bytes = contents(path);
        const JpegFileHeader header = readJpegFileHeader(bytes);
        QCOMPARE(header.width, 137);
        QCOMPARE(header.height, 118);
        // All three components have sampling factors of 1 x 1, so colour is kept at full
        // resolution and is not halved as in many JPEG files.
        QCOMPARE(header.sampling, (QList<QPair<int, int>>{{1, 1}, {1, 1}, {1, 1}}));
        QVERIFY(!header.progressive);
        // 0xC0 is the marker of a baseline frame. A progressive file would carry 0xC2.
        QCOMPARE(header.startOfFrame, 0xC0);
        // Also shows that no temporary file is left beside the frame.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Capture01000.jpg"});
    }

    void opensInQtWithItsColours()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("frame.jpg");
        QVERIFY(SaveFrameJpeg(path, twoColourPicture(), true, 90));

        const QImage loaded(path);
        QCOMPARE(loaded.size(), QSize(137, 118));
        // Both points lie far from the colour change at column 68, where compression blurs the
        // edge.
        QVERIFY(near(loaded.pixelColor(20, 59), Qt::red));
        QVERIFY(near(loaded.pixelColor(117, 59), Qt::blue));
    }

    void qualityIsClamped_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("sameAs");
        QTest::addColumn<int>("lumaDc");

        // The standard luminance table starts with 16; the quality scales it.
        QTest::newRow("0 written as 1") << 0 << 1 << 255;
        // With the usual libjpeg scaling, quality 1 multiplies by 50: 16 becomes 800 and is held
        // at 255, the largest 8-bit entry.
        QTest::newRow("negative written as 1") << -5 << 1 << 255;
        QTest::newRow("50 keeps the standard table") << 50 << 50 << 16;
        // Quality 90 scales by 200 - 2 * 90 = 20 percent: (16 * 20 + 50) / 100 gives 3 in whole
        // numbers.
        QTest::newRow("90") << 90 << 90 << 3;
        // Quality 100 scales to 0, but a divisor must be at least 1.
        QTest::newRow("above 100 written as 100") << 150 << 100 << 1;
    }

    void qualityIsClamped()
    {
        QFETCH(int, quality);
        QFETCH(int, sameAs);
        QFETCH(int, lumaDc);

        QTemporaryDir dir;
        QVERIFY(SaveFrameJpeg(dir.filePath("a.jpg"), twoColourPicture(), true, quality));
        QVERIFY(SaveFrameJpeg(dir.filePath("b.jpg"), twoColourPicture(), true, sameAs));
        const QByteArray bytes = contents(dir.filePath("a.jpg"));
        // Equal bytes show that the out-of-range quality was replaced by the limit itself and not
        // by something near it.
        QCOMPARE(bytes, contents(dir.filePath("b.jpg")));
        QCOMPARE(readJpegFileHeader(bytes).lumaQuantisationDc, lumaDc);
    }

    void replacesAnExistingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("my frames.jpg");
        writeFile(path, "not a picture");

        // The new picture is much smaller than the default one, so its size proves that the old
        // content is gone.
        QVERIFY(SaveFrameJpeg(path, twoColourPicture({16, 16}), true, 90));
        QCOMPARE(QImage(path).size(), QSize(16, 16));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"my frames.jpg"});
    }

    void keepsAnExistingFileWithoutReplace()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("frame.jpg");
        writeFile(path, "kept");

        QVERIFY(!SaveFrameJpeg(path, twoColourPicture(), false, 90));
        QCOMPARE(contents(path), QByteArray("kept"));
    }

    void failsWithoutAFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QImage>("picture");

        QTest::newRow("empty path") << QString() << twoColourPicture();
        QTest::newRow("no picture") << "frame.jpg" << QImage();
        QTest::newRow("missing folder") << "missing/frame.jpg" << twoColourPicture();
        QTest::newRow("path is a folder") << "folder" << twoColourPicture();
    }

    void failsWithoutAFile()
    {
        QFETCH(QString, name);
        QFETCH(QImage, picture);

        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        // An empty name has to stay empty. filePath would turn it into the path of the temporary
        // folder and test a different case.
        const QString path = name.isEmpty() ? name : dir.filePath(name);
        QVERIFY(!SaveFrameJpeg(path, picture, true, 90));
        // Lists files only, so the folder made above doesn't count. A failed save must not leave a
        // partial file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{});
    }
};

QTEST_GUILESS_MAIN(TestFrameJpeg)
#include "TestFrameJpeg.moc"
