#pragma once

#include "libraries/DialogSupport.h"
#include "libraries/LibraryDialogContext.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The new-library dialog. It reads its captions from the language file itself and
// creates the library folder on OK. Its opener shows it modally and, when created()
// is set afterwards, tells the modeller of the library libraryName();
// openLibraryCreation does both for the new-library buttons.
class TfrmCreateLib : public FixedDialog
{
    Q_OBJECT

public:
    explicit TfrmCreateLib(const LibraryDialogContext &context, QWidget *parent = nullptr);

    bool created() const { return m_created; }
    QString libraryName() const;

    // The controls under their design names.
    QLabel *Label1;
    QLineEdit *edtname;
    QPushButton *btnOK;
    QPushButton *btnCancel;

private:
    void readCaptionsFromLanguageFile();
    void btnOKClick();

    LibraryDialogContext m_context;
    bool m_created = false;
};

// Shows the new-library dialog modally over parent; when it created a library, sends
// the library-created notice with its name. Returns whether a library was created.
bool openLibraryCreation(const LibraryDialogContext &context, QWidget *parent);
