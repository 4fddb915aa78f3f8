// The editor as assistive technology reads it: every interactive element of the main
// window, of the dialogs and of the capture wizard has a name, the painted grids are
// tables whose cells speak what they show, and a whole assignment can be made by
// keyboard alone.

#include "capture/engine/CaptureMessages.h"
#include "capture/engine/ControlState.h"
#include "capture/wizard/Frmwiz.h"
#include "capture/wizard/OptionsDialog.h"
#include "libraries/TfrmCreateLib.h"
#include "libraries/TfrmDiaxeirisiBibiothikis.h"
#include "libraries/TfrmEntityChangesWarning.h"
#include "libraries/TfrmOpenEntity.h"
#include "libraries/TfrmSaveEntity.h"
#include "model/EntityManager.h"
#include "tests/capture/ModalAnswers.h"
#include "tests/capture/StagedControlFolder.h"
#include "tests/libraries/LibraryDialogFixture.h"
#include "tests/model/PropertyFixture.h"
#include "views/TfrmIdiotita.h"
#include "views/TfrmKatastasiIdiotitasStartEnd.h"
#include "views/TfrmOnomaKatastasisIdiotitas.h"
#include "shell/IconPanel.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/KeyNames.h"
#include "views/IconListWidget.h"
#include "views/StatesViews.h"
#include "views/TmeKatastaseis.h"
#include "views/TmeOverviewKatastaseis.h"

#include <QAction>
#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <functional>
#include <QPushButton>
#include <QToolButton>
#include <QTabWidget>

namespace {

// A simple entity of two properties (two states, one state) on the states page, with a
// picture folder of two pictures listed.
struct StatesPage
{
    // Leaves the window on the states page with nothing assigned yet. The steps depend on each
    // other: the folder is filled before the editor is built on it, and the entity gets its states
    // before the grid and the overview are brought up to date with it.
    StatesPage()
    {
        folder.copyFromBuild("english2.txt");
        folder.picture("pictures/car.jpg");
        folder.picture("pictures/truck.jpg", QSize(30, 20));
        editor = std::make_unique<Editor>(folder);
        c().menuNewPosotiki->trigger();
        TModellerEntity &entity = *editor->window.entityManager()->Entity;
        entity.Properties[0]->Name = QStringLiteral("Speed");
        // The new entity comes with one property of one state. Splitting that state gives Speed
        // two, and the property added next keeps its single state, so the grid has two rows of
        // unequal length.
        entity.Properties[0]->SplitState(0);
        entity.AddProperty();
        entity.Properties[1]->Name = QStringLiteral("Fuel");
        editor->window.btnKatastaseisOntotitasClick();
        // The entity was changed directly and not through the editor's commands, so the views are
        // told of it here. Without this the tests could meet a grid or an overview from before the
        // changes.
        grid()->SyncWithEntity();
        editor->window.statesViews()->refreshOverview();
        // The answer has to be in place before the click, because the click is what asks for the
        // folder.
        answerNextFolderPicker(folder.path() + "pictures");
        c().btnSelectImageDirectory->click();
        // Keys go to the focus widget of the active window.
        editor->window.activateWindow();
        // Kept as a flag because QVERIFY in a constructor would only return from the constructor
        // and let the test run on. Tests that press keys check it first; those that go through the
        // accessible interfaces alone do not need it.
        active = QTest::qWaitForWindowActive(&editor->window);
    }

    const EditorControls &c() const { return editor->c(); }
    TmeKatastaseis *grid() const { return &editor->grid(); }
    TmeOverviewKatastaseis *overview() const { return editor->window.statesViews()->meOverviewKatastaseis1(); }
    TModellerSimpleEntity &entity() const { return editor->entity(); }

