#pragma once

#include <QHash>
#include <QString>

class IniFile;

// The texts of the active language file, named by their keys ("language text 130"
// is the text under key 130). Until a file has been applied every text is empty;
// once one has, a key missing from it reads "{unknown}".
class LanguageTexts
{
public:
    static constexpr int FirstKey = 1;
    static constexpr int LastKey = 206;
    static constexpr int MaxChars = 2047;
    static inline const QString Section = QStringLiteral("frmeditor");
    static inline const QString Unknown = QStringLiteral("{unknown}");

    QString text(int key) const { return m_texts.value(key); }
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
