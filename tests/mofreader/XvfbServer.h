#pragma once

#include <QProcess>
#include <QString>

// A private X server for one test: Xvfb picks a free display number itself
// (-displayfd) and listens on no TCP port, so tests running side by side never meet.
class XvfbServer
{
public:
    ~XvfbServer(); // stops the server

    bool start();
    QString displayName() const { return m_displayName; }
    QString errorString() const { return m_error; }

private:
    QProcess m_process;
    QString m_displayName;
    QString m_error;
};
