/*
 * Drives the dialogs for opening and saving an entity, the warning about changes and the folder
 * picker, and checks what they report back to their caller. OpenDialog and SaveDialog prepare a
 * dialog as a caller would, with the library chooser filled before show(). The entity dialogs and
 * the warning are shown without blocking, so a click returns to the test and confirmed(),
 * chosenPath(), targetFolder() or the flags can be read at once. Where a click opens a nested
 * modal dialog, the handler for it is registered first, because the click does not return until
 * that dialog is closed. main runs the four test classes one after the other.
 */
#include "libraries/TBrowseForFolder.h"
#include "libraries/TfrmCreateLib.h"
#include "libraries/TfrmEntityChangesWarning.h"
#include "libraries/TfrmOpenEntity.h"
#include "libraries/TfrmSaveEntity.h"
#include "tests/libraries/DialogDriver.h"
#include "tests/libraries/LibraryDialogFixture.h"
#include "tests/support/ModalWatch.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace DialogDriver;
using Sent = LibraryDialogFixture::Sent;

namespace {

// As the dialog's accept button does: takes what is typed or, for folders, the folder
// shown.
void acceptFileDialog(QFileDialog &dialog)
{
    // accept() is protected in QFileDialog, so it is called by name through the meta-object
    // system. On the same thread the call is direct: accept() has run by the time this returns.
    QMetaObject::invokeMethod(&dialog, "accept");
}

// Keeps the chooser's own order, because the tests check which entry comes first.
QStringList comboTexts(const QComboBox &chooser)
{
    QStringList items;
    for (int i = 0; i < chooser.count(); ++i)
        items << chooser.itemText(i);
    return items;
}

// Opens the chooser's list and clicks the entry, as a user picks one.
void chooseInPopup(QComboBox &chooser, int row)
{
    QTest::mouseClick(&chooser, Qt::LeftButton);
    QAbstractItemView *list = chooser.view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    // The list takes no click within a double-click time of opening, as a real one.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // visualRect gives viewport coordinates, so the click below has to go to the viewport and not
    // to the view itself.
    const QRect entry = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
    // The list may close some time after the click, so this polls instead of checking once.
    QTRY_VERIFY(!list->isVisible());
}

// Call it before the click that opens the file dialog; nothing could reject the dialog while that
// click is still waiting for it.
void cancelNextFileDialog()
{
    onNextModal<QFileDialog>([](QFileDialog &dialog) { dialog.reject(); });
}

struct OpenDialog
{
    // This dialog gets only the store and the language texts. fillLibraries comes before show(),
    // so the entities of the chosen library are listed by the time the window is up.
    explicit OpenDialog(LibraryDialogFixture &fixture, const QString &lastLibrary = QString())
        : dialog(fixture.context().store, fixture.texts)
    {
        dialog.fillLibraries(lastLibrary);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

    TfrmOpenEntity dialog;
};

struct SaveDialog
{
    explicit SaveDialog(LibraryDialogFixture &fixture, const QString &name,
                        const QString &lastLibrary = QString())
        : dialog(fixture.context())
    {
        // setText does not consult a validator, so the invalid names of the tests below reach the
        // dialog's own check unchanged.
        dialog.edtEntityName->setText(name);
        dialog.fillLibraries(lastLibrary);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

    TfrmSaveEntity dialog;
};

} // namespace

class TestOpenEntityDialog : public QObject
{
    Q_OBJECT

private slots:
    // Bus.mof is in the same library but must not be listed: only .xml files are offered.
    void listsTheEntitiesOfTheLastLibrary()
    {
        LibraryDialogFixture fixture;
        fixture.folders.write("A/Car.xml");
        fixture.folders.write("B/Bus.xml");
        fixture.folders.write("B/Bus.mof");
        OpenDialog open(fixture, "B");
        QCOMPARE(open.dialog.libraryName(), QStringLiteral("B"));
        QCOMPARE(texts(*open.dialog.lstbMofs), QStringList({"Bus.xml"}));
    }

