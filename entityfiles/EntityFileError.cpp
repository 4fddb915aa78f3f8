/*
 * Words the failures of reading: damaged() puts a fixed Greek sentence and a line break before the
 * caller's detail, the other two quote the text that did not convert.
 */
#include "entityfiles/EntityFileError.h"

EntityFileError EntityFileError::damaged(const QString &detail)
{
    return EntityFileError(QStringLiteral("Υπήρξαν σφάλματα κατά την ανάγνωση του αρχείου.\n")
                           + detail);
}

EntityFileError EntityFileError::notAnInteger(const QString &text)
{
    return EntityFileError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

EntityFileError EntityFileError::notANumber(const QString &text)
{
    return EntityFileError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}
