#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A control folder of the test's own: the built vantroop.ocx and the wizard's language
// files copied from the program folder.
class StagedControlFolder
{
public:
    StagedControlFolder()
    {
        const QDir built(qEnvironmentVariable("OSTREL_PROGRAM_DIR") + QStringLiteral("/ctrls"));
        for (const QString &name : built.entryList(QDir::Files))
            m_copied &= QFile::copy(built.filePath(name), m_dir.filePath(name));
        m_copied &= !built.entryList(QDir::Files).isEmpty();
    }

    bool isValid() const { return m_dir.isValid() && m_copied; }
    QString path() const { return m_dir.path() + u'/'; }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    bool m_copied = true;
};
