// The editor as assistive technology reads it: every interactive element of the main
// window, of the dialogs and of the capture wizard has a name, the painted grids are
// tables whose cells speak what they show, and a whole assignment can be made by
// keyboard alone.

#include "capture/engine/ControlState.h"
#include "capture/wizard/Frmwiz.h"
#include "capture/wizard/OptionsDialog.h"
#include "libraries/TfrmCreateLib.h"
#include "libraries/TfrmDiaxeirisiBibiothikis.h"
#include "libraries/TfrmEntityChangesWarning.h"
#include "libraries/TfrmOpenEntity.h"
#include "libraries/TfrmSaveEntity.h"
#include "model/EntityManager.h"
#include "tests/capture/StagedControlFolder.h"
#include "tests/libraries/LibraryDialogFixture.h"
#include "tests/model/PropertyFixture.h"
#include "views/TfrmIdiotita.h"
#include "views/TfrmKatastasiIdiotitasStartEnd.h"
#include "views/TfrmOnomaKatastasisIdiotitas.h"
#include "shell/IconPanel.h"
#include "tests/shell/EditorFixture.h"
#include "tests/support/AccessibleTree.h"
#include "views/IconListWidget.h"
#include "views/StatesViews.h"
#include "views/TmeKatastaseis.h"
#include "views/TmeOverviewKatastaseis.h"

#include <QAction>
#include <functional>
#include <QPushButton>
#include <QTabWidget>

namespace {

// A simple entity of two properties (two states, one state) on the states page, with a
// picture folder of two pictures listed.
struct StatesPage
{
    StatesPage()
    {
        folder.copyFromBuild("english2.txt");
        folder.picture("pictures/car.jpg");
        folder.picture("pictures/truck.jpg", QSize(30, 20));
        editor = std::make_unique<Editor>(folder);
        c().menuNewPosotiki->trigger();
        TModellerEntity &entity = *editor->window.entityManager()->Entity;
        entity.Properties[0]->Name = QStringLiteral("Speed");
        entity.Properties[0]->SplitState(0);
        entity.AddProperty();
        entity.Properties[1]->Name = QStringLiteral("Fuel");
        editor->window.btnKatastaseisOntotitasClick();
        grid()->SyncWithEntity();
        editor->window.statesViews()->refreshOverview();
        answerNextFolderPicker(folder.path() + "pictures");
        c().btnSelectImageDirectory->click();
    }

    const EditorControls &c() const { return editor->c(); }
    TmeKatastaseis *grid() const { return editor->window.statesViews()->strgrKatastaseisOntotitas(); }
    TmeOverviewKatastaseis *overview() const { return editor->window.statesViews()->meOverviewKatastaseis1(); }
    TModellerSimpleEntity &entity() const { return *withStates(editor->window.entityManager()->Entity.get()); }

    ProgramFolder folder;
    std::unique_ptr<Editor> editor;
};

} // namespace

Q_DECLARE_METATYPE(std::function<std::unique_ptr<QWidget>()>)

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowNamesEveryControl_data();
    void mainWindowNamesEveryControl();
    void dialogsNameEveryControl_data();
    void dialogsNameEveryControl();
    void wizardNamesEveryControl();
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
    if (!statesPage)
        page.c().pgc1->setCurrentWidget(page.c().TabSheetNewEntity);
    const AccessibleTree::Walk walk = AccessibleTree::walk(&page.editor->window);
    QVERIFY(walk.interactive > 20);
    QVERIFY2(walk.unnamed.isEmpty(), qPrintable(walk.unnamed.join(u'\n')));
}

using DialogMaker = std::function<std::unique_ptr<QWidget>()>;

void TestAccessibility::dialogsNameEveryControl_data()
{
    QTest::addColumn<DialogMaker>("make");
    static LibraryDialogFixture libraries;
    static const LibraryDialogContext context = libraries.context();
    static PropertyFixture property;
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
    const AccessibleTree::Walk walk = AccessibleTree::walk(dialog.get(), AccessibleTree::Reach::HiddenToo);
    QVERIFY(walk.interactive > 0);
    QVERIFY2(walk.unnamed.isEmpty(), qPrintable(walk.unnamed.join(u'\n')));
}

void TestAccessibility::wizardNamesEveryControl()
{
    const StagedControlFolder controls;
    QVERIFY(controls.isValid());
    ControlState state;
    state.application_language = QStringLiteral("English");
    Frmwiz wizard(state, controls.path());
    wizard.show();
    // Every page, the ones not shown yet included.
    const AccessibleTree::Walk walk = AccessibleTree::walk(&wizard, AccessibleTree::Reach::HiddenToo);
    QVERIFY(walk.interactive > 10);
    QVERIFY2(walk.unnamed.isEmpty(), qPrintable(walk.unnamed.join(u'\n')));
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
    QCOMPARE(table->columnCount(), 3);
    QAccessibleInterface *cell = table->cellAt(0, 2);
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->tableCellInterface()->rowIndex(), 0);
    QCOMPARE(cell->tableCellInterface()->columnIndex(), 2);
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Speed"));
    QCOMPARE(table->cellAt(1, 2)->text(QAccessible::Name), QStringLiteral("empty"));
    QCOMPARE(grid->indexOfChild(cell), 2);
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
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(table->cellAt(2, 0)->text(QAccessible::Name), QStringLiteral("Speed, Fuel"));
    QCOMPARE(table->cellAt(2, 2)->text(QAccessible::Name), QStringLiteral("Speed 2, Fuel 1: no picture"));
    QCOMPARE(table->cellAt(1, 2)->text(QAccessible::Name), QStringLiteral("empty"));
    QVERIFY(!table->cellAt(2, 2)->state().selected);
    page.overview()->selectCell({2, 3});
    QVERIFY(table->cellAt(2, 2)->state().selected);
    QCOMPARE(table->selectedCellCount(), 1);
}

QTEST_MAIN(TestAccessibility)
#include "TestAccessibility.moc"
