/*
 * Drives the library management dialog and the create-library dialog with simulated clicks and
 * keys, then checks the widgets, the files on disk, the questions asked and the notices sent. Each
 * test fills a LibraryDialogFixture with the folders it needs and only then builds the dialog from
 * fixture.context(). Answers to questions and handlers for a nested modal dialog are queued before
 * the click that needs them, because the click runs the whole operation before it returns. A slot
 * ending in _data supplies the rows for the test of the same name. main runs both test classes in
 * one process.
 */
#include "libraries/TfrmCreateLib.h"
#include "libraries/TfrmDiaxeirisiBibiothikis.h"
#include "tests/libraries/DialogDriver.h"
#include "tests/libraries/LibraryDialogFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace DialogDriver;
using Answer = UserMessages::Answer;
using Sent = LibraryDialogFixture::Sent;

namespace {

// Returns the entries sorted, so that a comparison does not depend on the order in which the
// chooser lists the libraries. Checks of the order itself can't use it.
QStringList items(const QComboBox &chooser)
{
    QStringList names;
    for (int i = 0; i < chooser.count(); ++i)
        names << chooser.itemText(i);
    names.sort();
    return names;
}

// The management dialog, shown, with the source and destination libraries chosen
// as a user would.
struct ManagementDialog
{
    // Make the folders in the fixture first: the choosers are expected to be filled once this
    // returns. A failed QVERIFY only leaves this constructor, so the test is marked as failed but
    // its body still runs on.
    explicit ManagementDialog(LibraryDialogFixture &fixture) : dialog(fixture.context())
    {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

    // An unknown name gives findText's -1, which clears the chooser instead of failing here.
    // Setting the index by code emits currentIndexChanged but not activated, and nothing at all if
    // the index stays the same.
    void choose(const QString &source, const QString &destination)
    {
        dialog.cmbSource->setCurrentIndex(dialog.cmbSource->findText(source));
        dialog.cmbDest->setCurrentIndex(dialog.cmbDest->findText(destination));
    }

    // True only when all three are enabled, so a negated check passes as soon as one of them is
    // disabled.
    bool operationsEnabled() const
    {
        return dialog.IncludeBtn->isEnabled() && dialog.IncAllBtn->isEnabled()
               && dialog.btnDiagrafi->isEnabled();
    }

    TfrmDiaxeirisiBibiothikis dialog;
};

} // namespace

class TestManagementDialog : public QObject
{
    Q_OBJECT

private slots:
    void showsTheLibrariesWithTheTestLibraryAndTheSortedSourceList()
    {
        LibraryDialogFixture fixture;
        fixture.folders.write("A/b.xml");
        fixture.folders.write("A/Alpha.xml");
        fixture.folders.write("A/c.xml");
        // Only .xml files count as entries: c.mof shares its base name with c.xml and must not add
        // a row below.
        fixture.folders.write("A/c.mof");
        fixture.folders.makeFolder("_test__");
        ManagementDialog m(fixture);
        QCOMPARE(items(*m.dialog.cmbSource), QStringList({"A", "_test__"}));
        QCOMPARE(items(*m.dialog.cmbDest), QStringList({"A", "_test__"}));
        QCOMPARE(m.dialog.cmbSource->currentIndex(), 0);
        QCOMPARE(m.dialog.cmbDest->currentIndex(), 0);
        m.choose("A", "_test__");
        // The files were written as b, Alpha, c, so the list has to be sorted. Upper and lower
        // case don't matter for these names: Alpha comes before b either way.
        QCOMPARE(texts(*m.dialog.SrcList), QStringList({"Alpha.xml", "b.xml", "c.xml"}));
        QVERIFY(texts(*m.dialog.DstList).isEmpty());
        m.choose("_test__", "A");
        QVERIFY(texts(*m.dialog.SrcList).isEmpty());
        QCOMPARE(m.dialog.DstList->count(), 3);
    }

    void withoutActivelibrariesEverythingIsEmpty()
    {
        LibraryDialogFixture fixture;
        ManagementDialog m(fixture);
        QCOMPARE(m.dialog.cmbSource->count(), 0);
        QCOMPARE(m.dialog.SrcList->count(), 0);
        QVERIFY(!m.operationsEnabled());
        QTest::mouseClick(m.dialog.Button2, Qt::LeftButton);
        QVERIFY(fixture.messages.texts.isEmpty());
        QVERIFY(fixture.link.sent.isEmpty());
    }

