#pragma once

#include "capture/media/MediaCommandSender.h"

#include <map>
#include <memory>

class DecoderCache;
class MediaCommand;
class MediaDevice;

// The media command strings the capture wizard sends, answered over FFmpeg:
//   open <file> [type mpegvideo] [alias <name>] [parent <window id>] [style child|<n>]
//   close <device>|all, play <device> [from <ms>], pause <device> [wait], stop <device>,
//   seek <device> to start|<ms>, set <device> time format ms|milliseconds,
//   set <device> audio all off|on, status <device> length|position|mode [wait],
//   window <device> state show|hide, put <device> window at <left> <top> <width> <height>.
// Times are in milliseconds. Results and replies follow the platform's media control
// interface: 0 and a reply text on success, an error number otherwise. A device opened
// in a parent window draws into a child widget of it; the devices play no sound.
// One interpreter serves the whole process (processInstance), so "close all" closes
// every device of the process; it also closes them all when the application is about
// to quit. GUI thread only.
class MediaCommandInterpreter : public MediaCommandSender
{
public:
    MediaCommandInterpreter();
    ~MediaCommandInterpreter() override;

    static MediaCommandInterpreter &processInstance();

    int sendCommand(const QString &command, QString &reply) override;
    QString errorText(int result) const override;
    QSize windowSize(WId window) const override;
    QSize videoSize(const QString &alias) const override;
    QImage frameImage(const QString &alias, const QSize &size) override;
    void readAhead(const QString &alias, const QList<qint64> &milliseconds) override;

private:
    struct OpenRequest
    {
        QString path;
        QString type;
        QString alias;
        QString style;
        WId parent = 0;
        bool hasType = false;
        bool hasParent = false;
        bool hasStyle = false;
    };

    int run(MediaCommand &command, QString &reply);
    int open(MediaCommand &command, QString &reply);
    static int readOpenRequest(MediaCommand &command, OpenRequest &request);
    int checkOpenRequest(const OpenRequest &request) const;
    int close(MediaCommand &command);
    int play(MediaCommand &command, MediaDevice &device);
    int pause(MediaCommand &command, MediaDevice &device);
    int stop(MediaCommand &command, MediaDevice &device);
    int seek(MediaCommand &command, MediaDevice &device);
    int set(MediaCommand &command);
    int status(MediaCommand &command, const MediaDevice &device, QString &reply);
    int window(MediaCommand &command, MediaDevice &device);
    int put(MediaCommand &command, MediaDevice &device);
    void closeDevice(const QString &alias);
    void closeAllDevices();

    std::unique_ptr<DecoderCache> m_decoders;
    // By alias in lower case: device names are not case-sensitive.
    std::map<QString, std::unique_ptr<MediaDevice>> m_devices;
    int m_lastDeviceId = 0;
};