    // OK is enabled by a click on a row and disabled again when the library changes, as the new
    // list has no selection. The final path must combine the second library with the entry clicked
    // there.
    void okWaitsForAClickAndAgainAfterEveryLibraryChange()
    {
        LibraryDialogFixture fixture;
        fixture.folders.write("A/Car.xml");
        fixture.folders.write("B/Bus.xml");
        OpenDialog open(fixture, "A");
        QVERIFY(!open.dialog.btnOK->isEnabled());
        clickRow(*open.dialog.lstbMofs, 0);
        QVERIFY(open.dialog.btnOK->isEnabled());
        open.dialog.cmbLibraries->setCurrentIndex(open.dialog.cmbLibraries->findText("B"));
        QVERIFY(!open.dialog.btnOK->isEnabled());
        QCOMPARE(texts(*open.dialog.lstbMofs), QStringList({"Bus.xml"}));
        clickRow(*open.dialog.lstbMofs, 0);
        QTest::mouseClick(open.dialog.btnOK, Qt::LeftButton);
        QVERIFY(open.dialog.confirmed());
        QVERIFY(!open.dialog.isVisible());
        QCOMPARE(open.dialog.chosenPath(), fixture.folders.path("B/Bus.xml"));
    }

    void aDoubleClickConfirmsAtOnce()
    {
        LibraryDialogFixture fixture;
        // The extension in capitals must still count as .xml, and the entry keeps its spelling, as
        // chosenPath() has to name the file on disk.
        fixture.folders.write("A/Car.XML");
        OpenDialog open(fixture);
        doubleClickRow(*open.dialog.lstbMofs, 0);
        QVERIFY(open.dialog.confirmed());
        QVERIFY(!open.dialog.isVisible());
        QVERIFY(open.dialog.browsedPath().isEmpty());
        QCOMPARE(open.dialog.selectedEntry(), QStringLiteral("Car.XML"));
        QCOMPARE(open.dialog.chosenPath(), fixture.folders.path("A/Car.XML"));
    }

    void aDoubleClickBesideTheEntitiesConfirmsNothing()
    {
        LibraryDialogFixture fixture;
        fixture.folders.write("A/Car.xml");
        OpenDialog open(fixture);
        QListWidget &list = *open.dialog.lstbMofs;
        // Five pixels above the bottom edge of the list, below its single row, so that the click
        // meets no entry.
        doubleClickAt(list, QPoint(5, list.viewport()->height() - 5));
        QVERIFY(!open.dialog.confirmed());
        QVERIFY(open.dialog.isVisible());
    }

    // Browsing may pick a .mof file, which the list does not offer. No row is selected, so
    // chosenPath() has to give the browsed file.
    void browsingConfirmsThePickedFile()
    {
        LibraryDialogFixture fixture;
        fixture.folders.write("A/Car.xml");
        fixture.folders.write("Elsewhere/Truck.mof");
        OpenDialog open(fixture);
        const QString truck = fixture.folders.path("Elsewhere/Truck.mof");
        onNextModal<QFileDialog>([truck](QFileDialog &dialog) {
            // fileNameEdit is the object name of the field in Qt's own file dialog; with a native
            // platform dialog that child may be missing and fileName null.
            auto *fileName = dialog.findChild<QLineEdit *>("fileNameEdit");
            fileName->setText(truck);
            QTest::keyClick(fileName, Qt::Key_Return);
        });
        QTest::mouseClick(open.dialog.Button1, Qt::LeftButton);
        QVERIFY(open.dialog.confirmed());
        QCOMPARE(open.dialog.browsedPath(), truck);
        QCOMPARE(open.dialog.chosenPath(), truck);
    }

    void browsingCancelledKeepsTheDialogOpen()
    {
        LibraryDialogFixture fixture;
        OpenDialog open(fixture);
        cancelNextFileDialog();
        QTest::mouseClick(open.dialog.Button1, Qt::LeftButton);
        QVERIFY(!open.dialog.confirmed());
        QVERIFY(open.dialog.browsedPath().isEmpty());
        QVERIFY(open.dialog.isVisible());
    }

