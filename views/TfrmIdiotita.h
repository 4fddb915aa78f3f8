#pragma once

#include "model/PropertyRemoval.h"
#include "model/PropertySettings.h"
#include "views/DialogLook.h"

class LanguageTexts;
class QButtonGroup;
class QCheckBox;
class QColorDialog;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;
class TModellerSimpleEntity;
class TModProperty;

// The property dialog: edits one property of the entity in place. OK hands the
// fields to ApplyPropertySettings, which checks them in order and rebuilds the
// states; the dialog closes only when that succeeds. In a logical entity the range
// fields give way to the table of eventual rows, which shows EVENTUAL properties'
// rows with their colours; its edits, "+", "-" and colour changes act on the
// property at once and stay when the dialog is cancelled.
class TfrmIdiotita : public CentredDialog
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 473;
    static constexpr int ClientHeight = 405;
    static constexpr int EventualRowHeight = 18;

    // Builds the controls, the eventual table's header (language texts 136 to 138)
    // and the type list for the entity's kind. forget is told about every entity
    // state a rebuild of the states removes. The entity must outlive the dialog.
    TfrmIdiotita(TModellerSimpleEntity &entity, EntityStateForgetter forget,
                 QWidget *parent = nullptr);
    ~TfrmIdiotita() override;

    // Shows the property's settings; OK applies to it.
    void LoadProperty(TModProperty &property);
    // Labels 150 to 156, buttons 112 and 113 and the caption 157, once a language file
    // has given them; "min:" and "max:" keep their texts.
    void applyLanguage(const LanguageTexts &texts);

    // The eventual rows were changed (by an edit, "+", "-" or a colour), which OK
    // and Cancel alike keep.
    bool eventualRowsChanged() const { return m_eventualRowsChanged; }

    // The controls under their design names.
    QLabel *Label(int number) const;
    QLineEdit *edtName() const { return m_edtName; }
    QComboBox *cmbEntityType() const { return m_cmbEntityType; }
    QPlainTextEdit *memoEntityDescription() const { return m_memoEntityDescription; }
    QWidget *pnlNormalentity() const { return m_pnlNormalentity; }
    QLineEdit *edtMinVal() const { return m_edtMinVal; }
    QLineEdit *edtMaxVal() const { return m_edtMaxVal; }
    QLineEdit *edtDefaultVal() const { return m_edtDefaultVal; }
    QLineEdit *edtMonadaMetrisis() const { return m_edtMonadaMetrisis; }
    QLineEdit *edtKatastaseis() const { return m_edtKatastaseis; }
    QGroupBox *GroupBox1() const { return m_groupBox1; }
    QGroupBox *rgVisibility() const { return m_rgVisibility; }
    QWidget *pnlEventual() const { return m_pnlEventual; }
    QTableWidget *strgrEventual() const { return m_strgrEventual; }
    QPushButton *btnAddEventual() const { return m_btnAddEventual; }
    QPushButton *Button4() const { return m_button4; }
    QPushButton *Button3() const { return m_button3; }
    QPushButton *Button2() const { return m_button2; }
    QColorDialog *ColorDialog1() const { return m_colorDialog1; }

private:
    void buildNameTypeAndDescription(class QGridLayout *grid);
    QWidget *buildNormalEntityPanel();
    QWidget *buildEventualPanel();
    void buildHiddenSettings();
    void fillTypeList();
    void showDescription(const QString &description);
    void cmbEntityTypeChange();
    void showEventualPanelForType();
    void fillEventualTable();
    void eventualCellChanged(int row, int column);
    void eventualCurrentCellChanged(int row, int column);
    void eventualCellPressed(int row, int column);
    void btnAddEventualClick();
    void Button4Click();
    void Button3Click();
    PropertySettings settingsFromFields() const;
    void alignLabels();
    void nameFieldsByLabels();

    TModellerSimpleEntity &m_entity;
    EntityStateForgetter m_forget;
    TModProperty *m_property = nullptr;
    bool m_logical = false;
    bool m_filling = false;
    bool m_eventualRowsChanged = false;
    bool m_descriptionCut = false; // the description field shows the start of a longer one

    QList<QLabel *> m_labels; // Label1 .. Label10
    QLineEdit *m_edtName = nullptr;
    QComboBox *m_cmbEntityType = nullptr;
    QPlainTextEdit *m_memoEntityDescription = nullptr;
    QWidget *m_pnlNormalentity = nullptr;
    QLineEdit *m_edtMinVal = nullptr;
    QLineEdit *m_edtMaxVal = nullptr;
    QLineEdit *m_edtDefaultVal = nullptr;
    QLineEdit *m_edtMonadaMetrisis = nullptr;
    QLineEdit *m_edtKatastaseis = nullptr;
    QGroupBox *m_groupBox1 = nullptr;
    QRadioButton *m_rdbUserDefined = nullptr;
    QRadioButton *m_rdbCalculated = nullptr;
    QCheckBox *m_ckbConstant = nullptr;
    QLineEdit *m_edtConstantVal = nullptr;
    QGroupBox *m_rgVisibility = nullptr;
    QRadioButton *m_visibleYes = nullptr;
    QRadioButton *m_visibleNo = nullptr;
    QWidget *m_pnlEventual = nullptr;
    QTableWidget *m_strgrEventual = nullptr;
    QPushButton *m_btnAddEventual = nullptr;
    QPushButton *m_button4 = nullptr;
    QPushButton *m_button3 = nullptr;
    QPushButton *m_button2 = nullptr;
    QColorDialog *m_colorDialog1 = nullptr;
};
