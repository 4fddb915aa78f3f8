/*
 * Writes the current entity as one stream of records that EntityMofReader reads back by position.
 * SaveEntityMof opens the file, writeEntity goes through the header, the properties and the
 * overview's combinations, and a closing 1 ends the stream. The order of the calls is the format,
 * so a field added, dropped or moved here needs the same change in the reader. The overview has to
 * match the entity's properties when saving starts, because the reader works out the number and
 * order of the combinations from those properties.
 */
#include "entityfiles/EntityMofWriter.h"

#include "core/UserMessages.h"
#include "entityfiles/CompoundFile.h"
#include "entityfiles/EntityFileError.h"
#include "entityfiles/EntityFileWords.h"
#include "entityfiles/EntityOverview.h"
#include "entityfiles/MofRecords.h"
#include "entityfiles/NumberTexts.h"
#include "model/EntityManager.h"
#include "model/GeneralProcedures.h"
#include "views/OverviewCombinations.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The reader opens its stream by this same name, so the two have to change together.
const QString StreamName = QStringLiteral("Objects");

// Writes the eight records that readEventualRows and readLogicalStates take as one item.
void writeLogicalItem(MofRecordWriter &records, int k, const QString &first, const QString &name,
                      const QString &second)
{
    records.writeInteger(k);
    records.writeText(first);
    records.writeText(name);
    records.writeText(second);
    // Constant fields that the modeller's reader expects and the editor skips.
    records.writeInteger(1);
    records.writeInteger(1);
    records.writeText(QStringLiteral("0"));
    records.writeText(QStringLiteral("1.0"));
}

} // namespace

EntityMofWriter::EntityMofWriter(TEntityManager &manager, const OverviewCombinations &overview)
    : m_manager(manager)
    , m_overview(overview)
    , m_messages(manager.context().messages)
{
}

bool EntityMofWriter::SaveEntityMof(const QString &path)
{
    // Taken once per save, so the real state ends of one file share a separator.
    m_decimalSeparator = LocaleDecimalSeparator();
    // The file replaces the target only once it is complete.
    CompoundFile file;
    if (!file.create(QFile::encodeName(path).toStdString(), StreamName.toStdString())) {
        m_messages.error(
            QStringLiteral("Failed to create the RootStorage! - Σφάλμα δημιουργίας αρχείου!\n")
            + QString::fromStdString(file.errorString()));
        return false;
    }
    // The file is declared outside the try so that the handler can still discard it; an
    // EntityFileError from any step, a failed close() included, ends there with the target left as
    // it was.
    try {
        MofRecordWriter records(file);
        writeEntity(records, *m_manager.Entity);
        // Has to come before close(), which completes the file with what has reached the stream.
        records.flush();
        if (!file.close())
            throw EntityFileError(QString::fromStdString(file.errorString()));
    } catch (const EntityFileError &failure) {
        file.discard();
        m_messages.error(failure.message());
        return false;
    }
    return true;
}

void EntityMofWriter::writeEntity(MofRecordWriter &records, TModellerEntity &entity)
{
    records.writeText(KindWord(entity));
    records.writeText(CurrentEditorVersion);
    records.writeText(entity.Guid);
    records.writeText(entity.Name);
    // Done before the description is written, and on the entity itself, so the entity cannot be
    // const here.
    ClearPlaceholderDescription(entity);
    records.writeText(entity.Description);
    records.writeText(QFileInfo(entity.IconFile).fileName());
    records.writePicture(entity.IconFile);
    // An entity without states goes from the icon's picture straight to the end marker.
    if (withStates(&entity)) {
        records.writeInteger(qint32(entity.Properties.size()));
        // Numbers run from 1, as the reader compares them with its own count.
        for (size_t i = 0; i < entity.Properties.size(); ++i)
            writeProperty(records, entity, *entity.Properties[i], int(i) + 1);
        records.writeInteger(qint32(m_overview.TotalCombinations()));
        // The same walk as in readCombinations: groups from 1, combinations from 0. A different
        // order would give pictures to the wrong combinations.
        for (int row = 1; row <= m_overview.GroupCount(); ++row) {
            const TCombinedIdiotites group = m_overview.Group(row);
            for (int j = 0; j < group.CombinationCount(); ++j)
                writeCombination(records, entity, group.Combination(j));
        }
    }
    // ReadEntityMof answers another value here with EndMarkerDamaged.
    records.writeInteger(1);
}