    void captionsAndFilterComeFromTheLanguageTexts()
    {
        LibraryDialogFixture fixture;
        // Neither shown nor filled with libraries, so captions and filters have to be set by the
        // constructor.
        TfrmOpenEntity dialog(fixture.context().store, fixture.texts);
        QCOMPARE(QStringList({dialog.windowTitle(), dialog.Label1->text(), dialog.Label2->text(),
                              dialog.Button1->text(), dialog.btnOK->text(), dialog.btnCancel->text()}),
                 QStringList({"Open Entity", "From library:", "Entity:", "Browse...", "Okay", "Abort"}));
        QCOMPARE(dialog.OpenDialog1->nameFilters(), QStringList({"Entities (*.mof *.xml)"}));
    }

    void withoutLanguageTextsTheBuiltInCaptionsAndFilterStay()
    {
        LibraryDialogFixture fixture;
        TfrmOpenEntity dialog(fixture.context().store, LanguageTexts());
        QCOMPARE(QStringList({dialog.windowTitle(), dialog.Label1->text(), dialog.Label2->text(),
                              dialog.Button1->text(), dialog.btnOK->text(), dialog.btnCancel->text()}),
                 QStringList({"Φόρτωση Οντότητας", "Βιβλιοθήκη:", "Οντότητα:", "Ευρετήριο...", "OK",
                              "Cancel"}));
        // The built-in set has three filters, both kinds together first, whereas the language
        // texts in the test above replace them with a single one.
        QCOMPARE(dialog.OpenDialog1->nameFilters(),
                 QStringList({"Αρχείο Οντότητας (*.mof *.xml)", "Αρχείο Οντότητας (*.mof)",
                              "Αρχείο Οντότητας xml (*.xml)"}));
    }
};

class TestSaveEntityDialog : public QObject
{
    Q_OBJECT

private slots:
    void okSavesIntoTheChosenLibrary()
    {
        LibraryDialogFixture fixture;
        fixture.folders.makeFolder("A");
        fixture.folders.makeFolder("B");
        SaveDialog save(fixture, "Car", "B");
        QCOMPARE(save.dialog.libraryName(), QStringLiteral("B"));
        QTest::mouseClick(save.dialog.btnOK, Qt::LeftButton);
        QVERIFY(save.dialog.confirmed());
        QVERIFY(!save.dialog.isVisible());
        QCOMPARE(save.dialog.targetFolder(), fixture.folders.programFolder() + "activelibraries/B/");
        QCOMPARE(save.dialog.entityName(), QStringLiteral("Car"));
        QCOMPARE(save.dialog.fileForm(), EntityFileForm::Xml);
        // The check box is hidden but still has to agree with fileForm().
        QVERIFY(save.dialog.ckbXML->isChecked());
    }

    void theFileTypeChooserOffersXmlFirstThenMof()
    {
        LibraryDialogFixture fixture;
        fixture.folders.makeFolder("A");
        SaveDialog save(fixture, "Car");
        QComboBox &types = *save.dialog.cmbFileType;
        QCOMPARE(comboTexts(types), QStringList({"XML file", "MOF file"}));
        QCOMPARE(types.currentText(), QStringLiteral("XML file"));
        // The buddy link lets the label's shortcut key move the focus to the chooser.
        QCOMPARE(save.dialog.Label3->buddy(), &types);
        chooseInPopup(types, 1);
        QCOMPARE(types.currentText(), QStringLiteral("MOF file"));
        QVERIFY(!save.dialog.ckbXML->isChecked());
        QTest::mouseClick(save.dialog.btnOK, Qt::LeftButton);
        QVERIFY(save.dialog.confirmed());
        QCOMPARE(save.dialog.fileForm(), EntityFileForm::Mof);
        QCOMPARE(save.dialog.entityName(), QStringLiteral("Car"));
        QCOMPARE(save.dialog.targetFolder(), fixture.folders.programFolder() + "activelibraries/A/");
    }

