#pragma once

#include "core/UserMessages.h"

#include <QString>
#include <QStringList>

// One entity file read (and, when asked, written in the other form) the way the
// editor reads it: its own entity manager and overview, so that no file sees what
// the previous one left behind. Every message of the readers and writers is kept as
// the file's outcome instead of being printed.
class EntityFileRun
{
public:
    // dataFolder ends with "/" and holds the MOF picture cache "temp/".
    explicit EntityFileRun(const QString &dataFolder) : m_dataFolder(dataFolder) {}

    // Reads the file and rebuilds its overview; true when it read clean.
    bool check(const QString &source);
    // check, then writes the entity to target: XML for a name ending in ".xml" (in any
    // case, with its images folder), MOF for any other name.
    bool convert(const QString &source, const QString &target);

    // What went wrong in the last run, in one line.
    QString failure() const { return m_failure; }

private:
    class KeptMessages : public UserMessages
    {
    public:
        void info(const QString &text) override { texts << text; }
        void error(const QString &text) override { texts << text; }
        bool confirmYesNo(const QString &text) override;
        Answer confirmYesNoCancel(const QString &text) override;

        QStringList texts;
    };

    bool run(const QString &source, const QString &target);

    QString m_dataFolder;
    QString m_failure;
};

// The name the other form of an entity file takes beside it: "Car.xml" → "Car.mof",
// "Car.mof" → "Car.xml".
QString OtherFormPath(const QString &path);
bool IsXmlEntityPath(const QString &path);