void EntityMofWriter::writeProperty(MofRecordWriter &records, const TModellerEntity &entity,
                                    const TModProperty &property, int number)
{
    const QString type = TypeWord(entity, property);
    if (!type.isEmpty())
        records.writeText(type);
    records.writeText(property.Name);
    records.writeInteger(number);
    records.writeText(property.Description);
    // Logical properties have no limits, initial value or unit in the file; their items follow the
    // description at once.
    if (kindOf(entity) == EntityKind::Logical) {
        writeLogicalItems(records, entity, property);
        return;
    }
    const TModDataTypes &types = entity.context().dataTypes;
    if (property.DataType == types.integer()) {
        // The model keeps limits as text; integer ones go out as integer records, which
        // readSimpleItems turns back into text.
        records.writeInteger(IntegerFromText(property.MinValue));
        records.writeInteger(IntegerFromText(property.MaxValue));
    } else if (property.DataType == types.real()) {
        records.writeText(property.MinValue);
        records.writeText(property.MaxValue);
    }
    records.writeText(property.InitValue);
    records.writeText(property.Unit);
    writeSimpleItems(records, property);
}

void EntityMofWriter::writeSimpleItems(MofRecordWriter &records, const TModProperty &property)
{
    const TModDataTypes &types = m_manager.DataTypes();
    records.writeInteger(qint32(property.States.size()));
    int k = 0;
    for (const auto &state : property.States) {
        records.writeInteger(++k);
        // This branch has to agree with the type word written for the property, as the reader
        // picks integers or texts by that word.
        if (property.DataType == types.integer()) {
            records.writeInteger(StoredInteger(state->StartValue));
            records.writeInteger(StoredInteger(state->EndValue));
        } else if (property.DataType == types.real()) {
            records.writeText(StateEndText(state->StartValue, m_decimalSeparator));
            records.writeText(StateEndText(state->EndValue, m_decimalSeparator));
        }
    }
}

void EntityMofWriter::writeLogicalItems(MofRecordWriter &records, const TModellerEntity &entity,
                                        const TModProperty &property)
{
    // An eventual property that has no rows object falls through to its states; the item layout is
    // the same.
    if (property.DataType == entity.context().dataTypes.eventual() && property.EventualRows) {
        records.writeInteger(qint32(property.EventualRows->size()));
        int k = 0;
        for (const auto &row : *property.EventualRows)
            writeLogicalItem(records, ++k, ColorText(row->Color), row->Name, row->InitValue);
        return;
    }
    records.writeInteger(qint32(property.States.size()));
    int k = 0;
    // "NONE" and "0.0" fill the places of a row's colour and initial value, which the reader
    // passes over for states.
    for (const auto &state : property.States)
        writeLogicalItem(records, ++k, QStringLiteral("NONE"), state->Name, QStringLiteral("0.0"));
}

void EntityMofWriter::writeCombination(MofRecordWriter &records, const TModellerEntity &entity,
                                       const TCombinedIdiotita &combination)
{
    const QList<TCombinedCoordinates> coordinates = combination.Coordinates();
    // Two coordinates make a count of 2 and four integers, a position and a state number for each.
    records.writeInteger(qint32(coordinates.size()));
    for (const TCombinedCoordinates &coordinate : coordinates) {
        // 0 stands in for a property the entity no longer has, so that every
        // reader stays in step.
        records.writeInteger(PropertyPositionFor(entity, coordinate, m_messages));
        records.writeInteger(coordinate.StateNumber);
    }
    const QString picture = CombinationPicture(combination, entity);
    // The bare file name is stored, as the reader puts the picture in its own cache folder.
    records.writeText(QFileInfo(picture).fileName());
    records.writePicture(picture);
}
