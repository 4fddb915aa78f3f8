#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

// Runs the Java class ReaderScript (see java/) against a copy of the built corvane
// library, the way the modeller's VM loads it: javac compiles the classes once into
// a temporary folder of this runner, and every run is a fresh java process.
class ReaderScriptRunner
{
public:
    struct Result
    {
        bool finished = false;
        int exitCode = -1;
        QByteArray standardOutput;
        QByteArray standardError;
        // The standard output split into lines, without the last line end.
        QStringList lines() const;
    };

    // Compiles the classes; false (with errorString()) when that fails.
    bool prepare();
    QString errorString() const { return m_error; }

    Result run(const QString &mainClass, const QStringList &arguments,
               const QProcessEnvironment &environment
               = QProcessEnvironment::systemEnvironment()) const;
    // ReaderScript with the commands given.
    Result runScript(const QStringList &commands,
                     const QProcessEnvironment &environment
                     = QProcessEnvironment::systemEnvironment()) const;

private:
    QTemporaryDir m_dir;
    QString m_library;
    QString m_error;
};
