#pragma once

#include <QStringList>

#include <vector>

// The editor's hidden diagnostic log: the last MaxLines lines kept in memory, never
// shown to the user; any local process can make the link log lines, so older ones
// go. Setting OSTREL_LOG in the environment echoes every line to standard error.
class DiagnosticLog
{
public:
    static constexpr qsizetype MaxLines = 10000;

    DiagnosticLog();

    void append(const QString &line);
    // The lines kept, oldest first.
    QStringList lines() const;

private:
    std::vector<QString> m_ring; // MaxLines slots once full; m_next is the oldest then
    std::size_t m_next = 0;
    bool m_echo = false;
};
