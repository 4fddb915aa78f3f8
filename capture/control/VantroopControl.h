#pragma once

// The interface of the frame-capture control "vantroop.ocx" as a host sees it. The
// host loads the file with dlopen, takes the class factory from DllGetClassObject for
// the control's class identifier, creates instances on its own widgets and talks to
// them through _UserControl1: properties by dispatch identifier and the method fortose.
// The control's windows run on the host's QApplication, on its GUI thread.

#include <QString>
#include <QVariant>

class QWidget;

namespace Vantroop {

using HResult = qint32;
inline constexpr HResult S_OK = 0;
inline constexpr HResult S_FALSE = 1;
inline constexpr HResult E_FAIL = HResult(0x80004005);
inline constexpr HResult E_POINTER = HResult(0x80004003);
inline constexpr HResult DISP_E_MEMBERNOTFOUND = HResult(0x80020003);
inline constexpr HResult DISP_E_TYPEMISMATCH = HResult(0x80020005);
inline constexpr HResult CLASS_E_CLASSNOTAVAILABLE = HResult(0x80040111);
inline constexpr HResult SELFREG_E_CLASS = HResult(0x80040201);

inline constexpr char TypeLibraryName[] = "Lumbrack";
inline constexpr char TypeLibraryId[] = "{47E0936C-EB5D-4DDE-B273-AC80EFED2927}";
inline constexpr char ProgId[] = "Lumbrack.UserControl1";
inline constexpr char ClassId[] = "{7648941C-9F6F-4FA8-A6BB-02875A7572BA}";
inline constexpr char InterfaceId[] = "{42C72A1A-31ED-4372-B4E8-EE8DAE870A82}";
inline constexpr char EventInterfaceId[] = "{D9A0B908-BCA8-40FB-A3E1-F3BDA0C0D9BF}";

// The members of _UserControl1 by the numbers a host's wrapper binds to.
enum DispatchId : qint32 {
    Dispid_fortose = 0x60030007,
    Dispid_input_file_video = 0x68030004,
    Dispid_output_folder_video = 0x68030003,
    Dispid_application_terminated_by_finish = 0x68030002,
    Dispid_total_captured_frames = 0x68030001,
    Dispid_application_language = 0x68030000,
};

// The container's property bag: values by key, with the key's default value.
class PropertyBag
{
public:
    virtual ~PropertyBag() = default;
    // The stored value, or defaultValue when the bag does not hold the key.
    virtual QVariant Read(const QString &key, const QVariant &defaultValue) = 0;
    virtual void Write(const QString &key, const QVariant &value,
                       const QVariant &defaultValue) = 0;
};

// What the control tells its container.
class ControlContainer
{
public:
    virtual ~ControlContainer() = default;
    // A property was put; name is the property's name, e.g. "output_folder_video".
    virtual void PropertyChanged(const QString &name) = 0;
};

// The control's default interface. Strings are QString, booleans bool and the 16-bit
// signed integer qint16 (as QVariant of type short).
class _UserControl1
{
public:
    virtual ~_UserControl1() = default;

    // Runs the wizard modally and returns when it has closed; result is always empty.
    virtual HResult fortose(QString &result) = 0;
    virtual HResult GetProperty(qint32 dispatchId, QVariant &value) const = 0;
    // Stores the value and notifies the container. DISP_E_TYPEMISMATCH when the value
    // cannot be converted to the property's type.
    virtual HResult PutProperty(qint32 dispatchId, const QVariant &value) = 0;

    // The container that receives the change notices; may be null.
    virtual void SetContainer(ControlContainer *container) = 0;
    virtual HResult ReadProperties(PropertyBag &bag) = 0;
    virtual HResult WriteProperties(PropertyBag &bag) = 0;

    // The control's face, a child of the parent given at creation: the "Capture
    // Frames" button. Deleting the widget releases the instance too.
    virtual QWidget *Widget() = 0;
};

// Creates instances of the control class. The factory belongs to the loaded file; an
// instance must be deleted (through its widget or the interface) before the file is
// unloaded, which DllCanUnloadNow tells.
class ClassFactory
{
public:
    virtual ~ClassFactory() = default;
    // parent may be null for a control without a visible place.
    virtual HResult CreateInstance(QWidget *parent, _UserControl1 **control) = 0;
};

} // namespace Vantroop

// The four entry points, exported with C linkage. Hosts look them up with dlsym under
// these names and call them through these pointer types.
extern "C" {
Vantroop::HResult DllRegisterServer();
Vantroop::HResult DllUnregisterServer();
// classId is the braced text of the class identifier (any case).
Vantroop::HResult DllGetClassObject(const char *classId, Vantroop::ClassFactory **factory);
// S_OK when no instance is alive, S_FALSE otherwise.
Vantroop::HResult DllCanUnloadNow();
}

namespace Vantroop {
using DllRegisterServerFunction = decltype(&DllRegisterServer);
using DllUnregisterServerFunction = decltype(&DllUnregisterServer);
using DllGetClassObjectFunction = decltype(&DllGetClassObject);
using DllCanUnloadNowFunction = decltype(&DllCanUnloadNow);
} // namespace Vantroop
