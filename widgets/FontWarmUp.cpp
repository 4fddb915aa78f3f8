#include "widgets/FontWarmUp.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QThread>

FontWarmUp::FontWarmUp(const QStringList &samples)
    : m_thread(QThread::create([samples] {
        QFontDatabase::families();
        // The first text of each script also looks up the font's fallbacks, kept for
        // every thread; the faces themselves are loaded again per thread.
        const QFontMetrics metrics(QGuiApplication::font());
        for (const QString &sample : samples)
            metrics.horizontalAdvance(sample);
    }))
{
    m_thread->start();
}

FontWarmUp::~FontWarmUp()
{
    m_thread->wait();
}
