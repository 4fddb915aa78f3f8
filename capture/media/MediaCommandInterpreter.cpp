/*
 * Answers media commands by parsing the string, choosing a handler by its verb and applying it to
 * a device found by alias. The handlers first take their parameters and call checkAllTaken, and
 * touch the device after that, so a malformed command changes nothing on it. Opening borrows a
 * decoder from the cache and gives it to a new device; closing hands it back for the same file
 * before the device is destroyed. The read-only queries and the read-ahead hint skip the parser
 * and go straight to the device map.
 */
#include "capture/media/MediaCommandInterpreter.h"

#include "capture/media/DecoderCache.h"
#include "capture/media/MediaCommand.h"
#include "capture/media/MediaDevice.h"
#include "capture/media/MediaErrors.h"
#include "capture/media/VideoDecoder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>

namespace {

// The map is keyed by this form, so a lookup with an alias as the caller wrote it has to pass
// through here first.
QString aliasKey(const QString &alias)
{
    return alias.toLower();
}

bool equalsWord(const QString &word, QLatin1StringView expected)
{
    return word.compare(expected, Qt::CaseInsensitive) == 0;
}

// A window style is one of the style words or a number; the device window is always a
// child of its parent, so the value only has to be well-formed.
bool isWindowStyle(const QString &style)
{
    bool isNumber = false;
    style.toLongLong(&isNumber);
    return isNumber || equalsWord(style, QLatin1String("child"))
           || equalsWord(style, QLatin1String("overlapped"))
           || equalsWord(style, QLatin1String("popup"));
}

} // namespace

MediaCommandInterpreter::MediaCommandInterpreter()
    : m_decoders(std::make_unique<DecoderCache>())
{
}

MediaCommandInterpreter::~MediaCommandInterpreter() = default;

MediaCommandInterpreter &MediaCommandInterpreter::processInstance()
{
    static MediaCommandInterpreter interpreter;
    // The devices own widgets, which have to go while the application still exists,
    // not in the static destruction after it.
    static QMetaObject::Connection closesOnQuit;
    // Without an application object there is nothing to connect to yet, so later calls try again
    // until one connection stands.
    if (!closesOnQuit && QCoreApplication::instance())
        closesOnQuit = QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                                        [] { interpreter.closeAllDevices(); });
    return interpreter;
}

int MediaCommandInterpreter::sendCommand(const QString &command, QString &reply)
{
    // Cleared first, so a failed command does not leave the reply of an earlier one behind.
    reply.clear();
    MediaCommand parsed;
    if (const int result = parsed.parse(command))
        return result;
    return run(parsed, reply);
}

QString MediaCommandInterpreter::errorText(int result) const
{
    return MediaError::text(result);
}

QSize MediaCommandInterpreter::windowSize(WId window) const
{
    // QWidget::find knows the widgets of this process; for other window ids the answer is an
    // invalid size, which also counts as empty.
    const QWidget *widget = QWidget::find(window);
    return widget ? widget->size() : QSize();
}

QSize MediaCommandInterpreter::videoSize(const QString &alias) const
{
    const auto found = m_devices.find(aliasKey(alias));
    return found == m_devices.end() ? QSize() : found->second->videoSize();
}

QImage MediaCommandInterpreter::frameImage(const QString &alias, const QSize &size)
{
    const auto found = m_devices.find(aliasKey(alias));
    return found == m_devices.end() ? QImage() : found->second->frameImageAt(size);
}

void MediaCommandInterpreter::readAhead(const QString &alias, const QList<qint64> &milliseconds)
{
    const auto found = m_devices.find(aliasKey(alias));
    if (found != m_devices.end())
        found->second->readAhead(milliseconds);
}

