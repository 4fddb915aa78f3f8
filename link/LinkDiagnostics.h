#pragma once

#include <QString>

// Where the modeller link reports: its trace lines go to the editor's hidden
// diagnostic log, and a few failures also beep. The user never sees these.
class LinkDiagnostics
{
public:
    virtual ~LinkDiagnostics() = default;

    virtual void log(const QString &line) = 0;
    virtual void beep() = 0;
};
