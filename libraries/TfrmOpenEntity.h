#pragma once

#include "libraries/DialogSupport.h"
#include "libraries/LibraryStore.h"

class LanguageTexts;
class QComboBox;
class QFileDialog;
class QLabel;
class QListWidget;
class QPushButton;

// The open dialog of the load command. The command makes it with the language texts
// (its captions), calls fillLibraries with the last library, shows it modally and
// then reads libraryName() (the next last library) and, when confirmed(), loads
// chosenPath(): the file picked with the browse button, or the entity file selected
// in the chosen library.
class TfrmOpenEntity : public FixedDialog
{
    Q_OBJECT

public:
    TfrmOpenEntity(const LibraryStore &store, const LanguageTexts &texts, QWidget *parent = nullptr);

    // Fills the library chooser with the library list, selects `preferred` when
    // present, else the first library, and lists that library's entity files.
    void fillLibraries(const QString &preferred);

    bool confirmed() const { return m_confirmed; }
    // The file chosen with the browse button; empty when none was.
    QString browsedPath() const { return m_browsedPath; }
    QString libraryName() const;
    // The selected entry of the entity list; empty when none is selected.
    QString selectedEntry() const;
    // The browsed file, else the selected entry's path in the chosen library, with
    // ".mof" appended to an entry that does not contain ".xml".
    QString chosenPath() const;

    // The controls under their design names.
    QLabel *Label1;
    QComboBox *cmbLibraries;
    QLabel *Label2;
    QListWidget *lstbMofs;
    QPushButton *Button1;
    QPushButton *btnOK;
    QPushButton *btnCancel;
    QFileDialog *OpenDialog1;

private:
    void cmbLibrariesChange();
    void lstbMofsClick();
    void btnOKClick();
    void Button1Click();

    LibraryStore m_store;
    bool m_confirmed = false;
    QString m_browsedPath;
};
