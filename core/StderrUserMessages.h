#pragma once

#include "core/UserMessages.h"

// The messages of a command-line tool: every text goes to standard error, every
// question is answered No, and the tool can tell whether something was reported.
class StderrUserMessages : public UserMessages
{
public:
    void info(const QString &text) override;
    void error(const QString &text) override;
    bool confirmYesNo(const QString &text) override;
    Answer confirmYesNoCancel(const QString &text) override;

    bool anyReported() const { return m_reported; }

private:
    void print(const QString &text);

    bool m_reported = false;
};
