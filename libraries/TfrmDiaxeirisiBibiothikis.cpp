/*
 * Manages libraries in two panes: entities selected in the source list are copied or moved to the
 * destination library or deleted, and whole libraries are created or deleted. The choosers decide
 * which folders the lists show, and each button handler takes its library names from them. A
 * handler changes the files through the store, tells the modeller which library changed, and then
 * refills the lists from disk, so the lists end up showing what really happened. Refilling the
 * choosers emits no signal and must therefore be followed by fillLists.
 */
#include "libraries/TfrmDiaxeirisiBibiothikis.h"

#include "core/LanguageTexts.h"
#include "core/LinkMessageSender.h"
#include "core/UserMessages.h"
#include "libraries/TfrmCreateLib.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The move question has no language text; it stays Greek in every language.
const QString MoveQuestionStart = QStringLiteral("Το όνομα της οντότητας ");
const QString MoveQuestionEnd =
    QStringLiteral("  υπάρχει ήδη στην βιβλιοθήκη. Θέλετε να γίνει η μετακίνηση;");

// Returns the list it was given so that the constructor's initialisers can set the selection mode
// as they create it.
QListWidget *entityList(QListWidget *list)
{
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

// Gives the topmost selected row, or -1 when nothing is selected; SetItem accepts both.
int firstSelectedRow(const QListWidget &list)
{
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->isSelected())
            return row;
    }
    return -1;
}

} // namespace

