#pragma once

#include "core/LanguageTexts.h"

#include <QFile>
#include <QString>

// Writes a language file whose every key N reads "tN", so a test sees which language
// text a control or message shows.
inline bool writeNumberedLanguageFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("[frmeditor]\n");
    for (int key = LanguageTexts::FirstKey; key <= LanguageTexts::LastKey; ++key)
        file.write(QStringLiteral("%1=t%1\n").arg(key).toUtf8());
    return true;
}
