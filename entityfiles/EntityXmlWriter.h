#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <utility>
#include <vector>

class BlockOutput;
class OverviewCombinations;
class QFile;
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
    void appendCombination(QByteArray &text, const TModellerEntity &entity,
                           const TCombinedIdiotita &combination);
    static void appendValue(QByteArray &text, const char *property, const char *kind,
                            const QByteArray &value);
    static void appendIntList(QByteArray &text, const char *property,
                              const std::vector<int> &values);
    // The stored name as escaped UTF-8 text, worked out once per picture and save.
    QByteArray escapedPictureName(const QString &picture);
    // The file name that names the picture in the document: its own, or, when a
    // different picture of this save already has that name, the first free numbered
    // one (name_2.ext ...). The first time in a save the picture is also listed for
    // copying into the images folder under that name, once the document is kept; a
    // picture that cannot be copied is still named, without a message.
    QString storedPictureName(const QString &picture);
    bool canStoreUnder(const QString &name, const QString &picture, bool ownName) const;
    // The empty text, or why a picture could not be copied.
    QString copyPictures();
    QString copyPicture(const QString &source, const QString &name);
    static QString writeFailure(BlockOutput &output, const QXmlStreamWriter &xml,
                                QFile &file);

    TEntityManager &m_manager;
    const OverviewCombinations &m_overview;
    UserMessages &m_messages;
    QString m_imagesFolder;
    static constexpr qsizetype TextBlockSize = 1 << 16;

    QHash<QString, QString> m_storedNames; // by picture path, for the pictures copied
    QHash<QString, QString> m_claimedNames; // picture path by stored name
    QHash<QString, QByteArray> m_escapedNames; // by picture path
    std::vector<std::pair<QString, QString>> m_copies; // picture path, stored name
    QString m_decimalSeparator;
};
