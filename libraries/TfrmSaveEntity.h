#pragma once

#include "libraries/DialogSupport.h"
#include "libraries/LibraryDialogContext.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TBrowseForFolder;

// The save dialog of Save as. The command makes it (the context's language texts give
// the captions), puts the entity's name into edtEntityName, calls fillLibraries with
// the last library and shows it modally; afterwards libraryName() is the next last
// library and, when confirmed(), the entity is written as entityName() into
// targetFolder() (a library's folder, or the folder chosen with the export button,
// ending with "/"). The new-library button makes a library and tells the modeller.
class TfrmSaveEntity : public FixedDialog
{
    Q_OBJECT

public:
    explicit TfrmSaveEntity(const LibraryDialogContext &context, QWidget *parent = nullptr);

    // Fills the library chooser with the library list and selects `preferred` when
    // present, else the first library.
    void fillLibraries(const QString &preferred);

    bool confirmed() const { return m_confirmed; }
    QString targetFolder() const { return m_targetFolder; }
    QString libraryName() const;
    QString entityName() const;

    // The controls under their design names.
    QLabel *Label1;
    QComboBox *cmbLibraries;
    QLabel *Label2;
    QLineEdit *edtEntityName;
    QPushButton *btnOK;
    QPushButton *btnCancel;
    QPushButton *Button1;
    QPushButton *Button2;
    QCheckBox *ckbXML;
    TBrowseForFolder *BrowseForFolder1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void btnOKClick();
    void Button1Click();
    void Button2Click();

    LibraryDialogContext m_context;
    bool m_confirmed = false;
    QString m_targetFolder;
};
