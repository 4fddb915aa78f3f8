#pragma once

#include "core/IniFile.h"

#include <QHash>
#include <QString>

// A language file of the editor or the capture wizard. It is UTF-8; one that is not
// was saved by a translator on Windows, in Windows-1253 when its name begins with
// "greek" (without regard to case), else in Windows-1252.
IniFile openLanguageFile(const QString &path);

// The texts of the active language file, named by their keys ("language text 130"
// is the text under key 130). Until a file has been applied every text is empty;
// once one has, a key missing from it reads "{unknown}". Keys added after the first
// language files (206 on) read their English text instead, missing or not applied.
class LanguageTexts
{
public:
    static constexpr int FirstKey = 1;
    static constexpr int LastKey = 220;
    static constexpr int MaxChars = 2047;
    static inline const QString Section = QStringLiteral("frmeditor");
    static inline const QString Unknown = QStringLiteral("{unknown}");

    QString text(int key) const { return m_texts.value(key, englishDefault(key)); }
    // The English text of a key added after the first language files, else empty.
    static QString englishDefault(int key);
    // True once texts have been given, by a language file or set directly.
    bool isApplied() const { return m_applied; }

    // Reads every key afresh from the language file. A file that does not exist
    // changes nothing and returns false.
    bool apply(const QString &path);
    void readFrom(const IniFile &file);

    // Sets one text directly; for callers that hold texts of their own making.
    void setText(int key, const QString &text)
    {
        m_texts.insert(key, text);
        m_applied = true;
    }

private:
    QHash<int, QString> m_texts;
    bool m_applied = false;
};
