/*
 * Builds the lines that two readers of a saved entity should print, and finds where the real
 * output departs from them. ExpectedJavaLines and ExpectedMofWalk both walk the entity's head,
 * then its properties with their states, then the overview's combinations group by group,
 * appending to one list whose order is part of the expectation. Numbers, colours and kinds come
 * from the constant tables rather than from the code that writes the files. The overview must
 * already match the entity's present properties and states, since it is read here as it stands.
 * CompareConsumerLines then sets such a list against the output of a run.
 */
#include "tests/entityfiles/ConsumerExpectations.h"

#include "model/EntityManager.h"
#include "tests/entityfiles/EntityFixture.h"
#include "views/OverviewCombinations.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMap>

namespace {

// The literal encodings the entity files must use, written from the files' rules for
// the values the fixtures hold; a value without an entry fails the comparison.

// Kind words of both files and classes of the XML file's object, by entity kind.
const QHash<int, QString> KindWords{{int(EntityKind::Plain), QStringLiteral("OBJECT")},
                                    {int(EntityKind::Simple), QStringLiteral("INTEGER")},
                                    {int(EntityKind::Logical), QStringLiteral("LOGIC")}};
// ExpectedJavaLines prints the class ahead of the kind word, so a Simple entity starts with
// class=EntitySimple and then Type=INTEGER. A kind absent from either table leaves nothing after
// the equals sign.
const QHash<int, QString> ObjectClasses{{int(EntityKind::Plain), QStringLiteral("Entity")},
                                        {int(EntityKind::Simple), QStringLiteral("EntitySimple")},
                                        {int(EntityKind::Logical), QStringLiteral("LogicalEntity")}};

// State ends in general format with up to 15 significant digits, period form.
const QMap<double, QString> GeneralTexts{
    {0.0, "0"},       {33.0, "33"},     {34.0, "34"},   {50.0, "50"},   {51.0, "51"},
    {66.0, "66"},     {67.0, "67"},     {100.0, "100"}, {120.0, "120"}, {3.125, "3.125"},
    {3.225, "3.225"}, {6.25, "6.25"},   {6.35, "6.35"}, {12.5, "12.5"}, {2.0, "2"},
    {8.0, "8"}};

// INTEGER state ends as the MOF file stores them: rounded half to even.
const QMap<double, int> StoredIntegers{{0.0, 0},     {33.0, 33},   {34.0, 34}, {50.0, 50},
                                       {51.0, 51},   {66.0, 66},   {67.0, 67}, {100.0, 100},
                                       {120.0, 120}, {2.5, 2},     {7.5, 8}};

// What the decoder prints for a "float" text: the exact decimal expansion of the
// single-precision number it makes of it.
const QHash<QString, QString> FloatExpansions{
    {"0", "0"},       {"33", "33"},       {"34", "34"},
    {"50", "50"},     {"51", "51"},       {"66", "66"},
    {"67", "67"},     {"100", "100"},     {"120", "120"},
    {"3.125", "3.125"}, {"3.225", "3.224999904632568359375"},
    {"6.25", "6.25"}, {"6.35", "6.349999904632568359375"},
    {"12.5", "12.5"}, {"0.5", "0.5"},     {"2", "2"},   {"8", "8"}};

// Eventual rows' colours: the signed 32-bit decimal of their bits.
const QHash<quint32, QString> ColourTexts{{0xFF8080u, "16744576"},
                                          {0x123456u, "1193046"},
                                          {0xFF000000u, "-16777216"}};

// Stands in for a text the tables lack. No reader should print such a marker, so the comparison
// stops at that line and names the value that needs an entry.
QString missing(const QString &what)
{
    return QStringLiteral("<no literal for %1>").arg(what);
}

// The lookup needs the exact double, so a state end that is off by a rounding error misses its
// entry. The marker shows 17 significant digits, enough to tell two neighbouring doubles apart,
// where 15 could print both alike.
QString generalText(double value)
{
    return GeneralTexts.value(value, missing(QString::number(value, 'g', 17)));
}

// Ties go to the even neighbour: 2.5 gives 2 and 7.5 gives 8. Presence is tested first because a
// plain lookup would return 0 for an absent key, which is also a valid stored value.
QString storedInteger(double value)
{
    return StoredIntegers.contains(value) ? QString::number(StoredIntegers.value(value))
                                          : missing(QString::number(value, 'g', 17));
}

// Takes text in period form, so typed values must pass through periodText and state ends through
// generalText first. "6.35" becomes 6.349999904632568359375, while "6.25" stays as it is because
// single precision holds it exactly.
QString floatExpansion(const QString &periodText)
{
    return FloatExpansions.value(periodText, missing(periodText));
}

// The sign comes from reading the top bit as negative: 0xFF000000 is 4278190080 unsigned, and less
// 2^32 that is -16777216. 0xFF8080 has the top bit clear and stays 16744576.
QString colourText(quint32 colour)
{
    return ColourTexts.value(colour, missing(QString::number(colour, 16)));
}

// The user's decimal separator, as the MOF file stores REAL numbers with it.
QString userSeparator()
{
    return QLocale::system().decimalPoint();
}

// The text as the XML file holds it: the typed number with a period.
QString periodText(const QString &typed)
{
    return QString(typed).replace(u',', u'.');
}

// The reverse of periodText for the MOF side: 3.125 becomes "3,125" where the system separator is
// a comma, and is unchanged where it is a period.
QString userText(const QString &periodForm)
{
    return QString(periodForm).replace(u'.', userSeparator());
}

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// Gives "size:md5" with the digest in hexadecimal, so a whole picture can be compared as part of
// one text line. The bytes are read when the expectation is built, so the picture must still be on
// disk, unaltered, at that time.
QString pictureDigest(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray content = file.readAll();
    return QStringLiteral("%1:%2")
        .arg(content.size())
        .arg(QString::fromLatin1(
            QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex()));
}

bool isLogical(const TModellerEntity &entity)
{
    return kindOf(entity) == EntityKind::Logical;
}

// The entity's kind is tested as well as the data type, so a true result also tells callers that
// the rows to list are in EventualRows and not in States.
bool isEventual(const TModellerEntity &entity, const TModProperty &property)
{
    return isLogical(entity) && property.DataType == entity.context().dataTypes.eventual();
}

bool isInteger(const TModellerEntity &entity, const TModProperty &property)
{
    return property.DataType == entity.context().dataTypes.integer();
}

// The type word: a simple entity's INTEGER and REAL properties, a logical entity's
// EVENTUAL and other properties.
QString typeWord(const TModellerEntity &entity, const TModProperty &property)
{
    // The kind decides first: in a logical entity whatever is not EVENTUAL is DISCRETE. In a
    // simple entity a type that is neither INTEGER nor REAL gives an empty word.
    if (isLogical(entity))
        return isEventual(entity, property) ? QStringLiteral("EVENTUAL") : QStringLiteral("DISCRETE");
    if (isInteger(entity, property))
        return QStringLiteral("INTEGER");
    return property.DataType == entity.context().dataTypes.real() ? QStringLiteral("DOUBLE")
                                                                   : QString();
}

// A combination without an entity state shows the entity's picture.
QString combinationPicture(const TCombinedIdiotita &combination, const TModellerEntity &entity)
{
    return combination.IconFile().isEmpty() ? entity.IconFile : combination.IconFile();
}

void javaStates(QStringList &lines, const TModellerEntity &entity, const TModProperty &p)
{
    // An eventual property lists its rows and returns, so its States do not appear here;
    // javaProperty still reports their number.
    if (isEventual(entity, p)) {
        int k = 0;
        for (const auto &row : *p.EventualRows) {
            lines << QStringLiteral("  State id=%1").arg(++k)
                  << QStringLiteral("  color=Integer ") + colourText(row->Color)
                  << QStringLiteral("  name=") + row->Name
                  << QStringLiteral("  init=") + row->InitValue;
        }
        return;
    }
    int k = 0;
    for (const auto &s : p.States) {
        lines << QStringLiteral("  State id=%1").arg(++k);
        if (isLogical(entity)) {
            lines << QStringLiteral("  color=String NONE") << QStringLiteral("  name=") + s->Name;
        } else {
            // Two lookups in a row: the double 3.225 becomes "3.225", and that text becomes
            // 3.224999904632568359375. If the first table lacks the value, its marker misses in
            // the second too, and the line shows one marker nested in another.
            lines << QStringLiteral("  Start=") + floatExpansion(generalText(s->StartValue))
                  << QStringLiteral("  End=") + floatExpansion(generalText(s->EndValue));
        }
    }
}

// n is the property's number counted from 1. The limits and the initial value are texts as the
// user typed them, so "12,5" is turned into "12.5" before its expansion is looked up.
void javaProperty(QStringList &lines, const TModellerEntity &entity, const TModProperty &p, int n)
{
    const bool logical = isLogical(entity);
    lines << QStringLiteral("Attribute=") << QStringLiteral(" Type=") + typeWord(entity, p)
          << QStringLiteral(" Name=") + p.Name << QStringLiteral(" Id=%1").arg(n)
          << QStringLiteral(" Desc=") + p.Description;
    if (!logical) {
        lines << QStringLiteral(" Min=") + floatExpansion(periodText(p.MinValue))
              << QStringLiteral(" Max=") + floatExpansion(periodText(p.MaxValue))
              << QStringLiteral(" Init=") + floatExpansion(periodText(p.InitValue))
              << QStringLiteral(" Unit=") + p.Unit;
    }
    const qsizetype items
        = isEventual(entity, p) ? qsizetype(p.EventualRows->size()) : qsizetype(p.States.size());
    // A logical property reports two numbers, its States and the items listed below it. They are
    // equal for a DISCRETE one, so three states give [3, 3]; for an EVENTUAL one the second is the
    // number of rows and may differ from the first.
    lines << (logical ? QStringLiteral(" numOfStates=[%1, %2]").arg(p.States.size()).arg(items)
                      : QStringLiteral(" numOfStates=[%1]").arg(p.States.size()));
    javaStates(lines, entity, p);
}

// Writes a list the way Java prints one: 1 and 2 give "[1, 2]", and an empty list gives "[]".
QString joined(const QList<int> &values)
{
    QStringList texts;
    for (int v : values)
        texts << QString::number(v);
    return u'[' + texts.join(QStringLiteral(", ")) + u']';
}

void mofItems(QStringList &lines, const TModellerEntity &e, const TModProperty &p)
{
    if (!isLogical(e)) {
        lines << QStringLiteral("items=%1").arg(p.States.size());
        int k = 0;
        for (const auto &s : p.States) {
            ++k;
            // INTEGER ends are rounded to whole numbers, so a state from 2.5 to 7.5 reads "2 8".
            // REAL ends keep their fraction and take the user's separator.
            lines << (isInteger(e, p) ? QStringLiteral(" item=%1 %2 %3")
                                            .arg(k)
                                            .arg(storedInteger(s->StartValue),
                                                 storedInteger(s->EndValue))
                                      : QStringLiteral(" item=%1 %2 %3")
                                            .arg(k)
                                            .arg(userText(generalText(s->StartValue)),
                                                 userText(generalText(s->EndValue))));
        }
    } else if (isEventual(e, p)) {
        lines << QStringLiteral("items=%1").arg(p.EventualRows->size());
        int k = 0;
        for (const auto &row : *p.EventualRows) {
            // The texts go in through one arg call, which fills its places in a single pass, so a
            // percent sign and digit inside a row's name is not taken for a place. The bracket
            // holds the four closing values of an item, two integers and two quoted texts, the
            // same that WriteLogicalItem writes.
            lines << QStringLiteral(" item=%1 %2 %3 %4 (1, 1, '0', '1.0')")
                         .arg(++k)
                         .arg(colourText(row->Color), row->Name, row->InitValue);
        }
    } else {
        lines << QStringLiteral("items=%1").arg(p.States.size());
        int k = 0;
        for (const auto &s : p.States)
            lines << QStringLiteral(" item=%1 NONE %2 0.0 (1, 1, '0', '1.0')").arg(++k).arg(s->Name);
    }
}

} // namespace