    void theKeyboardChoosesTheFileType()
    {
        LibraryDialogFixture fixture;
        fixture.folders.makeFolder("A");
        SaveDialog save(fixture, "Car");
        save.dialog.cmbFileType->setFocus();
        QTest::keyClick(save.dialog.cmbFileType, Qt::Key_Down);
        QCOMPARE(save.dialog.fileForm(), EntityFileForm::Mof);
        QTest::keyClick(save.dialog.cmbFileType, Qt::Key_Up);
        QCOMPARE(save.dialog.fileForm(), EntityFileForm::Xml);
        QVERIFY(save.dialog.ckbXML->isChecked());
    }

    void okRefusesAnInvalidName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("hyphen") << "Car-2";
        // OK does not take an extension off: "Car.xml" is refused for its full stop, while the
        // export below accepts the same text as the entity Car.
        QTest::newRow("full stop") << "Car.xml";
        // No name would save the entity as ".xml", a hidden file no list shows.
        QTest::newRow("empty") << "";
    }
    void okRefusesAnInvalidName()
    {
        QFETCH(QString, name);
        LibraryDialogFixture fixture;
        fixture.folders.makeFolder("A");
        SaveDialog save(fixture, name);
        QTest::mouseClick(save.dialog.btnOK, Qt::LeftButton);
        QCOMPARE(fixture.messages.texts, QStringList({"Invalid name"}));
        QVERIFY(!save.dialog.confirmed());
        QVERIFY(save.dialog.isVisible());
        QCOMPARE(save.dialog.edtEntityName->text(), name);
    }

    // The form comes from the name's extension, else from the chooser; the entity's
    // name is the rest.
    void exportTakesTheFormFromTheNameElseFromTheChooser_data()
    {
        // chosen holds an EntityFileForm as a number and is used as an index into the file type
        // chooser, so the enum values have to match the chooser's order, XML first. In the first
        // row "ThermoMof.mof" with XML chosen gives the name ThermoMof and the MOF form: only the
        // extension goes, and it outweighs the chooser.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("form");
        const int xml = int(EntityFileForm::Xml);
        const int mof = int(EntityFileForm::Mof);
        QTest::newRow("mof over xml") << "ThermoMof.mof" << xml << "ThermoMof" << mof;
        QTest::newRow("upper case") << "ThermoMof.MOF" << xml << "ThermoMof" << mof;
        QTest::newRow("xml over mof") << "Car.xml" << mof << "Car" << xml;
        QTest::newRow("chosen mof") << "Car" << mof << "Car" << mof;
        QTest::newRow("chosen xml") << "Car" << xml << "Car" << xml;
    }
    void exportTakesTheFormFromTheNameElseFromTheChooser()
    {
        QFETCH(QString, typed);
        QFETCH(int, chosen);
        LibraryDialogFixture fixture;
        fixture.folders.makeFolder("A");
        fixture.folders.makeFolder("Export");
        SaveDialog save(fixture, typed);
        save.dialog.cmbFileType->setCurrentIndex(chosen);
        QCOMPARE(save.dialog.BrowseForFolder1->FolderName, QStringLiteral("/"));
        QString startFolder;
        const QString exportFolder = fixture.folders.path("Export");
        // startFolder is caught by reference, which works because the click below runs this
        // handler before it returns. The start folder is noted before setDirectory changes it.
        onNextModal<QFileDialog>([&startFolder, exportFolder](QFileDialog &picker) {
            startFolder = picker.directory().absolutePath();
            picker.setDirectory(exportFolder);
            acceptFileDialog(picker);
        });
        QTest::mouseClick(save.dialog.Button2, Qt::LeftButton);
        QCOMPARE(startFolder, QStringLiteral("/"));
        QVERIFY(fixture.messages.texts.isEmpty());
        QVERIFY(save.dialog.confirmed());
        QCOMPARE(save.dialog.targetFolder(), exportFolder + u'/');
        QCOMPARE(save.dialog.libraryName(), QStringLiteral("A"));
        QTEST(save.dialog.entityName(), "name");
        QTEST(int(save.dialog.fileForm()), "form");
        // When the name's extension overrides the chooser, the check box has to follow the
        // extension.
        QCOMPARE(save.dialog.ckbXML->isChecked(), save.dialog.fileForm() == EntityFileForm::Xml);
    }

