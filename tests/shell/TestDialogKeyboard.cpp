// The dialogs used by keyboard alone: Tab walks their fields in a sensible order, Enter
// presses the default button and Esc cancels.

#include "core/LanguageTexts.h"
#include "libraries/TfrmCreateLib.h"
#include "libraries/TfrmDiaxeirisiBibiothikis.h"
#include "libraries/TfrmEntityChangesWarning.h"
#include "libraries/TfrmOpenEntity.h"
#include "libraries/TfrmSaveEntity.h"
#include "model/EntityManager.h"
#include "tests/support/RecordingLinkMessageSender.h"
#include "tests/support/RecordingUserMessages.h"
#include "views/TfrmIdiotita.h"
#include "views/TfrmKatastasiIdiotitasStartEnd.h"
#include "views/TfrmOnomaKatastasisIdiotitas.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The controls the focus visits from the first one on, pressing Tab after each.
QStringList tabWalk(QDialog &dialog, qsizetype steps)
{
    QStringList names;
    for (qsizetype i = 0; i < steps; ++i) {
        QWidget *focus = QApplication::focusWidget();
        // A moment without focus is noted as an empty name, so a lost focus shows up as a
        // difference in the compared lists instead of a null access.
        names << (focus ? focus->objectName() : QString());
        QTest::keyClick(focus ? focus : &dialog, Qt::Key_Tab);
    }
    return names;
}

// What the dialogs are built from. Each test declares it before its dialog, so the dialog is
// destroyed first, while the texts, messages and entity it was made with still exist.
struct Fixture
{
    QTemporaryDir folder;
    LanguageTexts texts;
    RecordingUserMessages messages;
    RecordingLinkMessageSender link;
    // Initialised from texts and messages, which therefore have to be declared before it.
    TEntityManager manager{texts, messages};
    LibraryDialogContext context() { return {LibraryStore(folder.path() + u'/'), texts, QString(), messages, link}; }
};

// Names a dialog in the data tables, where the dialog itself can't be built yet: it needs the
// fixture, which the test function makes.
enum class Dialog { CreateLib, Management, ChangesWarning, Open, Save, StateRange, StateName, Property };

// Builds the dialog without showing it. The caller owns it, and has to keep the fixture alive as
// long as the dialog.
std::unique_ptr<QDialog> make(Dialog which, Fixture &f)
{
    switch (which) {
    case Dialog::CreateLib: return std::make_unique<TfrmCreateLib>(f.context());
    case Dialog::Management: return std::make_unique<TfrmDiaxeirisiBibiothikis>(f.context());
    case Dialog::ChangesWarning: return std::make_unique<TfrmEntityChangesWarning>(f.texts);
    case Dialog::Open: return std::make_unique<TfrmOpenEntity>(f.context().store, f.texts);
    case Dialog::Save: return std::make_unique<TfrmSaveEntity>(f.context());
    case Dialog::StateRange: return std::make_unique<TfrmKatastasiIdiotitasStartEnd>(f.manager.context());
    case Dialog::StateName: return std::make_unique<TfrmOnomaKatastasisIdiotitas>();
    case Dialog::Property: {
        f.manager.NewSimpleEntity();
        // A new simple entity already has one property, the one at index 0 that is loaded below.
        // The manager in the fixture keeps owning the entity.
        TModellerSimpleEntity &entity = *withStates(f.manager.Entity.get());
        auto dialog = std::make_unique<TfrmIdiotita>(entity, EntityStateForgetter());
        dialog->LoadProperty(*entity.Properties[0]);
        return dialog;
    }
    }
    return nullptr;
}

} // namespace

