/*
 * Writes the states in list order as text a test can compare: 0 to 25 and 26 to 50 give "0..25
 * 26..50".
 */
#pragma once

#include "model/Property.h"

#include <QStringList>

// A property's state ranges as "start..end start..end ...".
inline QString ranges(const TModProperty &property)
{
    QStringList parts;
    for (const auto &state : property.States)
        parts << QString::number(state->StartValue) + QStringLiteral("..")
                     + QString::number(state->EndValue);
    return parts.join(u' ');
}
