#pragma once

#include <QImage>
#include <QString>
#include <QtGui/qwindowdefs.h>

class MediaCommandSender;

// The capture device: re-opened for every frame as a child window of the display
// box, positioned, shown and paused so that the frame can be copied from the box.
// Every operation sends its fixed command strings in a fixed order; results are not
// checked, a failed frame simply leaves the box as it was.
class CapturePlayer
{
public:
    explicit CapturePlayer(MediaCommandSender &sender);

    void setFileName(const QString &path) { m_fileName = path; }
    // The name the device is opened with: the path itself, quoted when it holds a
    // blank the command parser splits at or a quote (doubled inside the quotes); empty
    // when the file does not exist.
    QString fileName() const;
    void setParentWindow(WId window) { m_parentWindow = window; }
    WId parentWindow() const { return m_parentWindow; }
    void setAlias(const QString &alias) { m_alias = alias; }
    QString alias() const { return m_alias; }
    int lastError() const { return m_lastError; }
    // The length reply of the last open, kept for callers that want it.
    QString lengthText() const { return m_lengthText; }

    // The device type the extension of a file name asks for; empty when unknown, and
    // the open then names no type.
    static QString deviceType(const QString &fileName);
    // The alias of the capture device, which the wizard always sets.
    static inline const QString CaptureAlias = QStringLiteral("VideoCapture");

    // Opens the file in the parent window at the window's own size.
    void PlayMEDIAFILE();
    // Always answers "Success": an open that failed shows in the frames, not here.
    QString OpenMediaFile();
    // Width or height 0 stands for the parent window's own outer size. Answers the
    // result's text, or "Success".
    QString MoveVideoTo(int left, int top, int width, int height);
    QString PutVideoCapture(int left, int top, int width, int height);

    // Re-open the file in the window and show the frame at the time.
    void OpenCapture(WId window, qint32 seconds, int left, int top, int width, int height);
    void OpenCaptureMS(WId window, qint64 milliseconds, int left, int top, int width,
                       int height);
    void OpenCapture_instance(WId window, qint32 milliseconds, int left, int top, int width,
                              int height);
    // Returns once the device has paused with the frame drawn.
    void PauseWait();
    // The size the open video's frames show at; empty when the open failed.
    QSize videoSize() const;
    // The frame the device is at, scaled from the decoded frame to the size; null when
    // the open failed.
    QImage frameImage(const QSize &size);
    // The times the frames will be opened at next, in this order, so that the device
    // decodes them ahead; an empty list ends that.
    void readAhead(const QList<qint64> &milliseconds);
    void CloseCapture();

private:
    int send(const QString &command);

    MediaCommandSender &m_sender;
    QString m_fileName;
    WId m_parentWindow = 0;
    QString m_alias = QStringLiteral("MYPLAYER");
    int m_lastError = 0;
    QString m_lengthText;
};
