#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

// Follows an XML file block by block, as the modeller's decoder would read it, and tells
// whether it is well-formed: one root element, nothing but markup after it, valid
// characters in a valid encoding, only the five predefined entities and character
// references. A document type that declares entities is refused before anything is
// expanded, so no file can make a reader grow a text out of a few bytes.
class XmlWellFormedCheck
{
public:
    void addBlock(const QByteArray &block);
    // After the last block: the empty text, or why the file is not well-formed and where.
    QString finish();

private:
    void readAvailable();
    void refuse(const QString &reason);

    QXmlStreamReader m_reader;
    QString m_failure;
};
