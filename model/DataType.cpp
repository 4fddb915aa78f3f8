/*
 * Fills the table of data types once and looks entries up by type name. The entries are stored
 * inside the object, so a pointer to one is valid only while that object lives.
 */
#include "model/DataType.h"

#include "core/LanguageTexts.h"

TModDataTypes::TModDataTypes(const LanguageTexts &texts)
{
    // The values follow the field order of TModDataType: display name, type name, minimum,
    // maximum, initial value.
    m_types[Integer] = {texts.text(162), QStringLiteral("INTEGER"), QStringLiteral("0"),
                        QStringLiteral("100"), QStringLiteral("0")};
    m_types[Real] = {texts.text(163), QStringLiteral("REAL"), QStringLiteral("0"),
                     QStringLiteral("100"), QStringLiteral("0")};
    // Text 140 serves as both minimum and initial value, so the two are equal in whatever language
    // was loaded.
    m_types[Boolean] = {QStringLiteral("Λογικός"), QStringLiteral("BOOLEAN"), texts.text(140),
                        texts.text(141), texts.text(140)};
    m_types[Char] = {QStringLiteral("Χαρακτήρας"), QStringLiteral("CHAR"), QStringLiteral("0"),
                     QStringLiteral("255"), QStringLiteral("0")};
    m_types[String] = {QStringLiteral("Αλφαριθμητικό"), QStringLiteral("STRING"),
                       QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
    m_types[Eventual] = {texts.text(164), QStringLiteral("EVENTUAL"), QStringLiteral("-"),
                         QStringLiteral("-"), QStringLiteral("-")};
    m_types[Discrete] = {texts.text(165), QStringLiteral("DISCRETE"), QStringLiteral("-"),
                         QStringLiteral("-"), QStringLiteral("-")};
}

const TModDataType *TModDataTypes::byTypeName(const QString &typeName) const
{
    for (const TModDataType &type : m_types) {
        // Type names are fixed literals, so the match does not depend on the language; case
        // counts.
        if (type.TypeName == typeName)
            return &type;
    }
    return nullptr;
}