    // Declared before the editor, so it is built first and destroyed last: the folder is still
    // there while the editor is torn down.
    ProgramFolder folder;
    std::unique_ptr<Editor> editor;
    bool active = false;
};

// "car.jpg: Speed 2, Fuel 1" per entity state: its picture and the property states
// it is bound to, by property name and state number.
QStringList describeEntityStates(const TModellerSimpleEntity &entity)
{
    // The lines follow the order of the entity states, and within a line the states follow the
    // order in which they are bound, so a change of either order changes the text the tests
    // compare.
    QStringList described;
    for (const auto &entityState : entity.EntityStates) {
        QStringList states;
        for (const TModPropertyState *state : entityState->PropertyStates) {
            for (const auto &property : entity.Properties) {
                for (size_t i = 0; i < property->States.size(); ++i) {
                    // A state is recognised by its address, not by a name, and numbered from 1:
                    // the state at index 1 of Speed becomes "Speed 2". A bound state that belongs
                    // to no property of the entity adds nothing to the line.
                    if (property->States[i].get() == state)
                        states << property->Name + u' ' + QString::number(i + 1);
                }
            }
        }
        // Only the file name is kept, so the expected texts do not depend on where the program
        // folder lies. An entity state bound to nothing would read "car.jpg: ".
        described << QFileInfo(entityState->IconFile).fileName() + QStringLiteral(": ")
                         + states.join(QStringLiteral(", "));
    }
    return described;
}

} // namespace

// Lets a test data column hold a function that makes a dialog. The declaration must stand at
// global scope, ahead of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(std::function<std::unique_ptr<QWidget>()>)
using KeyStep = QPair<QString, QString>;
// The macro takes one argument, and the comma inside QPair<QString, QString> would split it in
// two; the KeyStep alias hides that comma. KeySteps further down is this same type.
Q_DECLARE_METATYPE(QList<KeyStep>)

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the functions by name: the one ending in _data runs first and fills the table,
    // then its test runs once for each row.
    void mainWindowNamesEveryControl_data();
    void mainWindowNamesEveryControl();
    void dialogsNameEveryControl_data();
    void dialogsNameEveryControl();
    void wizardNamesEveryControl();
    void keyboardAloneAssigns_data();
    void keyboardAloneAssigns();
    void tabLeavesTheGrids();
    void picturePromptTakesKeys_data();
    void picturePromptTakesKeys();
    void picturePromptIsAPressableButton();
    void tabWalksInReadingOrder_data();
    void tabWalksInReadingOrder();
    void toolbarButtonTakesSpace();
    void gridCellsSpeakWhatTheyShow();
    void overviewCellsSpeakWhatTheyShow();
};

void TestAccessibility::mainWindowNamesEveryControl_data()
{
    QTest::addColumn<bool>("statesPage");
    QTest::newRow("entity page") << false;
    QTest::newRow("states page") << true;
}

void TestAccessibility::mainWindowNamesEveryControl()
{
    QFETCH(bool, statesPage);
    StatesPage page;
    // The fixture ends on the states page, so only the entity page needs a switch.
    if (!statesPage)
        page.c().pgc1->setCurrentWidget(page.c().TabSheetNewEntity);
    const AccessibleTree::Walk walk = AccessibleTree::walk(&page.editor->window);
    // A walk that found nothing would also report nothing unnamed, so the count guards the next
    // check against passing on an empty tree.
    QVERIFY(walk.interactive > 20);
    QVERIFY2(walk.unnamed.isEmpty(), qPrintable(walk.unnamed.join(u'\n')));
}

using DialogMaker = std::function<std::unique_ptr<QWidget>()>;

void TestAccessibility::dialogsNameEveryControl_data()
{
    QTest::addColumn<DialogMaker>("make");
    // The rows hold functions that run only after this function has returned, so what they use
    // must outlive it. Being static, these objects can also be used in the lambdas without a
    // capture. The context is taken from the libraries and therefore comes after them.
    static LibraryDialogFixture libraries;
    static const LibraryDialogContext context = libraries.context();
    static PropertyFixture property;
    // Each row carries a maker instead of a finished dialog, so a dialog exists only while its own
    // row is being tested.
    QTest::newRow("open entity") << DialogMaker([] {
        return std::make_unique<TfrmOpenEntity>(context.store, libraries.texts);
    });
    QTest::newRow("save entity")
        << DialogMaker([] { return std::make_unique<TfrmSaveEntity>(context); });
    QTest::newRow("new library")
        << DialogMaker([] { return std::make_unique<TfrmCreateLib>(context); });
    QTest::newRow("manage libraries") << DialogMaker(
        [] { return std::make_unique<TfrmDiaxeirisiBibiothikis>(context); });
    QTest::newRow("changes warning") << DialogMaker(
        [] { return std::make_unique<TfrmEntityChangesWarning>(libraries.texts); });
    QTest::newRow("property") << DialogMaker([] {
        auto dialog = std::make_unique<TfrmIdiotita>(property.entity(), EntityStateForgetter());
        // The dialog is filled before it is handed over, so the walk meets it as it is when a
        // property is being edited.
        dialog->LoadProperty(property.property());
        return dialog;
    });
    QTest::newRow("state range") << DialogMaker([] {
        return std::make_unique<TfrmKatastasiIdiotitasStartEnd>(property.manager.context());
    });
    QTest::newRow("state name")
        << DialogMaker([] { return std::make_unique<TfrmOnomaKatastasisIdiotitas>(); });
}

