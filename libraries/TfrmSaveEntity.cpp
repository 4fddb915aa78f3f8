#include "libraries/TfrmSaveEntity.h"

#include "core/LanguageTexts.h"
#include "core/UserMessages.h"
#include "libraries/TBrowseForFolder.h"
#include "libraries/TfrmCreateLib.h"
#include "model/GeneralProcedures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString withTrailingSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

TfrmSaveEntity::TfrmSaveEntity(const LibraryDialogContext &context, QWidget *parent)
    : FixedDialog(parent, "frmSaveEntity", QStringLiteral("Αποθήκευση οντότητας"), {400, 174})
    , Label1(named(new QLabel(QStringLiteral("Βιβλιοθήκη:"), this), "Label1"))
    , cmbLibraries(named(new QComboBox(this), "cmbLibraries"))
    , Label2(named(new QLabel(QStringLiteral("Όνομα οντότητας:"), this), "Label2"))
    , edtEntityName(named(new QLineEdit(this), "edtEntityName"))
    , btnOK(named(new QPushButton(QStringLiteral("OK"), this), "btnOK"))
    , btnCancel(named(new QPushButton(QStringLiteral("Cancel"), this), "btnCancel"))
    , Button1(named(new QPushButton(QStringLiteral("Νέα βιβλιοθήκη"), this), "Button1"))
    , Button2(named(new QPushButton(QStringLiteral("Εξαγωγή..."), this), "Button2"))
    , ckbXML(named(new QCheckBox(QStringLiteral("ckbXML"), this), "ckbXML"))
    , BrowseForFolder1(named(new TBrowseForFolder(this), "BrowseForFolder1"))
    , m_context(context)
{
    btnOK->setDefault(true);
    Label1->setBuddy(cmbLibraries);
    Label2->setBuddy(edtEntityName);
    // Entities are always saved as XML; the box only records it.
    ckbXML->setChecked(true);
    ckbXML->hide();

    auto *fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(cmbLibraries, 0, 1);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(edtEntityName, 1, 1);
    fields->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &TfrmSaveEntity::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, &TfrmSaveEntity::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmSaveEntity::Button2Click);

    applyCaptions(context.texts, {{109, this}, {110, Label1}, {111, Label2}, {112, btnOK},
                                  {113, btnCancel}, {168, Button1}, {175, Button2}, {177, ckbXML}});
    fixSize();
}

void TfrmSaveEntity::fillLibraries(const QString &preferred)
{
    fillLibraryChooser(*cmbLibraries, m_context.store.libraryNames(), preferred);
}

QString TfrmSaveEntity::libraryName() const
{
    return cmbLibraries->currentText();
}

QString TfrmSaveEntity::entityName() const
{
    return edtEntityName->text();
}

void TfrmSaveEntity::showEvent(QShowEvent *event)
{
    FixedDialog::showEvent(event);
    m_confirmed = false;
}

void TfrmSaveEntity::btnOKClick()
{
    // An empty name would save the entity as ".xml", a hidden file that no list shows.
    if (entityName().isEmpty() || IsInvalidName(entityName())) {
        m_context.messages.info(m_context.texts.text(130));
        return;
    }
    if (libraryName().isEmpty()) {
        // The chooser has none selected after a new library was made, and saving then
        // would write into "activelibraries" itself.
        m_context.messages.info(m_context.texts.text(207));
        return;
    }
    m_confirmed = true;
    m_targetFolder = m_context.store.libraryFolder(libraryName());
    accept();
}

void TfrmSaveEntity::Button1Click()
{
    if (!openLibraryCreation(m_context, this))
        return;
    // The new library is in the list, but the user chooses it.
    fillLibraries(QString());
    cmbLibraries->setCurrentIndex(-1);
}

void TfrmSaveEntity::Button2Click()
{
    // Unlike OK, the export takes the name field as it stands.
    if (!BrowseForFolder1->Execute())
        return;
    m_confirmed = true;
    m_targetFolder = withTrailingSlash(BrowseForFolder1->FolderName);
    accept();
}
