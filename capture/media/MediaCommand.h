#pragma once

#include <QString>
#include <QStringList>

// One media command string split the way the platform's string parser splits it:
// words separated by blanks, a double-quoted word kept whole (a file name with
// blanks; a doubled quote inside it stands for one quote of the name), keywords
// compared without regard to case. The first word is the command,
// the second the device (an alias, "all", or the file for open); the parameter
// keywords that follow may come in any order and are taken out one by one, so that
// whatever is left over is an unrecognized keyword.
class MediaCommand
{
public:
    // The result is MediaError::None or the parse error.
    int parse(const QString &text);

    QString device() const { return m_device; }
    bool isVerb(QLatin1StringView verb) const;
    bool deviceIsAll() const;

    // Takes the keyword words (one or more, e.g. "time format") when present.
    bool takeKeyword(QLatin1StringView keywords);
    // Takes the keyword words and the word after them. Present without a value is
    // MissingParameter.
    int takeValue(QLatin1StringView keywords, QString &value, bool &present);
    // As takeValue, for a non-negative decimal integer (else BadInteger).
    int takeInteger(QLatin1StringView keywords, qint64 &value, bool &present);
    // Takes a run of non-negative decimal integers after the keyword words.
    int takeIntegers(QLatin1StringView keywords, int count, QList<qint64> &values, bool &present);
    // UnrecognizedKeyword when any parameter word was not taken.
    int checkAllTaken() const;

    // A word of decimal digits only; BadInteger otherwise.
    static int toInteger(const QString &word, qint64 &value);
    // The word in quotes, its own quotes doubled: one word to the parser, whatever it holds.
    static QString quoted(const QString &word);
    // The characters the parser splits words at.
    static bool isBlank(QChar c);

private:
    qsizetype find(const QStringList &keywords) const;
    int takeWords(QLatin1StringView keywords, int count, QStringList &values, bool &present);

    QString m_verb;
    QString m_device;
    QStringList m_parameters;
};
