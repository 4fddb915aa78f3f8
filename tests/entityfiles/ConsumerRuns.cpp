/*
 * Starts outside programs, waits for them and turns what they print into lines that can be
 * compared with an expectation. For Java, compile must succeed before decode, which finds the
 * classes in the temporary folder they share.
 */
#include "tests/entityfiles/ConsumerRuns.h"

#include <QDir>
#include <QProcess>

namespace {

// Three minutes, applied to each wait separately.
constexpr int ConsumerTimeoutMs = 180000;

} // namespace

QStringList RunConsumer(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started ends here too, since the wait then also returns false.
    if (!process.waitForFinished(ConsumerTimeoutMs))
        return {QStringLiteral("did not finish")};
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    if (process.exitCode() != 0)
        return {QStringLiteral("failed: ") + QString::fromUtf8(process.readAllStandardError())};
    return output.split(u'\n', Qt::SkipEmptyParts);
}

bool JavaEntityDecoder::compile(const QString &sourceFolder, QString *error)
{
    const QDir sources(sourceFolder);
    QStringList arguments{QStringLiteral("-encoding"), QStringLiteral("UTF-8"), QStringLiteral("-d"),
                          m_classes.path()};
    for (const QString &name : sources.entryList({QStringLiteral("*.java")}))
        arguments << sources.filePath(name);
    QProcess javac;
    javac.start(QStringLiteral("javac"), arguments);
    if (!javac.waitForFinished(ConsumerTimeoutMs)) {
        *error = QStringLiteral("javac did not finish");
        return false;
    }
    *error = QString::fromUtf8(javac.readAllStandardError());
    // On success the error text may still hold the compiler's warnings, so judge by the result and
    // not by the text.
    return m_classes.isValid() && javac.exitCode() == 0;
}

QStringList JavaEntityDecoder::decode(const QString &xmlPath) const
{
    return RunConsumer(QStringLiteral("java"), {QStringLiteral("-cp"), m_classes.path(),
                                                QStringLiteral("DecodeEntity"), xmlPath});
}
