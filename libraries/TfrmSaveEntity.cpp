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

// The file types' names and the chooser's label.
constexpr int FileTypeXmlKey = 216;
constexpr int FileTypeMofKey = 217;
constexpr int FileTypeLabelKey = 218;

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
    , Label3(named(new QLabel(QStringLiteral("Τύπος αρχείου:"), this), "Label3"))
    , cmbFileType(named(new QComboBox(this), "cmbFileType"))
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
    Label3->setBuddy(cmbFileType);
    // In the order of EntityFileForm; XML, the form the libraries list, comes first.
    cmbFileType->addItems({QStringLiteral("Οντότητα XML"), QStringLiteral("Οντότητα MOF")});
    if (context.texts.isApplied()) {
        cmbFileType->setItemText(int(EntityFileForm::Xml), context.texts.text(FileTypeXmlKey));
        cmbFileType->setItemText(int(EntityFileForm::Mof), context.texts.text(FileTypeMofKey));
    }
    // The hidden box records whether the XML form is chosen.
    ckbXML->setChecked(true);
    ckbXML->hide();
    connect(cmbFileType, &QComboBox::currentIndexChanged, ckbXML,
            [this] { ckbXML->setChecked(fileForm() == EntityFileForm::Xml); });

    auto *fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(cmbLibraries, 0, 1);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(edtEntityName, 1, 1);
    fields->addWidget(Label3, 2, 0);
    fields->addWidget(cmbFileType, 2, 1);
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
                                  {113, btnCancel}, {168, Button1}, {175, Button2}, {177, ckbXML},
                                  {FileTypeLabelKey, Label3}});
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

EntityFileForm TfrmSaveEntity::fileForm() const
{
    return EntityFileForm(cmbFileType->currentIndex());
}

void TfrmSaveEntity::showEvent(QShowEvent *event)
{
    FixedDialog::showEvent(event);
    m_confirmed = false;
}

void TfrmSaveEntity::btnOKClick()
{
    if (!nameIsAccepted(edtEntityName->text()))
        return;
    if (libraryName().isEmpty()) {
        // The chooser has none selected after a new library was made, and saving then
        // would write into "activelibraries" itself.
        m_context.messages.info(m_context.texts.text(207));
        return;
    }
    confirm(m_context.store.libraryFolder(libraryName()), edtEntityName->text());
}

bool TfrmSaveEntity::nameIsAccepted(const QString &name)
{
    // An empty name would save the entity as ".xml", a hidden file that no list shows.
    if (name.isEmpty() || IsInvalidName(name)) {
        m_context.messages.info(m_context.texts.text(130));
        return false;
    }
    return true;
}

void TfrmSaveEntity::confirm(const QString &targetFolder, const QString &name)
{
    m_confirmed = true;
    m_targetFolder = targetFolder;
    m_entityName = name;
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
    // "Thermo.mof" exports the entity Thermo as MOF. The rest is checked as OK checks it,
    // since the entity takes that name and Save refuses a name that OK refuses.
    const FormedName typed = SplitFormExtension(edtEntityName->text());
    if (!nameIsAccepted(typed.name) || !BrowseForFolder1->Execute())
        return;
    if (typed.form)
        cmbFileType->setCurrentIndex(int(*typed.form));
    confirm(withTrailingSlash(BrowseForFolder1->FolderName), typed.name);
}