    void captionsComeFromTheLanguageTexts()
    {
        LibraryDialogFixture fixture;
        ManagementDialog m(fixture);
        const TfrmDiaxeirisiBibiothikis &d = m.dialog;
        QCOMPARE(d.windowTitle(), QStringLiteral("Manage"));
        QCOMPARE(QStringList({d.Label1->text(), d.SrcLabel->text(), d.Button1->text(),
                              d.Button2->text(), d.IncludeBtn->text(), d.IncAllBtn->text(),
                              d.btnDiagrafi->text(), d.Label2->text(), d.DstLabel->text(),
                              d.btnOK->text()}),
                 QStringList({"Source:", "Source list:", "New Library", "Delete Library",
                              "Copy >", "Move >", "Remove", "Destination:",
                              "Destination list:", "Okay"}));
    }

    void withoutLanguageTextsTheBuiltInCaptionsStay()
    {
        LibraryDialogFixture fixture;
        // Has to come before the dialog is built, which takes its captions while it is
        // constructed: it is never shown here.
        fixture.texts = LanguageTexts();
        TfrmDiaxeirisiBibiothikis dialog(fixture.context());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Διαχείριση βιβλιοθήκης"));
        QCOMPARE(dialog.Label1->text(), QStringLiteral("Βιβλιοθήκη διαχείρισης::"));
        QCOMPARE(dialog.IncAllBtn->text(), QStringLiteral("Μετακίνηση >"));
        QVERIFY(dialog.width() >= 394 && dialog.height() >= 327);
    }

    void operationsNeedASelectedSourceEntry()
    {
        LibraryDialogFixture fixture;
        fixture.folders.write("A/Car.xml");
        fixture.folders.makeFolder("B");
        ManagementDialog m(fixture);
        m.choose("A", "B");
        QVERIFY(!m.operationsEnabled());
        clickRow(*m.dialog.SrcList, 0);
        QVERIFY(m.operationsEnabled());
        QTest::mouseClick(m.dialog.IncludeBtn, Qt::LeftButton);
        // The lists are filled again afterwards, without a selection.
        QVERIFY(!m.operationsEnabled());
    }

    // Rows 0, 1 and 2 are Bus, Car and Van. Only Car.xml exists in B, so one question is asked,
    // and No leaves out that entity together with its images while the other two are still copied.
    void copyAsksForAnEntityThereAlreadyAndNoSkipsOnlyIt()
    {
        LibraryDialogFixture fixture;
        fixture.folders.write("A/Bus.xml");
        fixture.folders.write("A/Car.xml", "new car");
        fixture.folders.write("A/images_Car/wheel.png");
        fixture.folders.write("A/Van.xml");
        fixture.folders.write("A/images_Van/door.png", "door");
        fixture.folders.write("B/Car.xml", "old car");
        ManagementDialog m(fixture);
        m.choose("A", "B");
        clickRows(*m.dialog.SrcList, {0, 1, 2});
        fixture.messages.answerNext(Answer::No);
        QTest::mouseClick(m.dialog.IncludeBtn, Qt::LeftButton);

        QCOMPARE(fixture.messages.questions,
                 QStringList({"The entity Car.xml is there. Replace?"}));
        // images_Bus/ is there although A has no such folder: a copied entity gets an images
        // folder, empty if there was nothing to copy. images_Car/ is missing because Car was
        // skipped.
        QCOMPARE(LibraryFolders::tree(fixture.folders.path("B")),
                 QStringList({"Bus.xml", "Car.xml", "Van.xml", "images_Bus/", "images_Van/",
                              "images_Van/door.png"}));
        QCOMPARE(fixture.folders.read("B/Car.xml"), QByteArray("old car"));
        // A copy changes only the destination, so B alone is announced, once for the whole
        // selection.
        QCOMPARE(fixture.link.sent, Sent({{4, "B"}}));
        QCOMPARE(texts(*m.dialog.SrcList), QStringList({"Bus.xml", "Car.xml", "Van.xml"}));
        QCOMPARE(m.dialog.DstList->count(), 3);
    }

    void copyAnsweredYesReplacesTheEntity()
    {
        LibraryDialogFixture fixture;
        fixture.folders.write("A/Car.xml", "new car");
        fixture.folders.write("B/Car.xml", "old car");
        ManagementDialog m(fixture);
        m.choose("A", "B");
        clickRow(*m.dialog.SrcList, 0);
        fixture.messages.answerNext(Answer::Yes);
        QTest::mouseClick(m.dialog.IncludeBtn, Qt::LeftButton);
        QCOMPARE(fixture.folders.read("B/Car.xml"), QByteArray("new car"));
        QCOMPARE(texts(*m.dialog.DstList), QStringList({"Car.xml"}));
    }

