/*
 * Rebuilds an entity from the records that EntityMofWriter lays down. Fields are known by
 * position, so each read here has to match a write there, and a value of no use is still read to
 * stay in step. Control runs from the header, which also sets the cache folder for pictures,
 * through the properties to the combinations, whose number and order follow from the properties
 * just read. Failures deep in a record throw EntityFileError, which ReadEntityMof turns into a
 * message and a Refused outcome; the entity made so far stays with the manager.
 */
#include "entityfiles/EntityMofReader.h"

#include "core/Cp1253.h"
#include "core/UserMessages.h"
#include "entityfiles/CompoundFile.h"
#include "entityfiles/EntityFileError.h"
#include "entityfiles/EntityFilePaths.h"
#include "entityfiles/EntityFileWords.h"
#include "entityfiles/EntityOverview.h"
#include "entityfiles/MofRecords.h"
#include "entityfiles/NumberTexts.h"
#include "model/EntityManager.h"
#include "views/OverviewCombinations.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

namespace {

// The fewest bytes each record group can take, for checking counts against the
// bytes left: a property block holds at least a name, its number, a description
// and an item count; a simple item three records, a logical one eight; an
// entity-state block a count, one pair, a name and a picture size.
constexpr int MinPropertyBytes = 16;
constexpr int MinSimpleItemBytes = 12;
constexpr int MinLogicalItemBytes = 32;
constexpr int MinEntityStateBytes = 20;

// Dividing the bytes left avoids the overflow that multiplying a damaged count could cause. With
// 100 bytes left and 16 bytes each, 6 fit and 7 throws; a negative count throws too. Passing means
// that the count is possible, not that it is right.
void requireRoom(const MofRecordReader &records, qint64 count, int bytesEach, const char *what)
{
    if (count < 0 || std::uint64_t(count) > std::uint64_t(records.bytesLeft()) / std::uint64_t(bytesEach)) {
        throw EntityFileError::damaged(QStringLiteral("%1 %2 do not fit in the %3 bytes left.")
                                           .arg(count)
                                           .arg(QLatin1String(what))
                                           .arg(records.bytesLeft()));
    }
}

void skipTexts(MofRecordReader &records, int count)
{
    for (int i = 0; i < count; ++i)
        records.readText();
}

} // namespace

EntityMofReader::EntityMofReader(TEntityManager &manager, OverviewCombinations &overview,
                                 const QString &programFolder)
    : m_manager(manager)
    , m_overview(overview)
    , m_messages(manager.context().messages)
    , m_programFolder(programFolder)
{
}

LoadOutcome EntityMofReader::ReadEntityMof(const QString &path)
{
    m_numbers = UserNumberTexts();
    // The pictures met are remembered for this load only, so their bytes are not held
    // once it ends.
    m_targets.clear();
    // The guard clears them on each way out, refusals included.
    const auto forgetPictures = qScopeGuard([this] { m_targets.clear(); });
    CompoundFile file;
    if (!file.open(QFile::encodeName(path).toStdString())) {
        m_messages.error(QStringLiteral("Failed to OPEN the RootStorage!"));
        return LoadOutcome::Refused;
    }
    if (!file.openStream("Objects")) {
        m_messages.error(QStringLiteral("Failed to OPEN the Stream FPXPropStrm!"));
        return LoadOutcome::Refused;
    }
    MofRecordReader records(file);
    try {
        // A first word that names no kind is refused before a new entity is made; from the next
        // step on, a refusal leaves a new, partly read entity in the manager.
        const std::optional<EntityKind> kind = KindOfKindWord(records.readText());
        if (!kind) {
            m_messages.error(QStringLiteral("Μη αποδεκτό αρχείο."));
            return LoadOutcome::Refused;
        }
        NewEntityOfKind(m_manager, *kind);
        if (records.readText() != CurrentEditorVersion) {
            m_messages.error(QStringLiteral("Η οντότητα είναι από προηγούμενη έκδοση"));
            return LoadOutcome::Refused;
        }
        readHeader(records);
        // An entity without states has no property or combination records to read, so its overview
        // is rebuilt here; otherwise readCombinations does it.
        if (!withStates(m_manager.Entity.get())) {
            RebuildOverview(*m_manager.Entity, m_overview);
            return LoadOutcome::Complete;
        }
        readProperties(records);
        if (!readCombinations(records))
            return LoadOutcome::Refused;
        // By now the entity and its pictures are in place, so a wrong marker gets an outcome of
        // its own.
        if (records.readInteger() != 1) {
            m_messages.error(QStringLiteral("Υπήρξαν σφάλματα κατά την ανάγνωση του αρχείου."));
            return LoadOutcome::EndMarkerDamaged;
        }
    } catch (const EntityFileError &failure) {
        m_messages.error(failure.message());
        return LoadOutcome::Refused;
    }
    return LoadOutcome::Complete;
}