// Dereferences the manager's Entity, so the fixture must have been given one, as make does.
QStringList ExpectedJavaLines(const EntityFixture &fixture)
{
    return ExpectedJavaLines(*fixture.manager.Entity, fixture.overview);
}

QStringList ExpectedJavaLines(const TModellerEntity &e, const OverviewCombinations &overview)
{
    QStringList lines{QStringLiteral("class=") + ObjectClasses.value(int(kindOf(e))),
                      QStringLiteral("Type=") + KindWords.value(int(kindOf(e))),
                      QStringLiteral("Version=1.0.1.17"),
                      QStringLiteral("Guid=") + e.Guid,
                      QStringLiteral("Name=") + e.Name,
                      QStringLiteral("Desc=") + e.Description,
                      QStringLiteral("IconName=") + fileName(e.IconFile)};
    // A plain entity has no states to list, so its expectation ends after these seven lines.
    if (!withStates(&e))
        return lines;
    lines << QStringLiteral("numOfAttributes=%1").arg(e.Properties.size());
    for (size_t i = 0; i < e.Properties.size(); ++i)
        javaProperty(lines, e, *e.Properties[i], int(i) + 1);
    lines << QStringLiteral("numOfEntityStates=%1").arg(overview.TotalCombinations());
    for (const TCombinedIdiotites &group : overview.Groups()) {
        for (int j = 0; j < group.CombinationCount(); ++j) {
            const TCombinedIdiotita combination = group.Combination(j);
            QList<int> ids, states;
            QString strId;
            for (const TCombinedCoordinates &c : combination.Coordinates()) {
                // Adding 1 makes the position count from 1 and turns an index of -1 into 0, which
                // adds no id. The state number is still listed, so the two lists may differ in
                // length.
                if (const int position = e.IndexOfProperty(c.PropertyName) + 1)
                    ids << position;
                states << c.StateNumber;
                // The digits are joined without a separator: property 1 in state 3 and property 2
                // in state 1 give "1321". The property number here is the coordinate's own, not
                // the position looked up by name.
                strId += QString::number(c.PropertyNumber) + QString::number(c.StateNumber);
            }
            lines << QStringLiteral("EntityState=%1").arg(combination.Coordinates().size())
                  << QStringLiteral(" attributeIds=") + joined(ids)
                  << QStringLiteral(" attributeStateIds=") + joined(states)
                  << QStringLiteral(" strID=") + strId
                  << QStringLiteral(" IconName=") + fileName(combinationPicture(combination, e));
        }
    }
    return lines;
}

