#pragma once

#include <QString>
#include <QtGui/qwindowdefs.h>

class MediaCommandSender;
class UserMessages;

// The preview movie, alias "movie": opens the video as a child of a window, plays,
// pauses and positions it, and tells its length and position. Every operation sends
// its fixed command strings in a fixed order and ignores the results, which are kept
// in lastError(); the length and position are read from the replies.
class MovieModule
{
public:
    MovieModule(MediaCommandSender &sender, UserMessages &messages);

    // Each open wraps the stored path in double quotes (its own quotes doubled).
    void setFileName(const QString &path) { m_fileName = path; }
    QString fileName() const { return m_fileName; }
    int lastError() const { return m_lastError; }

    void openMovieWindow(WId window, const QString &style);
    void showMovie();
    void sizeLocateMovie(int left, int top, int width, int height);
    void playMovie();
    void pauseMovie();
    void stopMovie();
    void restartMovie();
    // Closes every device of the process, not only the movie.
    void closeMovie();

    // 0 when no usable video is open.
    qint32 getLengthInMS();
    qint32 getLengthInSec();
    qint32 getPositionInMS();
    qint32 getPositionInSec();
    bool isMoviePlaying();
    // Keeps playing from the new position when playing, else only seeks.
    void setPositionTo(qint32 seconds);

    // "m:ss" or "h:m:ss"; empty (and the failure shown) when the device gave no number.
    QString getFormatPosition();
    QString getFormatLength();

    // The whole-second time text of a time in milliseconds.
    static QString formatTime(qint64 milliseconds);
    // Waits the given seconds, counted from the current second rounded, while the
    // event loop keeps running.
    static void timeOut(int seconds);

private:
    QString send(const QString &command);
    QString lengthReply();
    QString positionReply();
    QString formatReply(const QString &reply);

    MediaCommandSender &m_sender;
    UserMessages &m_messages;
    QString m_fileName;
    int m_lastError = 0;
};