// Takes the records up to and including the icon's picture. The cache folder has to be known and
// made before extractPicture, which places the icon in it.
void EntityMofReader::readHeader(MofRecordReader &records)
{
    TModellerEntity &entity = *m_manager.Entity;
    entity.Guid = records.readText();
    entity.Name = records.readText();
    entity.Description = records.readText();
    const QString iconName = records.readText();
    // The identifier names the cache folder, so it must be one plain component.
    if (!IsPlainPathComponent(entity.Guid)) {
        throw EntityFileError(
            QStringLiteral("Μη αποδεκτό αρχείο.\nThe identifier \"%1\" cannot name a folder.")
                .arg(entity.Guid));
    }
    m_cacheFolder = m_programFolder + QStringLiteral("temp/") + entity.Guid;
    if (!QDir().mkpath(m_cacheFolder))
        throw EntityFileError(QStringLiteral("Cannot create folder \"%1\".").arg(m_cacheFolder));
    // The entity keeps the stored name even when the picture went to a generated one.
    entity.IconFile = JoinPath(m_cacheFolder, PlainFileName(iconName));
    extractPicture(records, iconName);
}

void EntityMofReader::readProperties(MofRecordReader &records)
{
    TModellerEntity &entity = *m_manager.Entity;
    const qint32 count = records.readInteger();
    requireRoom(records, count, MinPropertyBytes, "properties");
    // A new entity is taken to hold its first property already: a count of 3 calls AddProperty
    // twice, and a count of 0 leaves that first property as it was made.
    for (int n = 1; n <= count; ++n) {
        if (n > 1)
            entity.AddProperty();
        readProperty(records, *entity.Properties[n - 1], n);
    }
}

void EntityMofReader::readProperty(MofRecordReader &records, TModProperty &property, int number)
{
    const TModellerEntity &entity = *m_manager.Entity;
    // The type comes first because it decides how the rest is read: limits and simple states,
    // eventual rows or logical states.
    ApplyTypeWord(entity, property, records.readText());
    property.Name = records.readText();
    // A wrong number is reported but does not end the load; reading goes on with the description.
    if (records.readInteger() != number)
        m_messages.error(QStringLiteral("Error read file..."));
    property.Description = records.readText();
    if (kindOf(entity) != EntityKind::Logical)
        readSimpleItems(records, property);
    else if (property.DataType == m_manager.DataTypes().eventual())
        readEventualRows(records, property);
    else
        readLogicalStates(records, property);
}

void EntityMofReader::readSimpleItems(MofRecordReader &records, TModProperty &property)
{
    // A simple entity's property read from a file is INTEGER or REAL.
    const bool integer = property.DataType == m_manager.DataTypes().integer();
    // Integer limits are stored as integer records and become text; real ones are stored as text
    // and pass through localeText. The same split decides how the state ends below are read.
    if (integer) {
        property.MinValue = QString::number(records.readInteger());
        property.MaxValue = QString::number(records.readInteger());
    } else {
        property.MinValue = m_numbers.localeText(records.readText());
        property.MaxValue = m_numbers.localeText(records.readText());
    }
    property.InitValue = m_numbers.localeText(records.readText());
    property.Unit = records.readText();
    const qint32 count = records.readInteger();
    appendStates(records, property, count, MinSimpleItemBytes);
    for (int k = 0; k < count; ++k) {
        TModPropertyState &state = *property.States[k];
        // The item's own number is read past; the position k decides which state is filled.
        records.readInteger();
        if (integer) {
            state.StartValue = records.readInteger();
            state.EndValue = records.readInteger();
        } else {
            state.StartValue = m_numbers.number(records.readText());
            state.EndValue = m_numbers.number(records.readText());
        }
    }
}

void EntityMofReader::readEventualRows(MofRecordReader &records, TModProperty &property)
{
    const qint32 count = records.readInteger();
    requireRoom(records, count, MinLogicalItemBytes, "eventual rows");
    TModEventualRows &rows = *property.EventualRows;
    // One row is taken to exist already, so the first pass adds none. An item is eight records:
    // number, colour, name, initial value, two integers and two texts; at a least size of 4 bytes
    // each, that makes the 32 of MinLogicalItemBytes.
    for (int k = 0; k < count; ++k) {
        if (k > 0)
            rows.push_back(std::make_unique<TModEventualProperty>());
        records.readInteger();
        rows[k]->Color = ColorFromText(records.readText());
        rows[k]->Name = records.readText();
        rows[k]->InitValue = records.readText();
        records.skipIntegers(2);
        skipTexts(records, 2);
    }
}