    // The entity takes the exported name, which Save would refuse as OK does: the
    // export refuses it before a folder is chosen.
    void exportRefusesANameThatOkRefuses_data()
    {
        // The check applies to what is left after one known extension is removed. "Car-2.mof"
        // leaves Car-2 with its hyphen, "Car.xml.mof" leaves Car.xml with a full stop, and ".mof"
        // leaves nothing. "Car.txt" has no known extension, so it keeps its full stop.
        QTest::addColumn<QString>("typed");
        QTest::newRow("hyphen") << "Car-2";
        QTest::newRow("hyphen before mof") << "Car-2.mof";
        QTest::newRow("other extension") << "Car.txt";
        QTest::newRow("two extensions") << "Car.xml.mof";
        QTest::newRow("extension alone") << ".mof";
        QTest::newRow("empty") << "";
    }
    void exportRefusesANameThatOkRefuses()
    {
        QFETCH(QString, typed);
        LibraryDialogFixture fixture;
        fixture.folders.makeFolder("A");
        SaveDialog save(fixture, typed);
        const ModalWatch<QFileDialog> pickers;
        QTest::mouseClick(save.dialog.Button2, Qt::LeftButton);
        QCOMPARE(pickers.shown(), 0);
        QCOMPARE(fixture.messages.texts, QStringList({"Invalid name"}));
        QVERIFY(!save.dialog.confirmed());
        QVERIFY(save.dialog.isVisible());
        QCOMPARE(save.dialog.edtEntityName->text(), typed);
    }

    void exportCancelledKeepsTheDialogOpen()
    {
        LibraryDialogFixture fixture;
        SaveDialog save(fixture, "Car");
        cancelNextFileDialog();
        QTest::mouseClick(save.dialog.Button2, Qt::LeftButton);
        QVERIFY(!save.dialog.confirmed());
        QVERIFY(save.dialog.isVisible());
    }

    void aNewLibraryLeavesTheChooserWithoutSelectionAndOkRefuses()
    {
        LibraryDialogFixture fixture;
        fixture.folders.makeFolder("A");
        SaveDialog save(fixture, "Car", "A");
        onNextModal<TfrmCreateLib>([](TfrmCreateLib &create) {
            QTest::keyClicks(create.edtname, "Vehicles");
            QTest::mouseClick(create.btnOK, Qt::LeftButton);
        });
        QTest::mouseClick(save.dialog.Button1, Qt::LeftButton);
        QCOMPARE(fixture.link.sent, Sent({{8, "Vehicles"}}));
        QCOMPARE(save.dialog.cmbLibraries->count(), 2);
        QVERIFY(save.dialog.cmbLibraries->findText("Vehicles") >= 0);
        // A was current before, but the refill leaves nothing selected, so the user has to choose
        // before saving. libraryName() is then empty.
        QCOMPARE(save.dialog.cmbLibraries->currentIndex(), -1);
        QCOMPARE(save.dialog.libraryName(), QString());

        // The name Car is valid, so the refusal can only concern the library. The list of texts
        // holds just this message, which also shows that creating Vehicles gave none.
        QTest::mouseClick(save.dialog.btnOK, Qt::LeftButton);
        QCOMPARE(fixture.messages.texts, QStringList({"Choose a library to save the entity in."}));
        QVERIFY(!save.dialog.confirmed());
        QVERIFY(save.dialog.isVisible());
    }

    // The dialog object can be shown more than once. confirmed() therefore speaks of the latest
    // showing only, and has to be read before the next show().
    void everyShowClearsTheConfirmedFlag()
    {
        LibraryDialogFixture fixture;
        fixture.folders.makeFolder("A");
        SaveDialog save(fixture, "Car");
        QTest::mouseClick(save.dialog.btnOK, Qt::LeftButton);
        QVERIFY(save.dialog.confirmed());
        save.dialog.show();
        QVERIFY(!save.dialog.confirmed());
    }

