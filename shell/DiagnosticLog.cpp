/*
 * Lines are appended until MaxLines are held; after that each new one overwrites the oldest slot.
 */
#include "shell/DiagnosticLog.h"

#include <cstdio>

DiagnosticLog::DiagnosticLog()
    : m_echo(qEnvironmentVariableIsSet("OSTREL_LOG"))
{
}

void DiagnosticLog::append(const QString &line)
{
    if (m_ring.size() < std::size_t(MaxLines)) {
        m_ring.push_back(line);
    } else {
        m_ring[m_next] = line;
        m_next = (m_next + 1) % m_ring.size();
    }
    if (m_echo) {
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
    }
}

QStringList DiagnosticLog::lines() const
{
    QStringList kept;
    kept.reserve(qsizetype(m_ring.size()));
    // Until the ring is full m_next is 0 and the order is plain; with 3 slots and m_next 1 it is
    // 1, 2, 0.
    for (std::size_t i = 0; i < m_ring.size(); ++i)
        kept.append(m_ring[(m_next + i) % m_ring.size()]);
    return kept;
}