int MediaCommandInterpreter::run(MediaCommand &command, QString &reply)
{
    // These two come before the device lookup: open names a file that is not in the map yet, and
    // close accepts "all", which the other verbs refuse.
    if (command.isVerb(QLatin1String("open")))
        return open(command, reply);
    if (command.isVerb(QLatin1String("close")))
        return close(command);

    using Handler = int (MediaCommandInterpreter::*)(MediaCommand &, MediaDevice &);
    static const std::pair<QLatin1StringView, Handler> deviceCommands[] = {
        {QLatin1String("play"), &MediaCommandInterpreter::play},
        {QLatin1String("pause"), &MediaCommandInterpreter::pause},
        {QLatin1String("stop"), &MediaCommandInterpreter::stop},
        {QLatin1String("seek"), &MediaCommandInterpreter::seek},
        {QLatin1String("window"), &MediaCommandInterpreter::window},
        {QLatin1String("put"), &MediaCommandInterpreter::put},
    };
    const bool isSet = command.isVerb(QLatin1String("set"));
    const bool isStatus = command.isVerb(QLatin1String("status"));
    const auto handler =
        std::find_if(std::begin(deviceCommands), std::end(deviceCommands),
                     [&](const auto &entry) { return command.isVerb(entry.first); });
    // An unknown verb is reported before the device is looked at, so a misspelt verb with a wrong
    // alias gives UnrecognizedCommand.
    if (!isSet && !isStatus && handler == std::end(deviceCommands))
        return MediaError::UnrecognizedCommand;
    if (command.deviceIsAll())
        return MediaError::CannotUseAll;
    const auto found = m_devices.find(aliasKey(command.device()));
    if (found == m_devices.end())
        return MediaError::InvalidDeviceName;
    MediaDevice &device = *found->second;
    // set has no use for the device itself, but it still fails above when the alias is not open.
    if (isSet)
        return set(command);
    if (isStatus)
        return status(command, device, reply);
    // The handler is valid here: the end of the table got past the check above just for set and
    // status, and both have returned.
    return (this->*handler->second)(command, device);
}

int MediaCommandInterpreter::open(MediaCommand &command, QString &reply)
{
    OpenRequest request;
    if (const int result = readOpenRequest(command, request))
        return result;
    if (const int result = checkOpenRequest(request))
        return result;
    // A parent that was asked for but cannot be found is an error, while an open without a parent
    // makes a device that has no window.
    QWidget *parentWindow = request.hasParent ? QWidget::find(request.parent) : nullptr;
    if (request.hasParent && !parentWindow)
        return MediaError::NoWindow;

    QString decoderError;
    FileStamp file = FileStamp::of(request.path);
    // The decoder's own error text goes no further; the caller learns InvalidFile. The stamp is
    // moved into the device afterwards, because closing needs it to give the decoder back.
    std::unique_ptr<VideoDecoder> decoder = m_decoders->take(file, decoderError);
    if (!decoder)
        return MediaError::InvalidFile;
    // checkOpenRequest has refused an alias in use, so this adds an entry and does not replace a
    // live device, whose decoder would then miss its way back to the cache.
    m_devices[aliasKey(request.alias)] =
        std::make_unique<MediaDevice>(std::move(file), std::move(decoder), parentWindow);
    // Counted up after everything has succeeded: the first device opened gets 1, and failed opens
    // use up no number.
    reply = QString::number(++m_lastDeviceId);
    return MediaError::None;
}

int MediaCommandInterpreter::readOpenRequest(MediaCommand &command, OpenRequest &request)
{
    request.path = command.device();
    // The path is the default alias: takeValue leaves it alone when the command has no alias
    // keyword, so later commands can name the device by its file.
    request.alias = request.path;
    bool hasAlias = false;
    qint64 parent = 0;
    int result = command.takeValue(QLatin1String("type"), request.type, request.hasType);
    if (!result)
        result = command.takeValue(QLatin1String("alias"), request.alias, hasAlias);
    if (!result)
        result = command.takeInteger(QLatin1String("parent"), parent, request.hasParent);
    if (!result)
        result = command.takeValue(QLatin1String("style"), request.style, request.hasStyle);
    // Accepted without effect. It must be taken before checkAllTaken, which would otherwise report
    // it as unrecognized.
    command.takeKeyword(QLatin1String("wait"));
    request.parent = WId(parent);
    return result ? result : command.checkAllTaken();
}

