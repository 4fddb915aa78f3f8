/*
 * Each operation builds a fresh IniFile for m_filePath, so the object holds no records between
 * calls, only the path and the text of the last error. record and remove replace that text; pathOf
 * is const and leaves it alone.
 */
#include "registration/ControlRegistry.h"

#include "core/IniFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString ClassesSection = QStringLiteral("classes");

} // namespace

ControlRegistry::ControlRegistry()
    : ControlRegistry(defaultFilePath())
{
}

ControlRegistry::ControlRegistry(const QString &filePath)
    : m_filePath(filePath)
{
}

QString ControlRegistry::defaultFilePath()
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value would depend on the working directory, so XDG_CONFIG_HOME=conf is passed
    // over for ~/.config.
    if (configHome.isEmpty() || QDir::isRelativePath(configHome))
        configHome = QDir::homePath() + QStringLiteral("/.config");
    return configHome + QStringLiteral("/ostrel/controls.ini");
}

bool ControlRegistry::record(const QString &classId, const QString &controlFilePath)
{
    // Succeeds as well when the folder is already there.
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath())) {
        m_error = QStringLiteral("Cannot create the folder of %1").arg(m_filePath);
        return false;
    }
    IniFile file(m_filePath);
    const bool written = file.writeString(ClassesSection, classId, controlFilePath);
    m_error = file.errorString();
    return written;
}

bool ControlRegistry::remove(const QString &classId)
{
    IniFile file(m_filePath);
    // With no file nothing is recorded, which already is the result asked for.
    if (!file.exists())
        return true;
    const bool removed = file.removeKey(ClassesSection, classId);
    m_error = file.errorString();
    return removed;
}

QString ControlRegistry::pathOf(const QString &classId) const
{
    return IniFile(m_filePath).readString(ClassesSection, classId);
}