void TestAccessibility::dialogsNameEveryControl()
{
    QFETCH(DialogMaker, make);
    const std::unique_ptr<QWidget> dialog = make();
    dialog->show();
    // Controls that are hidden when the dialog opens are walked as well, so one that appears only
    // later still needs a name.
    const AccessibleTree::Walk walk = AccessibleTree::walk(dialog.get(), AccessibleTree::Reach::HiddenToo);
    QVERIFY(walk.interactive > 0);
    QVERIFY2(walk.unnamed.isEmpty(), qPrintable(walk.unnamed.join(u'\n')));
}

void TestAccessibility::wizardNamesEveryControl()
{
    const StagedControlFolder controls;
    QVERIFY(controls.isValid());
    ControlState state;
    // The language is chosen before the wizard is built, since the wizard receives the state in
    // its constructor.
    state.application_language = QStringLiteral("English");
    Frmwiz wizard(state, controls.path());
    wizard.show();
    // Every page, the ones not shown yet included.
    const AccessibleTree::Walk walk = AccessibleTree::walk(&wizard, AccessibleTree::Reach::HiddenToo);
    QVERIFY(walk.interactive > 10);
    QVERIFY2(walk.unnamed.isEmpty(), qPrintable(walk.unnamed.join(u'\n')));

    // The options dialog needs someone to give its messages to. This one drops them, so no message
    // form can open during the walk.
    struct NoMessages : CaptureMessages
    {
        void call_message_form(const MessageLabel &) override {}
    } messages;
    // The options dialog, walked while it is shown with its language file's captions.
    OptionsDialog options(state, controls.path(), messages, &wizard);
    AccessibleTree::Walk optionsWalk;
    // Registered ahead of openModal, which does not return while the dialog is open. The handler
    // does the walk while the dialog is shown, then rejects it so that the test can go on.
    ModalAnswers::onModal(QStringLiteral("options"), [&optionsWalk](QWidget &shown) {
        optionsWalk = AccessibleTree::walk(&shown, AccessibleTree::Reach::HiddenToo);
        static_cast<QDialog &>(shown).reject();
    });
    options.openModal();
    QVERIFY(optionsWalk.interactive > 0);
    QVERIFY2(optionsWalk.unnamed.isEmpty(), qPrintable(optionsWalk.unnamed.join(u'\n')));
}

// Each step focuses a widget, as Tab would, and presses its keys there.
using KeySteps = QList<QPair<QString, QString>>;

