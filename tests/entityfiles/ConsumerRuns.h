#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Runs a consumer program and returns its output lines, or one line telling why
// it failed.
QStringList RunConsumer(const QString &program, const QStringList &arguments);

// The JDK's XMLDecoder over the beans of the modeller (java/*.java), compiled once
// into a folder of its own.
class JavaEntityDecoder
{
public:
    // Compiles the sources of the folder; false with the compiler's message in error.
    bool compile(const QString &sourceFolder, QString *error);
    // The decoded entity, one line per value (java/DecodeEntity).
    QStringList decode(const QString &xmlPath) const;

private:
    QTemporaryDir m_classes;
};
