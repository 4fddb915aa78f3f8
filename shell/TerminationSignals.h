#pragma once

#include <QObject>

class QSocketNotifier;

// Catches SIGTERM and SIGHUP and reports them on the event loop. A signal handler
// may do next to nothing, so it only writes the signal's number into a non-blocking
// socket pair whose other end the event loop of the object's thread reads, and leaves
// errno as it found it. One object at a time per process.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    // Puts the default reactions back.
    ~TerminationSignals() override;

    // Ends the process as the signal would have ended it without this object.
    [[noreturn]] static void endBy(int signal);

signals:
    void received(int signal);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};
