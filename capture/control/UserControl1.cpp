/*
 * Gives the control its face and its host interface, with both leading to the same wizard. A click
 * on the button and a host's call to fortose each build a fresh Frmwiz on the shared state and
 * block until it closes. Property calls and the property bag go through ControlProperties to that
 * same state, so this class keeps no property values of its own.
 */
#include "capture/control/UserControl1.h"

#include "capture/control/ControlModule.h"
#include "capture/control/ControlProperties.h"
#include "capture/engine/ControlState.h"
#include "capture/wizard/Frmwiz.h"

#include <QPushButton>

using namespace Vantroop;

UserControl1::UserControl1(ControlState &state, QString controlFolder, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_controlFolder(std::move(controlFolder))
{
    setObjectName(QStringLiteral("UserControl1"));
    resize(DesignSize);
    // The button's caption is the same in every language.
    m_button = new QPushButton(QStringLiteral("Capture Frames"), this);
    m_button->setObjectName(QStringLiteral("Command1"));
    // The caption fits the design size of the control.
    QFont small = m_button->font();
    small.setPixelSize(10);
    m_button->setFont(small);
    fitButton();
    connect(m_button, &QPushButton::clicked, this, &UserControl1::captureFramesClicked);
    // Paired one for one with the destructor's call, so the module can tell whether instances are
    // still alive.
    ControlModule::instanceCreated();
}

UserControl1::~UserControl1()
{
    ControlModule::instanceDestroyed();
}

void UserControl1::fitButton()
{
    m_button->setGeometry(0, 0, width(), height());
}

void UserControl1::languageDefaultsToEnglish()
{
    if (m_state.application_language.isEmpty())
        m_state.application_language = QStringLiteral("English");
}

HResult UserControl1::fortose(QString &result)
{
    fitButton();
    // A host's call starts from a cleared flag and count, while captureFramesClicked itself leaves
    // both as it finds them.
    m_state.application_terminated_by_finish = false;
    m_state.total_captured_frames = 0;
    languageDefaultsToEnglish();
    {
        Frmwiz wizard(m_state, m_controlFolder, this);
        wizard.exec();
    }
    result.clear();
    return S_OK;
}

void UserControl1::captureFramesClicked()
{
    languageDefaultsToEnglish();
    Frmwiz wizard(m_state, m_controlFolder, this);
    wizard.clearOutputFolderBox();
    wizard.exec();
}

HResult UserControl1::GetProperty(qint32 dispatchId, QVariant &value) const
{
    return ControlProperties::get(m_state, dispatchId, value);
}

HResult UserControl1::PutProperty(qint32 dispatchId, const QVariant &value)
{
    const HResult result = ControlProperties::put(m_state, dispatchId, value);
    // A refused put sends no notice. The name is dereferenced untested, which relies on put
    // returning S_OK only for identifiers that nameOf knows.
    if (result == S_OK && m_container)
        m_container->PropertyChanged(*ControlProperties::nameOf(dispatchId));
    return result;
}

HResult UserControl1::ReadProperties(PropertyBag &bag)
{
    ControlProperties::readFrom(bag, m_state);
    return S_OK;
}

HResult UserControl1::WriteProperties(PropertyBag &bag)
{
    ControlProperties::writeTo(bag, m_state);
    return S_OK;
}
