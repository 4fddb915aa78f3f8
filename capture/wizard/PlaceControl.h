#pragma once

#include <QRect>
#include <QString>

class QWidget;

// A new control of the given kind under its design name, at its design place.
template<typename Control>
Control *place(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}
