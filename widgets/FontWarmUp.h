#pragma once

#include <QStringList>

#include <memory>

class QThread;

// Loads the font database and shapes the given texts in the application's font on a
// worker thread, so that fontconfig's start (reading its configuration, several
// milliseconds) runs while a window is being built instead of when it is first laid out.
// The database is shared by all threads and guarded by Qt; the window's own thread then
// finds it filled, or waits for it under Qt's lock. The destructor waits for the thread.
class FontWarmUp
{
public:
    explicit FontWarmUp(const QStringList &samples);
    ~FontWarmUp();

    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

private:
    std::unique_ptr<QThread> m_thread;
};
