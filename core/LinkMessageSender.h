#pragma once

#include <QString>

// Notices for the modeller that the library dialogs and the entity commands send. The
// main window hands out one sender, its modeller link, which carries the messages when
// it is connected and drops them otherwise, as it drops everything in standalone mode.
class LinkMessageSender
{
public:
    // The codes of the notices that carry a library's name.
    enum Code : int { LibraryChanged = 4, LibraryDeleted = 7, LibraryCreated = 8 };

    virtual ~LinkMessageSender() = default;

    // Sends the notice `code` with its text payload (a library's name).
    virtual void SendTextMessage(int code, const QString &text) = 0;
};
