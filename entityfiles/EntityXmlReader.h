#pragma once

#include "entityfiles/NumberTexts.h"
#include "entityfiles/XmlBinding.h"

#include <QString>

#include <vector>

class CombinationPictures;
class OverviewCombinations;
class StreamedEntityDocument;
class TEntityManager;
class TModellerEntity;
class TModProperty;
class UserMessages;

// Reads an XML entity file into a new current entity, rebuilds the overview and
// makes the pictures stored for the combinations into entity states. Counts in the file are checked
// against the elements it holds before anything is made from them, so a damaged
// file ends with a message; the entity read so far then stays current.
class EntityXmlReader
{
public:
    // The manager and overview must outlive the reader.
    EntityXmlReader(TEntityManager &manager, OverviewCombinations &overview);

    // The caller has closed the previous entity. Returns true when the whole file
    // was read.
    bool LoadEntityXml(const QString &path);

private:
    // Everything after the kind and version; false, after a message, when the file
    // does not fit what it says.
    bool readEntity(const TXMLObjectType &object);
    void readHeader(const TXMLObjectType &object);
    void readProperties(const TXMLObjectType &object);
    void readProperty(const TXMLObjectType &attribute, TModProperty &property);
    void readSimpleStates(const TXMLObjectType &attribute, TModProperty &property);
    void readLogicalStates(const TXMLObjectType &attribute, TModProperty &property);
    // Builds the overview for the properties read; false when it refused to.
    bool rebuildOverview();
    void requireCombinationItems(qint64 count) const;
    void readPictures();
    // The number of the path of every picture name the items use, by the name's index.
    std::vector<qint32> pictureNumbers(CombinationPictures &pictures) const;

    int intValue(const TXMLVoidType &element) const;
    double floatValue(const TXMLVoidType &element) const;
    QString localeNumberText(const TXMLVoidType &element) const;

    TEntityManager &m_manager;
    OverviewCombinations &m_overview;
    UserMessages &m_messages;
    QString m_imagesFolder;
    UserNumberTexts m_numbers;
    const StreamedEntityDocument *m_document = nullptr; // while a file is read
};