TfrmDiaxeirisiBibiothikis::TfrmDiaxeirisiBibiothikis(const LibraryDialogContext &context, QWidget *parent)
    : FixedDialog(parent, "frmDiaxeirisiBibiothikis", QStringLiteral("Διαχείριση βιβλιοθήκης"), {394, 327})
    , Label1(named(new QLabel(QStringLiteral("Βιβλιοθήκη διαχείρισης::"), this), "Label1"))
    , cmbSource(named(new QComboBox(this), "cmbSource"))
    , SrcLabel(named(new QLabel(QStringLiteral("Λίστα διαχείρισης:"), this), "SrcLabel"))
    , SrcList(entityList(named(new QListWidget(this), "SrcList")))
    , Label2(named(new QLabel(QStringLiteral("Βιβλιοθήκη προορισμού:"), this), "Label2"))
    , cmbDest(named(new QComboBox(this), "cmbDest"))
    , DstLabel(named(new QLabel(QStringLiteral("Λίστα προορισμού:"), this), "DstLabel"))
    , DstList(entityList(named(new QListWidget(this), "DstList")))
    , IncludeBtn(named(new QPushButton(QStringLiteral("Αντιγραφή >"), this), "IncludeBtn"))
    , IncAllBtn(named(new QPushButton(QStringLiteral("Μετακίνηση >"), this), "IncAllBtn"))
    , btnDiagrafi(named(new QPushButton(QStringLiteral("Διαγραφή"), this), "btnDiagrafi"))
    , Button1(named(new QPushButton(QStringLiteral("Νέα βιβλιοθήκη"), this), "Button1"))
    , Button2(named(new QPushButton(QStringLiteral("Διαγραφή Βιβλιοθήκης"), this), "Button2"))
    , btnOK(named(new QPushButton(QStringLiteral("OK"), this), "btnOK"))
    , m_context(context)
{
    // The buddies must be set before applyCaptions, which names each list for screen readers after
    // the label whose buddy it is.
    Label1->setBuddy(cmbSource);
    Label2->setBuddy(cmbDest);
    SrcLabel->setBuddy(SrcList);
    DstLabel->setBuddy(DstList);

    auto *operations = new QVBoxLayout;
    operations->addStretch();
    operations->addWidget(IncludeBtn);
    operations->addWidget(IncAllBtn);
    operations->addWidget(btnDiagrafi);
    operations->addStretch();
    auto *libraries = new QGridLayout;
    libraries->addWidget(Label1, 0, 0);
    libraries->addWidget(Label2, 0, 2);
    libraries->addWidget(cmbSource, 1, 0);
    libraries->addWidget(cmbDest, 1, 2);
    libraries->addWidget(SrcLabel, 2, 0);
    libraries->addWidget(DstLabel, 2, 2);
    libraries->addWidget(SrcList, 3, 0);
    libraries->addLayout(operations, 3, 1);
    libraries->addWidget(DstList, 3, 2);
    libraries->setColumnStretch(0, 1);
    libraries->setColumnStretch(2, 1);
    libraries->setRowStretch(3, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(libraries, 1);
    layout->addLayout(buttons);

    // These two run when the user picks another library; fillChoosers changes the choice with
    // signals blocked and does not trigger them.
    connect(cmbSource, &QComboBox::currentIndexChanged, this, &TfrmDiaxeirisiBibiothikis::fillSourceList);
    connect(cmbDest, &QComboBox::currentIndexChanged, this, &TfrmDiaxeirisiBibiothikis::fillDestinationList);
    connect(SrcList, &QListWidget::itemSelectionChanged, this, &TfrmDiaxeirisiBibiothikis::SetButtons);
    connect(IncludeBtn, &QPushButton::clicked, this, &TfrmDiaxeirisiBibiothikis::IncludeBtnClick);
    connect(IncAllBtn, &QPushButton::clicked, this, &TfrmDiaxeirisiBibiothikis::IncAllBtnClick);
    connect(btnDiagrafi, &QPushButton::clicked, this, &TfrmDiaxeirisiBibiothikis::btnDiagrafiClick);
    connect(Button1, &QPushButton::clicked, this, &TfrmDiaxeirisiBibiothikis::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmDiaxeirisiBibiothikis::Button2Click);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    applyCaptions(context.texts, {{158, this}, {166, Label1}, {167, SrcLabel}, {168, Button1},
                                  {169, Button2}, {170, IncludeBtn}, {171, IncAllBtn},
                                  {172, btnDiagrafi}, {173, Label2}, {174, DstLabel}, {112, btnOK}});
    // Both sides as wide as the longest of their captions.
    int sideWidth = 0;
    // Measured only now, because applyCaptions may have replaced the label texts. Labels of 90,
    // 120, 80 and 100 pixels make both side columns at least 120 wide.
    for (const QLabel *label : {Label1, SrcLabel, Label2, DstLabel})
        sideWidth = std::max(sideWidth, label->sizeHint().width());
    libraries->setColumnMinimumWidth(0, sideWidth);
    libraries->setColumnMinimumWidth(2, sideWidth);
    // Comes last, so that the column widths just set count towards the fixed size.
    fixSize();
}

void TfrmDiaxeirisiBibiothikis::showEvent(QShowEvent *event)
{
    FixedDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Reloading then would throw away the chosen libraries and the selection.
    if (!event->spontaneous())
        FormShow();
}

void TfrmDiaxeirisiBibiothikis::FormShow()
{
    fillChoosers();
    fillLists();
}

QString TfrmDiaxeirisiBibiothikis::sourceLibrary() const
{
    return cmbSource->currentText();
}

QString TfrmDiaxeirisiBibiothikis::destinationLibrary() const
{
    return cmbDest->currentText();
}

void TfrmDiaxeirisiBibiothikis::fillChoosers()
{
    // Both choosers go back to the first library, so source and destination are the same until the
    // user changes one, and transferSelected does nothing until then.
    const QStringList names = m_context.store.libraryNames();
    fillLibraryChooser(*cmbSource, names);
    fillLibraryChooser(*cmbDest, names);
}

void TfrmDiaxeirisiBibiothikis::fillSourceList()
{
    SrcList->clear();
    // With no library chosen the name is empty, for which the store returns no entities, so the
    // list stays empty.
    SrcList->addItems(m_context.store.sortedEntityNames(sourceLibrary()));
    // The refilled list has no selection, so the three entity buttons are switched off here.
    SetButtons();
}

void TfrmDiaxeirisiBibiothikis::fillDestinationList()
{
    DstList->clear();
    // Shown in the order of the file system, unlike the source list, which is sorted.
    DstList->addItems(m_context.store.entityNames(destinationLibrary()));
}

void TfrmDiaxeirisiBibiothikis::fillLists()
{
    fillSourceList();
    fillDestinationList();
}

void TfrmDiaxeirisiBibiothikis::SetButtons()
{
    // Copy, move and delete all work on the selected source rows, so they share one condition. The
    // destination list's selection plays no part.
    const bool selected = !SrcList->selectedItems().isEmpty();
    for (QPushButton *button : {IncludeBtn, IncAllBtn, btnDiagrafi})
        button->setEnabled(selected);
}

void TfrmDiaxeirisiBibiothikis::sendLibraryChanged(const QString &library) const
{
    m_context.link.SendTextMessage(LinkMessageSender::LibraryChanged, library);
}

void TfrmDiaxeirisiBibiothikis::IncludeBtnClick()
{
    transferSelected(Transfer::Copy);
}

void TfrmDiaxeirisiBibiothikis::IncAllBtnClick()
{
    transferSelected(Transfer::Move);
}

bool TfrmDiaxeirisiBibiothikis::mayReplace(Transfer transfer, const QString &entry) const
{
    const LanguageTexts &texts = m_context.texts;
    // Only the copy question is built from language texts, with the entity name between the two
    // halves.
    const QString question = transfer == Transfer::Copy
                                 ? texts.text(145) + u' ' + entry + u' ' + texts.text(146)
                                 : MoveQuestionStart + entry + MoveQuestionEnd;
    return m_context.messages.confirmYesNo(question);
}

// Copies or moves the selected entities one by one. A refused replacement skips that entity alone,
// and the rest go on.
void TfrmDiaxeirisiBibiothikis::transferSelected(Transfer transfer)
{
    const QString source = sourceLibrary();
    const QString destination = destinationLibrary();
    // Within one library every entity already is where it would go.
    if (destination.isEmpty() || source == destination)
        return;
    // Taken before the loop, since a move removes rows and with them the selection.
    const int first = firstSelectedRow(*SrcList);
    // Runs from the bottom up because a move takes rows out. With rows 1 and 3 selected, removing
    // 3 leaves 1 in place, whereas removing 1 first would shift 3 to 2.
    for (int row = SrcList->count() - 1; row >= 0; --row) {
        if (!SrcList->item(row)->isSelected())
            continue;
        const QString entry = SrcList->item(row)->text();
        // Looks in the destination list as it was last filled, not on disk, and compares the whole
        // name.
        const bool present = !DstList->findItems(entry, Qt::MatchExactly).isEmpty();
        if (present && !mayReplace(transfer, entry))
            continue;
        // A name that is already listed gets no second row.
        if (!present)
            DstList->addItem(entry);
        const QString from = m_context.store.entityPath(source, entry);
        const QString to = m_context.store.entityPath(destination, entry);
        if (transfer == Transfer::Copy) {
            CopyEntityFiles(from, to);
        } else {
            MoveEntityFiles(from, to);
            // takeItem only detaches the item and hands over its ownership, so it has to be
            // deleted here. The row goes whether or not the files could be moved; fillLists below
            // brings back an entity whose source file is still there.
            delete SrcList->takeItem(row);
        }
    }
    SrcList->setFocus();
    SetItem(first);
    sendLibraryChanged(destination);
    // A move changes two libraries, and the modeller gets a notice for each of them.
    if (transfer == Transfer::Move)
        sendLibraryChanged(source);
    // The choosers are left alone, so both panes still show the libraries just worked on.
    fillLists();
}

void TfrmDiaxeirisiBibiothikis::SetItem(int position)
{
    if (SrcList->count() > 0) {
        // Keeps the position inside the list: with 3 rows left, position 4 becomes row 2, and -1
        // becomes row 0. The count check above is needed because clamp requires a lower bound no
        // greater than the upper.
        const int row = std::clamp(position, 0, SrcList->count() - 1);
        SrcList->clearSelection();
        SrcList->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
    SetButtons();
}

void TfrmDiaxeirisiBibiothikis::btnDiagrafiClick()
{
    const QString source = sourceLibrary();
    const LanguageTexts &texts = m_context.texts;
    // Each entity is confirmed on its own, and No keeps just that one. Rows stay in the list
    // during the loop; fillLists drops the deleted ones at the end.
    for (int row = SrcList->count() - 1; row >= 0; --row) {
        if (!SrcList->item(row)->isSelected())
            continue;
        const QString entry = SrcList->item(row)->text();
        if (m_context.messages.confirmYesNo(texts.text(147) + u' ' + entry + texts.text(148)))
            m_context.store.deleteEntity(source, entry);
    }
    // Sent once after the loop, whatever the answers were.
    sendLibraryChanged(source);
    fillLists();
}

void TfrmDiaxeirisiBibiothikis::Button1Click()
{
    openLibraryCreation(m_context, this);
    // Needed for the new library to appear in the choosers. It also runs after a cancelled
    // creation, and both choosers then return to the first library as well.
    fillChoosers();
    fillLists();
}

void TfrmDiaxeirisiBibiothikis::Button2Click()
{
    // Kept in a variable because the notice below still needs the name once the folder is gone. It
    // is empty when there are no libraries, and then there is nothing to delete.
    const QString library = sourceLibrary();
    if (library.isEmpty())
        return;
    const LanguageTexts &texts = m_context.texts;
    if (!m_context.messages.confirmYesNo(texts.text(149) + u' ' + library + texts.text(148)))
        return;
    m_context.store.deleteLibrary(library);
    SrcList->clear();
    m_context.link.SendTextMessage(LinkMessageSender::LibraryDeleted, library);
    // Takes the deleted library out of both choosers. The lists must follow, as the destination
    // pane may have been showing the same library.
    fillChoosers();
    fillLists();
}
