#pragma once

#include "libraries/LibraryStore.h"

#include <QString>

class LanguageTexts;
class LinkMessageSender;
class UserMessages;

// What the library dialogs need from the main window, gathered when a command makes
// a dialog: the store, the language texts for captions and messages, the language
// file (which the new-library dialog reads itself), the user messages and the sender
// of the modeller notices.
struct LibraryDialogContext
{
    LibraryStore store;
    const LanguageTexts &texts;
    QString languageFile;
    UserMessages &messages;
    LinkMessageSender &link;
};
