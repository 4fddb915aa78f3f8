/*
 * Drives the editor window's commands for properties and their states through its buttons and
 * actions, on an entity the Editor fixture sets up afresh. A test prepares the model, queues the
 * answers to questions and a handler for the dialog, and then clicks; the click returns after the
 * dialog has closed, so results are checked right after it. The checks look at the model, the
 * grid, the overview, the recorded messages, the Modified flag and the pending refresh. Expected
 * texts such as t157 hold no wording, so the checks do not depend on a language.
 */
#include "core/LanguageTexts.h"
#include "model/EntityManager.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/ModalDialogs.h"
#include "views/StatesViews.h"
#include "views/TfrmIdiotita.h"
#include "views/TfrmKatastasiIdiotitasStartEnd.h"
#include "views/TfrmOnomaKatastasisIdiotitas.h"
#include "views/TmeKatastaseis.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using Answer = UserMessages::Answer;

class TestPropertyCommands : public QObject
{
    Q_OBJECT

private slots:
    void propertyCommandsAreEnabledOnTheEntityPage()
    {
        Editor editor;
        const EditorControls &c = editor.c();
        for (QAction *item : {c.N18, c.menuDiorthosiIdiotitas, c.menuDiagrafiIdiotitas})
            QVERIFY(item->isEnabled());
        QVERIFY(c.menuIdiotita->isEnabled());
        // Switching to the states page has to turn off adding a property, in the pop-up menu as
        // well as on the toolbar.
        editor.window.btnKatastaseisOntotitasClick();
        QVERIFY(!c.N18->isEnabled());
        QVERIFY(!c.btnNeaIdiotita->isEnabled());
    }

