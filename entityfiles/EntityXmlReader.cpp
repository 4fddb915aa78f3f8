/*
 * Loads a Java bean XML document into a new current entity. LoadEntityXml streams the file and
 * checks its kind and version; readEntity then takes the header, the properties, the overview and
 * the pictures in that order, because the overview is built from the properties and the pictures
 * are matched to the overview's combinations. Damage is thrown as EntityFileError from any depth
 * and becomes a message in readEntity. The picture numbers of the combination items come from
 * m_document, which is set only while readEntity runs.
 */
#include "entityfiles/EntityXmlReader.h"

#include "core/UserMessages.h"
#include "entityfiles/EntityFileError.h"
#include "entityfiles/EntityFilePaths.h"
#include "entityfiles/EntityFileWords.h"
#include "entityfiles/EntityOverview.h"
#include "entityfiles/NumberTexts.h"
#include "entityfiles/StreamedEntityDocument.h"
#include "entityfiles/XmlBinding.h"
#include "model/EntityManager.h"
#include "views/OverviewCombinations.h"

#include <QFile>

#include <vector>

namespace {

using Elements = std::vector<TXMLVoidType>;

// The list's elements, after making sure it holds at least count of them.
Elements listElements(const TXMLObjectType &object, const char *list, qint64 count)
{
    // After this check a caller may index from 0 to count - 1. Elements beyond count are accepted
    // and ignored; a negative count is refused like one that is too large.
    Elements elements = object.Property(list).Elements();
    if (count < 0 || count > qint64(elements.size())) {
        throw EntityFileError::damaged(QStringLiteral("\"%1\" holds %2 items where %3 are needed.")
                                           .arg(QLatin1String(list))
                                           .arg(elements.size())
                                           .arg(count));
    }
    return elements;
}

// The "object" inside a list element.
TXMLObjectType itemObject(const TXMLVoidType &element, const char *list)
{
    const TXMLObjectType object = element.Object();
    if (object.IsNull()) {
        throw EntityFileError::damaged(
            QStringLiteral("An item of \"%1\" holds no object.").arg(QLatin1String(list)));
    }
    return object;
}

} // namespace

EntityXmlReader::EntityXmlReader(TEntityManager &manager, OverviewCombinations &overview)
    : m_manager(manager)
    , m_overview(overview)
    , m_messages(manager.context().messages)
{
}

bool EntityXmlReader::LoadEntityXml(const QString &path)
{
    // Needed before readHeader and pictureNumbers, which join the stored picture names to this
    // folder.
    m_imagesFolder = ImagesFolderOf(path);
    m_numbers = UserNumberTexts();

    // The combination list is read as the file streams by; only the rest of the
    // document is held, and of each combination its picture name.
    StreamedEntityDocument document;
    QString failure;
    if (!document.load(path, failure)) {
        m_messages.error(failure);
        return false;
    }
    const TXMLJavaType java = TXMLJavaType::Bind(document.skeleton());
    if (java.IsNull())
        return false;
    const TXMLObjectType object = java.Object();
    const std::optional<EntityKind> kind = KindOfObjectClass(object.Class());
    if (!kind) {
        m_messages.error(QStringLiteral("Interface not supported."));
        return false;
    }
    // The entity is made before the version is compared, so a file refused for its version still
    // leaves the new entity current.
    NewEntityOfKind(m_manager, *kind);
    if (object.Property("Version").String() != CurrentEditorVersion) {
        m_messages.error(QStringLiteral("Η οντότητα είναι από προηγούμενη έκδοση"));
        return false;
    }
    // document is local to this call, so the pointer is cleared before it goes. readEntity catches
    // EntityFileError itself, so the reset is also reached after a damaged file.
    m_document = &document;
    const bool read = readEntity(object);
    m_document = nullptr;
    return read;
}

bool EntityXmlReader::readEntity(const TXMLObjectType &object)
{
    try {
        readHeader(object);
        readProperties(object);
        if (!rebuildOverview())
            return false;
        readPictures();
    } catch (const EntityFileError &failure) {
        m_messages.error(failure.message());
        return false;
    }
    return true;
}

