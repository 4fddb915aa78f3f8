#pragma once

#include "views/DialogLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class LanguageTexts;

// The name dialog of a DISCRETE state: any text, also an empty one, is accepted.
class TfrmOnomaKatastasisIdiotitas : public CentredDialog
{
    Q_OBJECT

public:
    explicit TfrmOnomaKatastasisIdiotitas(QWidget *parent = nullptr);

    // Caption 176, label 176 + ":", buttons 112 and 113, once a language file has
    // given them.
    void applyLanguage(const LanguageTexts &texts);

    // Set by OK only.
    bool Accepted() const { return m_accepted; }

    QLabel *Label1() { return &m_label; }
    QLineEdit *edtOnoma() { return &m_name; }
    QPushButton *btnOK() { return &m_ok; }
    QPushButton *Button1() { return &m_cancel; }

private:
    bool m_accepted = false;
    QLabel m_label;
    QLineEdit m_name;
    QPushButton m_ok;
    QPushButton m_cancel;
};
