/*
 * Drives one movie device with text commands and turns its text replies into numbers and clock
 * text. The commands go through send, which records the result code and hands back the reply.
 * Length and position replies then go either to replyAsInteger, where unreadable text becomes 0,
 * or to formatReply, which reports it to the user. openMovieWindow has to come first, since it
 * assigns the alias that the playing, seeking and status commands name.
 */
#include "capture/media/MovieModule.h"

#include "capture/media/MediaCommand.h"
#include "capture/media/MediaCommandSender.h"
#include "core/Rounding.h"
#include "core/UserMessages.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTime>
#include <QTimer>

#include <limits>

namespace {

// The reply read as a number the way the wizard reads it: anything that is not a
// number counts as 0, so a device that failed to open has length 0. Bounded to the
// times a qint32 holds before the cast, which would be undefined beyond them.
qint32 replyAsInteger(const QString &reply)
{
    const double value = roundHalfToEven(reply.trimmed().toDouble());
    // Comparisons with NaN are false, so the negated form sends NaN to 0 together with negative
    // values; testing value <= 0 would let it through to the cast.
    if (!(value > 0)) // also not a number
        return 0;
    // A reply of 3000000000 comes back as 2147483647.
    return value >= double(std::numeric_limits<qint32>::max())
               ? std::numeric_limits<qint32>::max()
               : static_cast<qint32>(value);
}

} // namespace

MovieModule::MovieModule(MediaCommandSender &sender, UserMessages &messages)
    : m_sender(sender)
    , m_messages(messages)
{
}

QString MovieModule::send(const QString &command)
{
    QString reply;
    // Each command overwrites the code, so after a method that sends two, lastError() tells only
    // about the second.
    m_lastError = m_sender.sendCommand(command, reply);
    return reply;
}

void MovieModule::openMovieWindow(WId window, const QString &style)
{
    // The alias must be free before it can be given again, so any earlier movie is closed first.
    send(QStringLiteral("close movie"));
    // One arg call with three strings fills the places in a single pass, so a file name containing
    // %2 stays intact; chained calls would substitute into it.
    send(QStringLiteral("open %1 type mpegvideo alias movie parent %2 style %3 ")
             .arg(MediaCommand::quoted(m_fileName), QString::number(window), style));
}

void MovieModule::showMovie()
{
    send(QStringLiteral("window movie state show"));
}

void MovieModule::sizeLocateMovie(int left, int top, int width, int height)
{
    send(QStringLiteral("put movie window at %1 %2 %3 %4")
             .arg(left)
             .arg(top)
             .arg(width)
             .arg(height));
}

void MovieModule::playMovie()
{
    send(QStringLiteral("play movie"));
}

void MovieModule::pauseMovie()
{
    send(QStringLiteral("pause movie"));
}

void MovieModule::stopMovie()
{
    send(QStringLiteral("stop movie"));
}

void MovieModule::restartMovie()
{
    send(QStringLiteral("seek movie to start"));
    playMovie();
}

void MovieModule::closeMovie()
{
    send(QStringLiteral("close all"));
}

QString MovieModule::lengthReply()
{
    // The unit of the reply follows the device's time format, so it is set before the length is
    // read.
    send(QStringLiteral("set movie time format ms"));
    return send(QStringLiteral("status movie length"));
}

QString MovieModule::positionReply()
{
    send(QStringLiteral("set movie time format ms"));
    return send(QStringLiteral("status movie position wait"));
}

qint32 MovieModule::getLengthInMS()
{
    return replyAsInteger(lengthReply());
}

qint32 MovieModule::getLengthInSec()
{
    // Drops the fraction: 1999 ms counts as 1 second here, while formatTime rounds it to 0:02.
    return getLengthInMS() / 1000;
}

qint32 MovieModule::getPositionInMS()
{
    return replyAsInteger(positionReply());
}

qint32 MovieModule::getPositionInSec()
{
    return getPositionInMS() / 1000;
}

bool MovieModule::isMoviePlaying()
{
    return send(QStringLiteral("status movie mode")).left(7) == QLatin1String("playing");
}

void MovieModule::setPositionTo(qint32 seconds)
{
    // Widened before multiplying, because 3000000 seconds is already more milliseconds than a
    // qint32 holds.
    const QString milliseconds = QString::number(qint64(seconds) * 1000);
    if (isMoviePlaying())
        send(QStringLiteral("play movie from ") + milliseconds);
    else
        send(QStringLiteral("seek movie to ") + milliseconds);
}

QString MovieModule::getFormatPosition()
{
    return formatReply(positionReply());
}

QString MovieModule::getFormatLength()
{
    return formatReply(lengthReply());
}

QString MovieModule::formatReply(const QString &reply)
{
    bool isNumber = false;
    const double milliseconds = reply.trimmed().toDouble(&isNumber);
    // Text that is no number must not pass for time 0 here, so it is told apart from a real 0.
    if (!isNumber) {
        m_messages.error(QStringLiteral("Type mismatch"));
        return QString();
    }
    return formatTime(static_cast<qint64>(roundHalfToEven(milliseconds)));
}

QString MovieModule::formatTime(qint64 milliseconds)
{
    // Rounded before splitting, so 59600 ms becomes 60 seconds and shows as 1:00, not 0:60. Only
    // the seconds are padded: 3725000 ms gives 1:2:05.
    const auto seconds = static_cast<qint64>(roundHalfToEven(double(milliseconds) / 1000.0));
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds % 3600 / 60;
    const QString hourPart = hours > 0 ? QString::number(hours) + QLatin1Char(':') : QString();
    return hourPart + QString::number(minutes) + QLatin1Char(':')
           + QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void MovieModule::timeOut(int seconds)
{
    // The end is reckoned from the rounded start second, as the wizard always did, but
    // waited for on a monotonic clock so that midnight does not stretch the wait.
    const int nowMs = QTime::currentTime().msecsSinceStartOfDay();
    // With 2 seconds asked at 10400 ms the start rounds to 10000 and the wait is 1600 ms; at 10600
    // ms it rounds to 11000 and the wait is 2400 ms.
    const auto roundedStartMs = static_cast<qint64>(roundHalfToEven(nowMs / 1000.0)) * 1000;
    const QDeadlineTimer deadline(roundedStartMs + qint64(seconds) * 1000 - nowMs);
    if (deadline.hasExpired())
        return;
    // Events are handled inside this nested loop, so other code on this thread can run before the
    // call returns.
    QEventLoop loop;
    QTimer::singleShot(deadline.remainingTime(), &loop, &QEventLoop::quit);
    loop.exec();
}
