#pragma once

#include "model/PropertyStateEditing.h"
#include "views/DialogLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

class LanguageTexts;
struct ModelContext;

// The start/end dialog of a property state. OK accepts only a start and end strictly
// inside the neighbours' bounds (CheckStateRange); after a refused OK the dialog
// refuses to close, also by its close box, until an OK passes or Cancel is pressed.
class TfrmKatastasiIdiotitasStartEnd : public CentredDialog
{
    Q_OBJECT

public:
    // The context's texts and messages serve the checks and must outlive the dialog.
    explicit TfrmKatastasiIdiotitasStartEnd(const ModelContext &context, QWidget *parent = nullptr);

    // Shows the state's start and end (10 significant digits) with the bounds to check
    // them against; only the edits the bounds call editable are enabled.
    void setState(const StateRangeBounds &bounds, double start, double end);
    // Captions from the language texts, once a language file has given them.
    void applyLanguage(const LanguageTexts &texts);

    // The start and end of the last OK that passed.
    std::optional<StateRange> acceptedRange() const { return m_accepted; }
    bool mayClose() const { return m_mayClose; }

    QLabel *Label1() { return &m_startLabel; }
    QLineEdit *edtStart() { return &m_start; }
    QLabel *Label2() { return &m_endLabel; }
    QLineEdit *edtEnd() { return &m_end; }
    QPushButton *btnOK() { return &m_ok; }
    QPushButton *Button1() { return &m_cancel; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void btnOKClick();

    const ModelContext &m_context;
    StateRangeBounds m_bounds;
    std::optional<StateRange> m_accepted;
    bool m_mayClose = true;

    QLabel m_startLabel;
    QLineEdit m_start;
    QLabel m_endLabel;
    QLineEdit m_end;
    QPushButton m_ok;
    QPushButton m_cancel;
};
