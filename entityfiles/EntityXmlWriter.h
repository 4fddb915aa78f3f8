#pragma once

#include <QSet>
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
    // Copies a picture into the images folder under its own name, once per save;
    // a picture that cannot be copied is left out without a message.
    void copyPicture(const QString &source);

    TEntityManager &m_manager;
    const OverviewCombinations &m_overview;
    UserMessages &m_messages;
    QString m_imagesFolder;
    QSet<QString> m_copied;
    QString m_decimalSeparator;
};
