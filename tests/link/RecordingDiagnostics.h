#pragma once

#include "link/LinkDiagnostics.h"

#include <QStringList>

// Keeps the link's log lines and counts its beeps.
class RecordingDiagnostics final : public LinkDiagnostics
{
public:
    void log(const QString &line) override { lines.append(line); }
    void beep() override { ++beeps; }

    QStringList lines;
    int beeps = 0;
};
