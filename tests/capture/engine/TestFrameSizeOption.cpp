/*
 * Checks frameSizeFor, which turns the chosen option and the video's size into the pixel size of a
 * written frame. The rows pass a choice, a long side and a video size, including videos without a
 * usable size. A last test fixes the values of a default option.
 */
#include "capture/engine/FrameSizeOption.h"

#include <QTest>

// Lets the enum be stored in a QVariant by type, which the test's data columns rely on.
Q_DECLARE_METATYPE(FrameSizeChoice)

// The pixel size of the written frames for each choice of the options dialog.
class TestFrameSizeOption : public QObject
{
    Q_OBJECT

private slots:
    void sizesOfTheChoices_data()
    {
        QTest::addColumn<FrameSizeChoice>("choice");
        QTest::addColumn<int>("longSide");
        QTest::addColumn<QSize>("video");
        QTest::addColumn<QSize>("frame");
        using C = FrameSizeChoice;
        QTest::newRow("display size of 640 x 480") << C::DisplaySize << 640 << QSize(640, 480) << QSize(137, 118);
        QTest::newRow("display size of 1920 x 1080") << C::DisplaySize << 640 << QSize(1920, 1080) << QSize(137, 118);
        // The display size is fixed, so it needs no video. The two other choices give an invalid
        // size without one.
        QTest::newRow("display size without video") << C::DisplaySize << 640 << QSize() << QSize(137, 118);
        // The long side of 320 is ignored here, since it counts only for the LongSide choice.
        QTest::newRow("video size") << C::VideoSize << 320 << QSize(640, 480) << QSize(640, 480);
        QTest::newRow("video size, portrait") << C::VideoSize << 320 << QSize(480, 640) << QSize(480, 640);
        QTest::newRow("long side 320 of 640 x 480") << C::LongSide << 320 << QSize(640, 480) << QSize(320, 240);
        QTest::newRow("long side 320 of 480 x 640") << C::LongSide << 320 << QSize(480, 640) << QSize(240, 320);
        // The short side follows the video's shape: 720 * 100 / 1280 = 56.25, which becomes 56.
        QTest::newRow("long side 100 of 1280 x 720") << C::LongSide << 100 << QSize(1280, 720) << QSize(100, 56);
        // A small video is enlarged to the long side: 96 * 1000 / 128 = 750.
        QTest::newRow("long side 1000 of 128 x 96") << C::LongSide << 1000 << QSize(128, 96) << QSize(1000, 750);
        // 10 * 16 / 1000 is 0.16 and would round to nothing, so the short side is kept at 1 pixel
        // or more.
        QTest::newRow("long side 16 of a thin video") << C::LongSide << 16 << QSize(1000, 10) << QSize(16, 1);
        QTest::newRow("long side without video") << C::LongSide << 640 << QSize() << QSize();
        QTest::newRow("video size without video") << C::VideoSize << 640 << QSize(0, 0) << QSize();
    }

    void sizesOfTheChoices()
    {
        QFETCH(FrameSizeChoice, choice);
        QFETCH(int, longSide);
        QFETCH(QSize, video);
        QFETCH(QSize, frame);
        QCOMPARE(frameSizeFor({choice, longSide}, video), frame);
    }

    void theDefaultIsTheDisplaySize()
    {
        const FrameSizeOption option;
        QVERIFY(option.isDisplaySize());
        QCOMPARE(option.longSide, 640);
    }
};

QTEST_GUILESS_MAIN(TestFrameSizeOption)
#include "TestFrameSizeOption.moc"
