#pragma once

#include <QHash>
#include <QString>

class OverviewCombinations;
class QXmlStreamWriter;
class TCombinedIdiotita;
class TEntityManager;
class TModellerEntity;
class TModellerSimpleEntity;
class TModProperty;
class UserMessages;

// Writes the current entity and the overview's combinations as an XML entity file in
// the java.beans long-term persistence form, and copies the pictures into the
// images folder beside it. The document is streamed, so a large entity is never
// held in memory, and it replaces the target only once it is complete.
class EntityXmlWriter
{
public:
    // The manager and overview must outlive the writer.
    EntityXmlWriter(TEntityManager &manager, const OverviewCombinations &overview);

    // Returns false, after a message, when the file could not be written.
    bool SaveEntityXml(const QString &path);

private:
    void writeEntity(QXmlStreamWriter &xml, TModellerEntity &entity);
    void writeProperty(QXmlStreamWriter &xml, const TModellerEntity &entity,
                       const TModProperty &property, int number);
    void writeStates(QXmlStreamWriter &xml, const TModellerEntity &entity,
                     const TModProperty &property);
    void writeCombinations(QXmlStreamWriter &xml, const TModellerEntity &entity);
    void writeCombination(QXmlStreamWriter &xml, const TModellerEntity &entity,
                          const TCombinedIdiotita &combination);
    // The file name that names the picture in the document. The first time in a
    // save the picture is also copied into the images folder under that name; a
    // picture that cannot be copied is left out without a message.
    QString storedPictureName(const QString &picture);
    void copyPicture(const QString &source, const QString &name);

    TEntityManager &m_manager;
    const OverviewCombinations &m_overview;
    UserMessages &m_messages;
    QString m_imagesFolder;
    QHash<QString, QString> m_storedNames; // by picture path, for the pictures copied
    QString m_decimalSeparator;
};
