/*
 * Asks a question with three answers and records which button was clicked. Yes and No both end in
 * accept(), so the dialog result alone does not tell them apart; the flag set just before does.
 * Cancel goes to reject() and leaves both flags false.
 */
#include "libraries/TfrmEntityChangesWarning.h"

#include "core/LanguageTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEntityChangesWarning::TfrmEntityChangesWarning(const LanguageTexts &texts, QWidget *parent)
    : FixedDialog(parent, "frmEntityChangesWarning", QString(), {385, 104})
    , Label1(named(new QLabel(this), "Label1"))
    , btnYes(named(new QPushButton(QStringLiteral("Yes"), this), "btnYes"))
    , btnNo(named(new QPushButton(QStringLiteral("No"), this), "btnNo"))
    , btnCancel(named(new QPushButton(QStringLiteral("Cancel"), this), "btnCancel"))
{
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnYes);
    buttons->addWidget(btnNo);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1, 1);
    layout->addLayout(buttons);

    connect(btnYes, &QPushButton::clicked, this, [this] {
        // Nothing clears the flags again, so one dialog object serves one question.
        m_yes = true;
        accept();
    });
    connect(btnNo, &QPushButton::clicked, this, [this] {
        m_no = true;
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The keys are text numbers; key 178 goes to the dialog itself.
    applyCaptions(texts, {{178, this}, {179, Label1}, {180, btnYes}, {181, btnNo}, {182, btnCancel}});
    fixSize();
}
