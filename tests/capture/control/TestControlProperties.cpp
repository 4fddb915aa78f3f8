/*
 * Checks ControlProperties::get and put directly on a local ControlState, comparing what a host
 * reads with what the state holds.
 */
#include "capture/control/ControlProperties.h"

#include <QTest>

using namespace Vantroop;

// The properties over the control-wide state, without the control file.
class TestControlProperties : public QObject
{
    Q_OBJECT

private slots:
    void capturedFramesReachTheHostClampedTo16Bits_data()
    {
        QTest::addColumn<qint32>("count");
        QTest::addColumn<int>("seen");
        QTest::newRow("small") << 12 << 12;
        QTest::newRow("largest 16-bit") << 32767 << 32767;
        // The first count that does not fit: it must stop at 32767 and not wrap to a negative
        // number.
        QTest::newRow("one more") << 32768 << 32767;
        QTest::newRow("40,001 files") << 40001 << 32767;
    }

    void capturedFramesReachTheHostClampedTo16Bits()
    {
        QFETCH(qint32, count);
        QFETCH(int, seen);
        ControlState state;
        state.total_captured_frames = count;
        QVariant value;
        QCOMPARE(ControlProperties::get(state, Dispid_total_captured_frames, value), S_OK);
        // The type is checked besides the value, since toInt() would hide a wider integer.
        QCOMPARE(value.metaType(), QMetaType::fromType<qint16>());
        QCOMPARE(value.toInt(), seen);
    }

    void hostsPutOfTheCountIsKept()
    {
        ControlState state;
        // Starts above the 16-bit limit, so the put must replace the whole stored count, not just
        // the clamped view of it.
        state.total_captured_frames = 40001;
        QCOMPARE(ControlProperties::put(state, Dispid_total_captured_frames, 7), S_OK);
        QCOMPARE(state.total_captured_frames, qint32(7));
    }
};

QTEST_GUILESS_MAIN(TestControlProperties)
#include "TestControlProperties.moc"
