#pragma once

#include <QString>

// The most of a long text a text field shows. Laying out a long text costs time in
// its length (a mebibyte without spaces takes minutes), so a longer one is shown cut
// with an ellipsis, read-only, and its owner keeps it whole.
inline constexpr qsizetype ShownTextChars = 16 * 1024;

inline bool IsShownCut(const QString &text, qsizetype limit = ShownTextChars)
{
    return text.size() > limit;
}

// The text as a field shows it: whole, or its start and an ellipsis.
inline QString ShownText(const QString &text, qsizetype limit = ShownTextChars)
{
    return IsShownCut(text, limit) ? text.left(limit) + QChar(0x2026) : text;
}
