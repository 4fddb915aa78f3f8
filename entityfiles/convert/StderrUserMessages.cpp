/*
 * Puts messages and questions on stderr for a run without dialogs: no question waits for input,
 * each is answered No, and m_reported records that something was printed.
 */
#include "entityfiles/convert/StderrUserMessages.h"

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
    m_reported = true;
    std::fprintf(stderr, "ostrel-convert: %s\n", text.toLocal8Bit().constData());
}
