#pragma once

#include "capture/control/VantroopControl.h"

#include <QWidget>

class QPushButton;
struct ControlState;

// UserControl1, the control's instance: the "Capture Frames" button on its face and
// the interface _UserControl1 over the control-wide state, which every instance in
// the thread shares.
class UserControl1 : public QWidget, public Vantroop::_UserControl1
{
    Q_OBJECT

public:
    // 1260 × 645 twips.
    static constexpr QSize DesignSize{84, 43};

    UserControl1(ControlState &state, QString controlFolder, QWidget *parent);
    ~UserControl1() override;

    Vantroop::HResult fortose(QString &result) override;
    Vantroop::HResult GetProperty(qint32 dispatchId, QVariant &value) const override;
    Vantroop::HResult PutProperty(qint32 dispatchId, const QVariant &value) override;
    void SetContainer(Vantroop::ControlContainer *container) override { m_container = container; }
    Vantroop::HResult ReadProperties(Vantroop::PropertyBag &bag) override;
    Vantroop::HResult WriteProperties(Vantroop::PropertyBag &bag) override;
    QWidget *Widget() override { return this; }

private:
    void fitButton();
    void captureFramesClicked();
    void languageDefaultsToEnglish();

    ControlState &m_state;
    QString m_controlFolder;
    QPushButton *m_button = nullptr;
    Vantroop::ControlContainer *m_container = nullptr;
};
