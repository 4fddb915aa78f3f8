/*
 * Maps a numeric media result to the sentence that describes it, through one constant hash keyed
 * by the MediaError enumerators, with a fixed fallback sentence for codes the hash lacks.
 */
#include "capture/media/MediaErrors.h"

#include <QHash>

QString MediaError::text(int result)
{
    // Built on the first call and kept for the life of the process. C++ makes that initialisation
    // thread-safe and the table is only read afterwards, so concurrent callers need no lock. An
    // enumerator added to the header needs an entry here as well, since nothing at compile time
    // points out a gap.
    static const QHash<int, QString> texts = {
        {None, QStringLiteral("The specified command was carried out.")},
        {UnrecognizedKeyword,
         QStringLiteral("The driver cannot recognize the specified command parameter.")},
        {UnrecognizedCommand, QStringLiteral("The driver cannot recognize the specified command.")},
        {InvalidDeviceName,
         QStringLiteral("The specified device is not open or is not recognized by MCI.")},
        {MissingCommandString, QStringLiteral("No command was specified.")},
        {BadInteger, QStringLiteral("The specified integer is invalid for this command.")},
        {MissingParameter,
         QStringLiteral("The specified command requires a parameter. Please supply one.")},
        {FileNotFound, QStringLiteral("Cannot find the specified file. Make sure the path and "
                                      "filename are correct.")},
        {CannotUseAll, QStringLiteral("The device name \"all\" is not allowed for this command.")},
        {OutOfRange,
         QStringLiteral("The specified parameter is out of range for the specified command.")},
        {DuplicateAlias, QStringLiteral("The specified alias is already being used in this "
                                        "application. Use a unique alias.")},
        {BadConstant, QStringLiteral("The specified parameter value is unknown.")},
        {MissingDeviceName, QStringLiteral("No device name was specified.")},
        {BadTimeFormat, QStringLiteral("The specified time format is invalid.")},
        {NoClosingQuote, QStringLiteral("A closing quotation mark is missing from the parameter "
                                        "value. Please supply one.")},
        {InvalidFile, QStringLiteral("The specified file cannot be played on the specified MCI "
                                     "device. The file may be corrupt, or not in the correct "
                                     "format.")},
        {NoWindow, QStringLiteral("There is no display window.")},
    };
    // value() neither inserts nor fails on an absent key: 260, which lies between two listed
    // codes, yields the fallback, so the text returned is not empty for any code.
    return texts.value(result, QStringLiteral("Unknown error."));
}
