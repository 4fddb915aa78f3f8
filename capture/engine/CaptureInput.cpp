#include "capture/engine/CaptureInput.h"

#include "capture/engine/SecondsList.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 msPerSecond = 1000;

// Characters are judged by their code, so only the ASCII digits count.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isDigitOrComma(QChar c)
{
    return isDigit(c) || c == u',';
}

bool onlyDigits(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), isDigit);
}

// The value of a text of digits; a text too long for 64 bits saturates, which is
// beyond every length and step that matters.
qint64 digitsValue(const QString &digits)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (const QChar c : digits) {
        if (value > (largest - 9) / 10)
            return largest;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

CaptureCheck refuse(const MessageLabel &label)
{
    return {label, {}};
}

CaptureCheck checkSeconds(const QString &text, qint32 lengthMs,
                          const std::function<void()> &letMessagesThrough)
{
    if (text.isEmpty())
        return refuse(CaptureRefusal::SecondsEmpty);
    if (!std::all_of(text.cbegin(), text.cend(), isDigitOrComma))
        return refuse(CaptureRefusal::SecondsNotCommaSeparated);
    // A text of commas alone names no second, so nothing would be captured.
    if (CountListEntries(text) == 0)
        return refuse(CaptureRefusal::SecondsEmpty);

    QStringList entries = secondsListEntries(text);
    remove_duplicate_list_entries(entries, letMessagesThrough);
    const qint64 lengthSeconds = lengthMs / msPerSecond;
    QList<qint32> seconds;
    for (const QString &entry : std::as_const(entries)) {
        const qint64 second = digitsValue(entry);
        if (second > lengthSeconds)
            return refuse(CaptureRefusal::SecondBeyondLength);
        seconds.append(qint32(second));
    }
    return {std::nullopt, CaptureBySeconds(seconds)};
}

CaptureCheck checkStep(const QString &text, qint32 lengthMs)
{
    if (text.isEmpty())
        return refuse(CaptureRefusal::StepEmpty);
    if (!onlyDigits(text))
        return refuse(CaptureRefusal::StepNotInteger);
    const qint64 step = digitsValue(text);
    if (step == 0)
        return refuse(CaptureRefusal::StepZero);
    return {std::nullopt, CaptureByStep(step, lengthMs)};
}

CaptureCheck checkSplit(const QString &text, qint32 lengthMs)
{
    if (text.isEmpty())
        return refuse(CaptureRefusal::SplitEmpty);
    if (!onlyDigits(text))
        return refuse(CaptureRefusal::SplitNotInteger);
    const qint64 frames = digitsValue(text);
    if (frames == 0)
        return refuse(CaptureRefusal::SplitZero);
    if (frames > lengthMs)
        return refuse(CaptureRefusal::SplitTooBig);
    return {std::nullopt, CaptureBySplit(qint32(frames), lengthMs)};
}

} // namespace

CaptureCheck checkAutomaticCapture(CaptureMode mode, const QString &text, qint32 lengthMs,
                                   const std::function<void()> &letMessagesThrough)
{
    switch (mode) {
    case CaptureMode::Seconds:
        return checkSeconds(text, lengthMs, letMessagesThrough);
    case CaptureMode::Step:
        return checkStep(text, lengthMs);
    case CaptureMode::Split:
        return checkSplit(text, lengthMs);
    }
    Q_UNREACHABLE();
}