    void addPropertyFromEveryControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("toolbar") << "btnNeaIdiotita";
        QTest::newRow("menu") << "menunewIdiotita";
        QTest::newRow("pop-up") << "N18";
    }
    void addPropertyFromEveryControl()
    {
        QFETCH(QString, control);
        Editor editor;
        // The controls are found by object name as plain QObjects, because a QToolButton and a
        // QAction share no nearer base class. A button then gets a mouse click, an action is
        // triggered.
        QObject *trigger = editor.window.findChild<QObject *>(control);
        if (auto *button = qobject_cast<QToolButton *>(trigger))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            qobject_cast<QAction *>(trigger)->trigger();
        // The fixture's entity starts with one property, so the new one is at index 1.
        QCOMPARE(editor.entity().Properties.size(), size_t(2));
        QCOMPARE(editor.property(1).Name, QStringLiteral("[t621]"));
        QVERIFY(editor.manager().Modified);
        QVERIFY(editor.refreshPending());
    }

    void editPropertyAppliesTheDialogOnOk()
    {
        Editor editor;
        editor.addProperty(QStringLiteral("q"), 1);
        // Makes the dialog open on the second property; finding the name q in it shows that the
        // selection was followed.
        editor.window.SelectedProperty = 1;
        // Replacing the states of an existing property is asked about, here as t133. The answer
        // has to be queued before the click, because the question comes while the click is still
        // being handled.
        editor.messages.answerNext(Answer::Yes);
        whenModalShown<TfrmIdiotita>([](TfrmIdiotita &dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("t157"));
            QCOMPARE(dialog.edtName()->text(), QStringLiteral("q"));
            typeInto(dialog.edtName(), QStringLiteral("speed"));
            typeInto(dialog.edtKatastaseis(), QStringLiteral("4"));
            QTest::mouseClick(dialog.Button3(), Qt::LeftButton);
        });
        QTest::mouseClick(editor.c().btnDiorthosiIdiotitas, Qt::LeftButton);
        QCOMPARE(editor.property(1).Name, QStringLiteral("speed"));
        // Four states share 0..100 as evenly as whole numbers allow: the first has 26 values, the
        // other three have 25 each.
        QCOMPARE(ranges(editor.property(1)), QStringLiteral("0..25 26..50 51..75 76..100"));
        QCOMPARE(editor.messages.questions, QStringList{"t133"});
        QVERIFY(editor.manager().Modified);
        QVERIFY(editor.refreshPending());
    }

    void replacedStatesAreInTheGridAtOnce()
    {
        Editor editor;
        // Splitting 0..100 gives 0..50 and 51..100. The grid is synced first, so that its cells
        // refer to these two states, which the edit then replaces.
        editor.property(0).SplitState(0);
        editor.grid().SyncWithEntity();
        editor.messages.answerNext(Answer::Yes);
        whenModalShown<TfrmIdiotita>([](TfrmIdiotita &dialog) {
            typeInto(dialog.edtKatastaseis(), QStringLiteral("4"));
            QTest::mouseClick(dialog.Button3(), Qt::LeftButton);
        });
        QTest::mouseClick(editor.c().btnDiorthosiIdiotitas, Qt::LeftButton);
        QCOMPARE(ranges(editor.property(0)), QStringLiteral("0..25 26..50 51..75 76..100"));
        // Before the overview's refresh comes, the grid's cells hold the new states.
        QVERIFY(editor.refreshPending());
        // Column 0 belongs to no state, so four states make five columns, and the state at index 0
        // is in column 1.
        QCOMPARE(editor.grid().cells().columnCount(), 5);
        for (int state = 0; state < 4; ++state) {
            const TSelCell *cell = editor.grid().cells().cell(state + 1, 0);
            QVERIFY(cell);
            // Compares addresses, not ranges: a cell that kept its pointer to a replaced state
            // would fail here.
            QCOMPARE(cell->State, editor.property(0).States[size_t(state)].get());
        }
    }

    void cancelledEditChangesNothing()
    {
        Editor editor;
        whenModalShown<TfrmIdiotita>([](TfrmIdiotita &dialog) {
            typeInto(dialog.edtName(), QStringLiteral("speed"));
            // Button2 closes the dialog without applying it, so the typed name is lost and
            // Modified must stay false.
            QTest::mouseClick(dialog.Button2(), Qt::LeftButton);
        });
        editor.c().N11->trigger();
        QCOMPARE(editor.property(0).Name, QStringLiteral("p"));
        QVERIFY(!editor.manager().Modified);
    }

    void duplicateNameIsRefusedInTheDialog()
    {
        Editor editor;
        editor.addProperty(QStringLiteral("q"), 1);
        // Set by the handler and checked after the command, so the test also fails if no dialog
        // comes up.
        bool stayedOpen = false;
        whenModalShown<TfrmIdiotita>([&stayedOpen](TfrmIdiotita &dialog) {
            typeInto(dialog.edtName(), QStringLiteral("q"));
            QTest::mouseClick(dialog.Button3(), Qt::LeftButton);
            stayedOpen = dialog.isVisible();
            // The refusal leaves the dialog open, so the handler has to close it, or the command
            // would not return.
            dialog.reject();
        });
        editor.c().menuDiorthosiIdiotitas->trigger();
        QVERIFY(stayedOpen);
        QCOMPARE(editor.messages.texts, QStringList{"t189"});
        QCOMPARE(editor.property(0).Name, QStringLiteral("p"));
    }

    void eventualRowChangesCountAsModifiedAlsoWhenCancelled()
    {
        Editor editor(true);
        editor.property(0).DataType = editor.manager().DataTypes().eventual();
        whenModalShown<TfrmIdiotita>([](TfrmIdiotita &dialog) {
            // The new row goes into the property at once and does not wait for OK. Cancel
            // therefore does not take it back, and the entity has to count as changed.
            QTest::mouseClick(dialog.btnAddEventual(), Qt::LeftButton);
            QTest::mouseClick(dialog.Button2(), Qt::LeftButton);
        });
        QTest::mouseClick(editor.c().btnDiorthosiIdiotitas, Qt::LeftButton);
        QCOMPARE(editor.property(0).EventualRows->size(), size_t(2));
        QVERIFY(editor.manager().Modified);
    }

    void deletePropertyRemovesItsEntityStates()
    {
        Editor editor;
        editor.addProperty(QStringLiteral("q"), 2);
        editor.addEntityState({{0, 0}}, "p1");
        // Each pair is a property index and a state index, both from 0: {0, 0} is the first state
        // of p and {1, 1} the second of q, hence the icon p1q2.
        editor.addEntityState({{0, 0}, {1, 1}}, "p1q2");
        TModEntityKatastasi *q1 = editor.addEntityState({{1, 0}}, "q1");
        editor.window.SelectedProperty = 0;
        editor.messages.answerNext(Answer::Yes);
        QTest::mouseClick(editor.c().btnDeleteIdiotita, Qt::LeftButton);
        QCOMPARE(editor.messages.questions, QStringList{"t94p"});
        QCOMPARE(editor.entity().Properties.size(), size_t(1));
        QCOMPARE(editor.property(0).Name, QStringLiteral("q"));
        // p1 and p1q2 both rest on a state of p and go with it. q1 rests on q alone, so it stays
        // and is still linked from q's first state.
        QCOMPARE(editor.entityStateIcons(), QStringList{"q1"});
        QCOMPARE(editor.property(0).States[0]->EntityStates, QList<TModEntityKatastasi *>{q1});
        QCOMPARE(editor.views().combinations().GroupCount(), 0); // cleared, refreshed later
        QCOMPARE(editor.grid().cells().rowCount(), 1);
        QVERIFY(editor.manager().Modified);
        QVERIFY(editor.refreshPending());
    }

    void deletePropertyAsksAndRefusesTheLastOne()
    {
        Editor editor;
        editor.messages.answerNext(Answer::No);
        editor.c().N14->trigger();
        QCOMPARE(editor.entity().Properties.size(), size_t(1));
        editor.messages.answerNext(Answer::Yes);
        editor.c().menuDiagrafiIdiotitas->trigger();
        // This list holds questions as well as plain messages: one question answered No, one
        // answered Yes, and then the refusal t95, because the last property has to stay.
        QCOMPARE(editor.messages.texts, QStringList({"t94p", "t94p", "t95"}));
        QCOMPARE(editor.entity().Properties.size(), size_t(1));
        QVERIFY(!editor.manager().Modified);
    }

    // ---- state commands ----------------------------------------------------------

    void addStateSplitsTheSelectedState()
    {
        Editor editor;
        editor.property(0).SplitState(0);
        editor.selectState(0, 1);
        QVERIFY(editor.c().btnAddNewKatastasiIdiotitas->isEnabled());
        QTest::mouseClick(editor.c().btnAddNewKatastasiIdiotitas, Qt::LeftButton);
        // The second of 0..50 and 51..100 was selected, so it alone is halved, into 51..75 and
        // 76..100.
        QCOMPARE(ranges(editor.property(0)), QStringLiteral("0..50 51..75 76..100"));
        QCOMPARE(editor.grid().cells().columnCount(), 4);
        QVERIFY(editor.manager().Modified);
        QVERIFY(editor.refreshPending());
    }

    void addAndDeleteOnAnEventualPropertyAreRefused()
    {
        Editor editor(true);
        editor.property(0).DataType = editor.manager().DataTypes().eventual();
        // The model itself splits an eventual property without objection. The refusals come from
        // the commands, so these two states must still be there afterwards.
        editor.property(0).SplitState(0);
        editor.selectState(0, 0);
        QTest::mouseClick(editor.c().btnAddNewKatastasiIdiotitas, Qt::LeftButton);
        QTest::mouseClick(editor.c().btnDeleteSelectedKatastasiIdiotitas, Qt::LeftButton);
        QCOMPARE(editor.messages.texts, QStringList({"t128", "t129"}));
        QCOMPARE(editor.property(0).States.size(), size_t(2));
        QVERIFY(!editor.manager().Modified);
    }

    void deleteStateRemovesTheDependentEntityStatesFromTheOverview()
    {
        Editor editor;
        editor.property(0).SplitState(0); // p: 0..50, 51..100
        editor.addProperty(QStringLiteral("q"), 1);
        editor.addEntityState({{0, 0}}, "p1");
        editor.addEntityState({{0, 1}}, "p2");
        editor.addEntityState({{0, 1}, {1, 0}}, "p2q1");
        // Builds the overview now; without it there would be no covered cells for the deletion to
        // clear.
        editor.views().refreshOverview();
        // Rows {p}, {q}, {p,q}: p2 covers the second cell of row 1, p2q1 the second of row 3.
        QVERIFY(editor.covered({2, 1}) && editor.covered({2, 3}));
        editor.selectState(0, 1);
        QTest::mouseClick(editor.c().btnDeleteSelectedKatastasiIdiotitas, Qt::LeftButton);
        QCOMPARE(editor.entityStateIcons(), QStringList{"p1"});
        // The remaining state takes over the freed range, 0..50 becoming 0..100, so the property
        // is still covered to its end.
        QCOMPARE(ranges(editor.property(0)), QStringLiteral("0..100"));
        // Before the refresh comes, the overview already lets go of them.
        QVERIFY(!editor.covered({2, 1}) && !editor.covered({2, 3}));
        QVERIFY(editor.covered({1, 1}));
        QVERIFY(editor.manager().Modified);
        QVERIFY(editor.refreshPending());
    }

    void deletingTheOnlyStateIsRefused()
    {
        Editor editor;
        editor.addEntityState({{0, 0}}, "p1");
        editor.selectState(0, 0);
        QTest::mouseClick(editor.c().btnDeleteSelectedKatastasiIdiotitas, Qt::LeftButton);
        QCOMPARE(editor.messages.texts, QStringList{"t142"});
        // The refusal has to come before anything is removed: the entity state resting on the only
        // state stays.
        QCOMPARE(editor.entityStateIcons(), QStringList{"p1"});
    }

    void editStateByStartAndEnd()
    {
        Editor editor;
        TModProperty &p = editor.property(0);
        p.SplitState(0);
        p.SplitState(1); // 0..50, 51..75, 76..100
        editor.selectState(0, 1);
        whenModalShown<TfrmKatastasiIdiotitasStartEnd>([](TfrmKatastasiIdiotitasStartEnd &dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("t118"));
            QCOMPARE(dialog.edtStart()->text(), QStringLiteral("51"));
            QCOMPARE(dialog.edtEnd()->text(), QStringLiteral("75"));
            typeInto(dialog.edtStart(), QStringLiteral("7.5"));
            QTest::mouseClick(dialog.btnOK(), Qt::LeftButton);
        });
        QTest::mouseClick(editor.c().btnEditKatastasiIdiotitas, Qt::LeftButton);
        // The typed 7.5 becomes a start of 8, and the state before it gives way, 0..50 becoming
        // 0..7. The ranges still join without a gap or an overlap.
        QCOMPARE(ranges(p), QStringLiteral("0..7 8..75 76..100"));
        QVERIFY(editor.manager().Modified);
        QVERIFY(editor.refreshPending());
    }

    void editTheOnlyStateWithBothFieldsDisabled()
    {
        Editor editor;
        editor.selectState(0, 0);
        whenModalShown<TfrmKatastasiIdiotitasStartEnd>([](TfrmKatastasiIdiotitasStartEnd &dialog) {
            // A single state has to run from 0 to 100, so neither bound may be changed.
            QVERIFY(!dialog.edtStart()->isEnabled());
            QVERIFY(!dialog.edtEnd()->isEnabled());
            // The key goes to the dialog itself, since disabled fields cannot hold the focus. It
            // has to accept the unchanged range without a message.
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        QTest::mouseClick(editor.c().btnEditKatastasiIdiotitas, Qt::LeftButton);
        QCOMPARE(ranges(editor.property(0)), QStringLiteral("0..100"));
        QVERIFY(editor.messages.texts.isEmpty());
    }

    void cancelledStateEditChangesNothing()
    {
        Editor editor;
        editor.property(0).SplitState(0);
        editor.selectState(0, 0);
        whenModalShown<TfrmKatastasiIdiotitasStartEnd>([](TfrmKatastasiIdiotitasStartEnd &dialog) {
            typeInto(dialog.edtEnd(), QStringLiteral("20"));
            QTest::mouseClick(dialog.Button1(), Qt::LeftButton);
        });
        QTest::mouseClick(editor.c().btnEditKatastasiIdiotitas, Qt::LeftButton);
        QCOMPARE(ranges(editor.property(0)), QStringLiteral("0..50 51..100"));
        QVERIFY(!editor.manager().Modified);
    }

    void editADiscreteStateByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a name") << "open";
        // Any text is taken, none too.
        QTest::newRow("empty") << "";
    }
    void editADiscreteStateByName()
    {
        QFETCH(QString, name);
        // With true the fixture's property has states that are edited by name, so the same button
        // opens another dialog than for a range.
        Editor editor(true);
        editor.selectState(0, 0);
        whenModalShown<TfrmOnomaKatastasisIdiotitas>([name](TfrmOnomaKatastasisIdiotitas &dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("t176"));
            QCOMPARE(dialog.edtOnoma()->text(), QStringLiteral("[t620]1"));
            typeInto(dialog.edtOnoma(), name);
            QTest::mouseClick(dialog.btnOK(), Qt::LeftButton);
        });
        QTest::mouseClick(editor.c().btnEditKatastasiIdiotitas, Qt::LeftButton);
        // An empty text has to replace the default name [t620]1 too, and must not be taken for a
        // cancel.
        QCOMPARE(editor.property(0).States[0]->Name, name);
        QVERIFY(editor.manager().Modified);
    }
};

// QTEST_MAIN sets up the application object that widgets need. The include after it brings in the
// meta-object code, needed here because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestPropertyCommands)
#include "TestPropertyCommands.moc"
