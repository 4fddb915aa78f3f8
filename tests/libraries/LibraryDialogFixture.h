/*
 * Gives a library dialog test its surroundings: a temporary program folder, known texts and
 * recorders for messages and notices. The constructor fills in the texts, and context() then
 * bundles the parts for a dialog. Since they are public members, a test can prepare the folder
 * beforehand and read the recorders afterwards.
 */
#pragma once

#include "core/LanguageTexts.h"
#include "libraries/LibraryDialogContext.h"
#include "tests/libraries/LibraryFolders.h"
#include "tests/support/RecordingLinkMessageSender.h"
#include "tests/support/RecordingUserMessages.h"

// A program folder with libraries, language texts of the test's own, and recorders
// for the messages to the user and the notices to the modeller.
struct LibraryDialogFixture
{
    using Sent = QList<QPair<int, QString>>;

    LibraryDialogFixture()
    {
        // The texts are set by number and not read from a language file, so a test can compare
        // captions with these literals.
        for (const auto &[key, text] : std::initializer_list<std::pair<int, const char *>>{
                 {109, "Save Entity"}, {110, "Library:"}, {111, "Entity name:"}, {112, "Okay"},
                 {113, "Abort"}, {114, "Open Entity"}, {115, "From library:"},
                 {116, "Entity:"}, {117, "Browse..."}, {130, "Invalid name"},
                 {145, "The entity"}, {146, "is there. Replace?"}, {147, "Delete"},
                 {148, "?"}, {149, "Delete library"}, {158, "Manage"},
                 {166, "Source:"}, {167, "Source list:"}, {168, "New Library"},
                 {169, "Delete Library"}, {170, "Copy >"}, {171, "Move >"},
                 {172, "Remove"}, {173, "Destination:"}, {174, "Destination list:"},
                 {175, "Export..."}, {177, "XML"}, {178, "Changed"}, {179, "Save as new?"},
                 {180, "Yes!"}, {181, "No!"}, {182, "Cancel!"}, {184, "Library exists"},
                 {185, "Entities|*.mof;*.xml"}, {216, "XML file"}, {217, "MOF file"},
                 {218, "Type:"}})
            texts.setText(key, QString::fromUtf8(text));
    }

    LibraryDialogContext context()
    {
        // programFolder() ends with a slash, so the name can be appended directly. The fixture
        // itself writes no such file.
        return {LibraryStore(folders.programFolder()), texts,
                folders.programFolder() + QStringLiteral("english2.txt"), messages, link};
    }

    LibraryFolders folders;
    LanguageTexts texts;
    RecordingUserMessages messages;
    RecordingLinkMessageSender link;
};
