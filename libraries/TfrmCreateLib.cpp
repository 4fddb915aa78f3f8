/*
 * Asks for a library name and creates the library's folder. The OK button hands the typed name to
 * the store, and the outcome either shows a message and leaves the dialog open for another try, or
 * sets m_created and closes it. openLibraryCreation runs the dialog and reads that flag afterwards
 * to decide whether the modeller is told.
 */
#include "libraries/TfrmCreateLib.h"

#include "core/Cp1253.h"

#include "core/LanguageTexts.h"
#include "core/LinkMessageSender.h"
#include "core/UserMessages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// No language text tells of a folder that cannot be made; the message names it.
const QString CannotCreateFolder = QStringLiteral("Unable to create the folder %1");
// Nor of the test library's name.
const QString ReservedForTests =
    QStringLiteral("The name %1 is kept for the test library, which is deleted at the end of "
                   "every test. Please choose a different name.");

} // namespace

TfrmCreateLib::TfrmCreateLib(const LibraryDialogContext &context, QWidget *parent)
    : FixedDialog(parent, "frmCreateLib", QStringLiteral("Δημιουργία βιβλιοθήκης"), {305, 119})
    , Label1(named(new QLabel(QStringLiteral("Βιβλιοθήκη:"), this), "Label1"))
    , edtname(named(new QLineEdit(this), "edtname"))
    , btnOK(named(new QPushButton(QStringLiteral("OK"), this), "btnOK"))
    , btnCancel(named(new QPushButton(QStringLiteral("Ακύρωση"), this), "btnCancel"))
    , m_context(context)
{
    Label1->setBuddy(edtname);
    btnOK->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(edtname);
    layout->addStretch();
    layout->addLayout(buttons);

    // OK is not connected to accept(): btnOKClick closes the dialog itself, and only after the
    // folder has been created.
    connect(btnOK, &QPushButton::clicked, this, &TfrmCreateLib::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    readCaptionsFromLanguageFile();
    // Must follow the captions and the layout, since both decide how much room is needed.
    fixSize();
    edtname->setFocus();
}

void TfrmCreateLib::readCaptionsFromLanguageFile()
{
    // Read into a local object, separate from m_context.texts, which still supplies the messages
    // in btnOKClick. If the file cannot be applied, the built-in Greek captions stay.
    LanguageTexts file;
    if (!file.apply(m_context.languageFile))
        return;
    setWindowTitle(file.text(168));
    // One text serves twice: as it stands for the title, and with a colon for the label of the
    // name field.
    Label1->setText(file.text(168) + u':');
    btnOK->setText(file.text(112));
    btnCancel->setText(file.text(113));
}

QString TfrmCreateLib::libraryName() const
{
    return edtname->text();
}

void TfrmCreateLib::btnOKClick()
{
    // The name is passed on exactly as typed, without trimming. Every outcome except Created
    // returns without closing, so the typed name stays in the field and can be corrected.
    switch (m_context.store.createLibrary(libraryName())) {
    case LibraryStore::Creation::InvalidName:
        m_context.messages.info(m_context.texts.text(130));
        return;
    case LibraryStore::Creation::Reserved:
        m_context.messages.info(ReservedForTests.arg(LibraryStore::TestLibrary));
        return;
    case LibraryStore::Creation::OutsideLinkCode:
        // Names the first offending character, found by the same Cp1253 call with which the store
        // refused the name.
        m_context.messages.info(
            tr("The library name cannot hold \"%1\": the modeller could not find a library of that name.")
                .arg(Cp1253::firstCharacterOutside(libraryName())));
        return;
    case LibraryStore::Creation::Exists:
        m_context.messages.info(m_context.texts.text(184));
        return;
    case LibraryStore::Creation::Failed:
        m_context.messages.error(CannotCreateFolder.arg(m_context.store.libraryFolder(libraryName())));
        return;
    case LibraryStore::Creation::Created:
        // Set before accept() ends the modal loop, because openLibraryCreation reads it as soon as
        // exec() returns.
        m_created = true;
        accept();
        return;
    }
}

bool openLibraryCreation(const LibraryDialogContext &context, QWidget *parent)
{
    TfrmCreateLib dialog(context, parent);
    // The result of exec() is not needed, as created() tells a new library from a cancelled
    // dialog.
    dialog.exec();
    // The name is read from the edit field, so the notice must be sent while the dialog still
    // exists.
    if (dialog.created())
        context.link.SendTextMessage(LinkMessageSender::LibraryCreated, dialog.libraryName());
    return dialog.created();
}
