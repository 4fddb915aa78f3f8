/*
 * Finds the control's own file by asking the dynamic loader which loaded file contains one of its
 * functions, and derives the folder from that path. It also keeps an atomic count of live
 * instances, which stays right when several threads create and destroy controls.
 */
#include "capture/control/ControlModule.h"

#include <QFileInfo>

#include <atomic>

#include <dlfcn.h>

namespace {

std::atomic<int> instances{0};

} // namespace

QString ControlModule::filePath()
{
    Dl_info info{};
    // dladdr returns 0 on failure, unlike most calls of its kind. Callers get an empty path in
    // that case.
    if (dladdr(reinterpret_cast<void *>(&ControlModule::filePath), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

QString ControlModule::folder()
{
    return QFileInfo(filePath()).absolutePath() + u'/';
}

void ControlModule::instanceCreated()
{
    ++instances;
}

void ControlModule::instanceDestroyed()
{
    --instances;
}

int ControlModule::liveInstances()
{
    return instances;
}
