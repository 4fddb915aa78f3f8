#include "entityfiles/StreamedEntityDocument.h"

#include "entityfiles/XmlBinding.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace {

constexpr qint64 ReadBlockSize = 1 << 20;
// Items are parsed in batches of about this size, each at an item's end.
constexpr qsizetype BatchSize = 1 << 20;

// Values live in their elements rather than in nodes of their own, which saves a
// node per value; white space that is a value's only content is kept, as the
// modeller's decoder keeps it.
constexpr unsigned ParseOptions =
    pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata;

const char *find(const char *from, const char *to, const char *what)
{
    const std::size_t length = std::strlen(what);
    const char *found = std::search(from, to, what, what + length);
    return found == to ? nullptr : found + length;
}

bool startsWith(const char *from, const char *to, const char *what)
{
    const std::size_t length = std::strlen(what);
    return std::size_t(to - from) >= length && std::memcmp(from, what, length) == 0;
}

// The end of a document type declaration, which may hold an internal subset in [ ].
const char *endOfDeclaration(const char *from, const char *to)
{
    int brackets = 0;
    for (const char *p = from; p < to; ++p) {
        if (*p == '[')
            ++brackets;
        else if (*p == ']')
            --brackets;
        else if (*p == '>' && brackets <= 0)
            return p + 1;
    }
    return nullptr;
}

// The end of a start tag, past quoted attribute values that may hold ">".
const char *endOfStartTag(const char *from, const char *to)
{
    for (const char *p = from;;) {
        const char *close = static_cast<const char *>(std::memchr(p, '>', std::size_t(to - p)));
        if (!close)
            return nullptr;
        const char *quote = std::find_if(p, close, [](char c) { return c == '"' || c == '\''; });
        if (quote == close)
            return close + 1;
        const char *unquote =
            static_cast<const char *>(std::memchr(quote + 1, *quote, std::size_t(to - quote - 1)));
        if (!unquote)
            return nullptr;
        p = unquote + 1;
    }
}

QString parseMessage(const QString &path, const pugi::xml_parse_result &result, qint64 offset)
{
    return QStringLiteral("\"%1\": %2 at byte %3.")
        .arg(path, QString::fromUtf8(result.description()))
        .arg(offset);
}

} // namespace

bool StreamedEntityDocument::load(const QString &path, QString &error)
{
    m_path = path;
    if (!readFile(path, error))
        return false;
    if (m_batchFailed) {
        error = m_batchError;
        return false;
    }
    const pugi::xml_parse_result parsed = m_skeleton.load_buffer_inplace(
        m_skeletonText.data(), std::size_t(m_skeletonText.size()), ParseOptions);
    if (!parsed) {
        error = parseMessage(path, parsed, fileOffsetOfSkeleton(qint64(parsed.offset)));
        return false;
    }
    // pugixml lets through what the modeller's decoder refuses (a bare "&", a second
    // root, invalid UTF-8, undeclared entities and more).
    if (const QString failure = m_wellFormed.finish(); !failure.isEmpty()) {
        error = QStringLiteral("\"%1\": %2").arg(path, failure);
        return false;
    }
    // A file the splitter could not follow (one in UTF-16, say) keeps its list in the
    // skeleton; its items are read from there.
    if (m_removed.empty()) {
        const TXMLJavaType java = TXMLJavaType::Bind(m_skeleton);
        for (const TXMLVoidType &item : java.Object().Property("EntityStateList").Elements())
            takeItem(item.Node());
    }
    return true;
}

bool StreamedEntityDocument::readFile(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot open file \"%1\".").arg(path);
        return false;
    }
    for (bool atEnd = false; !atEnd;) {
        const QByteArray block = file.read(ReadBlockSize);
        if (file.error() != QFileDevice::NoError) {
            error = QStringLiteral("Cannot read file \"%1\". %2").arg(path, file.errorString());
            return false;
        }
        atEnd = block.isEmpty();
        m_wellFormed.addBlock(block);
        m_window.append(block);
        Construct kind = Construct::Text;
        std::size_t end = 0;
        while (m_at < std::size_t(m_window.size()) && nextConstruct(atEnd, kind, end)) {
            route(kind, m_at, end);
            m_at = end;
        }
        // The list's bytes still in the window move to the batch before it shifts.
        if (m_inList) {
            takePending(m_at);
            m_pendingStart = 0;
        }
        m_windowOffset += qint64(m_at);
        m_window.remove(0, qsizetype(m_at));
        m_at = 0;
    }
    if (m_inList) {
        takePending(m_at);
        flushBatch(error);
    }
    return true;
}

void StreamedEntityDocument::takePending(std::size_t end)
{
    // After a batch that did not parse the rest is not kept: the load fails anyway.
    if (!m_batchFailed)
        m_batch.append(m_window.constData() + m_pendingStart, qsizetype(end - m_pendingStart));
    m_pendingStart = end;
}

