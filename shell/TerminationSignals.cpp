/*
 * Carries a signal from its handler to Qt's event loop: onSignal() writes one byte into
 * signalPair[0], and the notifier on signalPair[1] has readSignal() emit it as received().
 */
#include "shell/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// At file scope because a plain signal handler is given no object to work on.
int signalPair[2] = {-1, -1};
constexpr int CaughtSignals[] = {SIGTERM, SIGHUP};

void onSignal(int signal)
{
    // The code the signal interrupted may be about to read errno.
    const int interruptedErrno = errno;
    const char number = char(signal);
    // A full pair fails at once (it does not block) and already holds a signal to read.
    [[maybe_unused]] const ssize_t written = ::write(signalPair[0], &number, 1);
    errno = interruptedErrno;
}

void setHandler(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // System calls that the signal interrupts are resumed where possible, instead of failing with
    // EINTR in unrelated code.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    // On failure no handler is set and m_notifier stays null, which tells the destructor that
    // there is nothing to undo.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPair) != 0)
        return;
    m_notifier = new QSocketNotifier(signalPair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    for (int signal : CaughtSignals)
        setHandler(signal, onSignal);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    // Handlers go before the descriptors are closed, so that a late signal cannot write into a
    // closed or reused descriptor.
    for (int signal : CaughtSignals)
        setHandler(signal, SIG_DFL);
    ::close(signalPair[0]);
    ::close(signalPair[1]);
    signalPair[0] = signalPair[1] = -1;
}

void TerminationSignals::endBy(int signal)
{
    // With the default reaction back, raise() ends the process and its parent sees death by
    // signal. _exit() is reached only if the signal did not end it, for instance while blocked;
    // SIGTERM (15) then gives 143.
    setHandler(signal, SIG_DFL);
    ::raise(signal);
    ::_exit(128 + signal);
}

void TerminationSignals::readSignal()
{
    char number = 0;
    if (::read(signalPair[1], &number, 1) == 1)
        emit received(number);
}
