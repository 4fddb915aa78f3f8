/*
 * Turns a recovery image into CBOR bytes and back. Writing goes top down through small map
 * builders, from the image to the entity, its properties and their states; reading mirrors it with
 * one function for each of those levels, so a key or type changed on one side must change on the
 * other. All reading functions share one Reader, which hands back harmless defaults or unchecked
 * numbers after a mismatch and keeps the first error. The result can therefore be used only after
 * fromCbor has looked at that error at the end, and nothing half read leaves it.
 */
#include "shell/RecoveryImage.h"

#include "model/DataType.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

#include <limits>

namespace {

// Stored in the bytes and compared exactly on reading, so changing this text makes existing copies
// unreadable.
const QString FormatName = QStringLiteral("ostrel recovery copy");

// ---- writing ---------------------------------------------------------------------------

QCborArray integers(const QList<int> &values)
{
    QCborArray array;
    for (int value : values)
        array.append(value);
    return array;
}

// Written key by key for stateOf to read back. The start and end values go out as CBOR doubles
// even when they are whole, which is what Reader::real insists on.
QCborMap stateMap(const EntitySnapshot::PropertyState &state)
{
    return {{QStringLiteral("id"), state.Id},
            {QStringLiteral("start"), state.StartValue},
            {QStringLiteral("end"), state.EndValue},
            {QStringLiteral("name"), state.Name},
            {QStringLiteral("entityStates"), integers(state.EntityStates)}};
}

// The states keep their order in the list, because entity states refer to them by position and not
// by id.
QCborMap propertyMap(const EntitySnapshot::Property &property)
{
    QCborArray states;
    for (const EntitySnapshot::PropertyState &state : property.States)
        states.append(stateMap(state));
    QCborMap map{{QStringLiteral("nextStateId"), property.NextStateId},
                 {QStringLiteral("name"), property.Name},
                 {QStringLiteral("description"), property.Description},
                 {QStringLiteral("dataType"), property.DataType},
                 {QStringLiteral("visible"), property.Visible},
                 {QStringLiteral("constant"), property.Constant},
                 {QStringLiteral("constantValue"), property.ConstantValue},
                 {QStringLiteral("calculated"), property.Calculated},
                 {QStringLiteral("states"), states},
                 {QStringLiteral("minValue"), property.MinValue},
                 {QStringLiteral("maxValue"), property.MaxValue},
                 {QStringLiteral("initValue"), property.InitValue},
                 {QStringLiteral("unit"), property.Unit}};
    // The key is left out altogether when the property has no optional row list, while a list that
    // exists but is empty is written as an empty array. propertyOf tells the two apart by the
    // presence of the key, so both come back as they were.
    if (property.EventualRows) {
        QCborArray rows;
        // Widening to 64 bits keeps a colour positive: 0xFF000000 is stored as 4278190080, inside
        // the range Reader::colour accepts, where a negative number would be refused.
        for (const EntitySnapshot::EventualRow &row : *property.EventualRows)
            rows.append(QCborMap{{QStringLiteral("color"), qint64(row.Color)},
                                 {QStringLiteral("name"), row.Name},
                                 {QStringLiteral("initValue"), row.InitValue}});
        map.insert(QStringLiteral("eventualRows"), rows);
    }
    return map;
}

QCborMap entityStateMap(const EntitySnapshot::EntityState &state)
{
    // Each reference becomes a two-element array, the property's position first and then the
    // position of the state within that property. The pair {2, 0} means the first state of the
    // third property.
    QCborArray references;
    for (const EntitySnapshot::StateReference &reference : state.PropertyStates)
        references.append(QCborArray{reference.property, reference.state});
    return {{QStringLiteral("picture"), state.IconFile},
            {QStringLiteral("color"), qint64(state.Color)},
            {QStringLiteral("propertyStates"), references}};
}

QCborMap entityMap(const EntitySnapshot &entity)
{
    QCborArray properties;
    for (const EntitySnapshot::Property &property : entity.Properties)
        properties.append(propertyMap(property));
    QCborArray entityStates;
    for (const EntitySnapshot::EntityState &state : entity.EntityStates)
        entityStates.append(entityStateMap(state));
    // The kind is stored as its number, so the values of EntityKind are part of the format:
    // renumbering them would change the meaning of copies already written.
    return {{QStringLiteral("kind"), int(entity.Kind)},
            {QStringLiteral("nextPropertyNumber"), entity.NextPropertyNumber},
            {QStringLiteral("name"), entity.Name},
            {QStringLiteral("picture"), entity.IconFile},
            {QStringLiteral("description"), entity.Description},
            {QStringLiteral("guid"), entity.Guid},
            {QStringLiteral("properties"), properties},
            {QStringLiteral("entityStates"), entityStates}};
}

// ---- reading ---------------------------------------------------------------------------

// Reads values of the expected types out of maps; the first value missing or of
// another type is remembered, and everything read after it is ignored by the caller.
class Reader
{
public:
    // An empty text means no failure, so every message given to fail must have some content.
    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }
    void fail(const QString &what)
    {
        // Later failures are often only consequences of the first, such as texts missing from a
        // map that was not a map, so the first message is the one worth keeping.
        if (m_error.isEmpty())
            m_error = what;
    }

