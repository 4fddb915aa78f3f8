#pragma once

#include <QString>

// Gives a new object its design name, so that the language tables, the commands and the
// tests find it by that name.
template<typename T>
T *named(T *object, const char *name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}
