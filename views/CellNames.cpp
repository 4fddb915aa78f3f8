/*
 * Builds the text spoken for a cell from model data alone, with no widget involved. StateCellName
 * joins the property's name, stateWords and pictureWords. CombinationCellName lists its
 * coordinates and passes its one icon through the same pictureWords, so both kinds of cell phrase
 * their pictures alike.
 */
#include "views/CellNames.h"

#include "model/DataType.h"
#include "model/EntityState.h"
#include "model/Property.h"
#include "views/GeneralNumberText.h"
#include "views/OverviewCombinations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace {

// The free functions here have no QObject::tr, so the translation context is fixed by hand;
// translations are looked up under "CellNames".
QString tr(const char *text)
{
    return QCoreApplication::translate("CellNames", text);
}

// Paths shrink to file names before the duplicate test, so "a/car.jpg" and "b/car.jpg" are spoken
// once, as "picture car.jpg". Empty paths drop out, and a list of nothing else gives "no picture".
QString pictureWords(const QStringList &files)
{
    QStringList names;
    for (const QString &file : files) {
        const QString name = QFileInfo(file).fileName();
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    if (names.isEmpty())
        return tr("no picture");
    return (names.size() == 1 ? tr("picture %1") : tr("pictures %1"))
        .arg(names.join(QStringLiteral(", ")));
}

QString stateWords(const TModProperty &property, int stateIndex, const TModDataTypes &types,
                   const QString &decimalSeparator)
{
    // The index is not checked here: callers must pass one that lies within States.
    const TModPropertyState &state = *property.States[size_t(stateIndex)];
    if (property.DataType == types.discrete())
        return state.Name;
    // The index counts from 0 and the spoken number from 1, so index 0 is "state 1".
    if (property.DataType == types.eventual())
        return tr("state %1").arg(stateIndex + 1);
    return tr("%1 to %2")
        .arg(GeneralNumberText(state.StartValue, ViewNumberPrecision, decimalSeparator),
             GeneralNumberText(state.EndValue, ViewNumberPrecision, decimalSeparator));
}

} // namespace

QString StateCellName(const TModProperty &property, int stateIndex, const TModDataTypes &types,
                      const QString &decimalSeparator)
{
    QStringList files;
    for (const TModEntityKatastasi *user : property.States[size_t(stateIndex)]->EntityStates)
        files << user->IconFile;
    return property.Name + QStringLiteral(", ")
           + stateWords(property, stateIndex, types, decimalSeparator) + QStringLiteral(", ")
           + pictureWords(files);
}

QString CombinationCellName(const QList<TCombinedCoordinates> &coordinates,
                            const QString &iconFile)
{
    QStringList parts;
    for (const TCombinedCoordinates &coordinate : coordinates)
        parts << coordinate.PropertyName + u' ' + QString::number(coordinate.StateNumber);
    return parts.join(QStringLiteral(", ")) + QStringLiteral(": ")
           + pictureWords(iconFile.isEmpty() ? QStringList() : QStringList{iconFile});
}

QString EmptyCellName()
{
    return tr("empty");
}