void EntityXmlReader::readHeader(const TXMLObjectType &object)
{
    TModellerEntity &entity = *m_manager.Entity;
    entity.Guid = object.Property("Guid").String();
    entity.Name = object.Property("Name").String();
    entity.Description = object.Property("Desc").String();
    // The stored name is reduced to its file name and looked for in the images folder of this
    // document, so a folder written in the file has no effect. The writer stores bare file names
    // to match.
    entity.IconFile = JoinPath(m_imagesFolder, PlainFileName(object.Property("IconName").String()));
}

void EntityXmlReader::readProperties(const TXMLObjectType &object)
{
    TModellerEntity &entity = *m_manager.Entity;
    if (withStates(&entity)) {
        const int count = intValue(object.Property("numOfAttributes"));
        const Elements attributes = listElements(object, "AttributeList", count);
        for (int i = 0; i < count; ++i) {
            // The new entity is relied on to come with its first property, so a list of three
            // calls AddProperty twice.
            if (i > 0)
                entity.AddProperty();
            readProperty(itemObject(attributes[i], "AttributeList"), *entity.Properties[i]);
        }
    }
}

bool EntityXmlReader::rebuildOverview()
{
    const TModellerEntity &entity = *m_manager.Entity;
    // The total is worked out by arithmetic and compared with the file's items before the overview
    // builds anything, so a short file with large state counts cannot start a huge build. Three
    // properties of 99 states need 100 * 100 * 100 - 1 = 999999 items, and a file with fewer ends
    // here.
    const qint64 expected = ExpectedCombinations(entity);
    requireCombinationItems(expected);
    RebuildOverview(entity, m_overview);
    // The overview refuses, with its own message, more combinations than memory holds.
    return m_overview.TotalCombinations() == expected;
}

void EntityXmlReader::requireCombinationItems(qint64 count) const
{
    const std::vector<qint32> &items = m_document->itemPictures();
    // Only a shortage is damage; surplus items are left unread. The same check lets readPictures
    // index the items by combination number without testing the range again.
    if (count > qint64(items.size())) {
        throw EntityFileError::damaged(
            QStringLiteral("\"EntityStateList\" holds %1 items where %2 are needed.")
                .arg(items.size())
                .arg(count));
    }
}

void EntityXmlReader::readProperty(const TXMLObjectType &attribute, TModProperty &property)
{
    const TModellerEntity &entity = *m_manager.Entity;
    // The type goes in before the states are read, because readLogicalStates chooses its layout by
    // property.DataType.
    ApplyTypeWord(entity, property, attribute.Property("Type").String());
    property.Name = attribute.Property("Name").String();
    property.Description = attribute.Property("Desc").String();
    // The writer stores no range, initial value or unit for a logical property, so none is looked
    // for.
    if (kindOf(entity) == EntityKind::Logical) {
        readLogicalStates(attribute, property);
        return;
    }
    property.MinValue = localeNumberText(attribute.Property("Min"));
    property.MaxValue = localeNumberText(attribute.Property("Max"));
    property.InitValue = localeNumberText(attribute.Property("Init"));
    property.Unit = attribute.Property("Unit").String();
    readSimpleStates(attribute, property);
}

void EntityXmlReader::readSimpleStates(const TXMLObjectType &attribute, TModProperty &property)
{
    const int count = intValue(attribute.Property("numOfStates"));
    const Elements states = listElements(attribute, "States", count);
    // The property is relied on to have one state already, so appending starts at 1. A count of 0
    // leaves that state untouched.
    for (int k = 1; k < count; ++k)
        property.AppendState();
    for (int k = 0; k < count; ++k) {
        const TXMLObjectType state = itemObject(states[k], "States");
        property.States[k]->StartValue = floatValue(state.Property("Start"));
        property.States[k]->EndValue = floatValue(state.Property("End"));
    }
}