    // The rows are worked off from the last to the first: Van.xml is refused and stays in A,
    // Car.xml replaces the one in B, and Bus.xml, not yet in B, moves without a question. The
    // question is Greek even though the fixture supplies English texts for the dialog.
    void moveAsksTheFixedQuestionAndTellsOfBothLibraries()
    {
        LibraryDialogFixture fixture;
        fixture.folders.write("A/Bus.xml");
        fixture.folders.write("A/Car.xml", "new car");
        fixture.folders.write("A/Car.mof");
        fixture.folders.write("A/images_Car/wheel.png");
        fixture.folders.write("A/Van.xml");
        fixture.folders.write("B/Car.xml", "old car");
        fixture.folders.write("B/Van.xml", "old van");
        ManagementDialog m(fixture);
        m.choose("A", "B");
        clickRows(*m.dialog.SrcList, {0, 1, 2});
        // Answers are used up in the order they are queued, so this order has to follow the order
        // of the questions.
        fixture.messages.answerNext(Answer::No);  // Van.xml, asked first
        fixture.messages.answerNext(Answer::Yes); // Car.xml
        QTest::mouseClick(m.dialog.IncAllBtn, Qt::LeftButton);

        QCOMPARE(fixture.messages.questions,
                 QStringList({"Το όνομα της οντότητας Van.xml  υπάρχει ήδη στην βιβλιοθήκη. "
                              "Θέλετε να γίνει η μετακίνηση;",
                              "Το όνομα της οντότητας Car.xml  υπάρχει ήδη στην βιβλιοθήκη. "
                              "Θέλετε να γίνει η μετακίνηση;"}));
        // Car.mof stays behind in A: a move takes the .xml file and the images folder only.
        // B/images_Bus/ is made empty, as with a copy.
        QCOMPARE(fixture.folders.tree(),
                 QStringList({"A/", "A/Car.mof", "A/Van.xml", "B/", "B/Bus.xml", "B/Car.xml",
                              "B/Van.xml", "B/images_Bus/", "B/images_Car/",
                              "B/images_Car/wheel.png"}));
        QCOMPARE(fixture.folders.read("B/Car.xml"), QByteArray("new car"));
        QCOMPARE(fixture.folders.read("B/Van.xml"), QByteArray("old van"));
        QCOMPARE(fixture.link.sent, Sent({{4, "B"}, {4, "A"}}));
        QCOMPARE(texts(*m.dialog.SrcList), QStringList({"Van.xml"}));
    }

    // Source and destination are the same folder here, where removing the source after the
    // transfer would destroy the entity. No question may appear either, although Car.xml is
    // already there.
    void copyAndMoveWithinOneLibraryLeaveItIntact()
    {
        LibraryDialogFixture fixture;
        fixture.folders.write("A/Car.xml", "car");
        fixture.folders.write("A/images_Car/wheel.png", "wheel");
        ManagementDialog m(fixture);
        m.choose("A", "A");
        for (QPushButton *button : {m.dialog.IncludeBtn, m.dialog.IncAllBtn}) {
            // Selected anew on each pass, since an operation may refill the list and drop the
            // selection, and a disabled button ignores the click.
            clickRow(*m.dialog.SrcList, 0);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(fixture.folders.tree(), QStringList({"A/", "A/Car.xml", "A/images_Car/",
                                                      "A/images_Car/wheel.png"}));
        QCOMPARE(fixture.folders.read("A/Car.xml"), QByteArray("car"));
        QVERIFY(fixture.messages.questions.isEmpty());
        QCOMPARE(texts(*m.dialog.SrcList), QStringList({"Car.xml"}));
    }

    void deletingThreeEntitiesAsksThreeTimesAndTellsOnce_data()
    {
        // Answers are listed in the order of asking, which is Van, Car, Bus. In the last row the
        // second answer, Yes, therefore hits Car, which takes images_Car/ with it. Library A
        // itself stays even when it has become empty.
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("remaining");
        QTest::newRow("all no") << QList<Answer>{Answer::No, Answer::No, Answer::No}
                                << QStringList({"A/", "A/Bus.xml", "A/Car.xml", "A/Van.xml",
                                                "A/images_Car/", "A/images_Car/wheel.png"});
        QTest::newRow("all yes") << QList<Answer>{Answer::Yes, Answer::Yes, Answer::Yes}
                                 << QStringList({"A/"});
        QTest::newRow("only the car") << QList<Answer>{Answer::No, Answer::Yes, Answer::No}
                                      << QStringList({"A/", "A/Bus.xml", "A/Van.xml"});
    }
    void deletingThreeEntitiesAsksThreeTimesAndTellsOnce()
    {
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, remaining);
        LibraryDialogFixture fixture;
        fixture.folders.write("A/Bus.xml");
        fixture.folders.write("A/Car.xml");
        fixture.folders.write("A/images_Car/wheel.png");
        fixture.folders.write("A/Van.xml");
        ManagementDialog m(fixture);
        m.choose("A", "A");
        clickRows(*m.dialog.SrcList, {0, 1, 2});
        for (Answer answer : answers)
            fixture.messages.answerNext(answer);
        QTest::mouseClick(m.dialog.btnDiagrafi, Qt::LeftButton);
        QCOMPARE(fixture.messages.questions,
                 QStringList({"Delete Van.xml?", "Delete Car.xml?", "Delete Bus.xml?"}));
        // One notice for three entities, and it is expected in the "all no" row too, where nothing
        // was deleted.
        QCOMPARE(fixture.link.sent, Sent({{4, "A"}}));
        QCOMPARE(fixture.folders.tree(), remaining);
        // Counts the .xml files that are left: 3 for "all no", 0 for "all yes" and 2 for "only the
        // car". The images folder and the picture don't match the filter.
        QCOMPARE(m.dialog.SrcList->count(), remaining.filter(".xml").size());
    }

