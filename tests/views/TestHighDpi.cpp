// The views on a screen of device pixel ratio 2 (run with QT_SCALE_FACTOR=2): pictures
// are drawn from pixels of the screen's resolution, not enlarged from half as many.

#include "tests/views/EntityBuilder.h"
#include "tests/views/RenderedPixels.h"
#include "views/CellLayouts.h"
#include "views/StatesViews.h"
#include "views/TfrmShowImageHint.h"
#include "views/Thumbnail.h"
#include "views/TmeKatastaseis.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Black and white columns one pixel wide.
QString stripedPicture(const QTemporaryDir &folder, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int x = 0; x < size.width(); ++x)
        for (int y = 0; y < size.height(); ++y)
            picture.setPixelColor(x, y, x % 2 ? Qt::white : Qt::black);
    const QString file = folder.filePath(QStringLiteral("stripes.png"));
    return picture.save(file) ? file : QString();
}

// Neighbouring pixels of one image row, inside [left, right), that differ strongly:
// many where the stripes are drawn at full resolution, hardly any where they were
// averaged to grey and enlarged.
int sharpEdges(const QImage &image, int row, int left, int right)
{
    int edges = 0;
    for (int x = left; x + 1 < right; ++x)
        edges += std::abs(image.pixelColor(x, row).lightness() - image.pixelColor(x + 1, row).lightness()) > 128;
    return edges;
}

} // namespace

class TestHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!qFuzzyCompare(qApp->devicePixelRatio(), 2.0))
            QSKIP("run with QT_SCALE_FACTOR=2");
    }

    void thumbnailsAreMadeForTheScreen()
    {
        QTemporaryDir folder;
        const QImage thumbnail = StatesViews::MakeThumbnail(stripedPicture(folder, {240, 168}), 2.0);
        QCOMPARE(thumbnail.size(), QSize(120, 84));
        QCOMPARE(thumbnail.deviceIndependentSize(), QSizeF(60, 42));
    }

    void gridThumbnailIsSharp()
    {
        QTemporaryDir folder;
        EntityBuilder builder({2, 3});
        TmeKatastaseis grid(builder.manager);
        grid.SyncWithEntity();
        QVERIFY(showAndExpose(grid, {400, 300}));
        QCOMPARE(grid.devicePixelRatioF(), 2.0);

        TModEntityKatastasi *entityState = builder.addEntityState({{1, 2}}, "a.png", 0x0000FF);
        entityState->Thumbnail = std::make_unique<ThumbnailImage>(
            StatesViews::MakeThumbnail(stripedPicture(folder, {120, 84}), grid.devicePixelRatioF()));
        grid.ShowThumbnail(1, 3, entityState->Thumbnail.get());

        const QImage shown = grid.viewport()->grab().toImage();
        constexpr int W = TmeKatastaseis::DefaultColWidth;
        constexpr int H = TmeKatastaseis::DefaultRowHeight;
        const CellBox picture = StateCellLayout::pictureBox({3 * W, H, 4 * W, 2 * H});
        const int row = 2 * (picture.top + picture.bottom) / 2;
        QVERIFY2(sharpEdges(shown, row, 2 * picture.left + 2, 2 * picture.right - 2) > 100,
                 "the thumbnail was enlarged from a picture of half the resolution");
    }

    void hintPictureIsSharp()
    {
        QTemporaryDir folder;
        TfrmShowImageHint hint;
        hint.showFor({400, 400}, stripedPicture(folder, {214, 214}), QStringLiteral("p, 0-50 (1)"));
        QVERIFY(QTest::qWaitForWindowExposed(&hint));
        const QImage shown = hint.grab().toImage();
        QCOMPARE(shown.size(), hint.size() * 2);
        const QRect picture = hint.ImageWorkingIcon()->geometry();
        QVERIFY(sharpEdges(shown, 2 * picture.center().y(), 2 * picture.left() + 2,
                           2 * picture.right() - 2) > 180);
    }
};

QTEST_MAIN(TestHighDpi)
#include "TestHighDpi.moc"
