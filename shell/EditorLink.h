#pragma once

#include "link/LinkDiagnostics.h"
#include "link/ModellerLink.h"

#include <QObject>
#include <QString>

class DiagnosticLog;
class Tfrmeditor;
struct EditorStart;

// The modeller link as the main window uses it: started in modeller mode, it sends the
// window handle when the window's timer is due, shows the combinations the modeller names
// and applies the language it asks for; it writes its trace into the window's hidden log.
// In standalone mode it is never started, so every message is dropped.
class EditorLink : public QObject, private LinkDiagnostics
{
    Q_OBJECT

public:
    EditorLink(Tfrmeditor &window, const EditorStart &start, DiagnosticLog &log);

    // Listener first, then the client's lookup; emits listenerUnavailable when the
    // listener's port cannot be had.
    void start();
    // The link's part of the closing sequence: the closing message when a connection
    // attempt was made, then both connections are closed.
    void close();

    ModellerLink &sender() { return m_link; }
    // A line for the window's diagnostic log.
    void log(const QString &line) override;

signals:
    void listenerUnavailable();

private:
    void beep() override;

    void sendWindowHandle();
    void highlightStates(const ModellerCommand &command);
    void changeLanguage(int number);

    Tfrmeditor &m_window;
    DiagnosticLog &m_log;
    QString m_programFolder;
    bool m_languageParameterGiven;
    ModellerLink m_link;
};
