#pragma once

#include <QString>

// What the loaded control file knows about itself.
namespace ControlModule {

// The path of the control file, as the loader found it.
QString filePath();
// The folder of the control file, where its language files lie, with a trailing "/".
QString folder();

// Live control instances, for DllCanUnloadNow.
void instanceCreated();
void instanceDestroyed();
int liveInstances();

} // namespace ControlModule