bool StreamedEntityDocument::nextConstruct(bool atEnd, Construct &kind, std::size_t &end) const
{
    const char *data = m_window.constData();
    const char *at = data + m_at;
    const char *to = data + m_window.size();
    if (*at != '<') {
        const char *open = static_cast<const char *>(std::memchr(at, '<', std::size_t(to - at)));
        kind = Construct::Text;
        end = std::size_t((open ? open : to) - data);
        return true;
    }
    const char *close = nullptr;
    if (startsWith(at, to, "<?")) {
        kind = Construct::Other;
        close = find(at + 2, to, "?>");
    } else if (startsWith(at, to, "<!--")) {
        kind = Construct::Other;
        close = find(at + 4, to, "-->");
    } else if (startsWith(at, to, "<![CDATA[")) {
        kind = Construct::Other;
        close = find(at + 9, to, "]]>");
    } else if (startsWith(at, to, "<!")) {
        kind = Construct::Other;
        close = endOfDeclaration(at + 2, to);
    } else if (startsWith(at, to, "</")) {
        kind = Construct::EndTag;
        close = static_cast<const char *>(std::memchr(at, '>', std::size_t(to - at)));
        close = close ? close + 1 : nullptr;
    } else if (to - at >= 2) {
        close = endOfStartTag(at + 1, to);
        kind = close && close[-2] == '/' ? Construct::EmptyTag : Construct::StartTag;
    }
    if (!close) {
        // A construct cut by the end of the file goes to the parser as it is, which
        // then says where the file ends early.
        if (!atEnd)
            return false;
        kind = Construct::Other;
        close = to;
    }
    end = std::size_t(close - data);
    return true;
}

void StreamedEntityDocument::route(Construct kind, std::size_t begin, std::size_t end)
{
    const char *text = m_window.constData() + begin;
    const qsizetype size = qsizetype(end - begin);
    if (m_inList) {
        QString ignored; // kept by the document, which reports it once the file is read
        if (kind == Construct::EndTag && m_depth == 3) {
            takePending(begin);
            flushBatch(ignored);
            m_inList = false;
        } else {
            // The list's bytes are taken from the window in whole runs, not per tag.
            m_removed.back().second += size;
            if (kind == Construct::StartTag)
                ++m_depth;
            else if (kind == Construct::EndTag)
                --m_depth;
            const bool itemEnded = m_depth == 3
                && (kind == Construct::EndTag || kind == Construct::EmptyTag);
            if (itemEnded && qsizetype(end - m_pendingStart) + m_batch.size() >= BatchSize) {
                takePending(end);
                flushBatch(ignored);
            }
            return;
        }
    }
    m_skeletonText.append(text, size);
    if (kind == Construct::StartTag || kind == Construct::EmptyTag) {
        enterStartTag(text, std::size_t(size), kind == Construct::EmptyTag);
        if (m_inList) {
            m_batchOffset = m_windowOffset + qint64(end);
            m_pendingStart = end;
        }
    } else if (kind == Construct::EndTag) {
        if (m_depth == 2)
            m_inObject = false;
        m_depth = std::max(0, m_depth - 1);
    }
}

void StreamedEntityDocument::enterStartTag(const char *tag, std::size_t size, bool empty)
{
    const char *nameEnd = std::find_if(tag + 1, tag + size, [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>';
    });
    const std::string_view name(tag + 1, std::size_t(nameEnd - tag - 1));
    if (m_depth == 0)
        m_rootIsJava = name == "java";
    else if (m_depth == 1 && m_rootIsJava && !m_objectSeen && name == "object") {
        m_objectSeen = true;
        m_inObject = !empty;
    } else if (m_depth == 2 && m_inObject && !empty && name == "void" && isItemList(tag, size)) {
        // The decoder applies the object's statements in order, so the last list wins.
        m_inList = true;
        m_itemPictures.clear();
        m_removed.emplace_back(qint64(m_skeletonText.size()), 0);
    }
    if (!empty)
        ++m_depth;
}

bool StreamedEntityDocument::isItemList(const char *tag, std::size_t size) const
{
    std::string closed(tag, size - 1);
    closed += "/>";
    pugi::xml_document element;
    if (!element.load_buffer(closed.data(), closed.size(), pugi::parse_default, pugi::encoding_utf8))
        return false;
    return qstricmp(element.first_child().attribute("property").value(), "EntityStateList") == 0;
}

bool StreamedEntityDocument::flushBatch(QString &error)
{
    if (m_batch.isEmpty() || m_batchFailed)
        return !m_batchFailed;
    pugi::xml_document piece;
    const pugi::xml_parse_result parsed =
        piece.load_buffer_inplace(m_batch.data(), std::size_t(m_batch.size()),
                                  ParseOptions | pugi::parse_fragment, pugi::encoding_utf8);
    if (!parsed) {
        m_batchFailed = true;
        m_batchError = parseMessage(m_path, parsed, m_batchOffset + qint64(parsed.offset));
        error = m_batchError;
        return false;
    }
    for (pugi::xml_node item = piece.first_child(); item; item = item.next_sibling()) {
        if (item.type() == pugi::node_element)
            takeItem(item);
    }
    m_batchOffset += m_batch.size();
    m_batch.resize(0);
    return true;
}

void StreamedEntityDocument::takeItem(const pugi::xml_node &item)
{
    const TXMLObjectType object = TXMLVoidType(item).Object();
    if (object.IsNull()) {
        m_itemPictures.push_back(NoObject);
        return;
    }
    const char *stored = object.Property("IconName").StringUtf8();
    const QByteArray name = QByteArray::fromRawData(stored, qsizetype(std::strlen(stored)));
    auto known = m_nameIndex.constFind(name);
    if (known == m_nameIndex.cend()) {
        m_pictureNames.emplace_back(stored);
        known = m_nameIndex.insert(m_pictureNames.back(), qint32(m_pictureNames.size() - 1));
    }
    m_itemPictures.push_back(*known);
}

qint64 StreamedEntityDocument::fileOffsetOfSkeleton(qint64 offset) const
{
    qint64 fileOffset = offset;
    for (const auto &[at, bytes] : m_removed) {
        if (at <= offset)
            fileOffset += bytes;
    }
    return fileOffset;
}