    void captionsComeFromTheLanguageTexts()
    {
        LibraryDialogFixture fixture;
        TfrmSaveEntity dialog(fixture.context());
        QCOMPARE(QStringList({dialog.windowTitle(), dialog.Label1->text(), dialog.Label2->text(),
                              dialog.btnOK->text(), dialog.btnCancel->text(), dialog.Button1->text(),
                              dialog.Button2->text(), dialog.ckbXML->text(), dialog.Label3->text()}),
                 QStringList({"Save Entity", "Library:", "Entity name:", "Okay", "Abort",
                              "New Library", "Export...", "XML", "Type:"}));
        QCOMPARE(comboTexts(*dialog.cmbFileType), QStringList({"XML file", "MOF file"}));
        // isHidden() is true only for a widget hidden explicitly. isVisible() would be false for
        // every child of this dialog, which is never shown, and so would prove nothing.
        QVERIFY(dialog.ckbXML->isHidden());
    }

    void withoutLanguageTextsTheBuiltInCaptionsStay()
    {
        LibraryDialogFixture fixture;
        const LanguageTexts none;
        // The context is put together by hand to pass empty texts in place of the fixture's. none
        // is a named object declared before the dialog, so it outlives it.
        TfrmSaveEntity dialog({fixture.context().store, none, QString(), fixture.messages, fixture.link});
        QCOMPARE(QStringList({dialog.windowTitle(), dialog.Label1->text(), dialog.Label2->text(),
                              dialog.Label3->text(), dialog.Button1->text(), dialog.Button2->text()}),
                 QStringList({"Αποθήκευση οντότητας", "Βιβλιοθήκη:", "Όνομα οντότητας:",
                              "Τύπος αρχείου:", "Νέα βιβλιοθήκη", "Εξαγωγή..."}));
        QCOMPARE(comboTexts(*dialog.cmbFileType), QStringList({"Οντότητα XML", "Οντότητα MOF"}));
    }
};

class TestChangesWarning : public QObject
{
    Q_OBJECT

private slots:
    void buttonsSetTheirFlags_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("no");
        // Cancel sets neither flag, so a caller has to test yes() and no() separately: no() being
        // false does not mean yes.
        QTest::newRow("yes") << "btnYes" << true << false;
        QTest::newRow("no") << "btnNo" << false << true;
        QTest::newRow("cancel") << "btnCancel" << false << false;
    }
    void buttonsSetTheirFlags()
    {
        QFETCH(QString, button);
        QFETCH(bool, yes);
        QFETCH(bool, no);
        LibraryDialogFixture fixture;
        TfrmEntityChangesWarning warning(fixture.texts);
        warning.show();
        // The button is looked up by object name, so the names in the rows must match those set in
        // the dialog; a mismatch gives a null pointer.
        QTest::mouseClick(warning.findChild<QPushButton *>(button), Qt::LeftButton);
        QVERIFY(!warning.isVisible());
        QCOMPARE(warning.yes(), yes);
        QCOMPARE(warning.no(), no);
    }

    void closingTheWindowLeavesBothFlagsClear()
    {
        LibraryDialogFixture fixture;
        TfrmEntityChangesWarning warning(fixture.texts);
        warning.show();
        QTest::keyClick(&warning, Qt::Key_Escape);
        QVERIFY(!warning.isVisible());
        QVERIFY(!warning.yes() && !warning.no());
    }

    void captionsComeFromTheLanguageTexts()
    {
        LibraryDialogFixture fixture;
        TfrmEntityChangesWarning warning(fixture.texts);
        QCOMPARE(QStringList({warning.windowTitle(), warning.Label1->text(), warning.btnYes->text(),
                              warning.btnNo->text(), warning.btnCancel->text()}),
                 QStringList({"Changed", "Save as new?", "Yes!", "No!", "Cancel!"}));
        QVERIFY(warning.Label1->wordWrap());
    }
};

