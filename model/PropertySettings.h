#pragma once

#include "model/PropertyRemoval.h"

#include <QList>
#include <QString>

class TModDataType;
class TModellerSimpleEntity;
class TModEventualProperty;
class TModProperty;

// The settings of one property as the property dialog holds them: texts as typed,
// the type list's selection, and the settings the dialog keeps hidden and passes
// through (visible, constant, constant value, calculated).
struct PropertySettings
{
    QString name;
    int typeIndex = -1; // entry of PropertyTypeList, -1 when none is selected
    QString description;
    QString minValue;
    QString maxValue;
    QString initValue;
    QString unit;
    QString stateCount;
    bool visible = true;
    bool constant = false;
    QString constantValue;
    bool calculated = false;
};

// The types the dialog offers: INTEGER and REAL, or EVENTUAL and DISCRETE in a
// logical entity.
QList<const TModDataType *> PropertyTypeList(const TModellerSimpleEntity &entity);

// The property's settings as the dialog loads them. A type the list does not hold
// (BOOLEAN, CHAR or STRING from a file) selects no entry.
PropertySettings SettingsOf(const TModellerSimpleEntity &entity, const TModProperty &property);

// The OK of the property dialog. The checks read the selected type (the property's
// own when none is selected). In this order, refusals that keep the dialog open: a name with an
// invalid character (language text 130) or one that another property of the entity
// has (189); and, outside logical entities, a number that cannot be read (126; the
// numbers are read with the given decimal separator, an INTEGER range and every
// number of states as whole numbers, a number of states below 1 counts as unreadable),
// minimum above maximum, or a REAL range too wide to have a finite width (131), more
// INTEGER states than values in the range (134), an initial value outside the range
// (132), and No to question 133, which is asked when the range of a property with
// several states or the number of states changed. Nothing, the type included, is
// stored before every check has passed.
//
// Applying keeps a first state named after the property named after it, and moves
// only the outer bounds of the states to the range unless question 133 was answered
// Yes: then the states are spread evenly over the range, after being replaced by the
// number entered when that number changed (removing the entity states that used the
// replaced states). Returns true when the dialog may close.
bool ApplyPropertySettings(TModellerSimpleEntity &entity, TModProperty &property,
                           const PropertySettings &settings, const QString &decimalSeparator,
                           const EntityStateForgetter &forget);

// "+" of the eventual table: a row with the default colour, name "-" and value "1.0",
// in a logical entity only; nullptr elsewhere.
TModEventualProperty *AddEventualRow(const TModellerSimpleEntity &entity, TModProperty &property);
// "-": asks language text 139 + the row's name + language text 148 (Yes/No) and on
// Yes removes the row. A row that does not exist asks nothing. Returns true when the
// row is gone.
bool DeleteEventualRow(const TModellerSimpleEntity &entity, TModProperty &property, int row);