QStringList ExpectedMofWalk(const EntityFixture &fixture)
{
    return ExpectedMofWalk(*fixture.manager.Entity, fixture.overview);
}

QStringList ExpectedMofWalk(const TModellerEntity &e, const OverviewCombinations &overview)
{
    // Unlike the Java lines, these carry the digest of the picture besides its name, so the bytes
    // kept in the MOF file are checked too.
    QStringList lines{QStringLiteral("kind=") + KindWords.value(int(kindOf(e))),
                      QStringLiteral("version=1.0.1.17"),
                      QStringLiteral("guid=") + e.Guid,
                      QStringLiteral("name=") + e.Name,
                      QStringLiteral("desc=") + e.Description,
                      QStringLiteral("icon=") + fileName(e.IconFile),
                      QStringLiteral("picture=") + pictureDigest(e.IconFile)};
    if (withStates(&e)) {
        lines << QStringLiteral("properties=%1").arg(e.Properties.size());
        for (size_t i = 0; i < e.Properties.size(); ++i) {
            const TModProperty &p = *e.Properties[i];
            lines << QStringLiteral("property=") + typeWord(e, p)
                  << QStringLiteral(" name=") + p.Name << QStringLiteral(" number=%1").arg(i + 1)
                  << QStringLiteral(" desc=") + p.Description;
            if (!isLogical(e)) {
                // Limits, initial value and unit are expected exactly as typed, with the user's
                // separator, where javaProperty first brings the numbers to period form.
                lines << QStringLiteral(" range=%1 %2").arg(p.MinValue, p.MaxValue)
                      << QStringLiteral(" init=") + p.InitValue << QStringLiteral(" unit=") + p.Unit;
            }
            mofItems(lines, e, p);
        }
        lines << QStringLiteral("combinations=%1").arg(overview.TotalCombinations());
        for (const TCombinedIdiotites &group : overview.Groups()) {
            for (int j = 0; j < group.CombinationCount(); ++j) {
                const TCombinedIdiotita combination = group.Combination(j);
                // Each coordinate becomes "position,state" and blanks part them, as in "1,3 2,1".
                // A name the entity does not know would show as position 0 here, whereas the Java
                // list leaves it out.
                QStringList pairs;
                for (const TCombinedCoordinates &c : combination.Coordinates())
                    pairs << QStringLiteral("%1,%2")
                                 .arg(e.IndexOfProperty(c.PropertyName) + 1)
                                 .arg(c.StateNumber);
                const QString picture = combinationPicture(combination, e);
                lines << QStringLiteral("combination=") + pairs.join(u' ')
                      << QStringLiteral(" icon=") + fileName(picture)
                      << QStringLiteral(" picture=") + pictureDigest(picture);
            }
        }
    }
    // Stands outside the branch for states, so a plain entity's walk ends with it as well.
    lines << QStringLiteral("end=1");
    return lines;
}

QString CompareConsumerLines(const QStringList &actual, const QStringList &expected)
{
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        if (actual.value(i) != expected.value(i))
            return QStringLiteral("line %1: got \"%2\", expected \"%3\"")
                .arg(i + 1)
                .arg(actual.value(i), expected.value(i));
    }
    return QString();
}
