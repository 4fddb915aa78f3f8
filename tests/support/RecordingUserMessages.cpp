/*
 * Answers in the user's place without waiting: each text is kept in order, and a question takes
 * its answer from the front of the queue.
 */
#include "tests/support/RecordingUserMessages.h"

void RecordingUserMessages::info(const QString &text)
{
    texts.append(text);
}

void RecordingUserMessages::error(const QString &text)
{
    texts.append(text);
}

bool RecordingUserMessages::confirmYesNo(const QString &text)
{
    texts.append(text);
    questions.append(text);
    // Cancel counts as No here, so an empty queue gives false.
    return nextAnswer() == Answer::Yes;
}

UserMessages::Answer RecordingUserMessages::confirmYesNoCancel(const QString &text)
{
    texts.append(text);
    questions.append(text);
    return nextAnswer();
}

UserMessages::Answer RecordingUserMessages::nextAnswer()
{
    return m_answers.isEmpty() ? Answer::Cancel : m_answers.takeFirst();
}
