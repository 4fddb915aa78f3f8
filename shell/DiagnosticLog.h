#pragma once

#include <QStringList>

// The editor's hidden diagnostic log: lines kept in memory, never shown to the user.
// Setting OSTREL_LOG in the environment echoes every line to standard error.
class DiagnosticLog
{
public:
    DiagnosticLog();

    void append(const QString &line);
    const QStringList &lines() const { return m_lines; }

private:
    QStringList m_lines;
    bool m_echo = false;
};