void TestAccessibility::keyboardAloneAssigns_data()
{
    QTest::addColumn<KeySteps>("steps");
    QTest::addColumn<QStringList>("entityStates");
    // Right goes from Speed 1 to Speed 2 and Space marks it; Down and Space mark Fuel 1, the only
    // state in that row. Return then binds the chosen picture to both marks in one entity state.
    QTest::newRow("marks in the grid, Enter there")
        << KeySteps{{"list", "Home Space"}, {"grid", "Right Space Down Space Return"}}
        << QStringList{"car.jpg: Speed 2, Fuel 1"};
    // Speed 1 is marked, then Speed 2, then Left returns to Speed 1 and the second Space there
    // takes its mark away. Only Speed 2 is left when Return assigns.
    QTest::newRow("Space again unmarks")
        << KeySteps{{"list", "Home Space"}, {"grid", "Space Right Space Left Space Return"}}
        << QStringList{"car.jpg: Speed 2"};
    // The overview's rows are {Speed}, {Fuel} and {Speed, Fuel}. Two steps down reach the third
    // row and one to the right its second combination, Speed 2 with Fuel 1. End in the list picks
    // the last picture, the truck.
    QTest::newRow("Enter on an overview cell")
        << KeySteps{{"list", "End Space"}, {"overview", "Down Down Right Return"}}
        << QStringList{"truck.jpg: Speed 2, Fuel 1"};
    // The last cell is the second combination of {Speed, Fuel}, the same one the row above reaches
    // step by step.
    QTest::newRow("Ctrl+End on the overview")
        << KeySteps{{"list", "Home Space"}, {"overview", "Ctrl+End Return"}}
        << QStringList{"car.jpg: Speed 2, Fuel 1"};
    // A second assignment must add an entity state and leave the first alone. Down in the overview
    // goes from {Speed} to {Fuel}, whose first cell is Fuel 1.
    QTest::newRow("one after the other")
        << KeySteps{{"list", "Home Space"}, {"grid", "Space Return"},
                    {"list", "Down Space"}, {"overview", "Down Return"}}
        << QStringList{"car.jpg: Speed 1", "truck.jpg: Fuel 1"};
    // This row and the next each leave out one half of an assignment, the marks or the picture.
    // Enter must then create no entity state at all.
    QTest::newRow("Enter with nothing marked") << KeySteps{{"list", "Home Space"}, {"grid", "Return"}}
                                               << QStringList{};
    QTest::newRow("Enter without a chosen picture") << KeySteps{{"overview", "Return"}}
                                                    << QStringList{};
    // Return in the list does what Space does in the other rows. The grid's keys are split over
    // two steps, so the mark must also last from one step to the next.
    QTest::newRow("Enter in the list chooses too")
        << KeySteps{{"list", "Home Return"}, {"grid", "Right Space"}, {"grid", "Return"}}
        << QStringList{"car.jpg: Speed 2"};
}

void TestAccessibility::keyboardAloneAssigns()
{
    QFETCH(KeySteps, steps);
    QFETCH(QStringList, entityStates);
    StatesPage page;
    QVERIFY(page.active);
    // The names used in the steps must be among these keys: a constant hash answers an unknown key
    // with a null pointer, which the loop would then use.
    const QHash<QString, QWidget *> widgets{
        {"list", page.c().lvIcons}, {"grid", page.grid()}, {"overview", page.overview()}};
    for (const auto &[widget, keys] : steps) {
        widgets[widget]->setFocus();
        // Checked at each step, because keys sent to a widget without the focus would not show
        // what a keyboard user gets.
        QVERIFY(widgets[widget]->hasFocus());
        pressKeys(widgets[widget], keys);
    }
    QCoreApplication::processEvents(); // the drop's undo step is queued
    QCOMPARE(describeEntityStates(page.entity()), entityStates);
}

void TestAccessibility::tabLeavesTheGrids()
{
    StatesPage page;
    QVERIFY(page.active);
    // The casts give both pointers one type, without which the list in braces could not be
    // deduced.
    for (QWidget *grid : {static_cast<QWidget *>(page.grid()), static_cast<QWidget *>(page.overview())}) {
        grid->setFocus();
        QVERIFY(grid->hasFocus());
        // A grid that used Tab to move between its cells would hold a keyboard user inside it; the
        // arrow keys do that work here.
        pressKeys(grid, QStringLiteral("Tab"));
        QVERIFY(!grid->hasFocus());
    }
}

void TestAccessibility::picturePromptTakesKeys_data()
{
    QTest::addColumn<QString>("key");
    // Qt has two codes for the Enter keys: Key_Return for the main one and Key_Enter for the one
    // on the keypad. Handling one does not cover the other, hence a row for each.
    QTest::newRow("Enter") << QStringLiteral("Return");
    QTest::newRow("keypad Enter") << QStringLiteral("Enter");
    QTest::newRow("Space") << QStringLiteral("Space");
}

