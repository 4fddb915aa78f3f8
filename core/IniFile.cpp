/*
 * Holds a whole INI file as a list of lines and answers each question by scanning it. Reads go
 * through locate() or, for many keys, one pass in readSection(); both stop where the first section
 * of the name ends and take a key's first line. writeString() and removeKey() change the list and
 * then call save(), which writes all of it back as UTF-8 with "\n" line ends, whatever code page
 * and line ends were read.
 */
#include "core/IniFile.h"

#include "core/Cp1253.h"

#include <QFile>
#include <QSaveFile>

namespace {

bool isSectionLine(const QString &trimmed)
{
    return trimmed.startsWith(u'[');
}

QString sectionName(const QString &trimmed)
{
    // Without a closing bracket the rest of the line is the name: "[abc" and "[abc]" both give
    // "abc".
    const qsizetype close = trimmed.indexOf(u']');
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

// The key of a "key=value" line, or a null text for a line without "=".
QString keyOf(const QString &line)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return QString();
    return line.left(eq).trimmed();
}

QString valueOf(const QString &line)
{
    // Cuts at the first "=", so "a=b=c" has the key "a" and the value "b=c".
    return line.mid(line.indexOf(u'=') + 1);
}

QString unquoted(const QString &value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

// The value as a line's text that reads back as the value itself: quoted when the
// reading rules would otherwise take its blanks at either end or its own enclosing quotes.
QString storedValue(const QString &value)
{
    // A value that is itself enclosed in quotes gets a second pair around it; unquoted() later
    // takes off one pair and leaves the value's own.
    if (value != value.trimmed() || unquoted(value) != value)
        return u'"' + value + u'"';
    return value;
}

bool holdsLineBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile::IniFile(const QString &path, WindowsCodePage codePage)
    : m_path(path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    m_exists = true;
    const QByteArray bytes = file.readAll();
    const QString text = codePage == WindowsCodePage::Greek ? Cp1253::decodeUtf8OrCp1253(bytes)
                                                            : Cp1252::decodeUtf8OrCp1252(bytes);
    m_lines = text.split(u'\n');
    for (QString &line : m_lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    // Text that ends in a line break splits into one empty piece too many, which save() would
    // write as an extra blank line.
    if (!m_lines.isEmpty() && m_lines.back().isEmpty())
        m_lines.removeLast();
}

IniFile::Location IniFile::locate(const QString &section, const QString &key) const
{
    Location where;
    bool inSection = false;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString trimmed = m_lines.at(i).trimmed();
        if (isSectionLine(trimmed)) {
            if (inSection)
                break;
            inSection = sameName(sectionName(trimmed), section);
            if (inSection) {
                where.sectionLine = i;
                where.lastLine = i;
            }
            continue;
        }
        if (!inSection)
            continue;
        // Blank lines do not move lastLine, so a new key goes under the section's last text and
        // before the gap to the next section.
        if (!trimmed.isEmpty())
            where.lastLine = i;
        if (where.keyLine < 0 && sameName(keyOf(m_lines.at(i)), key))
            where.keyLine = i;
    }
    return where;
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue, int maxChars) const
{
    const Location where = locate(section, key);
    if (where.keyLine < 0)
        return defaultValue.left(maxChars);
    // Trimming comes before unquoting, so blanks inside the quotes stay; the cut to maxChars
    // counts the text without its quotes.
    return unquoted(valueOf(m_lines.at(where.keyLine)).trimmed()).left(maxChars);
}

QHash<QString, QString> IniFile::readSection(const QString &section, int maxChars) const
{
    QHash<QString, QString> values;
    bool inSection = false;
    for (const QString &line : m_lines) {
        const QString trimmed = line.trimmed();
        if (isSectionLine(trimmed)) {
            if (inSection)
                break;
            inSection = sameName(sectionName(trimmed), section);
            continue;
        }
        // Folded keys make the lookup ignore case; of two lines with the same key the first is
        // kept, as in locate().
        const QString key = inSection ? keyOf(line).toCaseFolded() : QString();
        if (!key.isNull() && !values.contains(key))
            values.insert(key, unquoted(valueOf(line).trimmed()).left(maxChars));
    }
    return values;
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // A line break would end the line and let the rest pass for keys and sections of
    // their own, in a name as much as in a value.
    if (holdsLineBreak(section) || holdsLineBreak(key)) {
        m_error = QStringLiteral("A section or key name holds a line break, which %1 cannot keep.")
                      .arg(m_path);
        return false;
    }
    if (holdsLineBreak(value)) {
        m_error = QStringLiteral("The value of \"%1\" holds a line break, which %2 cannot keep.")
                      .arg(key, m_path);
        return false;
    }
    const QString line = key + u'=' + storedValue(value);
    const Location where = locate(section, key);
    if (where.keyLine >= 0) {
        m_lines[where.keyLine] = line;
    } else if (where.sectionLine >= 0) {
        // With the section line at 3 and its last key at 5, the new line becomes 6; in an empty
        // section it follows the header directly.
        m_lines.insert(where.lastLine + 1, line);
    } else {
        if (!m_lines.isEmpty() && !m_lines.back().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(u'[' + section + u']');
        m_lines.append(line);
    }
    return save();
}

bool IniFile::removeKey(const QString &section, const QString &key)
{
    const Location where = locate(section, key);
    // A key that is not there counts as removed, and the file is not written.
    if (where.keyLine < 0)
        return true;
    m_lines.removeAt(where.keyLine);
    return save();
}

bool IniFile::save()
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.errorString();
        return false;
    }
    QByteArray bytes;
    for (const QString &line : std::as_const(m_lines)) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    // The result of write() needs no check: QSaveFile remembers a failed write, and commit() then
    // returns false and leaves the old file in place.
    file.write(bytes);
    if (!file.commit()) {
        m_error = file.errorString();
        return false;
    }
    m_exists = true;
    return true;
}
