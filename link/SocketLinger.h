#pragma once

class QAbstractSocket;

// How a connected socket closes: gracefully (linger off) or abortively (linger on with
// time 0, the peer sees a reset). Qt has no option for this, so it goes to the
// socket's descriptor.
void setSocketLinger(QAbstractSocket &socket, bool on, int seconds);
