/*
 * Cuts a command string into words, then lets a caller remove the parameters it knows, one group
 * at a time. parse comes first and fills the verb, the device and the remaining words; the take
 * calls share one search and shrink that remaining list. checkAllTaken goes last, since it reports
 * whatever the earlier calls left over. Results are error numbers with zero for success, so they
 * can be tested directly as conditions.
 */
#include "capture/media/MediaCommand.h"

#include "capture/media/MediaErrors.h"

#include <algorithm>

namespace {

// A quoted word from the quote at start: its text up to the closing quote, a doubled
// quote standing for one quote of the text, so that any file name can be quoted.
// Returns the position after the closing quote, or -1 when there is none.
qsizetype readQuotedWord(const QString &text, qsizetype start, QString &word)
{
    // For "a""b" the loop appends a, meets two quotes in a row, appends one and skips the other,
    // then appends b and stops at the single quote. Text is added to word without clearing it, so
    // the caller passes it in empty.
    const QChar quote = QLatin1Char('"');
    for (qsizetype i = start + 1; i < text.size(); ++i) {
        if (text[i] != quote) {
            word.append(text[i]);
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == quote) {
            word.append(quote);
            ++i;
            continue;
        }
        return i + 1;
    }
    return -1;
}

// Splits at blanks; a word that starts with a double quote runs to its closing quote
// and loses both quotes.
int splitWords(const QString &text, QStringList &words)
{
    qsizetype i = 0;
    while (i < text.size()) {
        if (MediaCommand::isBlank(text[i])) {
            ++i;
            continue;
        }
        if (text[i] == QLatin1Char('"')) {
            QString word;
            i = readQuotedWord(text, i, word);
            if (i < 0)
                return MediaError::NoClosingQuote;
            // An empty pair of quotes still counts as a word, an empty one.
            words.append(word);
            continue;
        }
        // A quote in the middle of an unquoted word is an ordinary character of it.
        const qsizetype start = i;
        while (i < text.size() && !MediaCommand::isBlank(text[i]))
            ++i;
        words.append(text.mid(start, i - start));
    }
    return MediaError::None;
}

} // namespace

QString MediaCommand::quoted(const QString &word)
{
    QString doubled = word;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

int MediaCommand::parse(const QString &text)
{
    QStringList words;
    if (const int result = splitWords(text, words))
        return result;
    if (words.isEmpty())
        return MediaError::MissingCommandString;
    if (words.size() < 2)
        return MediaError::MissingDeviceName;
    // "play clip from 500" gives the verb play, the device clip and the parameters from and 500.
    // The members are set after the checks, so a failed parse leaves them as they were.
    m_verb = words.takeFirst();
    m_device = words.takeFirst();
    m_parameters = words;
    return MediaError::None;
}

bool MediaCommand::isVerb(QLatin1StringView verb) const
{
    return m_verb.compare(verb, Qt::CaseInsensitive) == 0;
}

bool MediaCommand::deviceIsAll() const
{
    return m_device.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0;
}

qsizetype MediaCommand::find(const QStringList &keywords) const
{
    // Looks for the keywords side by side and in order, and returns where the first such group
    // starts. The bound keeps start + k inside the list and skips the loop when there are fewer
    // parameters than keywords.
    for (qsizetype start = 0; start + keywords.size() <= m_parameters.size(); ++start) {
        bool matches = true;
        for (qsizetype k = 0; k < keywords.size() && matches; ++k)
            matches = m_parameters[start + k].compare(keywords[k], Qt::CaseInsensitive) == 0;
        if (matches)
            return start;
    }
    return -1;
}

bool MediaCommand::takeKeyword(QLatin1StringView keywords)
{
    const QStringList words = QString(keywords).split(QLatin1Char(' '));
    const qsizetype at = find(words);
    if (at < 0)
        return false;
    m_parameters.remove(at, words.size());
    return true;
}

int MediaCommand::takeWords(QLatin1StringView keywords, int count, QStringList &values,
                            bool &present)
{
    const QStringList words = QString(keywords).split(QLatin1Char(' '));
    const qsizetype at = find(words);
    present = at >= 0;
    if (!present)
        return MediaError::None;
    // "window at 1 2 3" with a count of 4 needs 0 + 2 + 4 = 6 words but has 5. Nothing is removed
    // then, and present stays true.
    if (at + words.size() + count > m_parameters.size())
        return MediaError::MissingParameter;
    // Copied before the removal, which takes these words out of the list.
    values = m_parameters.mid(at + words.size(), count);
    m_parameters.remove(at, words.size() + count);
    return MediaError::None;
}

int MediaCommand::takeValue(QLatin1StringView keywords, QString &value, bool &present)
{
    QStringList values;
    const int result = takeWords(keywords, 1, values, present);
    // When the keyword is absent or has no value, value keeps what the caller put there, which may
    // serve as a default.
    if (!values.isEmpty())
        value = values.first();
    return result;
}

int MediaCommand::toInteger(const QString &word, qint64 &value)
{
    bool ok = false;
    value = word.toLongLong(&ok);
    // toLongLong also accepts a sign, so the digit check is what turns down -5 and +5. An empty
    // word passes that check but fails the conversion, as does a number too large for 64 bits.
    const bool onlyDigits =
        std::all_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
    return ok && onlyDigits ? MediaError::None : MediaError::BadInteger;
}

int MediaCommand::takeIntegers(QLatin1StringView keywords, int count, QList<qint64> &values,
                               bool &present)
{
    QStringList words;
    if (const int result = takeWords(keywords, count, words, present))
        return result;
    // An absent keyword ends here with an empty list and success, so callers have to look at
    // present.
    values.clear();
    for (const QString &word : words) {
        qint64 value = 0;
        if (const int result = toInteger(word, value))
            return result;
        values.append(value);
    }
    return MediaError::None;
}

int MediaCommand::takeInteger(QLatin1StringView keywords, qint64 &value, bool &present)
{
    QList<qint64> values;
    const int result = takeIntegers(keywords, 1, values, present);
    if (!values.isEmpty())
        value = values.first();
    return result;
}

int MediaCommand::checkAllTaken() const
{
    return m_parameters.isEmpty() ? MediaError::None : MediaError::UnrecognizedKeyword;
}

bool MediaCommand::isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
