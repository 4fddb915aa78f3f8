#pragma once

#include <QString>

#include <array>
#include <memory>

class LanguageTexts;

// One entry of the data-type list. Properties point at these entries and the editor
// compares types by that pointer, never by text.
class TModDataType
{
public:
    QString DisplayName;
    QString TypeName;
    QString MinValue;
    QString MaxValue;
    QString InitValue;
};

// The seven data types in their fixed order. The display names of INTEGER, REAL,
// EVENTUAL and DISCRETE and the BOOLEAN bounds come from the language texts once,
// when the list is made; a later change of language does not rename them.
class TModDataTypes
{
public:
    enum Index { Integer, Real, Boolean, Char, String, Eventual, Discrete, Count };

    explicit TModDataTypes(const LanguageTexts &texts);

    const TModDataType *at(int index) const { return &m_types.at(index); }
    const TModDataType *integer() const { return at(Integer); }
    const TModDataType *real() const { return at(Real); }
    const TModDataType *eventual() const { return at(Eventual); }
    const TModDataType *discrete() const { return at(Discrete); }
    // The entry with that TypeName, or nullptr.
    const TModDataType *byTypeName(const QString &typeName) const;
    int size() const { return Count; }

private:
    std::array<TModDataType, Count> m_types;
};
