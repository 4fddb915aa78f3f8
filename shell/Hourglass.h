#pragma once

#include "entityfiles/BusyIndicator.h"

#include <QCursor>
#include <QGuiApplication>

// The editor's busy indicator: the hourglass cursor while loads, saves and picture
// listings run.
class HourglassIndicator final : public BusyIndicator
{
public:
    void begin() override { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    void end() override { QGuiApplication::restoreOverrideCursor(); }
};
