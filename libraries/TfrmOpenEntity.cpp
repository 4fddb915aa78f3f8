/*
 * Lets the user pick an entity file in one of two ways, both ending with m_confirmed set and
 * accept(). In the lists, a change of library refills the entity list, and the selection there
 * decides whether OK is enabled. The browse button bypasses the lists and stores a full path,
 * which chosenPath() prefers over the selection. The constructor leaves both lists empty, so
 * fillLibraries must be called before the dialog is shown.
 */
#include "libraries/TfrmOpenEntity.h"

#include "core/LanguageTexts.h"
#include "entityfiles/EntityFileForm.h"
#include "libraries/FileTypeFilter.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Labels and patterns alternate between the bars, three pairs here. The first pair accepts both
// entity forms at once.
const QString BuiltInFilter = QStringLiteral(
    "Αρχείο Οντότητας (*.mof)|*.mof;*.xml|Αρχείο Οντότητας (*.mof)|*.mof|"
    "Αρχείο Οντότητας xml (*.xml)|*.xml");

} // namespace

TfrmOpenEntity::TfrmOpenEntity(const LibraryStore &store, const LanguageTexts &texts, QWidget *parent)
    : FixedDialog(parent, "frmOpenEntity", QStringLiteral("Φόρτωση Οντότητας"), {301, 255})
    , Label1(named(new QLabel(QStringLiteral("Βιβλιοθήκη:"), this), "Label1"))
    , cmbLibraries(named(new QComboBox(this), "cmbLibraries"))
    , Label2(named(new QLabel(QStringLiteral("Οντότητα:"), this), "Label2"))
    , lstbMofs(named(new QListWidget(this), "lstbMofs"))
    , Button1(named(new QPushButton(QStringLiteral("Ευρετήριο..."), this), "Button1"))
    , btnOK(named(new QPushButton(QStringLiteral("OK"), this), "btnOK"))
    , btnCancel(named(new QPushButton(QStringLiteral("Cancel"), this), "btnCancel"))
    , OpenDialog1(named(new QFileDialog(this), "OpenDialog1"))
    , m_store(store)
{
    lstbMofs->setSelectionMode(QAbstractItemView::SingleSelection);
    btnOK->setDefault(true);
    btnOK->setEnabled(false);
    Label1->setBuddy(cmbLibraries);
    Label2->setBuddy(lstbMofs);

    // Qt's own dialog, like the folder picker's.
    OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    OpenDialog1->setDirectory(m_store.folder());
    OpenDialog1->setNameFilters(NameFiltersFromBars(BuiltInFilter));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(cmbLibraries);
    layout->addWidget(Label2);
    layout->addWidget(lstbMofs, 1);
    layout->addLayout(buttons);

    connect(cmbLibraries, &QComboBox::currentIndexChanged, this, &TfrmOpenEntity::cmbLibrariesChange);
    connect(lstbMofs, &QListWidget::itemSelectionChanged, this, &TfrmOpenEntity::lstbMofsClick);
    // A double click takes the same way as OK, including its check for a selected entry.
    connect(lstbMofs, &QListWidget::itemDoubleClicked, this, &TfrmOpenEntity::btnOKClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmOpenEntity::btnOKClick);
    connect(Button1, &QPushButton::clicked, this, &TfrmOpenEntity::Button1Click);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    applyCaptions(texts, {{114, this}, {115, Label1}, {116, Label2}, {117, Button1},
                          {112, btnOK}, {113, btnCancel}});
    // The translated filter replaces the built-in one whole, so text 185 must keep the same layout
    // of labels and patterns between bars.
    if (texts.isApplied())
        OpenDialog1->setNameFilters(NameFiltersFromBars(texts.text(185)));
    fixSize();
}

void TfrmOpenEntity::fillLibraries(const QString &preferred)
{
    fillLibraryChooser(*cmbLibraries, m_store.libraryNames(), preferred);
    // Called directly so that the entity list is filled even if the chooser's index did not change
    // while it was filled.
    cmbLibrariesChange();
}

QString TfrmOpenEntity::libraryName() const
{
    return cmbLibraries->currentText();
}

QString TfrmOpenEntity::selectedEntry() const
{
    const QList<QListWidgetItem *> selected = lstbMofs->selectedItems();
    return selected.isEmpty() ? QString() : selected.constFirst()->text();
}

QString TfrmOpenEntity::chosenPath() const
{
    if (!m_browsedPath.isEmpty())
        return m_browsedPath;
    const QString entry = selectedEntry();
    // An entry "Thermo.xml" is used as it stands, while "Thermo" becomes "Thermo.mof". With
    // nothing browsed or selected the entry is empty and the path names no entity, so read it only
    // after confirmed().
    const bool isXml = FormReadFrom(entry) == EntityFileForm::Xml;
    return m_store.entityPath(libraryName(),
                              isXml ? entry : entry + FormExtension(EntityFileForm::Mof));
}

void TfrmOpenEntity::cmbLibrariesChange()
{
    lstbMofs->clear();
    lstbMofs->addItems(m_store.entityNames(libraryName()));
    // The refilled list has no selected entry yet, so OK waits for a new choice.
    btnOK->setEnabled(false);
}

void TfrmOpenEntity::lstbMofsClick()
{
    // OK needs a selected entity: the load command reads it when the dialog is confirmed.
    btnOK->setEnabled(!lstbMofs->selectedItems().isEmpty());
}

void TfrmOpenEntity::btnOKClick()
{
    if (selectedEntry().isEmpty())
        return;
    m_confirmed = true;
    accept();
}

void TfrmOpenEntity::Button1Click()
{
    // Cancelling the file dialog changes nothing and leaves this dialog open.
    if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty())
        return;
    m_browsedPath = OpenDialog1->selectedFiles().constFirst();
    m_confirmed = true;
    accept();
}
