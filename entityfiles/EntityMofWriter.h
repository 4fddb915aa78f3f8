#pragma once

#include <QString>

class MofRecordWriter;
class OverviewCombinations;
class TCombinedIdiotita;
class TEntityManager;
class TModellerEntity;
class TModProperty;
class UserMessages;

// Writes the current entity, its combinations and their pictures as a MOF entity
// file: one compound file whose stream "Objects" holds the records in the order the
// modeller's native reader takes them. The file is written under a temporary name
// beside the target and renamed over it when complete, so a failed save leaves the
// previous file as it was.
class EntityMofWriter
{
public:
    // The manager and overview must outlive the writer.
    EntityMofWriter(TEntityManager &manager, const OverviewCombinations &overview);

    // Returns false, after a message, when the file could not be written.
    bool SaveEntityMof(const QString &path);

private:
    void writeEntity(MofRecordWriter &records, TModellerEntity &entity);
    void writeProperty(MofRecordWriter &records, const TModellerEntity &entity,
                       const TModProperty &property, int number);
    void writeSimpleItems(MofRecordWriter &records, const TModProperty &property);
    void writeLogicalItems(MofRecordWriter &records, const TModellerEntity &entity,
                           const TModProperty &property);
    void writeCombination(MofRecordWriter &records, const TModellerEntity &entity,
                          const TCombinedIdiotita &combination);

    TEntityManager &m_manager;
    const OverviewCombinations &m_overview;
    UserMessages &m_messages;
    QString m_decimalSeparator;
};
