#include "widgets/StartWarmUp.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QThread>

namespace {

void loadFonts(const QStringList &samples)
{
    QFontDatabase::families();
    // The first text of each script also looks up the font's fallbacks, kept for every
    // thread; the faces themselves are loaded again per thread.
    const QFontMetrics metrics(QGuiApplication::font());
    for (const QString &sample : samples)
        metrics.horizontalAdvance(sample);
}

} // namespace

StartWarmUp::StartWarmUp(const QStringList &samples)
    : m_fonts(QThread::create(loadFonts, samples))
    // Asking each plugin what it reads creates it, as reading an icon file does.
    , m_imageFormats(QThread::create(&QImageReader::supportedImageFormats))
{
    m_fonts->start();
    m_imageFormats->start();
}

StartWarmUp::~StartWarmUp()
{
    m_fonts->wait();
    m_imageFormats->wait();
}
