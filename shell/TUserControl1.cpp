/*
 * Loads the control's shared library, obtains its class factory and wraps the one instance made
 * from it. Properties pass through get() and put() as QVariants. The instance lives and dies with
 * its widget, so m_face, which turns null when the widget is deleted, is tested before m_control
 * is used.
 */
#include "shell/TUserControl1.h"

#include "capture/control/VantroopControl.h"
#include "registration/ControlRegistry.h"

#include <QVariant>

#include <dlfcn.h>

using namespace Vantroop;

namespace {

ClassFactory *classFactoryOf(const QString &controlFile)
{
    if (controlFile.isEmpty())
        return nullptr;
    // RTLD_NOW makes a library with unresolved functions fail here, where null can be returned,
    // instead of at a later call.
    void *library = dlopen(controlFile.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    const auto getClassObject =
        reinterpret_cast<DllGetClassObjectFunction>(dlsym(library, "DllGetClassObject"));
    ClassFactory *factory = nullptr;
    if (!getClassObject || getClassObject(ClassId, &factory) != S_OK) {
        dlclose(library);
        return nullptr;
    }
    // The handle is deliberately not closed on this path: the factory and the instances it makes
    // run code inside the library.
    return factory;
}

} // namespace

std::unique_ptr<TUserControl1> TUserControl1::create(QWidget *parent, const ControlRegistry &registry)
{
    ClassFactory *factory = classFactoryOf(registry.pathOf(QLatin1String(ClassId)));
    _UserControl1 *control = nullptr;
    // The pointer is tested even after S_OK, because the constructor calls Widget() on it at once.
    if (!factory || factory->CreateInstance(parent, &control) != S_OK || !control)
        return nullptr;
    return std::unique_ptr<TUserControl1>(new TUserControl1(control));
}

TUserControl1::TUserControl1(_UserControl1 *control)
    : m_control(control)
    , m_face(control->Widget())
{
    m_face->hide();
}

TUserControl1::~TUserControl1()
{
    // Deleting the widget releases the instance, so m_control is not deleted itself. If the parent
    // went first, this deletes null, which does nothing.
    delete m_face.data();
}

QVariant TUserControl1::get(qint32 dispatchId) const
{
    QVariant value;
    if (m_face)
        m_control->GetProperty(dispatchId, value);
    return value;
}

void TUserControl1::put(qint32 dispatchId, const QVariant &value)
{
    if (m_face)
        m_control->PutProperty(dispatchId, value);
}

QString TUserControl1::application_language() const
{
    return get(Dispid_application_language).toString();
}

void TUserControl1::set_application_language(const QString &value)
{
    put(Dispid_application_language, value);
}





QString TUserControl1::output_folder_video() const
{
    return get(Dispid_output_folder_video).toString();
}

void TUserControl1::set_output_folder_video(const QString &value)
{
    put(Dispid_output_folder_video, value);
}



void TUserControl1::fortose()
{
    QString dropped;
    if (m_face)
        m_control->fortose(dropped);
}
