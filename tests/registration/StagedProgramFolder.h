#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A program folder of the test's own, with a blank in its name, holding copies of the
// built files that a case asks for (paths relative to the program folder).
class StagedProgramFolder
{
public:
    explicit StagedProgramFolder(const QString &nameTemplate = QStringLiteral("program folder XXXXXX"))
        : m_dir(QDir::tempPath() + u'/' + nameTemplate)
    {
    }

    bool isValid() const { return m_dir.isValid(); }
    // Ends with "/".
    QString path() const { return m_dir.path() + u'/'; }

    bool stage(const QString &name) const
    {
        const QString built = qEnvironmentVariable("OSTREL_PROGRAM_DIR") + u'/' + name;
        QDir().mkpath(QFileInfo(path() + name).path());
        return QFile::copy(built, path() + name);
    }

    // The registrar and the control with the wizard's language files beside it.
    bool stageRegistrarAndControl() const
    {
        bool staged = stage(QStringLiteral("regsvr32"));
        const QDir controls(qEnvironmentVariable("OSTREL_PROGRAM_DIR") + QStringLiteral("/ctrls"));
        for (const QString &name : controls.entryList(QDir::Files))
            staged &= stage(QStringLiteral("ctrls/") + name);
        return staged && QFile::exists(path() + QStringLiteral("ctrls/vantroop.ocx"));
    }

private:
    QTemporaryDir m_dir;
};

// A configuration folder of the test's own for as long as the object lives: the per-user
// control registry then starts empty.
class OwnConfigFolder
{
public:
    OwnConfigFolder() { qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit()); }
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
};
