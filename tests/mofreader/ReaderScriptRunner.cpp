/*
 * Compiles the Java classes and runs them in separate processes, with the path of a private
 * library copy as the first program argument. prepare() must succeed before any run, since run()
 * relies on the class files and the library it puts in the temporary folder. A failed preparation
 * leaves its reason in m_error; a failed run shows in the Result.
 */
#include "tests/mofreader/ReaderScriptRunner.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

// Generous: a JVM starts slowly on a loaded two-core machine.
constexpr int ProcessWaitMs = 120000;

QString classesFolder(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("classes"));
}

} // namespace

QStringList ReaderScriptRunner::Result::lines() const
{
    QString text = QString::fromUtf8(standardOutput);
    // Just one line end goes, so an empty last line printed by the program is kept. Empty output
    // gives a list with one empty text, not an empty list.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

bool ReaderScriptRunner::prepare()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    m_library = m_dir.filePath(QStringLiteral("libcorvane.so"));
    if (!QFile::copy(QStringLiteral(CORVANE_LIBRARY), m_library)) {
        m_error = QStringLiteral("cannot copy the library");
        return false;
    }
    const QDir sources(QStringLiteral(CORVANE_JAVA_SOURCES));
    QStringList arguments{QStringLiteral("-d"), classesFolder(m_dir)};
    for (const QString &name : sources.entryList({QStringLiteral("*.java")}))
        arguments << sources.filePath(name);
    QProcess javac;
    // Compiler errors arrive on the error channel; merged, they are part of what readAll() puts
    // into the message below.
    javac.setProcessChannelMode(QProcess::MergedChannels);
    javac.start(QStringLiteral(OSTREL_JAVAC), arguments);
    if (!javac.waitForFinished(ProcessWaitMs) || javac.exitStatus() != QProcess::NormalExit
        || javac.exitCode() != 0) {
        m_error = QStringLiteral("javac failed: ") + QString::fromLocal8Bit(javac.readAll());
        return false;
    }
    return true;
}

ReaderScriptRunner::Result ReaderScriptRunner::run(const QString &mainClass,
                                                   const QStringList &arguments,
                                                   const QProcessEnvironment &environment) const
{
    QProcess java;
    java.setProcessEnvironment(environment);
    java.start(QStringLiteral(OSTREL_JAVA),
               QStringList{QStringLiteral("-cp"), classesFolder(m_dir), mainClass, m_library}
                   + arguments);
    Result result;
    // A timeout, a crash or a java that never started leaves this false, and the exit code means
    // nothing then, so callers check both. After a timeout the QProcess destructor kills the
    // process.
    result.finished
        = java.waitForFinished(ProcessWaitMs) && java.exitStatus() == QProcess::NormalExit;
    result.exitCode = java.exitCode();
    result.standardOutput = java.readAllStandardOutput();
    result.standardError = java.readAllStandardError();
    return result;
}

ReaderScriptRunner::Result
ReaderScriptRunner::runScript(const QStringList &commands,
                              const QProcessEnvironment &environment) const
{
    return run(QStringLiteral("ReaderScript"), commands, environment);
}
