/*
 * Shows one message out of a fixed set in a small modal dialog. The constructor stacks a hidden
 * label for each message in the same place; showMessage loads their texts, fits the form to the
 * named label and reveals that one. WizardMessages builds a new form for each call, so no earlier
 * label is still showing.
 */
#include "capture/wizard/MessageForm.h"

#include "capture/wizard/ApplyLanguage.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Form1's labels, in its design order; Label13 is not one of them.
constexpr const char *LabelNames[] = {"Label1", "Label2", "Label3", "Label4", "Label5",
                                      "Label6", "Label7", "Label8", "Label9", "Label10",
                                      "Label11", "Label12", "Label14", "Label15", "Label16"};

constexpr QPoint LabelPlace{10, 16};
constexpr int FormHeight = 88;
constexpr int ButtonTop = 46;
// 300 twips.
constexpr int ExtraWidth = 20;

} // namespace

MessageForm::MessageForm(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setModal(true);
    for (const char *name : LabelNames) {
        auto *label = new QLabel(this);
        // This name is both the label's key in the language file and what messageLabel searches
        // for.
        label->setObjectName(QString::fromLatin1(name));
        label->move(LabelPlace);
        label->hide();
    }
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_ok->setDefault(true);
    m_ok->resize(75, 25);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel *MessageForm::messageLabel(const char *name) const
{
    return findChild<QLabel *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void MessageForm::showMessage(const char *name, ControlState &state, const QString &controlFolder)
{
    // Must come before the measuring below, which depends on the label's final text.
    ApplyLanguage(*this, state, controlFolder);
    QLabel *label = messageLabel(name);
    // An unknown name returns without opening the dialog.
    if (!label)
        return;
    // The label sizes itself to its text.
    label->adjustSize();
    if (label->text().isEmpty())
        label->resize(0, label->height());
    // A label 200 pixels wide gives a form of 220, with the button at (220 - 75) / 2 = 72.
    setFixedSize(label->width() + ExtraWidth, FormHeight);
    m_ok->move((width() - m_ok->width()) / 2, ButtonTop);
    label->show();
    exec();
}

void WizardMessages::call_message_form(const MessageLabel &label)
{
    // Can live on the stack because exec() returns only once the dialog is closed.
    MessageForm form(&m_owner);
    form.showMessage(label.name, m_state, m_controlFolder);
}