// The file holds a logical property's items in "States" with their count in the
// second "numOfStates": eventual rows for an EVENTUAL property (whose states have no
// names and only their count, the first "numOfStates"), named states otherwise.
void EntityXmlReader::readLogicalStates(const TXMLObjectType &attribute, TModProperty &property)
{
    // With a single "numOfStates" the front and the back are the same element, so both counts
    // agree. An eventual property stored with 4 and then 2 gets 4 states and 2 rows. For named
    // states the last count decides and the first is not used.
    const std::vector<TXMLVoidType> counts = attribute.Properties("numOfStates");
    const int stateCount = counts.empty() ? 0 : intValue(counts.front());
    const int itemCount = counts.empty() ? 0 : intValue(counts.back());
    const Elements items = listElements(attribute, "States", itemCount);
    const bool eventual = property.DataType == m_manager.DataTypes().eventual();
    if (!eventual) {
        for (int k = 1; k < itemCount; ++k)
            property.AppendState();
        for (int k = 0; k < itemCount; ++k)
            property.States[k]->Name = itemObject(items[k], "States").Property("name").String();
        return;
    }
    // Each state makes at least one combination, which has its item in the file.
    requireCombinationItems(stateCount);
    // The states get no values here; the eventual rows below carry the names, colours and initial
    // values.
    for (int k = 1; k < stateCount; ++k)
        property.AppendState();
    TModEventualRows &rows = *property.EventualRows;
    for (int k = 0; k < itemCount; ++k) {
        // The first row is relied on to exist, as the first state is, so a row is added from the
        // second item on.
        if (k > 0)
            rows.push_back(std::make_unique<TModEventualProperty>());
        const TXMLObjectType item = itemObject(items[k], "States");
        // The colour is stored as a signed int and keeps its 32 bits in the cast: -1 becomes
        // 0xFFFFFFFF. The writer casts the other way.
        rows[k]->Color = quint32(intValue(item.Property("color")));
        rows[k]->Name = item.Property("name").String();
        rows[k]->InitValue = item.Property("init").String();
    }
}

// The reader relies on the overview producing the combinations in the order in which
// they were written: the j-th item of "EntityStateList" holds the j-th one's picture.
void EntityXmlReader::readPictures()
{
    const std::vector<qint32> &items = m_document->itemPictures();
    CombinationPictures pictures;
    const std::vector<qint32> numbers = pictureNumbers(pictures);
    const qint64 count = m_overview.TotalCombinations();
    pictures.reserve(count);
    for (qint64 j = 0; j < count; ++j) {
        // An item leads to its picture in two steps: items gives the index of a name, and numbers
        // gives the number of that name's path. If names 0 and 1 differ only in their folder,
        // numbers is {0, 0} and both items share one picture. NoObject is no index, so it must be
        // caught before the lookup.
        const qint32 picture = items[size_t(j)];
        if (picture == StreamedEntityDocument::NoObject) {
            throw EntityFileError::damaged(
                QStringLiteral("An item of \"EntityStateList\" holds no object."));
        }
        pictures.append(numbers[size_t(picture)]);
    }
    // The pictures are handed over in one call after the loop, so an item without an object stops
    // the load before the overview gets any of them.
    m_overview.AssignPicturesGrouped(pictures.pictures(), pictures.combinations());
}

// Names repeat across the combinations, so each is made a path once; names that
// differ only in a folder make the same path.
std::vector<qint32> EntityXmlReader::pictureNumbers(CombinationPictures &pictures) const
{
    std::vector<qint32> numbers;
    numbers.reserve(m_document->pictureNames().size());
    for (const QByteArray &name : m_document->pictureNames()) {
        numbers.push_back(pictures.numberOf(
            JoinPath(m_imagesFolder, PlainFileName(QString::fromUtf8(name)))));
    }
    return numbers;
}

int EntityXmlReader::intValue(const TXMLVoidType &element) const
{
    // An element without an "int" counts as 0, so a count that lacks its value asks for no items
    // instead of failing.
    if (!element.HasValue("int"))
        return 0;
    return IntegerFromText(element.Int());
}

double EntityXmlReader::floatValue(const TXMLVoidType &element) const
{
    // m_numbers is replaced at the start of each load, before the first number is read through it.
    return m_numbers.number(element.Float());
}

QString EntityXmlReader::localeNumberText(const TXMLVoidType &element) const
{
    // Min, Max and Init are kept as text in the entity, so they are turned into the user's number
    // form here and not into a double.
    return m_numbers.localeText(element.Float());
}
