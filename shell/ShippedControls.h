#pragma once

#include <QString>

class ControlRegistry;

// Whether the editor's start must run the registrar for the capture control in the
// program folder's "ctrls": not when the registry already names that very file for
// the control's class and was written after the file last changed, since registering
// again would record the same. Skipping it keeps the registrar and a second load of
// the control (with its libraries) off the way to the first window.
bool ShippedControlsNeedRegistration(const QString &programFolder, const ControlRegistry &registry);
