#pragma once

#include <QString>

// The one way in which windowless code tells the user something or asks a question.
// The editor shows message boxes, command-line tools print to standard error and
// tests record the texts and give prepared answers.
class UserMessages
{
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~UserMessages();

    // A plain message box with an OK button.
    virtual void info(const QString &text) = 0;
    // A message about a failure; shown like info, with an error icon where there is one.
    virtual void error(const QString &text) = 0;
    // Yes and No; true for Yes.
    virtual bool confirmYesNo(const QString &text) = 0;
    // Yes, No and Cancel; closing the box answers Cancel.
    virtual Answer confirmYesNoCancel(const QString &text) = 0;
};