class TestDialogKeyboard : public QObject
{
    Q_OBJECT

private slots:
    // Each row lists object names from the control that has the focus on opening, and ends with
    // the first one again to prove that the walk closes its circle. For the new library, edtname,
    // btnOK, btnCancel, edtname: the third Tab is back at the start.
    void tabWalksTheFieldsInOrder_data()
    {
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("new library") << Dialog::CreateLib << QStringList{"edtname", "btnOK", "btnCancel", "edtname"};
        QTest::newRow("library management")
            << Dialog::Management
            << QStringList{"cmbSource", "SrcList", "cmbDest", "DstList", "Button1", "Button2", "btnOK", "cmbSource"};
        QTest::newRow("changes warning") << Dialog::ChangesWarning << QStringList{"btnYes", "btnNo", "btnCancel", "btnYes"};
        QTest::newRow("open") << Dialog::Open << QStringList{"cmbLibraries", "lstbMofs", "Button1", "btnCancel", "cmbLibraries"};
        QTest::newRow("save")
            << Dialog::Save
            << QStringList{"cmbLibraries", "edtEntityName", "cmbFileType", "btnOK", "btnCancel", "Button1", "Button2", "cmbLibraries"};
        QTest::newRow("state range") << Dialog::StateRange << QStringList{"edtStart", "edtEnd", "btnOK", "Button1", "edtStart"};
        QTest::newRow("state name") << Dialog::StateName << QStringList{"edtOnoma", "btnOK", "Button1", "edtOnoma"};
        QTest::newRow("property")
            << Dialog::Property
            << QStringList{"edtName", "cmbEntityType", "memoEntityDescription", "edtMinVal", "edtMaxVal",
                           "edtDefaultVal", "edtMonadaMetrisis", "edtKatastaseis", "Button3", "Button2", "edtName"};
    }

    void tabWalksTheFieldsInOrder()
    {
        QFETCH(Dialog, dialog);
        QFETCH(QStringList, order);
        Fixture f;
        const std::unique_ptr<QDialog> shown = make(dialog, f);
        shown->show();
        // Keyboard focus needs an active window; without the wait the walk could start before any
        // control has it.
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));
        // The expected list sets the length of the walk, so a control missing from the list shifts
        // the names after it and fails the row.
        QCOMPARE(tabWalk(*shown, order.size()), order);
    }

    void escapeCancels_data()
    {
        QTest::addColumn<Dialog>("dialog");
        // The rows are named by the number of the enumerator, so a failure in row 4 means
        // Dialog::Save.
        for (Dialog which : {Dialog::CreateLib, Dialog::Management, Dialog::ChangesWarning, Dialog::Open,
                             Dialog::Save, Dialog::StateRange, Dialog::StateName, Dialog::Property})
            QTest::addRow("%d", int(which)) << which;
    }

    void escapeCancels()
    {
        QFETCH(Dialog, dialog);
        Fixture f;
        const std::unique_ptr<QDialog> shown = make(dialog, f);
        shown->show();
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));
        // Sent to the focused control and not to the dialog, as a real key press would be: a field
        // that kept Esc to itself would fail here.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!shown->isVisible());
        // Rejected is also the result of a QDialog that was never closed, so this check needs the
        // one above, which proves that Esc closed it.
        QCOMPARE(shown->result(), int(QDialog::Rejected));
    }

    // The two dialogs whose first control is a name field, so that typing can start without moving
    // the focus.
    void enterConfirmsATypedName_data()
    {
        QTest::addColumn<Dialog>("dialog");
        QTest::newRow("new library") << Dialog::CreateLib;
        QTest::newRow("state name") << Dialog::StateName;
    }

    void enterConfirmsATypedName()
    {
        QFETCH(Dialog, dialog);
        Fixture f;
        const std::unique_ptr<QDialog> shown = make(dialog, f);
        shown->show();
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("lib1"));
        // Enter goes to the field, which lets it through to the dialog; the dialog then presses
        // its default button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!shown->isVisible());
        QCOMPARE(shown->result(), int(QDialog::Accepted));
        // The typed name was accepted without a message to the user.
        QVERIFY(f.messages.texts.isEmpty());
    }
};

QTEST_MAIN(TestDialogKeyboard)
#include "TestDialogKeyboard.moc"