class TestBrowseForFolder : public QObject
{
    Q_OBJECT

private slots:
    // The picker's settings are public fields, to be set before Execute(). Texts are compared
    // letter for letter, so a changed default has to be changed here and in
    // aChoiceSetsFolderNameAndDisplayName.
    void defaults()
    {
        QWidget owner;
        TBrowseForFolder picker(&owner);
        QCOMPARE(picker.Caption, QStringLiteral("Select Folder"));
        QCOMPARE(picker.StatusText, QStringLiteral("Plase select folder"));
        QCOMPARE(picker.FolderName, QStringLiteral("/"));
        QCOMPARE(picker.DisplayName(), QString());
        QCOMPARE(picker.Flags, TBrowseForFolder::TBrowseFlags());
        QCOMPARE(picker.Root, TBrowseForFolder::bl_STANDART);
    }

    void aChoiceSetsFolderNameAndDisplayName()
    {
        LibraryFolders folders;
        folders.makeFolder("Pictures/Holiday");
        QWidget owner;
        TBrowseForFolder picker(&owner);
        picker.FolderName = folders.path("Pictures");
        // Collected by the handler and compared after Execute(): a failed QCOMPARE inside the
        // handler would return only from the handler, and the file dialog may be gone afterwards.
        QString title, start, status;
        const QString holiday = folders.path("Pictures/Holiday");
        onNextModal<QFileDialog>([&, holiday](QFileDialog &dialog) {
            title = dialog.windowTitle();
            start = dialog.directory().absolutePath();
            status = dialog.findChild<QLabel *>("statusText")->text();
            dialog.setDirectory(holiday);
            acceptFileDialog(dialog);
        });
        QVERIFY(picker.Execute());
        QCOMPARE(title, QStringLiteral("Select Folder"));
        QCOMPARE(start, folders.path("Pictures"));
        QCOMPARE(status, QStringLiteral("Plase select folder"));
        // FolderName serves both ways: the start folder going in, the chosen folder coming out.
        // DisplayName() is the last part of the chosen path, here Holiday.
        QCOMPARE(picker.FolderName, holiday);
        QCOMPARE(picker.DisplayName(), QStringLiteral("Holiday"));
    }

    void withoutStatusTextThereIsNoStatusLine()
    {
        QWidget owner;
        TBrowseForFolder picker(&owner);
        picker.StatusText.clear();
        // Starts as true so that the test also fails if the handler never runs.
        bool hasStatusLine = true;
        onNextModal<QFileDialog>([&hasStatusLine](QFileDialog &dialog) {
            hasStatusLine = dialog.findChild<QLabel *>("statusText") != nullptr;
            dialog.reject();
        });
        QVERIFY(!picker.Execute());
        QVERIFY(!hasStatusLine);
    }

    // A cancelled Execute() returns false and must leave FolderName as it was set, so the caller
    // can go on using it.
    void cancellingKeepsTheProperties()
    {
        QWidget owner;
        TBrowseForFolder picker(&owner);
        picker.FolderName = QStringLiteral("/tmp");
        cancelNextFileDialog();
        QVERIFY(!picker.Execute());
        QCOMPARE(picker.FolderName, QStringLiteral("/tmp"));
        QCOMPARE(picker.DisplayName(), QString());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestOpenEntityDialog open;
    TestSaveEntityDialog save;
    TestChangesWarning warning;
    TestBrowseForFolder browse;
    int failures = 0;
    // The list type is spelled out because the four pointers have different types and no common
    // one could be deduced. OR-ing the results keeps a failure from being overwritten by a later
    // success; the outcome is not a count, as 1 and 1 give 1.
    for (QObject *test : std::initializer_list<QObject *>{&open, &save, &warning, &browse})
        failures |= QTest::qExec(test, argc, argv);
    return failures;
}

#include "TestOpenSaveDialogs.moc"
