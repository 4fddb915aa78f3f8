#pragma once

#include "entityfiles/EntityFileForm.h"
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
// library and, when confirmed(), the entity is written as entityName() in fileForm()
// into targetFolder() (a library's folder, or the folder chosen with the export button,
// ending with "/"). The file-type chooser offers the XML and the MOF form, XML first;
// an export name ending in ".xml" or ".mof" chooses the form itself. The new-library
// button makes a library and tells the modeller.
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
    // The name the entity takes, as confirmed.
    QString entityName() const { return m_entityName; }
    EntityFileForm fileForm() const;

    // The controls under their design names.
    QLabel *Label1;
    QComboBox *cmbLibraries;
    QLabel *Label2;
    QLineEdit *edtEntityName;
    QLabel *Label3;
    QComboBox *cmbFileType;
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
    // The name check of OK and the export: a name the entity can keep and be saved under.
    bool nameIsAccepted(const QString &name);
    void confirm(const QString &targetFolder, const QString &name);

    LibraryDialogContext m_context;
    bool m_confirmed = false;
    QString m_targetFolder;
    QString m_entityName;
};