// Keys alone give a new entity its picture: Tab from the name to the prompt, then Enter.
void TestAccessibility::picturePromptTakesKeys()
{
    QFETCH(QString, key);
    StatesPage page;
    QVERIFY(page.active);
    // The new entity has no picture and brings the entity page to the front, where the prompt is.
    page.c().menuNewPosotiki->trigger();
    QCOMPARE(page.c().pgc1->currentWidget(), page.c().TabSheetNewEntity);
    page.c().edtentityname->setFocus();
    pressKeys(page.c().edtentityname, QStringLiteral("Tab"));
    QCOMPARE(QApplication::focusWidget(), page.c().Label2);
    const QString picture = page.folder.picture("pictures/bike.jpg");
    // The answer is queued before the key is pressed, because the key opens the picture dialog.
    page.editor->dialogs.pictures = {picture};
    pressKeys(page.c().Label2, key);
    QCOMPARE(page.editor->window.entityManager()->Entity->IconFile, picture);
    // The prompt's words give way to the picture once there is one.
    QVERIFY(page.c().Label2->text().isEmpty());
}

void TestAccessibility::picturePromptIsAPressableButton()
{
    StatesPage page;
    page.c().menuNewPosotiki->trigger();
    page.c().edtentityname->setFocus();
    QAccessibleInterface *prompt = QAccessible::queryAccessibleInterface(page.c().Label2);
    QVERIFY(prompt);
    QCOMPARE(prompt->role(), QAccessible::Button);
    QCOMPARE(prompt->text(QAccessible::Name),
             QStringLiteral("Entity icon - click here to choose one"));
    QAccessibleActionInterface *actions = prompt->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    const QString picture = page.folder.picture("pictures/bike.jpg");
    page.editor->dialogs.pictures = {picture};
    // This is the way a screen reader presses the button, with no mouse or key event involved, and
    // it must lead to the same picture choice as a click.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(page.editor->window.entityManager()->Entity->IconFile, picture);
    // The prompt's text is gone with the picture shown; its name stays.
    QCOMPARE(prompt->text(QAccessible::Name),
             QStringLiteral("Entity icon - click here to choose one"));
}

void TestAccessibility::tabWalksInReadingOrder_data()
{
    QTest::addColumn<bool>("statesPage");
    QTest::addColumn<QStringList>("order");
    // The disabled buttons (undo, redo, the page's own) are passed over.
    QTest::newRow("entity page")
        << false
        << QStringList{"btnNewsingleEntity", "SpeedButton1", "btnSave", "btnDiaxeirisiOntotitas",
                       "btnNeaIdiotita", "btnDiorthosiIdiotitas", "btnDeleteIdiotita",
                       "btnKatastaseisOntotitas", "btndokimi", "qt_tabwidget_tabbar",
                       "edtentityname", "Label2", "Memdescription"};
    // The toolbar follows the page: the three property buttons of the entity page are replaced by
    // the three state buttons. The tab bar's name, in both rows, is the one Qt itself gives it.
    QTest::newRow("states page")
        << true
        << QStringList{"btnNewsingleEntity", "SpeedButton1", "btnSave", "btnDiaxeirisiOntotitas",
                       "btnKatastaseisOntotitas", "btnAddNewKatastasiIdiotitas",
                       "btnDeleteSelectedKatastasiIdiotitas", "btnEditKatastasiIdiotitas",
                       "btndokimi", "qt_tabwidget_tabbar", "btnSelectImageDirectory", "Button1",
                       "btnImportVideoFrames", "lvIcons", "strgrKatastaseisOntotitas",
                       "meOverviewKatastaseis1"};
}