int MediaCommandInterpreter::checkOpenRequest(const OpenRequest &request) const
{
    // The order of these checks decides which error a request with several faults gets; the file
    // system is asked last.
    if (request.hasType && !equalsWord(request.type, QLatin1String("mpegvideo")))
        return MediaError::InvalidDeviceName;
    if (request.hasStyle && !isWindowStyle(request.style))
        return MediaError::BadConstant;
    if (m_devices.count(aliasKey(request.alias)))
        return MediaError::DuplicateAlias;
    if (!QFileInfo(request.path).isFile())
        return MediaError::FileNotFound;
    return MediaError::None;
}

void MediaCommandInterpreter::closeDevice(const QString &alias)
{
    // The alias must be a key already in the map, in lower case, because the result of the search
    // is used unchecked. closeAllDevices passes a reference to the key itself, which dies with the
    // entry, so alias must not be read after the erase.
    const auto found = m_devices.find(alias);
    // The device has no decoder from here on, and nearly all its methods need one, so it is erased
    // at once.
    m_decoders->give(found->second->file(), found->second->takeDecoder());
    m_devices.erase(found);
}

void MediaCommandInterpreter::closeAllDevices()
{
    // Each pass erases the first entry, so the loop starts again from the beginning and holds no
    // iterator across the erase.
    while (!m_devices.empty())
        closeDevice(m_devices.begin()->first);
}

int MediaCommandInterpreter::close(MediaCommand &command)
{
    command.takeKeyword(QLatin1String("wait"));
    if (const int result = command.checkAllTaken())
        return result;
    if (command.deviceIsAll()) {
        closeAllDevices();
        return MediaError::None;
    }
    const QString alias = aliasKey(command.device());
    if (!m_devices.count(alias))
        return MediaError::InvalidDeviceName;
    closeDevice(alias);
    return MediaError::None;
}

int MediaCommandInterpreter::play(MediaCommand &command, MediaDevice &device)
{
    qint64 from = 0;
    bool hasFrom = false;
    if (const int result = command.takeInteger(QLatin1String("from"), from, hasFrom))
        return result;
    if (const int result = command.checkAllTaken())
        return result;
    // The length itself is allowed: for a video of 5000 ms, 5000 passes and 5001 is OutOfRange.
    // Playing from 5000 leaves the device stopped at its end.
    if (hasFrom && from > device.lengthMs())
        return MediaError::OutOfRange;
    // Seeking comes first because it ends a running playback. The play call then starts the clock
    // at the new position, where on a device still playing it would do nothing.
    if (hasFrom)
        device.seek(from);
    device.play();
    return MediaError::None;
}

int MediaCommandInterpreter::pause(MediaCommand &command, MediaDevice &device)
{
    const bool wait = command.takeKeyword(QLatin1String("wait"));
    if (const int result = command.checkAllTaken())
        return result;
    device.pause();
    // With wait, the paused frame is drawn before the command returns and not at some later
    // repaint.
    if (wait)
        device.drawNow();
    return MediaError::None;
}

int MediaCommandInterpreter::stop(MediaCommand &command, MediaDevice &device)
{
    command.takeKeyword(QLatin1String("wait"));
    if (const int result = command.checkAllTaken())
        return result;
    device.stop();
    return MediaError::None;
}

int MediaCommandInterpreter::seek(MediaCommand &command, MediaDevice &device)
{
    QString target;
    bool hasTarget = false;
    command.takeKeyword(QLatin1String("wait"));
    if (const int result = command.takeValue(QLatin1String("to"), target, hasTarget))
        return result;
    if (!hasTarget)
        return MediaError::MissingParameter;
    if (const int result = command.checkAllTaken())
        return result;
    // start is the one word accepted as a target; others go on to toInteger and give BadInteger
    // unless they are plain digits.
    if (equalsWord(target, QLatin1String("start"))) {
        device.seek(0);
        return MediaError::None;
    }
    qint64 milliseconds = 0;
    if (const int result = MediaCommand::toInteger(target, milliseconds))
        return result;
    if (milliseconds > device.lengthMs())
        return MediaError::OutOfRange;
    device.seek(milliseconds);
    return MediaError::None;
}

