#pragma once

class LanguageTexts;
class TModDataTypes;
class UserMessages;

// What the model objects need from outside: the live language texts (for the names
// of new properties and the two refusal messages), the user-messages interface and
// the data-type list. Owned by the entity manager, which outlives every entity.
struct ModelContext
{
    const LanguageTexts &texts;
    UserMessages &messages;
    const TModDataTypes &dataTypes;
};