    QString text(const QCborMap &map, const QString &key)
    {
        // A missing key yields an undefined value, which fails the type test just as a wrong type
        // does. An empty text is still a text and passes.
        const QCborValue value = map.value(key);
        if (!value.isString())
            fail(QStringLiteral("\"%1\" is not a text").arg(key));
        return value.toString();
    }
    bool boolean(const QCborMap &map, const QString &key)
    {
        const QCborValue value = map.value(key);
        if (!value.isBool())
            fail(QStringLiteral("\"%1\" is not true or false").arg(key));
        return value.toBool();
    }
    double real(const QCborMap &map, const QString &key)
    {
        const QCborValue value = map.value(key);
        // A CBOR integer is refused here, even though it could be converted: the writer stores
        // these values as doubles only.
        if (!value.isDouble())
            fail(QStringLiteral("\"%1\" is not a number").arg(key));
        return value.toDouble();
    }
    // Both bounds are inclusive. With high below low nothing fits, which is how an index into an
    // empty list is refused: its range is 0 to -1.
    qint64 integer(const QCborValue &value, qint64 low, qint64 high, const QString &what)
    {
        if (!value.isInteger() || value.toInteger() < low || value.toInteger() > high)
            fail(QStringLiteral("\"%1\" is not a whole number from %2 to %3").arg(what).arg(low).arg(high));
        // The value is returned as it was read, not clamped, even when it has just been refused; a
        // caller that indexes with it must check failed() first.
        return value.toInteger();
    }
    int number(const QCborMap &map, const QString &key)
    {
        return int(integer(map.value(key), std::numeric_limits<int>::min(),
                           std::numeric_limits<int>::max(), key));
    }
    quint32 colour(const QCborMap &map, const QString &key)
    {
        return quint32(integer(map.value(key), 0, std::numeric_limits<quint32>::max(), key));
    }
    QCborArray array(const QCborValue &value, const QString &what)
    {
        if (!value.isArray())
            fail(QStringLiteral("\"%1\" is not a list").arg(what));
        // On a mismatch this is an empty array, so loops over the result simply do not run and
        // need no check of their own.
        return value.toArray();
    }
    QCborMap map(const QCborValue &value, const QString &what)
    {
        if (!value.isMap())
            fail(QStringLiteral("\"%1\" is not a record").arg(what));
        return value.toMap();
    }

private:
    QString m_error;
};

// entityStates is the number of entity states in the whole entity, needed to check the positions
// listed here. With 3 of them, 0 to 2 are accepted; with none, any position is refused.
EntitySnapshot::PropertyState stateOf(Reader &reader, const QCborMap &map, int entityStates)
{
    // Members in braces are evaluated from left to right, so the fields are read, and the first
    // error is found, in this order. The order must also match the members of PropertyState.
    EntitySnapshot::PropertyState state{reader.number(map, QStringLiteral("id")),
                                        reader.real(map, QStringLiteral("start")),
                                        reader.real(map, QStringLiteral("end")),
                                        reader.text(map, QStringLiteral("name")),
                                        {}};
    for (const QCborValue position : reader.array(map.value(QStringLiteral("entityStates")),
                                                  QStringLiteral("entityStates")))
        state.EntityStates.append(
            int(reader.integer(position, 0, entityStates - 1, QStringLiteral("entity state"))));
    return state;
}

