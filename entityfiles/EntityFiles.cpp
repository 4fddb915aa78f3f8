/*
 * Gives the readers and writers of both forms one entrance, each call wrapped in a busy scope and
 * passed on with its path. They share the manager and overview given to the constructor, so what
 * one loads is what another saves.
 */
#include "entityfiles/EntityFiles.h"

#include "entityfiles/BusyIndicator.h"
#include "entityfiles/EntityFileForm.h"

EntityFiles::EntityFiles(TEntityManager &manager, OverviewCombinations &overview,
                         const QString &programFolder, BusyIndicator *busy)
    : m_busy(busy)
    , m_xmlWriter(manager, overview)
    , m_xmlReader(manager, overview)
    , m_mofWriter(manager, overview)
    , m_mofReader(manager, overview, programFolder)
{
}

bool EntityFiles::SaveEntityXml(const QString &path)
{
    const BusyScope busy(m_busy);
    return m_xmlWriter.SaveEntityXml(path);
}

bool EntityFiles::SaveEntityMof(const QString &path)
{
    const BusyScope busy(m_busy);
    return m_mofWriter.SaveEntityMof(path);
}

bool EntityFiles::LoadEntityXml(const QString &path)
{
    const BusyScope busy(m_busy);
    return m_xmlReader.LoadEntityXml(path);
}

LoadOutcome EntityFiles::ReadEntityFile(const QString &path)
{
    const BusyScope busy(m_busy);
    // The XML reader tells success by a bool, so EndMarkerDamaged can come from the MOF reader
    // alone.
    if (FormReadFrom(path) == EntityFileForm::Xml)
        return m_xmlReader.LoadEntityXml(path) ? LoadOutcome::Complete : LoadOutcome::Refused;
    return m_mofReader.ReadEntityMof(path);
}
