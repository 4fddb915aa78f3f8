// The four exported entry points of vantroop.ocx and its class factory.

#include "capture/control/ControlModule.h"
#include "capture/control/UserControl1.h"
#include "capture/control/VantroopControl.h"
#include "capture/engine/ControlState.h"
#include "registration/ControlRegistry.h"

using namespace Vantroop;

namespace {

class UserControl1Factory : public ClassFactory
{
public:
    // The null check comes before construction, so a failed call creates no control. The parent is
    // handed to the new widget.
    HResult CreateInstance(QWidget *parent, _UserControl1 **control) override
    {
        if (!control)
            return E_POINTER;
        *control = new UserControl1(controlState(), ControlModule::folder(), parent);
        return S_OK;
    }
};

// A null identifier matches nothing. Case is ignored because the hexadecimal digits of a class
// identifier may be written either way.
bool isOurClass(const char *classId)
{
    return classId
           && QString::fromLatin1(classId).compare(QLatin1String(ClassId), Qt::CaseInsensitive)
                  == 0;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) HResult DllRegisterServer()
{
    const QString path = ControlModule::filePath();
    // Without a path there would be no file for the registry entry to point to, so registration
    // fails before anything is recorded.
    if (path.isEmpty())
        return SELFREG_E_CLASS;
    return ControlRegistry().record(QLatin1String(ClassId), path) ? S_OK : SELFREG_E_CLASS;
}

__attribute__((visibility("default"))) HResult DllUnregisterServer()
{
    return ControlRegistry().remove(QLatin1String(ClassId)) ? S_OK : SELFREG_E_CLASS;
}

__attribute__((visibility("default"))) HResult DllGetClassObject(const char *classId,
                                                                 ClassFactory **factory)
{
    if (!factory)
        return E_POINTER;
    *factory = nullptr;
    // The output was cleared just before this check, so a caller asking for another class gets a
    // null factory along with the error.
    if (!isOurClass(classId))
        return CLASS_E_CLASSNOTAVAILABLE;
    // Built on the first successful request and shared by all later ones. It belongs to this
    // module, so callers must not delete it.
    static UserControl1Factory theFactory;
    *factory = &theFactory;
    return S_OK;
}

__attribute__((visibility("default"))) HResult DllCanUnloadNow()
{
    // S_FALSE is the COM way of saying "not now" and not an error code, so a host has to compare
    // the result with S_OK.
    return ControlModule::liveInstances() == 0 ? S_OK : S_FALSE;
}

} // extern "C"
