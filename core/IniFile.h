#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// An INI file read and written by the Windows profile rules that the editor's
// configuration and language files were made for:
// - section and key names are compared without regard to case, and trimmed;
// - a value loses the blanks at its start and end, then one pair of enclosing
//   double or single quotation marks (the way to keep a blank at either end);
// - a value is cut to the reader's buffer, one character less than its size;
// - a missing file, section or key yields the reader's default.
// The file is read once when the object is made; the text is UTF-8, or the
// Windows code page given when it is not valid UTF-8 (Windows-1253 unless told).
class IniFile
{
public:
    static constexpr int DefaultMaxChars = 2047;

    enum class WindowsCodePage { Greek, Western };

    explicit IniFile(const QString &path, WindowsCodePage codePage = WindowsCodePage::Greek);

    bool exists() const { return m_exists; }
    QString path() const { return m_path; }

    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue = QString(),
                       int maxChars = DefaultMaxChars) const;
    // Every key of the section with the value readString gives for it, read in one
    // pass, for readers of many keys; the keys are case-folded (QString::toCaseFolded).
    QHash<QString, QString> readSection(const QString &section,
                                        int maxChars = DefaultMaxChars) const;

    // Replaces the key's value, adding the key or the section when missing, and
    // keeps every other line. The file is replaced in one step, never half-written.
    // The value reads back exactly as given (quoted when its ends need it); a value
    // holding a line break is refused, as it would add lines to the file.
    bool writeString(const QString &section, const QString &key, const QString &value);
    // Removes the key when present.
    bool removeKey(const QString &section, const QString &key);

    QString errorString() const { return m_error; }

private:
    struct Location
    {
        int sectionLine = -1; // the "[section]" line
        int lastLine = -1;    // last line that belongs to the section
        int keyLine = -1;     // the first line of the key, or -1
    };

    Location locate(const QString &section, const QString &key) const;
    bool save();

    QString m_path;
    bool m_exists = false;
    QStringList m_lines;
    QString m_error;
};
