#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// A program folder of the test's own, with only the files a case puts there.
class ProgramFolder
{
public:
    QString path() const { return m_dir.path() + u'/'; }

    void write(const QString &name, const QByteArray &content) const
    {
        QFile file(path() + name);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // A file of the staged program folder of the build.
    void copyFromBuild(const QString &name) const
    {
        const QString staged = qEnvironmentVariable("OSTREL_PROGRAM_DIR") + u'/' + name;
        QVERIFY2(QFile::copy(staged, path() + name), qPrintable(staged));
    }

private:
    QTemporaryDir m_dir;
};
