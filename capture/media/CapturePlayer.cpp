/*
 * Drives a media device by composing command strings and passing them to a MediaCommandSender,
 * which must outlive this object. A capture sets the parent window, closes the former device,
 * opens the file again, seeks while the video is hidden, then shows and places it. The alias ties
 * these steps together: the queries and the open use the one set on the object, while the seek and
 * close commands name CaptureAlias.
 */
#include "capture/media/CapturePlayer.h"

#include "capture/media/MediaCommand.h"
#include "capture/media/MediaCommandSender.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

// The child-window style, written in decimal as the device expects it.
const QString childStyle = QString::number(0x40000000);

} // namespace

CapturePlayer::CapturePlayer(MediaCommandSender &sender)
    : m_sender(sender)
{
}

QString CapturePlayer::fileName() const
{
    // A missing file gives an empty name, and OpenMediaFile still sends its open command with
    // that.
    if (!QFileInfo::exists(m_fileName))
        return QString();
    const bool splits = m_fileName.contains(QLatin1Char('"'))
                        || std::any_of(m_fileName.begin(), m_fileName.end(), MediaCommand::isBlank);
    return splits ? MediaCommand::quoted(m_fileName) : m_fileName;
}

QString CapturePlayer::deviceType(const QString &fileName)
{
    static const QSet<QString> mpegVideoExtensions = {
        "AIF", "AIFC", "ASX", "AU",  "AVI", "DAT",  "ENC", "M1V", "MOV", "MP2",
        "MPA", "MPE",  "MPEG", "MPG", "MPM", "MPV", "MPV2", "QT", "RMI", "VOB",
        "WAV", "WAX",  "WMA", "WMP", "WMV", "WMX", "3GP",  "MP4", "MP3"};
    // Only what follows the last dot counts: "clip.old.mp4" gives MP4 and so MPEGVideo, while a
    // name without a dot has no type.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    const QString extension = fileName.mid(dot + 1).toUpper();
    if (extension == QLatin1String("MID"))
        return QStringLiteral("Sequencer");
    if (mpegVideoExtensions.contains(extension))
        return QStringLiteral("MPEGVideo");
    return QString();
}

// Drops the reply and hands back the result code, which most callers here ignore.
int CapturePlayer::send(const QString &command)
{
    QString reply;
    return m_sender.sendCommand(command, reply);
}

void CapturePlayer::PlayMEDIAFILE()
{
    OpenMediaFile();
    MoveVideoTo(0, 0, 0, 0);
}

QString CapturePlayer::OpenMediaFile()
{
    // An extension the table does not know names no device: the device then goes by
    // what the file holds, so any video the decoder reads opens, whatever its name.
    const QString type = deviceType(m_fileName);
    const QString typeWords = type.isEmpty() ? QString() : QStringLiteral(" type ") + type;
    // One arg call with all the values fills the places in a single pass, so a "%1" inside the
    // file name is left as it is.
    send(QStringLiteral("open %1%2 Alias %3 parent %4 Style %5")
             .arg(fileName(), typeWords, m_alias, QString::number(m_parentWindow), childStyle));
    send(QStringLiteral("set %1 time format milliseconds").arg(m_alias));
    // Goes to the sender directly because send() would throw the reply away.
    m_sender.sendCommand(QStringLiteral("status %1 length").arg(m_alias), m_lengthText);
    return QStringLiteral("Success");
}

QString CapturePlayer::MoveVideoTo(int left, int top, int width, int height)
{
    // One zero is enough to replace both sides: 100 × 0 becomes the window's full size, not 100
    // wide.
    if (width == 0 || height == 0) {
        const QSize windowSize = m_sender.windowSize(m_parentWindow);
        width = windowSize.width();
        height = windowSize.height();
    }
    // The only place that sets m_lastError, so lastError() tells of the last placement and not of
    // a failed open or seek.
    m_lastError = send(QStringLiteral("put %1 window at %2 %3 %4 %5")
                           .arg(m_alias)
                           .arg(left)
                           .arg(top)
                           .arg(width)
                           .arg(height));
    return m_lastError == 0 ? QStringLiteral("Success") : m_sender.errorText(m_lastError);
}

QString CapturePlayer::PutVideoCapture(int left, int top, int width, int height)
{
    return MoveVideoTo(left, top, width, height);
}

void CapturePlayer::OpenCapture(WId window, qint32 seconds, int left, int top, int width,
                                int height)
{
    // Widened before multiplying: 3,000,000 seconds make 3,000,000,000 ms, which does not fit in
    // 32 bits.
    OpenCaptureMS(window, qint64(seconds) * 1000, left, top, width, height);
}

// Needs setAlias(CaptureAlias) beforehand. OpenMediaFile and MoveVideoTo address m_alias, so under
// another alias the seek here would not reach the device just opened.
void CapturePlayer::OpenCaptureMS(WId window, qint64 milliseconds, int left, int top,
                                  int width, int height)
{
    // Set first, because both the open command and a zero-sized MoveVideoTo read it.
    m_parentWindow = window;
    // Frees the alias of the frame before, so that the open below can use it again.
    CloseCapture();
    send(QStringLiteral("stop ") + CapturePlayer::CaptureAlias);
    OpenMediaFile();
    send(QStringLiteral("set %1 time format ms").arg(CapturePlayer::CaptureAlias));
    send(QStringLiteral("set %1 audio all off").arg(CapturePlayer::CaptureAlias));
    // Hidden until the seek is sent, so that the file's opening picture does not show in the box.
    send(QStringLiteral("window %1 state hide").arg(CapturePlayer::CaptureAlias));
    send(QStringLiteral("seek %1 to %2").arg(CapturePlayer::CaptureAlias).arg(milliseconds));
    send(QStringLiteral("window %1 state show").arg(CapturePlayer::CaptureAlias));
    MoveVideoTo(left, top, width, height);
}

void CapturePlayer::OpenCapture_instance(WId window, qint32 milliseconds, int left, int top,
                                         int width, int height)
{
    // The time is already in milliseconds, unlike OpenCapture's, so nothing is multiplied.
    OpenCaptureMS(window, milliseconds, left, top, width, height);
}

void CapturePlayer::PauseWait()
{
    send(QStringLiteral("pause %1 wait").arg(m_alias));
}

QSize CapturePlayer::videoSize() const
{
    return m_sender.videoSize(m_alias);
}

QImage CapturePlayer::frameImage(const QSize &size)
{
    return m_sender.frameImage(m_alias, size);
}

void CapturePlayer::readAhead(const QList<qint64> &milliseconds)
{
    m_sender.readAhead(m_alias, milliseconds);
}

void CapturePlayer::CloseCapture()
{
    send(QStringLiteral("close ") + CapturePlayer::CaptureAlias);
}
