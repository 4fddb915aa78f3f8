#pragma once

#include "entityfiles/EntityMofReader.h"
#include "entityfiles/EntityMofWriter.h"
#include "entityfiles/EntityXmlReader.h"
#include "entityfiles/EntityXmlWriter.h"

#include <QString>

class BusyIndicator;
class OverviewCombinations;
class TEntityManager;

// The entity files of the current entity, as the editor and ostrel-convert use
// them: the XML form (the modeller's) with its images folder, and the MOF form with
// embedded pictures. Writers read the overview's combinations; readers replace the
// entity (the caller has closed the previous one), rebuild the overview and make the
// combinations' pictures into entity states (AssignPicturesGrouped). Every operation shows the busy indicator while it
// works and reports problems through the manager's messages; each returns false
// when it did not complete.
class EntityFiles
{
public:
    // programFolder ends with "/" and holds the MOF picture cache "temp/". The
    // manager, overview and indicator (which may be null) must outlive this object.
    EntityFiles(TEntityManager &manager, OverviewCombinations &overview,
                const QString &programFolder, BusyIndicator *busy = nullptr);

    bool SaveEntityXml(const QString &path);
    bool SaveEntityMof(const QString &path);
    bool LoadEntityXml(const QString &path);
    // Paths whose lower-cased text contains ".xml" are read as XML, all others as MOF.
    bool LoadEntityFile(const QString &path) { return ReadEntityFile(path) == LoadOutcome::Complete; }
    // The same, telling a MOF file with a wrong end marker (its entity is complete
    // and stays) from a refusal.
    LoadOutcome ReadEntityFile(const QString &path);

private:
    BusyIndicator *m_busy;
    EntityXmlWriter m_xmlWriter;
    EntityXmlReader m_xmlReader;
    EntityMofWriter m_mofWriter;
    EntityMofReader m_mofReader;
};
