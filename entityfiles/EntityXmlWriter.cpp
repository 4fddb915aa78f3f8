/*
 * Saves the current entity as a Java bean XML document and copies its pictures into the images
 * folder. The header and properties go through QXmlStreamWriter, while the combinations are
 * appended as ready text to the same device. On the way storedPictureName settles a file name for
 * each picture and queues the copy in m_copies; the copies are made once the document is complete,
 * and the document is put in place last. The name maps and the queue serve one save and are
 * emptied at its start. Failures travel as text, where empty means success.
 */
#include "entityfiles/EntityXmlWriter.h"

#include "core/UserMessages.h"
#include "entityfiles/BlockOutput.h"
#include "entityfiles/EntityFilePaths.h"
#include "entityfiles/EntityFileWords.h"
#include "entityfiles/EntityOverview.h"
#include "entityfiles/NumberTexts.h"
#include "entityfiles/SideFile.h"
#include "model/EntityManager.h"
#include "model/GeneralProcedures.h"
#include "views/OverviewCombinations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamWriter>

namespace {

// Besides most control characters, this turns away surrogate code points, U+FFFE and U+FFFF.
bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
        || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// XML 1.0 cannot hold most control characters, which MOF texts may; they are written
// as "?", as the characters the code page cannot hold are.
QString xmlCharacters(const QString &text)
{
    QString result;
    result.reserve(text.size());
    // Going through UCS-4 joins surrogate pairs first, so a character above U+FFFF is tested as
    // one code point and kept whole, not replaced by two question marks.
    for (const char32_t c : text.toUcs4())
        result += isXmlCharacter(c) ? QString::fromUcs4(&c, 1) : QStringLiteral("?");
    return result;
}

// <void property="name"><kind>text</kind></void>; the value stays on one line, since
// the decoder keeps every character of a "string".
void writeValue(QXmlStreamWriter &xml, const QString &property, const QString &kind,
                const QString &text)
{
    xml.writeStartElement(QStringLiteral("void"));
    xml.writeAttribute(QStringLiteral("property"), property);
    xml.writeTextElement(kind, xmlCharacters(text));
    xml.writeEndElement();
}

void writeString(QXmlStreamWriter &xml, const QString &property, const QString &text)
{
    writeValue(xml, property, QStringLiteral("string"), text);
}

// Plain decimal: the decoder reads a leading zero as octal.
void writeInt(QXmlStreamWriter &xml, const QString &property, qint64 value)
{
    writeValue(xml, property, QStringLiteral("int"), QString::number(value));
}

// The text may carry the user's decimal comma, which a Java float cannot have: "2,5" is stored as
// "2.5".
void writeFloat(QXmlStreamWriter &xml, const QString &property, const QString &text)
{
    writeValue(xml, property, QStringLiteral("float"), FirstCommaToPeriod(text));
}

// Leaves the element open; the caller fills the list and closes it with one writeEndElement.
void beginList(QXmlStreamWriter &xml, const QString &property)
{
    xml.writeStartElement(QStringLiteral("void"));
    xml.writeAttribute(QStringLiteral("property"), property);
}

// Opens two elements, the "add" call and the object inside it, so it must be paired with
// endListObject, which closes both.
void beginListObject(QXmlStreamWriter &xml, const QString &objectClass)
{
    xml.writeStartElement(QStringLiteral("void"));
    xml.writeAttribute(QStringLiteral("method"), QStringLiteral("add"));
    xml.writeStartElement(QStringLiteral("object"));
    xml.writeAttribute(QStringLiteral("class"), objectClass);
}

void endListObject(QXmlStreamWriter &xml)
{
    xml.writeEndElement();
    xml.writeEndElement();
}

bool isSameFile(const QString &a, const QString &b)
{
    // The canonical path resolves links and relative spellings. It is empty for a file that does
    // not exist, so without the first test two missing files would pass as the same one.
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool haveSameBytes(const QString &a, const QString &b)
{
    // The sizes are compared first, so both files are read whole into memory only when they could
    // be equal.
    return QFileInfo(a).size() == QFileInfo(b).size() && contentOf(a) == contentOf(b);
}

} // namespace

EntityXmlWriter::EntityXmlWriter(TEntityManager &manager, const OverviewCombinations &overview)
    : m_manager(manager)
    , m_overview(overview)
    , m_messages(manager.context().messages)
{
}

bool EntityXmlWriter::SaveEntityXml(const QString &path)
{
    TModellerEntity &entity = *m_manager.Entity;
    m_imagesFolder = ImagesFolderOf(path);
    // Names are settled afresh for each save, since they depend on the target's images folder and
    // on the bytes of the pictures, and both can change between saves.
    m_storedNames.clear();
    m_escapedNames.clear();
    m_claimedNames.clear();
    m_copies.clear();
    // Needed by writeStates, which turns the state limits from doubles into text.
    m_decimalSeparator = LocaleDecimalSeparator();
    QDir().mkpath(m_imagesFolder);

    // The document is written without a name, its pictures are copied, and only then
    // does it take its name, so a file in place always finds the pictures it names.
    SideFile side;
    std::string sideError;
    if (!side.open(QFile::encodeName(path).toStdString(), sideError)) {
        m_messages.error(QStringLiteral("Cannot create file \"%1\". %2")
                             .arg(path, QString::fromLocal8Bit(sideError)));
        return false;
    }
    QFile file;
    // The QFile writes through the side file's own descriptor. DontCloseHandle leaves closing it
    // to the SideFile, which still needs it when the document is put in place.
    file.open(::fileno(side.stream()), QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
    BlockOutput output(file);
    QXmlStreamWriter xml(&output);
    // writeCombinations imitates this layout by hand, with one space per level, so a change to the
    // formatting or to the nesting must be made there too.
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("java"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.4.0"));
    xml.writeAttribute(QStringLiteral("class"), QStringLiteral("java.beans.XMLDecoder"));
    writeEntity(xml, entity);
    xml.writeEndElement();
    xml.writeEndDocument();

    // Each step runs only while failure is empty, so the first reason is the one reported. The
    // document must be flushed before any picture is copied, and the pictures must be copied
    // before the document takes its name.
    QString failure = writeFailure(output, xml, file);
    if (failure.isEmpty())
        failure = copyPictures();
    if (failure.isEmpty() && !side.putInPlace(sideError))
        failure = QString::fromLocal8Bit(sideError);
    if (!failure.isEmpty()) {
        m_messages.error(QStringLiteral("Cannot write file \"%1\". %2").arg(path, failure));
        return false;
    }
    return true;
}

// The real reason a written document could not be kept, or the empty text.
QString EntityXmlWriter::writeFailure(BlockOutput &output, const QXmlStreamWriter &xml,
                                      QFile &file)
{
    // The device is asked before the XML writer, because a failed write also sets the writer's
    // error, and the message about characters would then hide the real cause.
    if (!output.finish() || !file.flush())
        return file.errorString();
    if (xml.hasError())
        return QStringLiteral("A text holds characters that an XML file cannot hold.");
    return {};
}

void EntityXmlWriter::writeEntity(QXmlStreamWriter &xml, TModellerEntity &entity)
{
    xml.writeStartElement(QStringLiteral("object"));
    xml.writeAttribute(QStringLiteral("class"), ObjectClassWord(entity));
    writeString(xml, QStringLiteral("Type"), KindWord(entity));
    writeString(xml, QStringLiteral("Version"), CurrentEditorVersion);
    writeString(xml, QStringLiteral("Guid"), entity.Guid);
    writeString(xml, QStringLiteral("Name"), entity.Name);
    // This changes the entity itself and not just the file, which is why entity is not const here.
    // It has to come before "Desc" is written.
    ClearPlaceholderDescription(entity);
    writeString(xml, QStringLiteral("Desc"), entity.Description);
    // The entity's icon is the first picture to claim a name. A combination's picture with the
    // same file name but other bytes therefore gets a numbered one.
    writeString(xml, QStringLiteral("IconName"), storedPictureName(entity.IconFile));

    // A kind without states gets neither list; the reader makes the same test before it looks for
    // properties.
    if (withStates(&entity)) {
        writeInt(xml, QStringLiteral("numOfAttributes"), qint64(entity.Properties.size()));
        beginList(xml, QStringLiteral("AttributeList"));
        // The "Id" counts from 1, as the positions in each combination's "attributeIds" do.
        for (size_t i = 0; i < entity.Properties.size(); ++i)
            writeProperty(xml, entity, *entity.Properties[i], int(i) + 1);
        xml.writeEndElement();
        writeCombinations(xml, entity);
    }
    xml.writeEndElement();
}

void EntityXmlWriter::writeProperty(QXmlStreamWriter &xml, const TModellerEntity &entity,
                                    const TModProperty &property, int number)
{
    const bool logical = kindOf(entity) == EntityKind::Logical;
    beginListObject(xml, QStringLiteral("Attribute"));
    // A property without a type word gets no "Type" element at all, not an empty one.
    const QString type = TypeWord(entity, property);
    if (!type.isEmpty())
        writeString(xml, QStringLiteral("Type"), type);
    writeString(xml, QStringLiteral("Name"), property.Name);
    writeInt(xml, QStringLiteral("Id"), number);
    writeString(xml, QStringLiteral("Desc"), property.Description);
    if (!logical) {
        writeFloat(xml, QStringLiteral("Min"), property.MinValue);
        writeFloat(xml, QStringLiteral("Max"), property.MaxValue);
        writeFloat(xml, QStringLiteral("Init"), property.InitValue);
        writeString(xml, QStringLiteral("Unit"), property.Unit);
    }
    // For a logical property this is the first of two counts, and writeStates adds the second
    // after the list. The reader tells them apart by order alone: an eventual property with 4
    // states and 2 rows has 4 here and 2 there.
    writeInt(xml, QStringLiteral("numOfStates"), qint64(property.States.size()));
    writeStates(xml, entity, property);
    endListObject(xml);
}

void EntityXmlWriter::writeStates(QXmlStreamWriter &xml, const TModellerEntity &entity,
                                  const TModProperty &property)
{
    const bool logical = kindOf(entity) == EntityKind::Logical;
    // An eventual property without rows falls back to the layout of named states, and the closing
    // count follows the same choice.
    const bool eventual = logical && property.DataType == entity.context().dataTypes.eventual()
        && property.EventualRows;
    beginList(xml, QStringLiteral("States"));
    if (eventual) {
        int k = 0;
        for (const auto &row : *property.EventualRows) {
            beginListObject(xml, QStringLiteral("State"));
            writeInt(xml, QStringLiteral("id"), ++k);
            // A Java int is signed, so the colour is written as one: 0xFFFFFFFF becomes -1, and
            // the reader's cast restores it.
            writeInt(xml, QStringLiteral("color"), qint32(row->Color));
            writeString(xml, QStringLiteral("name"), row->Name);
            writeString(xml, QStringLiteral("init"), row->InitValue);
            endListObject(xml);
        }
    } else {
        int k = 0;
        for (const auto &state : property.States) {
            beginListObject(xml, QStringLiteral("State"));
            writeInt(xml, QStringLiteral("id"), ++k);
            if (logical) {
                writeString(xml, QStringLiteral("color"), QStringLiteral("NONE"));
                writeString(xml, QStringLiteral("name"), state->Name);
            } else {
                writeFloat(xml, QStringLiteral("Start"),
                           StateEndText(state->StartValue, m_decimalSeparator));
                writeFloat(xml, QStringLiteral("End"),
                           StateEndText(state->EndValue, m_decimalSeparator));
            }
            endListObject(xml);
        }
    }
    xml.writeEndElement();
    if (logical) {
        // This must count the container the loop above went through, since the reader compares the
        // number with the items in the list.
        const size_t items = eventual ? property.EventualRows->size() : property.States.size();
        writeInt(xml, QStringLiteral("numOfStates"), qint64(items));
    }
}

// The combination list is the bulk of a large file, and all alike. It goes to the
// device as ready text in the stream writer's own layout (one space per level below
// the root object's list at level 2), which saves the writer's escaping, encoding
// and device write for every tag; only picture names need escaping at all.
void EntityXmlWriter::writeCombinations(QXmlStreamWriter &xml, const TModellerEntity &entity)
{
    // QXmlStreamWriter holds back the end of a start tag until something follows it. writeInt
    // finishes with an end tag, so nothing is pending when the raw text begins, and the order of
    // these two steps matters.
    writeInt(xml, QStringLiteral("numOfEntityStates"), m_overview.TotalCombinations());
    QIODevice &device = *xml.device();
    QByteArray text = "\n  <void property=\"EntityStateList\"";
    // An empty list is written as a self-closing element, the form the stream writer gives an
    // element without content.
    if (m_overview.TotalCombinations() == 0) {
        device.write(text + "/>");
        return;
    }
    text += '>';
    // Groups are numbered from 1 and the combinations inside a group from 0. The order written
    // here is the only link between an item and its combination when the file is read, so it must
    // stay the order in which the overview builds them.
    for (int row = 1; row <= m_overview.GroupCount(); ++row) {
        const TCombinedIdiotites group = m_overview.Group(row);
        for (int j = 0; j < group.CombinationCount(); ++j) {
            appendCombination(text, entity, group.Combination(j));
            if (text.size() >= TextBlockSize) {
                device.write(text);
                // Emptying by resize keeps the allocated buffer for the next block, where clear
                // would give it up.
                text.resize(0);
            }
        }
    }
    // Writes what the last block left over and closes the list; the object element around it is
    // closed by the stream writer in writeEntity.
    device.write(text + "\n  </void>");
}

void EntityXmlWriter::appendCombination(QByteArray &text, const TModellerEntity &entity,
                                        const TCombinedIdiotita &combination)
{
    const QList<TCombinedCoordinates> coordinates = combination.Coordinates();
    text += "\n   <void method=\"add\">\n    <object class=\"EntityState\">";
    appendValue(text, "numOfAttributes", "int", QByteArray::number(coordinates.size()));
    // A property the entity no longer has gets no item in "attributeIds" (its state
    // number still follows), as the modeller's files have always had it.
    std::vector<int> positions;
    std::vector<int> stateNumbers;
    QByteArray strId;
    for (const TCombinedCoordinates &coordinate : coordinates) {
        // The position is looked up by name in the entity as it is now, while strId below uses the
        // property number the coordinate carries.
        const int position = PropertyPositionFor(entity, coordinate, m_messages);
        if (position > 0)
            positions.push_back(position);
        stateNumbers.push_back(coordinate.StateNumber);
        // Property and state numbers follow each other without a separator: property 1 in state 2
        // and property 3 in state 4 give "1234".
        strId += QByteArray::number(coordinate.PropertyNumber)
                 + QByteArray::number(coordinate.StateNumber);
    }
    appendIntList(text, "attributeIds", positions);
    appendIntList(text, "attributeStateIds", stateNumbers);
    appendValue(text, "strID", "string", strId);
    appendValue(text, "IconName", "string",
                escapedPictureName(CombinationPicture(combination, entity)));
    text += "\n    </object>\n   </void>";
}

// <void property="name"><kind>value</kind></void> inside an entity state, at level 5.
void EntityXmlWriter::appendValue(QByteArray &text, const char *property, const char *kind,
                                  const QByteArray &value)
{
    text += "\n     <void property=\"";
    text += property;
    text += "\">\n      <";
    text += kind;
    text += '>';
    // The value goes in as it is, so it must already be escaped. Numbers need no escaping, and
    // picture names come through escapedPictureName.
    text += value;
    text += "</";
    text += kind;
    text += ">\n     </void>";
}

void EntityXmlWriter::appendIntList(QByteArray &text, const char *property,
                                    const std::vector<int> &values)
{
    text += "\n     <void property=\"";
    text += property;
    // Happens when a combination has no coordinates or when none of its properties is found in the
    // entity.
    if (values.empty()) {
        text += "\"/>";
        return;
    }
    text += "\">";
    for (int value : values) {
        text += "\n      <void method=\"add\">\n       <int>";
        text += QByteArray::number(value);
        text += "</int>\n      </void>";
    }
    text += "\n     </void>";
}

QByteArray EntityXmlWriter::escapedPictureName(const QString &picture)
{
    // Many combinations can share a picture, so the finished UTF-8 bytes are kept by picture path
    // and the name is settled and escaped once.
    const auto known = m_escapedNames.constFind(picture);
    if (known != m_escapedNames.cend())
        return *known;
    QString escaped;
    QXmlStreamWriter escaper(&escaped);
    // A stream writer that is given characters alone adds no tags, so escaped holds just the name,
    // escaped by the same rules as the texts written through xml.
    escaper.writeCharacters(xmlCharacters(storedPictureName(picture)));
    return *m_escapedNames.insert(picture, escaped.toUtf8());
}

QString EntityXmlWriter::storedPictureName(const QString &picture)
{
    // No picture means an empty name and nothing to copy.
    if (picture.isEmpty())
        return {};
    const auto stored = m_storedNames.constFind(picture);
    if (stored != m_storedNames.cend())
        return *stored;
    const QString plain = QFileInfo(picture).fileName();
    QString name = plain;
    // Two different pictures a/x.png and b/x.png show the loop: the first keeps x.png, while the
    // second is refused that name and tries the numbered names from 2 upwards until one can be
    // used.
    for (int n = 2; !canStoreUnder(name, picture, name == plain); ++n)
        name = NumberedFileName(plain, n);
    m_storedNames.insert(picture, name);
    // A name already claimed here belongs to a picture with the same bytes, so both paths share it
    // and one copy is enough.
    if (!m_claimedNames.contains(name)) {
        m_claimedNames.insert(name, picture);
        m_copies.push_back({picture, name});
    }
    return name;
}

// A name is the picture's when no other picture of this save has it, or one with the
// same bytes. Its own file name may replace a file of the images folder, as saves
// always have; a numbered one must be free there, or hold the same bytes.
bool EntityXmlWriter::canStoreUnder(const QString &name, const QString &picture,
                                    bool ownName) const
{
    const auto claimed = m_claimedNames.constFind(name);
    // Once a picture of this save has the name, the claim alone decides. What the images folder
    // holds under it no longer matters, since the claiming picture is the one meant to be there.
    if (claimed != m_claimedNames.cend())
        return *claimed == picture || haveSameBytes(*claimed, picture);
    const QString target = JoinPath(m_imagesFolder, name);
    // The tests run from cheap to costly, so the bytes are compared only for a numbered name that
    // another file already has.
    return ownName || !QFileInfo::exists(target) || isSameFile(picture, target)
        || haveSameBytes(picture, target);
}

// Pictures are copied once the document is complete, so a failed write leaves the
// images folder as it was; each replaces its target whole.
QString EntityXmlWriter::copyPictures()
{
    for (const auto &[source, name] : m_copies) {
        // The first failure ends the copying, and SaveEntityXml then does not put the document in
        // place. Pictures copied before it stay in the folder.
        if (const QString failure = copyPicture(source, name); !failure.isEmpty())
            return failure;
    }
    m_copies.clear();
    return {};
}

QString EntityXmlWriter::copyPicture(const QString &source, const QString &name)
{
    const QString target = JoinPath(m_imagesFolder, name);
    // Re-saving a loaded entity names pictures already in the images folder, which
    // stay as they are.
    if (isSameFile(source, target) || !QFileInfo(source).isFile())
        return {};
    QFile from(source);
    SideFile side;
    std::string sideError;
    if (!from.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot read the picture \"%1\". %2").arg(source, from.errorString());
    if (!side.open(QFile::encodeName(target).toStdString(), sideError))
        return QString::fromLocal8Bit(sideError);
    QFile to;
    // As with the document, the descriptor stays the side file's to close.
    to.open(::fileno(side.stream()), QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
    QByteArray chunk;
    do {
        // Copies up to 1 MiB at a time, so a large picture is never held whole. An empty chunk can
        // mean the end of the file or a failed read, so the error is tested before the loop may
        // end on it. The last, empty write passes because 0 equals 0.
        chunk = from.read(1 << 20);
        if (from.error() != QFileDevice::NoError)
            return QStringLiteral("Cannot read the picture \"%1\". %2").arg(source, from.errorString());
        if (to.write(chunk) != chunk.size())
            return to.errorString();
    } while (!chunk.isEmpty());
    // Bytes still buffered in the QFile must reach the side file before it replaces the target, or
    // the picture could be cut short.
    if (!to.flush())
        return to.errorString();
    if (!side.putInPlace(sideError))
        return QString::fromLocal8Bit(sideError);
    return {};
}