void EntityMofReader::readLogicalStates(MofRecordReader &records, TModProperty &property)
{
    const qint32 count = records.readInteger();
    appendStates(records, property, count, MinLogicalItemBytes);
    // An item has the same eight records as an eventual row, but the name alone is kept.
    for (int k = 0; k < count; ++k) {
        records.readInteger();
        records.readText();
        property.States[k]->Name = records.readText();
        records.readText();
        records.skipIntegers(2);
        skipTexts(records, 2);
    }
}

void EntityMofReader::appendStates(MofRecordReader &records, TModProperty &property, qint32 count,
                                   int itemBytes)
{
    // The check has to come before the loop, or a damaged count could append states until memory
    // runs out. One state is taken to exist already, so a count of 4 appends 3, and a count of 0
    // or 1 appends none.
    requireRoom(records, count, itemBytes, "states");
    for (int k = 1; k < count; ++k)
        property.AppendState();
}

// The reader relies on the overview producing the combinations in the order in which
// they were written.
bool EntityMofReader::readCombinations(MofRecordReader &records)
{
    const TModellerEntity &entity = *m_manager.Entity;
    // The number expected comes from the entity just read, not from the file's own total, and is
    // checked against the bytes left before the overview builds that many combinations.
    const qint64 expected = ExpectedCombinations(entity);
    requireRoom(records, expected, MinEntityStateBytes, "combinations");
    RebuildOverview(entity, m_overview);
    // The overview refuses, with its own message, more combinations than memory holds.
    if (m_overview.TotalCombinations() != expected)
        return false;
    // The file's total is read past, since the loops below follow the overview.
    records.readInteger();
    CombinationPictures pictures;
    pictures.reserve(expected);
    for (int row = 1; row <= m_overview.GroupCount(); ++row) {
        const TCombinedIdiotites group = m_overview.Group(row);
        const qint64 coordinates = group.PropertyCount();
        for (int j = 0; j < group.CombinationCount(); ++j) {
            // The overview already knows the combination's coordinates: with 2 properties, the
            // count and 4 integers are passed over before the picture's name.
            records.readInteger();
            records.skipIntegers(2 * coordinates);
            records.readTextBytes(m_storedName);
            pictures.append(pictures.numberOf(extractCombinationPicture(records, m_storedName)));
        }
    }
    // Handed over in one go after the last record, so a failure midway assigns none of the
    // pictures.
    m_overview.AssignPicturesGrouped(pictures.pictures(), pictures.combinations());
    return true;
}

QString EntityMofReader::extractPicture(MofRecordReader &records, const QString &storedName)
{
    return records.extractPicture(targetFor(storedName));
}

QString EntityMofReader::targetFor(const QString &storedName)
{
    const QString name = PlainFileName(storedName);
    // Generated paths end in _temp0, _temp1 and so on, with no extension; the counter moves at
    // each use, so two nameless pictures of one reader do not share a path.
    if (isGeneratedName(name))
        return JoinPath(m_cacheFolder, QStringLiteral("_temp%1").arg(m_generatedNames++));
    return JoinPath(m_cacheFolder, name);
}

// Combinations repeat a few names many times; each is made a path once. Generated
// names are numbered per picture, so they are never kept.
QString EntityMofReader::extractCombinationPicture(MofRecordReader &records,
                                                   const QByteArray &storedName)
{
    // The key is the name's stored bytes, so a repeated name skips both the decoding and the path
    // building.
    const auto known = m_targets.find(storedName);
    if (known != m_targets.end())
        return records.extractPicture(*known);
    const QString decoded = Cp1253::decode(storedName);
    PictureTarget target{targetFor(decoded), {}, {}};
    const QString picture = records.extractPicture(target);
    // Kept after the extraction, so the entry holds the target as extractPicture left it. A
    // generated name kept here would send later nameless pictures to the first one's path.
    if (!isGeneratedName(PlainFileName(decoded)))
        m_targets.insert(storedName, std::move(target));
    return picture;
}

bool EntityMofReader::isGeneratedName(const QString &plainName)
{
    // A name without a dot is tested through a fixed text that has something before its dot, so it
    // counts as usable. Thus "red" and "red.jpg" are kept, while ".jpg" and an empty name get a
    // generated one.
    const QString probe = plainName.contains(u'.') ? plainName : QStringLiteral("####aaa.aaa");
    return plainName.isEmpty() || probe.section(u'.', 0, 0).isEmpty();
}
