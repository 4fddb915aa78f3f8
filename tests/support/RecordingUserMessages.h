#pragma once

#include "core/UserMessages.h"

#include <QList>
#include <QStringList>

// Records every message and answers questions from a queue the test fills; an
// unexpected question answers Cancel (or No) and is recorded like any other.
class RecordingUserMessages : public UserMessages
{
public:
    void info(const QString &text) override;
    void error(const QString &text) override;
    bool confirmYesNo(const QString &text) override;
    Answer confirmYesNoCancel(const QString &text) override;

    void answerNext(Answer answer) { m_answers.append(answer); }

    QStringList texts;     // every text shown, in order
    QStringList questions; // the questions among them

private:
    Answer nextAnswer();

    QList<Answer> m_answers;
};
