#pragma once

#include "libraries/DialogSupport.h"

class LanguageTexts;
class QLabel;
class QPushButton;

// The changes warning of Save for a changed entity. The command makes it with the
// language texts (caption, question and the three buttons), shows it modally and reads
// yes() (save as a new entity) or no() (save over the current file); neither set means
// Cancel or a closed window.
class TfrmEntityChangesWarning : public FixedDialog
{
    Q_OBJECT

public:
    explicit TfrmEntityChangesWarning(const LanguageTexts &texts, QWidget *parent = nullptr);

    bool yes() const { return m_yes; }
    bool no() const { return m_no; }

    // The controls under their design names.
    QLabel *Label1;
    QPushButton *btnYes;
    QPushButton *btnNo;
    QPushButton *btnCancel;

private:
    bool m_yes = false;
    bool m_no = false;
};