// From the first toolbar button, Tab visits every control once and comes back.
void TestAccessibility::tabWalksInReadingOrder()
{
    QFETCH(bool, statesPage);
    QFETCH(QStringList, order);
    StatesPage page;
    QVERIFY(page.active);
    if (!statesPage)
        page.editor->window.btnDiaxeirisiOntotitasClick();
    QWidget *first = page.c().btnNewsingleEntity;
    first->setFocus();
    QVERIFY(first->hasFocus());
    QStringList walked;
    // The limit ends the walk if the focus gets caught in a loop that misses the first button. The
    // list then holds 100 names and the comparison fails, where the test would otherwise hang.
    for (QWidget *focus = first; walked.size() < 100;) {
        walked << focus->objectName();
        pressKeys(focus, QStringLiteral("Tab"));
        focus = QApplication::focusWidget();
        // Focus that has left the window's widgets altogether fails here, before the pointer is
        // used again.
        QVERIFY(focus);
        // Stops before the first button is added again, so a full round lists it once.
        if (focus == first)
            break;
    }
    QCOMPARE(walked, order);
}

// The page commands are on the toolbar only: Tab reaches them, Space presses them.
void TestAccessibility::toolbarButtonTakesSpace()
{
    StatesPage page;
    QVERIFY(page.active);
    page.editor->window.btnDiaxeirisiOntotitasClick();
    // Starting one button earlier shows that Tab itself reaches the page command; Space then has
    // to work on the button Tab has found.
    page.c().btnDeleteIdiotita->setFocus();
    pressKeys(page.c().btnDeleteIdiotita, QStringLiteral("Tab"));
    QCOMPARE(QApplication::focusWidget(), page.c().btnKatastaseisOntotitas);
    pressKeys(page.c().btnKatastaseisOntotitas, QStringLiteral("Space"));
    QCOMPARE(page.c().pgc1->currentWidget(), page.c().TabSheetPropertyEdit);
}

void TestAccessibility::gridCellsSpeakWhatTheyShow()
{
    StatesPage page;
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(page.grid());
    QVERIFY(grid);
    QCOMPARE(grid->role(), QAccessible::Table);
    QAccessibleTableInterface *table = grid->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    // One column for the property names and two for the states, as many as Speed has. Fuel's row
    // is as wide, though it has a single state.
    QCOMPARE(table->columnCount(), 3);
    QAccessibleInterface *cell = table->cellAt(0, 2);
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->tableCellInterface()->rowIndex(), 0);
    QCOMPARE(cell->tableCellInterface()->columnIndex(), 2);
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Speed"));
    // The cell past Fuel's only state has nothing to show, and it says so instead of staying
    // silent.
    QCOMPARE(table->cellAt(1, 2)->text(QAccessible::Name), QStringLiteral("empty"));
    // The children include the name column, so in the first row the child index equals the column,
    // 2 here.
    QCOMPARE(grid->indexOfChild(cell), 2);
    // The same interface object must come back by either way, not a second one for the same cell.
    QCOMPARE(grid->child(2), cell);
}

void TestAccessibility::overviewCellsSpeakWhatTheyShow()
{
    StatesPage page;
    QAccessibleInterface *overview = QAccessible::queryAccessibleInterface(page.overview());
    QVERIFY(overview);
    QAccessibleTableInterface *table = overview->tableInterface();
    QVERIFY(table);
    // Rows {Speed}, {Fuel}, {Speed, Fuel}; column 0 names them.
    QCOMPARE(table->rowCount(), 3);
    // The name column and two combinations: {Speed} has 2, {Fuel} has 1 and {Speed, Fuel} has 2
    // times 1.
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(table->cellAt(2, 0)->text(QAccessible::Name), QStringLiteral("Speed, Fuel"));
    // A combination that exists but has no picture names its states and says so; a place without a
    // combination, as in the next check, is just "empty".
    QCOMPARE(table->cellAt(2, 2)->text(QAccessible::Name), QStringLiteral("Speed 2, Fuel 1: no picture"));
    QCOMPARE(table->cellAt(1, 2)->text(QAccessible::Name), QStringLiteral("empty"));
    QVERIFY(!table->cellAt(2, 2)->state().selected);
    // The overview's cell is given as column and row, and its rows count from 1 where the table's
    // count from 0. Column 2, row 3 is therefore the table's cell (2, 2), tested just before and
    // after.
    page.overview()->selectCell({2, 3});
    QVERIFY(table->cellAt(2, 2)->state().selected);
    QCOMPARE(table->selectedCellCount(), 1);
}

QTEST_MAIN(TestAccessibility)
#include "TestAccessibility.moc"