EntitySnapshot::Property propertyOf(Reader &reader, const QCborMap &map, int entityStates)
{
    EntitySnapshot::Property property;
    property.NextStateId = reader.number(map, QStringLiteral("nextStateId"));
    property.Name = reader.text(map, QStringLiteral("name"));
    property.Description = reader.text(map, QStringLiteral("description"));
    // The type must lie from 0 to one below the number of data types, so a stored number outside
    // the known types refuses the copy.
    property.DataType = int(reader.integer(map.value(QStringLiteral("dataType")), 0,
                                           TModDataTypes::Count - 1, QStringLiteral("dataType")));
    property.Visible = reader.boolean(map, QStringLiteral("visible"));
    property.Constant = reader.boolean(map, QStringLiteral("constant"));
    property.ConstantValue = reader.text(map, QStringLiteral("constantValue"));
    property.Calculated = reader.boolean(map, QStringLiteral("calculated"));
    for (const QCborValue state : reader.array(map.value(QStringLiteral("states")), QStringLiteral("states")))
        property.States.push_back(stateOf(reader, reader.map(state, QStringLiteral("state")), entityStates));
    property.MinValue = reader.text(map, QStringLiteral("minValue"));
    property.MaxValue = reader.text(map, QStringLiteral("maxValue"));
    property.InitValue = reader.text(map, QStringLiteral("initValue"));
    property.Unit = reader.text(map, QStringLiteral("unit"));
    // The one optional key of a property. Once it is present, even with an empty list, the
    // optional is engaged before the rows are read.
    if (map.contains(QStringLiteral("eventualRows"))) {
        property.EventualRows.emplace();
        for (const QCborValue value :
             reader.array(map.value(QStringLiteral("eventualRows")), QStringLiteral("eventualRows"))) {
            const QCborMap row = reader.map(value, QStringLiteral("eventual row"));
            property.EventualRows->push_back({reader.colour(row, QStringLiteral("color")),
                                              reader.text(row, QStringLiteral("name")),
                                              reader.text(row, QStringLiteral("initValue"))});
        }
    }
    return property;
}

// The entity states' references to property states, checked against the properties read.
EntitySnapshot::EntityState entityStateOf(Reader &reader, const QCborMap &map,
                                          const std::vector<EntitySnapshot::Property> &properties)
{
    EntitySnapshot::EntityState state{reader.text(map, QStringLiteral("picture")),
                                      reader.colour(map, QStringLiteral("color")), {}};
    for (const QCborValue value :
         reader.array(map.value(QStringLiteral("propertyStates")), QStringLiteral("propertyStates"))) {
        const QCborArray pair = reader.array(value, QStringLiteral("property state"));
        // A value that was not an array at all also ends here, as an empty one; the earlier
        // message about it is then kept.
        if (pair.size() != 2) {
            reader.fail(QStringLiteral("a property state is not a pair"));
            break;
        }
        // The size is made signed before 1 is taken away, so an entity without properties gives an
        // upper bound of -1 and not a huge unsigned number.
        const qint64 property =
            reader.integer(pair.at(0), 0, qint64(properties.size()) - 1, QStringLiteral("property"));
        // Needed before the next step, which uses the number as an index into properties: a
        // refused position would read outside the vector. Stopping early loses nothing, since a
        // failed reader refuses the whole image.
        if (reader.failed())
            break;
        // The bound depends on the property just chosen: if it has 2 states, only 0 and 1 are
        // accepted.
        const qint64 stateIndex = reader.integer(
            pair.at(1), 0, qint64(properties[size_t(property)].States.size()) - 1, QStringLiteral("state"));
        state.PropertyStates.push_back({int(property), int(stateIndex)});
    }
    return state;
}

