#pragma once

#include <QStringList>

#include <memory>

class QThread;

// Loads, on worker threads while a window is being built, what its first layout would
// otherwise load on the window's own thread: the font database and the fallback lists of
// the application's font (fontconfig reads its whole configuration first, several
// milliseconds; the faces themselves load again in each thread), and the image-format
// plugins (which Qt's icon files of the style, such as
// the menu bar's extension button, make it open). Both are shared by all threads and
// guarded by Qt, so the window's thread finds them loaded or waits under Qt's lock for
// the load under way. The destructor waits for both threads.
class StartWarmUp
{
public:
    // The samples are texts in each script the window shows first.
    explicit StartWarmUp(const QStringList &samples);
    ~StartWarmUp();

    StartWarmUp(const StartWarmUp &) = delete;
    StartWarmUp &operator=(const StartWarmUp &) = delete;

private:
    std::unique_ptr<QThread> m_fonts;
    std::unique_ptr<QThread> m_imageFormats;
};
