/*
 * Sets SO_LINGER directly on the descriptor, so the socket must already have one.
 */
#include "link/SocketLinger.h"

#include <QAbstractSocket>

#include <sys/socket.h>

void setSocketLinger(QAbstractSocket &socket, bool on, int seconds)
{
    const linger option{on ? 1 : 0, seconds};
    setsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &option, sizeof option);
}
