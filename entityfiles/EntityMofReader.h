#pragma once

#include "entityfiles/LoadOutcome.h"
#include "entityfiles/MofRecords.h"
#include "entityfiles/NumberTexts.h"

#include <QByteArray>
#include <QHash>
#include <QString>

class OverviewCombinations;
class TEntityManager;
class TModellerEntity;
class TModProperty;
class UserMessages;

// Reads a MOF entity file into a new current entity: the records of its stream
// "Objects" in order, the pictures written to the picture cache folder
// "temp/<Guid>" of the program folder, then the overview rebuilt and the
// combinations' pictures made into entity states. Counts and lengths are checked against the bytes
// left in the stream before anything is made from them, and names from the file
// are reduced to plain file names, so a damaged or hostile file ends with a
// message and writes nothing outside the cache folder.
class EntityMofReader
{
public:
    // programFolder ends with "/". The manager and overview must outlive the reader.
    EntityMofReader(TEntityManager &manager, OverviewCombinations &overview,
                    const QString &programFolder);

    // The caller has closed the previous entity. Returns true when the whole file
    // was read.
    bool LoadEntityMof(const QString &path) { return ReadEntityMof(path) == LoadOutcome::Complete; }
    // The same, telling a wrong end marker (the entity is complete) from a refusal.
    LoadOutcome ReadEntityMof(const QString &path);

private:
    void readHeader(MofRecordReader &records);
    void readProperties(MofRecordReader &records);
    void readProperty(MofRecordReader &records, TModProperty &property, int number);
    void readSimpleItems(MofRecordReader &records, TModProperty &property);
    void readEventualRows(MofRecordReader &records, TModProperty &property);
    void readLogicalStates(MofRecordReader &records, TModProperty &property);
    // False when the overview refused to build (it says why).
    bool readCombinations(MofRecordReader &records);
    // Writes the next picture record into the cache folder under the stored name
    // (made plain), or under a generated one when that name has nothing before its
    // first "."; returns the path written, which is numbered (name_2.ext ...) when a
    // different picture of this file took the name first.
    QString extractPicture(MofRecordReader &records, const QString &storedName);
    QString targetFor(const QString &storedName);
    // extractPicture for a combination's picture, whose names repeat.
    QString extractCombinationPicture(MofRecordReader &records, const QByteArray &storedName);
    static bool isGeneratedName(const QString &plainName);
    // Appends states so that the property holds count, after making sure that the
    // stream can hold count items of itemBytes each.
    void appendStates(MofRecordReader &records, TModProperty &property, qint32 count,
                      int itemBytes);

    TEntityManager &m_manager;
    OverviewCombinations &m_overview;
    UserMessages &m_messages;
    QString m_programFolder;
    QString m_cacheFolder;
    UserNumberTexts m_numbers;
    // Generated picture names are numbered from 0 for as long as the program runs.
    int m_generatedNames = 0;
    QHash<QByteArray, PictureTarget> m_targets; // by stored name, for one load
    QByteArray m_storedName;
};
