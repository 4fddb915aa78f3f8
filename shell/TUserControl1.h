#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class ControlRegistry;

namespace Vantroop {
class _UserControl1;
}

// The editor's binding of the frame-capture control, class UserControl1 of the type
// library Lumbrack: the control is created by its class through the per-user control
// registry, its properties are read and written by their dispatch identifiers, and
// fortose runs the capture wizard modally. The control declares no events. Only the
// members the editor uses are bound; the others are reached the same way by their
// identifiers in capture/control/VantroopControl.h.
class TUserControl1
{
public:
    // The control as a hidden child of parent, from the file that the registry names
    // for its class; null when that fails for any reason (not registered, file gone or
    // not a control). The file stays loaded for the rest of the program.
    static std::unique_ptr<TUserControl1> create(QWidget *parent, const ControlRegistry &registry);
    // Releases the control.
    ~TUserControl1();
    TUserControl1(const TUserControl1 &) = delete;
    TUserControl1 &operator=(const TUserControl1 &) = delete;

    QString application_language() const;
    void set_application_language(const QString &value);
    QString output_folder_video() const;
    void set_output_folder_video(const QString &value);

    // Shows the wizard modally and returns once it has closed; the result carries nothing.
    void fortose();

    // The control's face (never shown by the editor).
    QWidget *widget() const { return m_face; }

private:
    explicit TUserControl1(Vantroop::_UserControl1 *control);

    QVariant get(qint32 dispatchId) const;
    void put(qint32 dispatchId, const QVariant &value);

    Vantroop::_UserControl1 *m_control;
    QPointer<QWidget> m_face; // owns the instance; its parent may delete it first
};