// Properties and entity states refer to each other, which fixes the order of the steps: the raw
// list of entity states is fetched first for its length, then the properties are read against that
// length, and only then are the entity states read against the finished properties.
EntitySnapshot entityOf(Reader &reader, const QCborMap &map)
{
    EntitySnapshot entity;
    entity.Kind = EntityKind(reader.integer(map.value(QStringLiteral("kind")), int(EntityKind::Plain),
                                            int(EntityKind::Logical), QStringLiteral("kind")));
    entity.NextPropertyNumber = reader.number(map, QStringLiteral("nextPropertyNumber"));
    entity.Name = reader.text(map, QStringLiteral("name"));
    entity.IconFile = reader.text(map, QStringLiteral("picture"));
    entity.Description = reader.text(map, QStringLiteral("description"));
    entity.Guid = reader.text(map, QStringLiteral("guid"));
    const QCborArray entityStates =
        reader.array(map.value(QStringLiteral("entityStates")), QStringLiteral("entityStates"));
    // The kind has to be read before this check. Together with the bound passed to propertyOf, it
    // also means that no property state of a plain entity can name an entity state.
    if (entity.Kind == EntityKind::Plain && !entityStates.isEmpty())
        reader.fail(QStringLiteral("a plain entity has no entity states"));
    for (const QCborValue property :
         reader.array(map.value(QStringLiteral("properties")), QStringLiteral("properties")))
        entity.Properties.push_back(propertyOf(reader, reader.map(property, QStringLiteral("property")),
                                               int(entityStates.size())));
    // Stops at any earlier failure, including one from the properties, whose lists may then be
    // incomplete to check references against.
    for (const QCborValue state : entityStates) {
        if (reader.failed())
            break;
        entity.EntityStates.push_back(
            entityStateOf(reader, reader.map(state, QStringLiteral("entity state")), entity.Properties));
    }
    return entity;
}

} // namespace

QByteArray RecoveryImage::toCbor() const
{
    QCborArray pictureList;
    for (const Picture &picture : pictures)
        pictureList.append(QCborMap{{QStringLiteral("path"), picture.path},
                                    {QStringLiteral("copy"), picture.copy}});
    // The format and version sit at the top level beside the content, so that reading can judge
    // them before it interprets the entity.
    const QCborMap image{{QStringLiteral("format"), FormatName},
                         {QStringLiteral("version"), FormatVersion},
                         {QStringLiteral("file"), fileName},
                         {QStringLiteral("entity"), entityMap(entity)},
                         {QStringLiteral("pictures"), pictureList}};
    return QCborValue(image).toCbor();
}

std::optional<RecoveryImage> RecoveryImage::fromCbor(const QByteArray &bytes, QString &error)
{
    QCborParserError parsing;
    const QCborValue value = QCborValue::fromCbor(bytes, &parsing);
    if (parsing.error != QCborError::NoError) {
        error = parsing.errorString();
        return std::nullopt;
    }
    Reader reader;
    // Bytes that are valid CBOR but not a map give an empty map here, and so are turned away by
    // the format check below.
    const QCborMap map = reader.map(value, QStringLiteral("copy"));
    // Checked before anything else is interpreted, and with one message of its own whichever part
    // differs. Only the exact version passes, so a change of layout needs a new FormatVersion to
    // keep older copies from being misread.
    if (reader.text(map, QStringLiteral("format")) != FormatName
        || map.value(QStringLiteral("version")) != QCborValue(FormatVersion)) {
        error = QStringLiteral("not a recovery copy of version %1").arg(FormatVersion);
        return std::nullopt;
    }
    RecoveryImage image;
    image.fileName = reader.text(map, QStringLiteral("file"));
    image.entity = entityOf(reader, reader.map(map.value(QStringLiteral("entity")), QStringLiteral("entity")));
    for (const QCborValue picture : reader.array(map.value(QStringLiteral("pictures")), QStringLiteral("pictures"))) {
        const QCborMap pictureMap = reader.map(picture, QStringLiteral("picture"));
        image.pictures.append({reader.text(pictureMap, QStringLiteral("path")),
                               reader.text(pictureMap, QStringLiteral("copy"))});
    }
    // The single check for everything read since the format test. Until it has passed, image may
    // hold defaults or numbers out of range, so it must not be used or returned earlier.
    if (reader.failed()) {
        error = reader.error();
        return std::nullopt;
    }
    return image;
}