    void newLibraryIsCreatedAndAnnounced()
    {
        LibraryDialogFixture fixture;
        fixture.folders.makeFolder("A");
        ManagementDialog m(fixture);
        // Must be set up before the click on Button1, which returns only after the modal create
        // dialog has closed.
        onNextModal<TfrmCreateLib>([](TfrmCreateLib &create) {
            QTest::keyClicks(create.edtname, "Vehicles");
            QTest::mouseClick(create.btnOK, Qt::LeftButton);
        });
        QTest::mouseClick(m.dialog.Button1, Qt::LeftButton);
        QCOMPARE(fixture.link.sent, Sent({{8, "Vehicles"}}));
        QCOMPARE(items(*m.dialog.cmbSource), QStringList({"A", "Vehicles"}));
        QCOMPARE(items(*m.dialog.cmbDest), QStringList({"A", "Vehicles"}));
        QCOMPARE(m.dialog.cmbSource->currentIndex(), 0);
    }

    void newLibraryCancelledAnnouncesNothing()
    {
        LibraryDialogFixture fixture;
        fixture.folders.makeFolder("A");
        ManagementDialog m(fixture);
        onNextModal<TfrmCreateLib>([](TfrmCreateLib &create) {
            QTest::keyClicks(create.edtname, "Vehicles");
            QTest::mouseClick(create.btnCancel, Qt::LeftButton);
        });
        QTest::mouseClick(m.dialog.Button1, Qt::LeftButton);
        QVERIFY(fixture.link.sent.isEmpty());
        QCOMPARE(fixture.folders.tree(), QStringList({"A/"}));
    }

    void deleteLibraryAsksThenDeletesAndAnnounces_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("libraries");
        QTest::addColumn<Sent>("sent");
        QTest::newRow("yes") << Answer::Yes << QStringList({"B"}) << Sent({{7, "A"}});
        QTest::newRow("no") << Answer::No << QStringList({"A", "B"}) << Sent();
    }
    void deleteLibraryAsksThenDeletesAndAnnounces()
    {
        QFETCH(Answer, answer);
        QFETCH(QStringList, libraries);
        QFETCH(Sent, sent);
        LibraryDialogFixture fixture;
        fixture.folders.write("A/Car.xml");
        fixture.folders.write("A/images_Car/wheel.png");
        fixture.folders.makeFolder("B");
        ManagementDialog m(fixture);
        // The source chooser decides which library goes: A is deleted with its entity and images,
        // B is only the destination.
        m.choose("A", "B");
        fixture.messages.answerNext(answer);
        QTest::mouseClick(m.dialog.Button2, Qt::LeftButton);
        QCOMPARE(fixture.messages.questions, QStringList({"Delete library A?"}));
        QCOMPARE(fixture.link.sent, sent);
        QCOMPARE(items(*m.dialog.cmbSource), libraries);
        QCOMPARE(items(*m.dialog.cmbDest), libraries);
        // A second look at the disk through a new LibraryStore: the choosers alone could have
        // dropped A while its folder remained.
        QStringList names = LibraryStore(fixture.folders.programFolder()).libraryNames();
        names.sort();
        QCOMPARE(names, libraries);
    }

