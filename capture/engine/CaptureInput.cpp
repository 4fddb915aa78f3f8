/*
 * Turns the text typed for an automatic capture into either a refusal or a plan of frames.
 * checkAutomaticCapture picks one check by mode; each tests the text's form first, then its
 * number, and only then calls the matching planner. The step and split planners depend on that
 * order, since they assert a number above zero.
 */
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
    // True for an empty text as well, so callers must test for emptiness first.
    return std::all_of(text.cbegin(), text.cend(), isDigit);
}

// The value of a text of digits; a text too long for 64 bits saturates, which is
// beyond every length and step that matters.
qint64 digitsValue(const QString &digits)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (const QChar c : digits) {
        // Stopping here leaves room for one more digit, up to 9, so the multiplication and
        // addition below cannot overflow.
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
        // The length counts in whole seconds: 12900 ms gives 12, so 12 passes and 13 is refused.
        // The bound also keeps the cast to qint32 below from losing digits.
        if (second > lengthSeconds)
            return refuse(CaptureRefusal::SecondBeyondLength);
        seconds.append(qint32(second));
    }
    return {std::nullopt, CaptureBySeconds(seconds)};
}

// Step and Split take a whole number that must be given, all digits and not zero.
struct WholeNumberRefusals
{
    // Callers fill these by position and all three share one type, so a changed order would still
    // compile but show the wrong message.
    MessageLabel empty;
    MessageLabel notInteger;
    MessageLabel zero;
};

std::optional<MessageLabel> refusalOfWholeNumber(const QString &text,
                                                 const WholeNumberRefusals &refusals)
{
    if (text.isEmpty())
        return refusals.empty;
    if (!onlyDigits(text))
        return refusals.notInteger;
    if (digitsValue(text) == 0)
        return refusals.zero;
    return std::nullopt;
}

CaptureCheck checkStep(const QString &text, qint32 lengthMs)
{
    using namespace CaptureRefusal;
    if (const auto refusal = refusalOfWholeNumber(text, {StepEmpty, StepNotInteger, StepZero}))
        return refuse(*refusal);
    // A step longer than the video is accepted and yields the single frame at second 0.
    return {std::nullopt, CaptureByStep(digitsValue(text), lengthMs)};
}

CaptureCheck checkSplit(const QString &text, qint32 lengthMs)
{
    using namespace CaptureRefusal;
    if (const auto refusal = refusalOfWholeNumber(text, {SplitEmpty, SplitNotInteger, SplitZero}))
        return refuse(*refusal);
    const qint64 frames = digitsValue(text);
    // Besides making the cast below fit, this bound keeps the spacing in CaptureBySplit at 1 ms or
    // more; a spacing of 0 would never advance its loop.
    if (frames > lengthMs)
        return refuse(SplitTooBig);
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
