#include "shell/DiagnosticLog.h"

#include <cstdio>

DiagnosticLog::DiagnosticLog()
    : m_echo(qEnvironmentVariableIsSet("OSTREL_LOG"))
{
}

void DiagnosticLog::append(const QString &line)
{
    m_lines.append(line);
    if (m_echo) {
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
    }
}
