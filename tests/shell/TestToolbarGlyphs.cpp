// The toolbar's icons against Qt's own icon of the same two drawings (scale 1 and 2):
// drawing the second scale only when asked must not change any picture a button shows.

#include "shell/ToolbarGlyphs.h"

#include <QApplication>
#include <QImage>
#include <QTest>

using ToolbarGlyphs::Glyph;

Q_DECLARE_METATYPE(QIcon::Mode)

class TestToolbarGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void iconShowsWhatBothDrawingsShow_data()
    {
        QTest::addColumn<int>("side");         // logical pixels asked for
        QTest::addColumn<qreal>("scale");      // the screen's device pixel ratio
        QTest::addColumn<QIcon::Mode>("mode");
        QTest::addColumn<int>("pixels");       // the picture's width in device pixels (no scale
                                               // is enlarged, and 1.5x takes the 1x picture)

        QTest::newRow("button, 1x") << 20 << 1.0 << QIcon::Normal << 20;
        QTest::newRow("disabled button, 1x") << 20 << 1.0 << QIcon::Disabled << 20;
        QTest::newRow("button, 2x") << 20 << 2.0 << QIcon::Normal << 40;
        QTest::newRow("disabled button, 2x") << 20 << 2.0 << QIcon::Disabled << 40;
        QTest::newRow("button, 1.5x") << 20 << 1.5 << QIcon::Normal << 20;
        QTest::newRow("smaller, 1x") << 16 << 1.0 << QIcon::Normal << 16;
        QTest::newRow("larger, 1x") << 40 << 1.0 << QIcon::Normal << 20;
        QTest::newRow("larger, 2x") << 40 << 2.0 << QIcon::Active << 40;
    }

    void iconShowsWhatBothDrawingsShow()
    {
        QFETCH(int, side);
        QFETCH(qreal, scale);
        QFETCH(QIcon::Mode, mode);
        QFETCH(int, pixels);
        for (const Glyph glyph : {Glyph::NewEntity, Glyph::Undo, Glyph::DeleteState, Glyph::StopTest}) {
            QIcon both;
            both.addPixmap(ToolbarGlyphs::pixmap(glyph, 1.0));
            both.addPixmap(ToolbarGlyphs::pixmap(glyph, 2.0));
            const QIcon icon = ToolbarGlyphs::icon(glyph);
            QVERIFY(!icon.isNull());
            const QSize size(side, side);
            const QImage shown = icon.pixmap(size, scale, mode).toImage();
            QCOMPARE(shown.width(), pixels);
            QCOMPARE(shown, both.pixmap(size, scale, mode).toImage());
            QCOMPARE(icon.actualSize(size, mode), both.actualSize(size, mode));
        }
    }

    void iconAtTwiceTheScaleIsDrawnAtIt()
    {
        // Not the 20-pixel picture enlarged: the 2x drawing has finer edges.
        const QIcon icon = ToolbarGlyphs::icon(Glyph::StatesPage);
        const QImage twice = icon.pixmap(QSize(20, 20), 2.0).toImage();
        const QImage enlarged = icon.pixmap(QSize(20, 20), 1.0).toImage().scaled(40, 40);
        QCOMPARE(twice.size(), QSize(40, 40));
        QVERIFY(twice.convertToFormat(QImage::Format_ARGB32)
                != enlarged.convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_MAIN(TestToolbarGlyphs)
#include "TestToolbarGlyphs.moc"
