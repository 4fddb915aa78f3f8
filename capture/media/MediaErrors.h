#pragma once

#include <QString>

// The numeric results of media commands, numbered as the platform's media control
// interface numbers them so that callers written against it read them unchanged.
namespace MediaError {

enum : int {
    None = 0,
    UnrecognizedKeyword = 259,
    UnrecognizedCommand = 261,
    InvalidDeviceName = 263,
    MissingCommandString = 267,
    BadInteger = 270,
    MissingParameter = 273,
    FileNotFound = 275,
    CannotUseAll = 279,
    OutOfRange = 282,
    DuplicateAlias = 289,
    BadConstant = 290,
    MissingDeviceName = 292,
    BadTimeFormat = 293,
    NoClosingQuote = 294,
    InvalidFile = 296,
    NoWindow = 346,
};

// The description of a result, in the platform's wording.
QString text(int result);

} // namespace MediaError
