#pragma once

#include "libraries/DialogSupport.h"
#include "libraries/LibraryDialogContext.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// The library management dialog of the main window's command "Διαχείριση
// βιβλιοθηκών". The command makes it with the context (the language texts give the
// captions) and shows it modally; every change happens while it is open: entities
// are copied, moved and deleted between the source and destination libraries, and
// libraries created and deleted, each change told to the modeller at once.
class TfrmDiaxeirisiBibiothikis : public FixedDialog
{
    Q_OBJECT

public:
    explicit TfrmDiaxeirisiBibiothikis(const LibraryDialogContext &context, QWidget *parent = nullptr);

    // The controls under their design names.
    QLabel *Label1;
    QComboBox *cmbSource;
    QLabel *SrcLabel;
    QListWidget *SrcList;
    QLabel *Label2;
    QComboBox *cmbDest;
    QLabel *DstLabel;
    QListWidget *DstList;
    QPushButton *IncludeBtn;
    QPushButton *IncAllBtn;
    QPushButton *btnDiagrafi;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *btnOK;

protected:
    void showEvent(QShowEvent *event) override;

private:
    enum class Transfer { Copy, Move };

    void FormShow();
    void SetButtons();
    void IncludeBtnClick();
    void IncAllBtnClick();
    void btnDiagrafiClick();
    void Button1Click();
    void Button2Click();

    void transferSelected(Transfer transfer);
    bool mayReplace(Transfer transfer, const QString &entry) const;
    void SetItem(int position);
    void fillChoosers();
    void fillSourceList();
    void fillDestinationList();
    void fillLists();
    QString sourceLibrary() const;
    QString destinationLibrary() const;
    void sendLibraryChanged(const QString &library) const;

    LibraryDialogContext m_context;
};
