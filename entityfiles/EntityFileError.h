#pragma once

#include <QString>

// Ends the reading or writing of an entity file with a message for the user. The
// readers throw it from deep inside a record or element and catch it at the top,
// where the message is shown and the entity read so far stays current.
class EntityFileError
{
public:
    explicit EntityFileError(QString message)
        : m_message(std::move(message))
    {
    }

    const QString &message() const { return m_message; }

    // A file whose counts or lengths do not fit what it holds.
    static EntityFileError damaged(const QString &detail);
    // A number text that does not convert.
    static EntityFileError notAnInteger(const QString &text);
    static EntityFileError notANumber(const QString &text);

private:
    QString m_message;
};
