/*
 * Lets the user correct the two limits of a state as text, and hands back a range only once it has
 * passed the check. setState must come before OK, as it stores the bounds that btnOKClick gives to
 * CheckStateRange with the raw text of both fields. The outcome lands in m_accepted and m_mayClose
 * follows it: closeEvent turns a close request down while the flag is false, and showEvent and
 * reject set it again.
 */
#include "views/TfrmKatastasiIdiotitasStartEnd.h"

#include "core/LanguageTexts.h"
#include "model/GeneralProcedures.h"
#include "views/GeneralNumberText.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {

constexpr QSize ClientSize(280, 165);
constexpr QSize EditSize(121, 22);

} // namespace

TfrmKatastasiIdiotitasStartEnd::TfrmKatastasiIdiotitasStartEnd(const ModelContext &context,
                                                               QWidget *parent)
    : CentredDialog(ClientSize, Border::Dialog, parent)
    , m_context(context)
    , m_startLabel(QStringLiteral("Αρχή:"))
    , m_endLabel(QStringLiteral("Τέλος:"))
    , m_ok(QStringLiteral("ΟΚ"))
    , m_cancel(QStringLiteral("Ακύρωση"))
{
    setObjectName(QStringLiteral("frmKatastasiIdiotitasStartEnd"));
    setWindowTitle(QStringLiteral("Διόρθωση κατάστασης ιδιότητας"));
    m_startLabel.setObjectName(QStringLiteral("Label1"));
    m_start.setObjectName(QStringLiteral("edtStart"));
    m_endLabel.setObjectName(QStringLiteral("Label2"));
    m_end.setObjectName(QStringLiteral("edtEnd"));
    m_ok.setObjectName(QStringLiteral("btnOK"));
    m_cancel.setObjectName(QStringLiteral("Button1"));

    auto *fields = new QFormLayout;
    fields->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fields->setHorizontalSpacing(12);
    fields->setVerticalSpacing(10);
    for (QLineEdit *edit : {&m_start, &m_end})
        edit->setFixedSize(EditSize);
    // The controls are members, not heap objects: the layout makes them children of the dialog,
    // and they are destroyed before its QWidget base, so they have left the child list before that
    // base deletes what remains.
    fields->addRow(&m_startLabel, &m_start);
    fields->addRow(&m_endLabel, &m_end);
    // Screen readers speak each field by its label.
    m_startLabel.setBuddy(&m_start);
    m_endLabel.setBuddy(&m_end);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 12, 12);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(newDialogFoot(this, {&m_ok, &m_cancel}));

    connect(&m_ok, &QPushButton::clicked, this, &TfrmKatastasiIdiotitasStartEnd::btnOKClick);
    connect(&m_cancel, &QPushButton::clicked, this, &TfrmKatastasiIdiotitasStartEnd::reject);
}

void TfrmKatastasiIdiotitasStartEnd::setState(const StateRangeBounds &bounds, double start,
                                             double end)
{
    m_bounds = bounds;
    // btnOKClick reads the fields back with this same separator, so a number left untouched is
    // parsed in the notation it was written in.
    const QString separator = LocaleDecimalSeparator();
    m_start.setText(GeneralNumberText(start, ViewNumberPrecision, separator));
    m_end.setText(GeneralNumberText(end, ViewNumberPrecision, separator));
    m_start.setEnabled(bounds.startEditable);
    m_end.setEnabled(bounds.endEditable);
}

void TfrmKatastasiIdiotitasStartEnd::applyLanguage(const LanguageTexts &texts)
{
    if (!texts.isApplied())
        return;
    setWindowTitle(texts.text(118));
    m_startLabel.setText(texts.text(119));
    m_endLabel.setText(texts.text(120));
    m_ok.setText(texts.text(112));
    m_cancel.setText(texts.text(113));
}

void TfrmKatastasiIdiotitasStartEnd::showEvent(QShowEvent *event)
{
    // A refusal left from an earlier showing must not lock the close box of this one.
    m_mayClose = true;
    CentredDialog::showEvent(event);
}

void TfrmKatastasiIdiotitasStartEnd::btnOKClick()
{
    // A refused check gives an empty optional, which also wipes the range of an earlier OK. The
    // text of a disabled field is passed on too.
    m_accepted = CheckStateRange(m_bounds, m_start.text(), m_end.text(), LocaleDecimalSeparator(),
                                 m_context);
    m_mayClose = m_accepted.has_value();
    if (m_mayClose)
        accept();
}

void TfrmKatastasiIdiotitasStartEnd::reject()
{
    m_mayClose = true;
    // Without this, a cancel after an earlier OK would still report that range.
    m_accepted.reset();
    CentredDialog::reject();
}

void TfrmKatastasiIdiotitasStartEnd::closeEvent(QCloseEvent *event)
{
    if (!m_mayClose) {
        event->ignore();
        return;
    }
    CentredDialog::closeEvent(event);
}
