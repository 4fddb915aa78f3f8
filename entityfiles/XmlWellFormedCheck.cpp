/*
 * Feeds a file's blocks to one QXmlStreamReader and keeps the first reason to refuse the file.
 * Each addBlock reads as far as the data reaches, and finish, called after the last block, decides
 * whether the document was complete. Once m_failure is set, further blocks are ignored.
 */
#include "entityfiles/XmlWellFormedCheck.h"

void XmlWellFormedCheck::addBlock(const QByteArray &block)
{
    if (!m_failure.isEmpty())
        return;
    m_reader.addData(block);
    readAvailable();
}

QString XmlWellFormedCheck::finish()
{
    if (m_failure.isEmpty()) {
        readAvailable();
        // Only now is a premature end final; between blocks it just means that more data may
        // follow.
        if (m_failure.isEmpty() && m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)
            refuse(m_reader.errorString());
    }
    return m_failure;
}

void XmlWellFormedCheck::readAvailable()
{
    while (m_failure.isEmpty() && !m_reader.atEnd()) {
        switch (m_reader.readNext()) {
        case QXmlStreamReader::DTD:
            if (!m_reader.entityDeclarations().isEmpty())
                refuse(QStringLiteral("Entity declarations are not accepted"));
            break;
        case QXmlStreamReader::EntityReference:
            refuse(QStringLiteral("Entity '%1' not declared").arg(m_reader.name()));
            break;
        case QXmlStreamReader::Invalid:
            // The end of the blocks so far; the next block or the file's end decides.
            if (m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)
                return;
            refuse(m_reader.errorString());
            break;
        default:
            break;
        }
    }
}

void XmlWellFormedCheck::refuse(const QString &reason)
{
    // A closing full stop would otherwise stand in front of " at line". The position is the
    // reader's current one, so a refusal has to come before the next readNext().
    QString sentence = reason;
    if (sentence.endsWith(u'.'))
        sentence.chop(1);
    m_failure = QStringLiteral("%1 at line %2, column %3.")
                    .arg(sentence)
                    .arg(m_reader.lineNumber())
                    .arg(m_reader.columnNumber());
}
