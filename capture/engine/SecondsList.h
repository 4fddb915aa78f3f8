#pragma once

#include <QStringList>

#include <functional>

// The list of seconds typed for a Seconds capture, kept as texts in the order typed.

// The number of maximal runs of characters other than ",".
int CountListEntries(const QString &text);

// The non-empty comma-separated parts of the text, left to right.
QStringList secondsListEntries(const QString &text);

// Leaves one entry per distinct text (compared without regard to case). Positions are
// visited from the first up to the list's original count; for each, the entry's next
// equal entry a and the one after it b are found by searching round the list, and b
// is removed while it differs from a. With two equal entries the earlier one goes.
// beforeEachPass runs at the start of every pass (the wizard lets window messages
// through there).
void remove_duplicate_list_entries(QStringList &list,
                                   const std::function<void()> &beforeEachPass = {});
