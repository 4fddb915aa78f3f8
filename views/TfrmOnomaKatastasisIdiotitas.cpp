/*
 * Asks for a name in one line of text and records whether OK was pressed. The constructor does the
 * wiring: OK sets m_accepted and closes, while Cancel goes straight to reject and leaves the flag
 * as it was. The text stays in the edit field, as nothing here copies it.
 */
#include "views/TfrmOnomaKatastasisIdiotitas.h"

#include "core/LanguageTexts.h"

#include <QVBoxLayout>

namespace {

constexpr QSize ClientSize(292, 180);
constexpr QSize EditSize(225, 22);

} // namespace

TfrmOnomaKatastasisIdiotitas::TfrmOnomaKatastasisIdiotitas(QWidget *parent)
    : CentredDialog(ClientSize, Border::Sizeable, parent)
    , m_label(QStringLiteral("Όνομα κατάστασης:"))
    , m_ok(QStringLiteral("ΟΚ"))
    , m_cancel(QStringLiteral("Ακύρωση"))
{
    setObjectName(QStringLiteral("frmOnomaKatastasisIdiotitas"));
    setWindowTitle(QStringLiteral("Όνομα κατάστασης"));
    m_label.setObjectName(QStringLiteral("Label1"));
    m_name.setObjectName(QStringLiteral("edtOnoma"));
    m_ok.setObjectName(QStringLiteral("btnOK"));
    m_cancel.setObjectName(QStringLiteral("Button1"));
    m_name.setFixedSize(EditSize);
    m_label.setBuddy(&m_name);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 12, 12);
    layout->addWidget(&m_label);
    layout->addWidget(&m_name);
    layout->addStretch();
    layout->addLayout(newDialogFoot(this, {&m_ok, &m_cancel}));

    connect(&m_ok, &QPushButton::clicked, this, [this] {
        // Set before accept(), so that slots run by the accepted signal already see it.
        m_accepted = true;
        accept();
    });
    connect(&m_cancel, &QPushButton::clicked, this, &TfrmOnomaKatastasisIdiotitas::reject);
}

void TfrmOnomaKatastasisIdiotitas::applyLanguage(const LanguageTexts &texts)
{
    if (!texts.isApplied())
        return;
    setWindowTitle(texts.text(176));
    // One text serves twice: "Name" would give the title "Name" and the label "Name:".
    m_label.setText(texts.text(176) + u':');
    m_ok.setText(texts.text(112));
    m_cancel.setText(texts.text(113));
}