    void okCloses()
    {
        LibraryDialogFixture fixture;
        ManagementDialog m(fixture);
        QTest::mouseClick(m.dialog.btnOK, Qt::LeftButton);
        QVERIFY(!m.dialog.isVisible());
    }
};

class TestCreateLibDialog : public QObject
{
    Q_OBJECT

private slots:
    void refusedNamesKeepTheDialogOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // An empty name gets the same answer as an existing one. "Animals" is refused because the
        // test body makes that folder first, whereas _test__ is refused though the test makes no
        // such folder.
        QTest::newRow("empty") << "" << "Library exists";
        QTest::newRow("existing") << "Animals" << "Library exists";
        QTest::newRow("hyphen") << "New-lib" << "Invalid name";
        QTest::newRow("full stop") << "New.lib" << "Invalid name";
        QTest::newRow("test library")
            << "_test__"
            << "The name _test__ is kept for the test library, which is deleted at the end of "
               "every test. Please choose a different name.";
    }
    void refusedNamesKeepTheDialogOpen()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        LibraryDialogFixture fixture;
        fixture.folders.makeFolder("Animals");
        TfrmCreateLib dialog(fixture.context());
        dialog.show();
        QTest::keyClicks(dialog.edtname, name);
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        QCOMPARE(fixture.messages.texts, QStringList({message}));
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.created());
        QCOMPARE(dialog.edtname->text(), name);
        QCOMPARE(fixture.folders.tree(), QStringList({"Animals/"}));
    }

    void enterCreatesTheLibraryEvenWithoutActivelibraries()
    {
        LibraryDialogFixture fixture;
        TfrmCreateLib dialog(fixture.context());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(QApplication::focusWidget(), dialog.edtname);
        QTest::keyClicks(dialog.edtname, "Vehicles");
        // Return goes to the field, not to btnOK, so Enter after typing has to be enough to create
        // the library.
        QTest::keyClick(dialog.edtname, Qt::Key_Return);
        QVERIFY(dialog.created());
        QCOMPARE(dialog.libraryName(), QStringLiteral("Vehicles"));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(fixture.folders.tree(), QStringList({"Vehicles/"}));
    }

    void escapeCancels()
    {
        LibraryDialogFixture fixture;
        TfrmCreateLib dialog(fixture.context());
        dialog.show();
        QTest::keyClicks(dialog.edtname, "Vehicles");
        QTest::keyClick(dialog.edtname, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.created());
        QVERIFY(fixture.folders.tree().isEmpty());
    }

    // This dialog reads its captions from english2.txt in the program folder, not from
    // fixture.texts. Entry 168 serves twice, as the title and, with a colon added, as the label;
    // 112 and 113 name the two buttons.
    void captionsComeFromTheLanguageFileItself()
    {
        LibraryDialogFixture fixture;
        QDir().mkpath(fixture.folders.programFolder());
        QFile file(fixture.folders.programFolder() + "english2.txt");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[frmeditor]\n168=Fresh Library\n112=Right\n113=Back\n");
        // Closed before the dialog is built, since QFile buffers what is written and the dialog
        // could otherwise read an incomplete file.
        file.close();
        TfrmCreateLib dialog(fixture.context());
        QCOMPARE(QStringList({dialog.windowTitle(), dialog.Label1->text(), dialog.btnOK->text(),
                              dialog.btnCancel->text()}),
                 QStringList({"Fresh Library", "Fresh Library:", "Right", "Back"}));
    }

    void withoutLanguageFileTheBuiltInCaptionsStay()
    {
        LibraryDialogFixture fixture;
        TfrmCreateLib dialog(fixture.context());
        QCOMPARE(QStringList({dialog.windowTitle(), dialog.Label1->text(), dialog.btnOK->text(),
                              dialog.btnCancel->text()}),
                 QStringList({"Δημιουργία βιβλιοθήκης", "Βιβλιοθήκη:", "OK", "Ακύρωση"}));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestManagementDialog management;
    TestCreateLibDialog createLib;
    // The bitwise | runs both classes; || would skip the second after a failure in the first. The
    // result is zero only if both pass, but it is no count of failures: 1 and 1 give 1. Which
    // operand runs first is not fixed by the language.
    return QTest::qExec(&management, argc, argv) | QTest::qExec(&createLib, argc, argv);
}

#include "TestManagementDialog.moc"
