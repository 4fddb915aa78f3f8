/*
 * Counts, splits and thins out a comma-separated list held as texts. Entries are not trimmed or
 * read as numbers, so "5" and " 5" stay distinct.
 */
#include "capture/engine/SecondsList.h"

namespace {

const QChar separator = u',';

// The first entry equal to text after start, wrapping round to start itself;
// -1 when there is none.
qsizetype findRoundFrom(const QStringList &list, const QString &text, qsizetype start)
{
    // The last step, equal to count, lands on start again, so an entry that has no twin finds
    // itself.
    const qsizetype count = list.size();
    for (qsizetype step = 1; step <= count; ++step) {
        const qsizetype position = (start + step) % count;
        if (list.at(position).compare(text, Qt::CaseInsensitive) == 0)
            return position;
    }
    return -1;
}

} // namespace

// Agrees with the length of secondsListEntries: "5,,7," gives 2 in both.
int CountListEntries(const QString &text)
{
    int entries = 0;
    bool inEntry = false;
    for (const QChar c : text) {
        const bool partOfEntry = c != separator;
        if (partOfEntry && !inEntry)
            ++entries;
        inEntry = partOfEntry;
    }
    return entries;
}

QStringList secondsListEntries(const QString &text)
{
    return text.split(separator, Qt::SkipEmptyParts);
}

void remove_duplicate_list_entries(QStringList &list, const std::function<void()> &beforeEachPass)
{
    const qsizetype visits = list.size();
    qsizetype position = 0;
    while (position < visits) {
        if (beforeEachPass)
            beforeEachPass();
        // A position past the shortened list's end holds nothing to compare.
        if (position >= list.size()) {
            ++position;
            continue;
        }
        // A copy, as removeAt may take this very element out of the list.
        const QString entry = list.at(position);
        const qsizetype next = findRoundFrom(list, entry, position);
        const qsizetype afterNext = findRoundFrom(list, entry, next);
        // For 5,7,5 at position 0, next is 2 and afterNext wraps to 0, so the first 5 goes and 7,5
        // is left. Position stays put after a removal, because another entry has moved into it.
        if (afterNext != next)
            list.removeAt(afterNext);
        else
            ++position;
    }
}
