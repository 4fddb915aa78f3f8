#include "capture/media/VideoFrameWidget.h"

#include <QRegularExpression>
#include <QTest>

#include <stdexcept>

// The window a media device draws in, with a frame source of the test's making.
class TestVideoFrameWidget : public QObject
{
    Q_OBJECT

private slots:
    // A source that throws (a frame decoded ahead that failed, say) is heard by the
    // command that draws, after the paint, and leaves Qt's painting in order.
    void sourceFailureIsThrownByTheDrawingCommand()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QWidget window;
        window.resize(200, 160);
        int asked = 0;
        bool failing = true;
        auto *frame = new VideoFrameWidget(&window, [&](const QSize &size) {
            ++asked;
            if (failing)
                throw std::runtime_error("decoder lost");
            QImage picture(size, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            return picture;
        });
        frame->resize(137, 118);
        failing = false;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        failing = true;
        const int before = asked;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, frame->repaintNow());
        QCOMPARE(asked, before + 1);
        // Thrown once: the next paint asks again, shows the frame and throws nothing.
        failing = false;
        frame->repaintNow();
        QCOMPARE(asked, before + 2);
        QCOMPARE(frame->grab().toImage().pixelColor(68, 59), QColor(Qt::darkCyan));
    }
};

QTEST_MAIN(TestVideoFrameWidget)
#include "TestVideoFrameWidget.moc"