int MediaCommandInterpreter::set(MediaCommand &command)
{
    QString format, audio;
    bool hasFormat = false, hasAudio = false;
    // Both settings may stand in one command, and each is checked if present. A command with
    // neither is incomplete.
    int result = command.takeValue(QLatin1String("time format"), format, hasFormat);
    if (!result)
        result = command.takeValue(QLatin1String("audio all"), audio, hasAudio);
    if (!result)
        result = command.checkAllTaken();
    if (result)
        return result;
    if (!hasFormat && !hasAudio)
        return MediaError::MissingParameter;
    // Milliseconds are the only time format the wizard uses, and the devices are
    // silent, so audio on and off are accepted and change nothing.
    if (hasFormat && !equalsWord(format, QLatin1String("ms"))
        && !equalsWord(format, QLatin1String("milliseconds")))
        return MediaError::BadTimeFormat;
    if (hasAudio && !equalsWord(audio, QLatin1String("on"))
        && !equalsWord(audio, QLatin1String("off")))
        return MediaError::BadConstant;
    return MediaError::None;
}

int MediaCommandInterpreter::status(MediaCommand &command, const MediaDevice &device,
                                    QString &reply)
{
    command.takeKeyword(QLatin1String("wait"));
    const bool length = command.takeKeyword(QLatin1String("length"));
    // Once one item is found the others are not tried, so "length position" leaves position over
    // and ends as UnrecognizedKeyword.
    const bool position = !length && command.takeKeyword(QLatin1String("position"));
    const bool mode = !length && !position && command.takeKeyword(QLatin1String("mode"));
    if (const int result = command.checkAllTaken())
        return result;
    if (length)
        reply = QString::number(device.lengthMs());
    else if (position)
        reply = QString::number(device.positionMs());
    else if (mode)
        reply = device.modeText();
    else
        return MediaError::MissingParameter;
    return MediaError::None;
}

int MediaCommandInterpreter::window(MediaCommand &command, MediaDevice &device)
{
    QString state;
    bool hasState = false;
    if (const int result = command.takeValue(QLatin1String("state"), state, hasState))
        return result;
    if (const int result = command.checkAllTaken())
        return result;
    if (!hasState)
        return MediaError::MissingParameter;
    const bool show = equalsWord(state, QLatin1String("show"));
    // show is false for hide and for a wrong word alike, so the wrong word has to be sorted out
    // here.
    if (!show && !equalsWord(state, QLatin1String("hide")))
        return MediaError::BadConstant;
    // Asked after the syntax checks, so a bad state word is reported even for a device without a
    // window.
    if (!device.hasWindow())
        return MediaError::NoWindow;
    device.setWindowVisible(show);
    return MediaError::None;
}

int MediaCommandInterpreter::put(MediaCommand &command, MediaDevice &device)
{
    QList<qint64> rect;
    bool hasRect = false;
    if (const int result = command.takeIntegers(QLatin1String("window at"), 4, rect, hasRect))
        return result;
    if (const int result = command.checkAllTaken())
        return result;
    if (!hasRect)
        return MediaError::MissingParameter;
    // Checked while the values are still 64 bits wide, so that the casts to int below cannot cut
    // them. Negative numbers were already refused by toInteger.
    if (std::any_of(rect.begin(), rect.end(), [](qint64 value) { return value > QWIDGETSIZE_MAX; }))
        return MediaError::OutOfRange;
    if (!device.hasWindow())
        return MediaError::NoWindow;
    // The four indexes are valid because takeIntegers with present set and no error returns
    // exactly the count it was asked for.
    device.placeWindow(QRect(int(rect[0]), int(rect[1]), int(rect[2]), int(rect[3])));
    return MediaError::None;
}
