/*
 * Passes messages and questions alike through print(), so the output form and the reported flag
 * are handled in one place; no input is read.
 */
#include "core/StderrUserMessages.h"

#include <QCoreApplication>

#include <cstdio>

void StderrUserMessages::info(const QString &text)
{
    print(text);
}

void StderrUserMessages::error(const QString &text)
{
    print(text);
}

bool StderrUserMessages::confirmYesNo(const QString &text)
{
    print(text);
    return false;
}

UserMessages::Answer StderrUserMessages::confirmYesNoCancel(const QString &text)
{
    print(text);
    return Answer::No;
}

void StderrUserMessages::print(const QString &text)
{
    // Questions come through here too, so one answered No also counts as reported.
    m_reported = true;
    // Prefixed with the tool's name, as command-line tools do.
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 text.toLocal8Bit().constData());
}
