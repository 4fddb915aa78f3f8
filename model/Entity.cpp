/*
 * Creates entities with their properties and states, tells the three kinds apart, and makes
 * identifiers and state colours. AddProperty() is shared by the kinds: it names and stores the
 * property, then lets the virtual prepareNewProperty() adapt it, which the logical entity uses.
 */
#include "model/Entity.h"

#include "core/LanguageTexts.h"
#include "model/DataType.h"
#include "model/ModelContext.h"

#include <QRandomGenerator>
#include <QUuid>

// Only a reference to the context is kept, so the context must outlive the entity.
TModellerEntity::TModellerEntity(const ModelContext &context)
    : Guid(NewEntityGuid())
    , m_context(context)
{
}

TModellerEntity::~TModellerEntity() = default;

TModProperty *TModellerEntity::FindProperty(const QString &name) const
{
    const int index = IndexOfProperty(name);
    return index < 0 ? nullptr : Properties[index].get();
}

int TModellerEntity::IndexOfProperty(const QString &name) const
{
    for (size_t i = 0; i < Properties.size(); ++i) {
        if (Properties[i]->Name == name)
            return int(i);
    }
    return -1;
}

TModProperty *TModellerEntity::AddProperty()
{
    // The number comes from a counter rather than the list's size, so removing a property does not
    // by itself make the next name repeat an earlier one.
    const QString name = u'[' + m_context.texts.text(62)
                         + QString::number(NextPropertyNumber) + u']';
    ++NextPropertyNumber;
    Properties.push_back(std::make_unique<TModProperty>(name, m_context));
    // Points at the property itself, not at its slot in the vector, so it stays valid when the
    // vector grows.
    TModProperty *property = Properties.back().get();
    prepareNewProperty(*property);
    return property;
}

// The entity states, a member of this class, are freed before the base class frees
// the properties and their states, which the entity states point at.
TModellerSimpleEntity::~TModellerSimpleEntity() = default;

TModEntityKatastasi *TModellerSimpleEntity::AddEntityState(const QString &iconFile, quint32 color)
{
    EntityStates.push_back(std::make_unique<TModEntityKatastasi>(iconFile, color));
    return EntityStates.back().get();
}

void TModellerLogicalEntity::prepareNewProperty(TModProperty &property)
{
    property.DataType = context().dataTypes.discrete();
    property.EventualRows = std::make_unique<TModEventualRows>();
    // The list starts with one default row instead of being empty.
    property.EventualRows->push_back(std::make_unique<TModEventualProperty>());
}

EntityKind kindOf(const TModellerEntity &entity)
{
    if (dynamic_cast<const TModellerLogicalEntity *>(&entity))
        return EntityKind::Logical;
    if (dynamic_cast<const TModellerSimpleEntity *>(&entity))
        return EntityKind::Simple;
    return EntityKind::Plain;
}

TModellerSimpleEntity *withStates(TModellerEntity *entity)
{
    return dynamic_cast<TModellerSimpleEntity *>(entity);
}

const TModellerSimpleEntity *withStates(const TModellerEntity *entity)
{
    return dynamic_cast<const TModellerSimpleEntity *>(entity);
}

QString NewEntityGuid()
{
    // Each part is padded with zeros to a fixed width, so the length never varies: 0x1A2B in data1
    // becomes "00001A2B". In all that is 8 + 1 + 4 + 1 + 4 + 16 = 34 characters.
    const QUuid uuid = QUuid::createUuid();
    QString text = QStringLiteral("%1-%2-%3")
                       .arg(uuid.data1, 8, 16, QChar(u'0'))
                       .arg(uuid.data2, 4, 16, QChar(u'0'))
                       .arg(uuid.data3, 4, 16, QChar(u'0'));
    for (uchar byte : uuid.data4)
        text += QStringLiteral("%1").arg(byte, 2, 16, QChar(u'0'));
    return text.toUpper();
}

quint32 DrawEntityStateColor(QRandomGenerator &random)
{
    // The six numbers that six calls of bounded() would draw, taken in one call, so
    // that the shared generator is locked once per colour: bounded(n) scales one
    // 32-bit number to n.
    quint32 numbers[6];
    random.fillRange(numbers);
    const auto component = [&numbers](int first) {
        const auto scaled = [&numbers](int i, quint64 bound) {
            // Maps the full 32-bit range to 0 up to bound - 1: 0x80000000 with bound 155 gives 77.
            // The product needs 64 bits.
            return quint32((quint64(numbers[i]) * bound) >> 32);
        };
        // At most 154 + 99 = 253, so a component fits in one byte and cannot spill into its
        // neighbour when packed.
        return scaled(first, 155) + scaled(first + 1, 100);
    };
    // Blue uses numbers 0 and 1, green 2 and 3, red 4 and 5; another order would give other
    // colours for the same seed.
    const quint32 blue = component(0);
    const quint32 green = component(2);
    const quint32 red = component(4);
    // Red is the lowest byte: red 1, green 2, blue 3 gives 0x030201.
    return red | (green << 8) | (blue << 16);
}
