#include "tests/mofreader/ReaderScriptRunner.h"
#include "tests/mofreader/XTestWindows.h"
#include "tests/mofreader/XvfbServer.h"

#include <QTest>

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdint>

namespace {

int g_errorHandlerChanges = 0;

} // namespace

// Stands in for Xlib's own, so that the test sees every change of the process-wide
// error handler made by the library loaded into this process.
extern "C" XErrorHandler XSetErrorHandler(XErrorHandler handler)
{
    ++g_errorHandlerChanges;
    using Setter = XErrorHandler (*)(XErrorHandler);
    static const auto real = reinterpret_cast<Setter>(dlsym(RTLD_NEXT, "XSetErrorHandler"));
    return real ? real(handler) : nullptr;
}

// TessarineClient.setGrapherOnTop from real Java against a private Xvfb server.
// Xvfb runs no window manager, so the test itself plays the part of one: it sees the
// request sent to the root window and the window's own state property, and reads
// back geometry and stacking order from the server.
class TestGrapherOnTop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void withoutDisplay();
    void windowIsKeptOnTop_data();
    void windowIsKeptOnTop();
    void unknownWindow();
    void processWideErrorHandlerIsLeftAlone();

private:
    QString setGrapherOnTop(unsigned long window);

    ReaderScriptRunner m_runner;
    XvfbServer m_server; // outlives the connection of m_windows
    XTestWindows m_windows;
    QString m_noServerReason;
};

void TestGrapherOnTop::initTestCase()
{
    QVERIFY2(m_runner.prepare(), qPrintable(m_runner.errorString()));
    if (!m_server.start())
        m_noServerReason = m_server.errorString();
    else if (!m_windows.open(m_server.displayName().toStdString()))
        m_noServerReason = QStringLiteral("cannot connect to ") + m_server.displayName();
}

QString TestGrapherOnTop::setGrapherOnTop(unsigned long window)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_server.displayName());
    const ReaderScriptRunner::Result result
        = m_runner.runScript({"top", QString::number(qint32(window))}, environment);
    if (!result.finished || result.exitCode != 0)
        return QStringLiteral("java failed: ") + QString::fromLocal8Bit(result.standardError);
    return QString::fromLatin1(result.standardOutput.trimmed());
}

void TestGrapherOnTop::withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    const ReaderScriptRunner::Result result = m_runner.runScript({"top", "4194305"}, environment);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.lines(), QStringList{"0"});
}

void TestGrapherOnTop::windowIsKeptOnTop_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown window") << true;
    QTest::newRow("hidden window") << false;
}

void TestGrapherOnTop::windowIsKeptOnTop()
{
    QFETCH(bool, shown);
    if (!m_noServerReason.isEmpty())
        QSKIP(qPrintable(m_noServerReason));
    const XTestWindows::Geometry place{37, 53, 211, 97};
    const unsigned long grapher = m_windows.create(place, shown);
    const unsigned long other = m_windows.create({10, 10, 300, 200}, true);
    QCOMPARE(m_windows.topmost(), other);
    m_windows.aboveWasRequested(grapher);

    QCOMPARE(setGrapherOnTop(grapher), QStringLiteral("1"));
    QCOMPARE(m_windows.geometry(grapher), place);
    QVERIFY(m_windows.isShown(grapher));
    QCOMPARE(m_windows.topmost(), grapher);
    QVERIFY(m_windows.aboveWasRequested(grapher));
    // A window manager takes the state of a window that was not yet mapped from the
    // window's own property.
    QCOMPARE(m_windows.propertyHoldsAbove(grapher), !shown);

    m_windows.destroy(other);
    m_windows.destroy(grapher);
}

void TestGrapherOnTop::unknownWindow()
{
    if (!m_noServerReason.isEmpty())
        QSKIP(qPrintable(m_noServerReason));
    const unsigned long gone = m_windows.create({0, 0, 50, 50}, true);
    m_windows.destroy(gone);

    QCOMPARE(setGrapherOnTop(gone), QStringLiteral("0"));
}

// The modeller's Java toolkit shares the process and may set Xlib's error handler at
// any moment; the library must never swap it, not even for the time of one call.
void TestGrapherOnTop::processWideErrorHandlerIsLeftAlone()
{
    if (!m_noServerReason.isEmpty())
        QSKIP(qPrintable(m_noServerReason));
    void *library = dlopen(CORVANE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(library, dlerror());
    using Entry = std::int32_t (*)(void *, void *, std::int32_t);
    const auto setOnTop = reinterpret_cast<Entry>(dlsym(library, "Java_TessarineClient_setGrapherOnTop"));
    QVERIFY(setOnTop);
    qputenv("DISPLAY", m_server.displayName().toLocal8Bit());
    const unsigned long shown = m_windows.create({5, 5, 40, 40}, true);
    const unsigned long gone = m_windows.create({0, 0, 50, 50}, true);
    m_windows.destroy(gone);

    g_errorHandlerChanges = 0;
    QCOMPARE(setOnTop(nullptr, nullptr, std::int32_t(gone)), 0);
    QCOMPARE(setOnTop(nullptr, nullptr, std::int32_t(shown)), 1);
    QCOMPARE(g_errorHandlerChanges, 0);
    m_windows.destroy(shown);
    dlclose(library);
}

QTEST_GUILESS_MAIN(TestGrapherOnTop)
#include "TestGrapherOnTop.moc"
