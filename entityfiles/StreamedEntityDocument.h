#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include "entityfiles/XmlWellFormedCheck.h"

#include <pugixml.hpp>

#include <cstdint>
#include <utility>
#include <vector>

// An XML entity file read in bounded memory. The combination list of the root object
// ("EntityStateList") is the bulk of a large file; its items are parsed a batch at a
// time as the file is read, and of each only its picture name is kept, as an index
// into the distinct names. Everything else forms a small skeleton document, in which
// the list stays as an empty element, for the binding classes to read. No document
// of the whole file is ever held.
class StreamedEntityDocument
{
public:
    static constexpr qint32 NoObject = -1; // an item that holds no "object"

    // Reads the file; false with a message naming the place when it is not
    // well-formed (XmlWellFormedCheck) or cannot be read.
    bool load(const QString &path, QString &error);

    const pugi::xml_document &skeleton() const { return m_skeleton; }
    // Per item of the (last) "EntityStateList" of the root object, in order: the index
    // of its picture name, or NoObject.
    const std::vector<qint32> &itemPictures() const { return m_itemPictures; }
    // The UTF-8 picture names the items use, by index.
    const std::vector<QByteArray> &pictureNames() const { return m_pictureNames; }

private:
    enum class Construct { Text, StartTag, EmptyTag, EndTag, Other };

    bool readFile(const QString &path, QString &error);
    // Splits m_window from m_at on; false when the rest holds no whole construct.
    bool nextConstruct(bool atEnd, Construct &kind, std::size_t &end) const;
    void route(Construct kind, std::size_t begin, std::size_t end);
    void enterStartTag(const char *tag, std::size_t size, bool empty);
    bool isItemList(const char *tag, std::size_t size) const;
    // Appends the list's bytes of the window up to end to the batch.
    void takePending(std::size_t end);
    bool flushBatch(QString &error);
    void takeItem(const pugi::xml_node &item);
    qint64 fileOffsetOfSkeleton(qint64 offset) const;

    QString m_path;
    XmlWellFormedCheck m_wellFormed;
    QByteArray m_window; // the part of the file being split
    std::size_t m_at = 0;
    qint64 m_windowOffset = 0; // file offset of m_window's first byte

    QByteArray m_skeletonText;
    std::vector<std::pair<qint64, qint64>> m_removed; // skeleton offset, bytes left out
    pugi::xml_document m_skeleton;

    QByteArray m_batch;
    std::size_t m_pendingStart = 0; // the list's first byte in m_window not yet in m_batch
    qint64 m_batchOffset = 0; // file offset of the batch's first byte
    bool m_inList = false;
    bool m_batchFailed = false;
    QString m_batchError;

    int m_depth = 0;
    bool m_rootIsJava = false;
    bool m_objectSeen = false;
    bool m_inObject = false;

    std::vector<qint32> m_itemPictures;
    std::vector<QByteArray> m_pictureNames;
    QHash<QByteArray, qint32> m_nameIndex;
};
