/*
 * Drives the editor through its menus, buttons and dialogs and checks what undo and redo make of
 * each edit. A History holds an editor with a known entity and an empty history; make() carries
 * out one edit on it, and xml() gives the entity as bytes, so that two moments can be compared
 * exactly. The tests follow the undo stack, the entity's Modified flag and the history's save
 * point, which have to agree after edits, undo, redo and saves. Answers and handlers for modal
 * dialogs are set before the click that opens the dialog.
 */
#include "libraries/TfrmEntityChangesWarning.h"
#include "libraries/TfrmSaveEntity.h"
#include "model/EntityManager.h"
#include "shell/EditStep.h"
#include "shell/EditCommands.h"
#include "shell/EntityCommands.h"
#include "shell/EntityPanel.h"
#include "shell/IconPanel.h"
#include "views/IconListWidget.h"
#include "views/StatesViews.h"
#include "views/TfrmIdiotita.h"
#include "views/TfrmKatastasiIdiotitasStartEnd.h"
#include "views/TmeKatastaseis.h"
#include "views/TmeOverviewKatastaseis.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/ModalDialogs.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>

using Answer = UserMessages::Answer;

namespace {

// The edits that make() can carry out. On a fresh History each of them adds exactly one step.
enum class Edit {
    Name, Description, Picture, NewProperty, PropertyEdit, PropertyDeletion,
    NewState, StateEdit, StateDeletion, Assignment, Drop,
};

// The editor with the shipped English texts and an entity "Car" of two properties
// (speed: two states, weight: one) with a picture, an entity state on speed's first
// state (and, for a large entity, thousands on weight's), the picture folder listed;
// its history starts here, at its save point.
struct History
{
    // Enough entity states for the history to take its first snapshot on a worker.
    static constexpr int LargeEntityStates = 5000;

    explicit History(bool large = false)
    {
        // The language file, the pictures and the library folder are put in place first, as the
        // editor is then built over this folder.
        folder.copyFromBuild("english2.txt");
        car = folder.picture("pictures/car.jpg");
        truck = folder.picture("pictures/truck.jpg", QSize(30, 20), QColor(20, 20, 200));
        QDir().mkpath(folder.path() + "activelibraries/lib1");
        QDir().mkpath(folder.path() + "out");
        editor = std::make_unique<Editor>(folder);
        c().menuNewPosotiki->trigger();
        typeInto(c().edtentityname, QStringLiteral("Car"));
        c().Memdescription->setPlainText(QStringLiteral("A red car"));
        editor->dialogs.pictures = {car};
        QTest::mouseClick(c().Label2, Qt::LeftButton);
        // A new entity comes with one property; this adds the second, and the two are named speed
        // and weight below.
        c().btnNeaIdiotita->click();
        // Hides the member of the same name for the rest of the constructor: from here car is the
        // entity and this->car the path of its picture.
        TModellerSimpleEntity &car = entity();
        car.Properties[0]->Name = QStringLiteral("speed");
        car.Properties[0]->SplitState(0);
        car.Properties[1]->Name = QStringLiteral("weight");
        linkStates(car.AddEntityState(this->car, 0x203040), car.Properties[0]->States[0].get());
        // These states go on weight's single state, so speed's states have the same entity states
        // in a large entity as in a small one.
        for (int i = 0; large && i < LargeEntityStates; ++i)
            linkStates(car.AddEntityState(this->car, 0x405060), car.Properties[1]->States[0].get());
        // The entity states above were added straight to the model, not by a command, so the grid
        // and the overview are brought in line with it by hand.
        editor->window.btnKatastaseisOntotitasClick();
        views().strgrKatastaseisOntotitas()->SyncWithEntity();
        views().strgrKatastaseisOntotitas()->RebuildCells();
        views().refreshOverview();
        editor->window.iconPanel()->openFolder(folder.path() + "pictures");
        editor->window.btnDiaxeirisiOntotitasClick();
        // Has to stay last: the commands used above record steps of their own. After the reset
        // there is nothing to undo and the entity as it stands is the save point, on which the
        // step counts and Modified checks of the tests rely.
        history().reset();
    }

    const EditorControls &c() const { return editor->c(); }
    TEntityManager &manager() const { return editor->manager(); }
    TModellerSimpleEntity &entity() const { return editor->entity(); }
    StatesViews &views() const { return editor->views(); }
    TmeKatastaseis &grid() const { return editor->grid(); }
    EditHistory &history() const { return editor->window.editCommands()->history(); }
    QUndoStack &stack() const { return history().stack(); }

    // The entity as the XML writer stores it, with its overview up to date.
    QByteArray xml()
    {
        views().refreshOverview();
        // A new file for each call, e1.xml, e2.xml and so on, so that a failed write can't be
        // hidden by the contents of an earlier one.
        const QString path = folder.path() + QStringLiteral("out/e%1.xml").arg(++m_written);
        // A failed write or read gives an empty array. Two failures would compare as equal, so a
        // test that relies on the comparison checks that the first result isn't empty.
        if (!editor->window.entityCommands()->files().SaveEntityXml(path))
            return {};
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void selectState(int property, int state) { editor->selectState(property, state); }
    void clickIcon(const QString &name) const { editor->clickIcon(name); }

    // Counts cells, not entity states: an entity state shown in two cells adds 2. The comparison
    // adds 1 for a cell that has an entity state and 0 for one without.
    int coveredCells() const
    {
        int covered = 0;
        for (const TCombinedIdiotites &group : views().combinations().Groups()) {
            for (int i = 0; i < group.CombinationCount(); ++i)
                covered += group.Combination(i).EntityState() != nullptr;
        }
        return covered;
    }

    // Carries out one edit as a user would. The cases count on the properties of the fixture,
    // speed at index 0 and weight at index 1, so after a PropertyDeletion the indices no longer
    // mean the same properties.
    void make(Edit edit)
    {
        switch (edit) {
        case Edit::Name:
            typeInto(c().edtentityname, QStringLiteral("Truck"));
            break;
        case Edit::Description:
            c().Memdescription->setPlainText(QStringLiteral("A blue truck"));
            break;
        case Edit::Picture:
            // Sets the picture that the click on Label2 picks, so it has to come before the click.
            editor->dialogs.pictures = {truck};
            QTest::mouseClick(c().Label2, Qt::LeftButton);
            break;
        case Edit::NewProperty:
            editor->window.btnDiaxeirisiOntotitasClick();
            QTest::mouseClick(c().btnNeaIdiotita, Qt::LeftButton);
            break;
        case Edit::PropertyEdit:
            editor->window.btnDiaxeirisiOntotitasClick();
            editor->window.SelectedProperty = 1;
            // Has to be set before the click below: the click opens the dialog and doesn't return
            // until the dialog is closed, so nothing after it could fill in the fields.
            whenModalShown<TfrmIdiotita>([](TfrmIdiotita &dialog) {
                typeInto(dialog.edtName(), QStringLiteral("mass"));
                QTest::mouseClick(dialog.Button3(), Qt::LeftButton);
            });
            QTest::mouseClick(c().btnDiorthosiIdiotitas, Qt::LeftButton);
            break;
        case Edit::PropertyDeletion:
            editor->window.btnDiaxeirisiOntotitasClick();
            // Speed is the property that carries the entity states, so this deletion takes them
            // along and undo has more to restore than the property.
            editor->window.SelectedProperty = 0;
            editor->messages.answerNext(Answer::Yes);
            QTest::mouseClick(c().btnDeleteIdiotita, Qt::LeftButton);
            break;
        case Edit::NewState:
            // Selects weight's only state; the edit leaves weight with two.
            selectState(1, 0);
            QTest::mouseClick(c().btnAddNewKatastasiIdiotitas, Qt::LeftButton);
            break;
        case Edit::StateEdit:
            selectState(0, 1);
            whenModalShown<TfrmKatastasiIdiotitasStartEnd>([](TfrmKatastasiIdiotitasStartEnd &dialog) {
                typeInto(dialog.edtStart(), QStringLiteral("70"));
                QTest::mouseClick(dialog.btnOK(), Qt::LeftButton);
            });
            QTest::mouseClick(c().btnEditKatastasiIdiotitas, Qt::LeftButton);
            break;
        case Edit::StateDeletion:
            selectState(0, 0);
            QTest::mouseClick(c().btnDeleteSelectedKatastasiIdiotitas, Qt::LeftButton);
            break;
        case Edit::Assignment:
            editor->window.btnKatastaseisOntotitasClick();
            clickIcon(QStringLiteral("truck.jpg"));
            // Cells are given as column and row, where column 1 is a property's first state. (2,
            // 0) is thus speed's second state and (1, 1) weight's first, and the truck is assigned
            // to the two together.
            grid().selectCell(2, 0);
            grid().selectCell(1, 1);
            c().btnCompleteIconAssign->click();
            break;
        case Edit::Drop:
            editor->window.btnKatastaseisOntotitasClick();
            // Two pictures in one drop, on the two cells of row {speed}: one step.
            emit views().meOverviewKatastaseis1()->iconDropped({1, 1}, truck);
            emit views().meOverviewKatastaseis1()->iconDropped({2, 1}, car);
            // Work that the drops left to the event loop is done here, before the caller counts
            // the steps.
            QCoreApplication::processEvents();
            break;
        }
    }

    // Declared before the editor and so destroyed after it, as the editor works on the files in
    // this folder.
    ProgramFolder folder;
    QString car;
    QString truck;
    std::unique_ptr<Editor> editor;

private:
    int m_written = 0;
};

} // namespace

class TestEditCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test forgets the pattern when a test function ends, so it is set again before each one. A
    // warning that mentions aboutToChange then fails the test even if its own checks pass.
    void init()
    {
        // Every command asks the history before it changes the entity.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("aboutToChange")));
    }

    void editMenuSitsBetweenEntityAndProperty()
    {
        History f;
        QStringList menus;
        for (QAction *menu : f.editor->window.menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus, QStringList({"Entity", "Edit", "Property", "Language", "Help"}));
        QCOMPARE(f.c().menuAnairesi->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
        QCOMPARE(f.c().menuEpanalipsi->shortcuts(),
                 QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
        QCOMPARE(f.c().menuAnairesi->text(), QStringLiteral("Undo"));
        // The fixture has just emptied the history, so there is nothing to undo or redo, and the
        // menu entries and the buttons have to agree on it.
        QVERIFY(!f.c().menuAnairesi->isEnabled() && !f.c().btnAnairesi->isEnabled());
        QVERIFY(!f.c().menuEpanalipsi->isEnabled() && !f.c().btnEpanalipsi->isEnabled());
    }

    void everyEditUndoesAndRedoes_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("large");
        // The step column holds the English name of the step, as it follows "Undo " and "Redo " in
        // the menu. The 11 edits are run on a small and on a large entity, which makes 22 rows.
        const struct
        {
            const char *name;
            Edit edit;
            const char *step;
        } edits[] = {
            {"name", Edit::Name, "name change"},
            {"description", Edit::Description, "description change"},
            {"picture", Edit::Picture, "entity picture change"},
            {"new property", Edit::NewProperty, "new property"},
            {"property edit", Edit::PropertyEdit, "property edit"},
            {"property deletion", Edit::PropertyDeletion, "property deletion"},
            {"new state", Edit::NewState, "new property state"},
            {"state edit", Edit::StateEdit, "property state edit"},
            {"state deletion", Edit::StateDeletion, "property state deletion"},
            {"assignment", Edit::Assignment, "picture assignment"},
            {"drop", Edit::Drop, "dropping a picture on the overview"},
        };
        // A large entity's first edit waits for the history's first snapshot.
        for (const bool large : {false, true}) {
            for (const auto &e : edits) {
                QTest::addRow("%s%s", e.name, large ? ", large entity" : "")
                    << e.edit << QString::fromLatin1(e.step) << large;
            }
        }
    }

    void everyEditUndoesAndRedoes()
    {
        QFETCH(Edit, edit);
        QFETCH(QString, step);
        QFETCH(bool, large);
        History f(large);
        // Taken before the edit and compared with the entity after undo. It has to hold something,
        // since an empty result means that the entity could not be written.
        const QByteArray before = f.xml();
        QVERIFY(!before.isEmpty());
        QVERIFY(!f.manager().Modified);
        f.make(edit);
        QCOMPARE(f.stack().count(), 1);
        QVERIFY(f.manager().Modified);
        const QByteArray after = f.xml();
        // Proves that the edit reached the entity; otherwise the comparison after undo would pass
        // without anything having been undone.
        QVERIFY(after != before);
        QCOMPARE(f.c().menuAnairesi->text(), "Undo " + step);
        QCOMPARE(f.c().btnAnairesi->toolTip(), "Undo " + step);
        QVERIFY(f.c().btnAnairesi->isEnabled());

        f.c().menuAnairesi->trigger();
        QCOMPARE(f.xml(), before);
        // Undoing the single step leads back to the save point, so the entity counts as unmodified
        // again.
        QVERIFY(!f.manager().Modified);
        QCOMPARE(f.c().menuEpanalipsi->text(), "Redo " + step);
        QVERIFY(f.c().btnEpanalipsi->isEnabled() && !f.c().btnAnairesi->isEnabled());

        // Undo went through the menu and redo goes through the button, so both ways in are used.
        QTest::mouseClick(f.c().btnEpanalipsi, Qt::LeftButton);
        QCOMPARE(f.xml(), after);
        QVERIFY(f.manager().Modified);
    }

    // The desktop's mark of unsaved work, as the title bar shows it: an edit sets it,
    // undo back to the save point and a save take it away.
    void titleMarksUnsavedWork()
    {
        History f;
        Tfrmeditor &window = f.editor->window;
        // Reads the title of the native window, where Qt has already turned the [*] placeholder
        // into an asterisk or nothing. The widget's own windowTitle() still holds the placeholder
        // and would look the same in both states.
        const auto shownTitle = [&window] {
            QWindow *handle = window.windowHandle();
            return handle ? handle->title() : QString();
        };
        const QString unmarked = QStringLiteral("Entity Editor - <Car> (not saved)");
        const QString marked = QStringLiteral("Entity Editor - <Car>* (not saved)");
        QCOMPARE(shownTitle(), unmarked);
        QVERIFY(!window.isWindowModified());

        f.make(Edit::Description);
        QVERIFY(window.isWindowModified());
        QCOMPARE(shownTitle(), marked);
        QTest::mouseClick(f.c().btnAnairesi, Qt::LeftButton);
        QCOMPARE(shownTitle(), unmarked);
        QTest::mouseClick(f.c().btnEpanalipsi, Qt::LeftButton);
        QCOMPARE(shownTitle(), marked);

        whenModalShown<TfrmSaveEntity>([](TfrmSaveEntity &dialog) {
            dialog.cmbLibraries->setCurrentText(QStringLiteral("lib1"));
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        });
        f.c().menuSaveAs->trigger();
        const QString file = f.folder.path() + QStringLiteral("activelibraries/lib1/Car.xml");
        // After the save the path of the file takes the place of "not saved", and the mark is
        // gone.
        QCOMPARE(shownTitle(), QStringLiteral("Entity Editor - <Car> (") + file + u')');
        QVERIFY(!window.isWindowModified());
        f.make(Edit::NewProperty);
        QCOMPARE(shownTitle(), QStringLiteral("Entity Editor - <Car>* (") + file + u')');
    }

    void restoredEntityIsShownOnBothPages()
    {
        History f;
        f.make(Edit::Name);
        f.make(Edit::NewProperty);
        f.c().menuAnairesi->trigger();
        f.c().menuAnairesi->trigger();
        QCOMPARE(f.c().edtentityname->text(), QStringLiteral("Car"));
        QCOMPARE(f.editor->window.windowTitle(), QStringLiteral("Entity Editor - <Car>[*] (not saved)"));
        QCOMPARE(f.editor->window.entityPanel()->propertyLabels().size(), 2);
        QCOMPARE(f.grid().cells().rowCount(), 2);
        // Two properties give three groups: {speed}, {weight} and {speed, weight}. A property left
        // over from the undone edit would give more.
        QCOMPARE(f.views().combinations().GroupCount(), 3);
        // No refresh is waiting to run: the overview already shows the restored entity instead of
        // catching up later.
        QVERIFY(!f.views().TimerTriggerRefreshKatastaseis().isActive());
    }

    void undoingAPictureBringsThePromptBack()
    {
        History f;
        // Answers the question the command asks while an entity is open. The entity that replaces
        // it starts without a picture, which is the state undo has to lead back to.
        f.editor->messages.answerNext(Answer::No);
        f.c().menuNewPosotiki->trigger();
        f.editor->dialogs.pictures = {f.car};
        QTest::mouseClick(f.c().Label2, Qt::LeftButton);
        QVERIFY(f.c().Label2->text().isEmpty());
        f.c().menuAnairesi->trigger();
        QVERIFY(f.manager().Entity->IconFile.isEmpty());
        QCOMPARE(f.c().Label2->text(), f.editor->window.iconPrompt());
        QVERIFY(!f.c().imgEntity->isVisible());
    }

    void typingANameIsOneStep()
    {
        History f;
        typeInto(f.c().edtentityname, QStringLiteral("Truck"));
        // Typing on in the same field joins the step already there: a single undo leads from
        // "Truck two" straight back to "Car".
        QTest::keyClicks(f.c().edtentityname, QStringLiteral(" two"));
        QCOMPARE(f.stack().count(), 1);
        f.c().menuAnairesi->trigger();
        QCOMPARE(f.manager().Entity->Name, QStringLiteral("Car"));
        // An edit that changes nothing makes no step.
        f.c().Memdescription->setPlainText(QStringLiteral("A red car"));
        // The number of steps would not tell here: a new step would replace the undone one and the
        // count would be 1 either way. A disabled Undo shows that none was added.
        QVERIFY(!f.c().menuAnairesi->isEnabled());
    }

    void modifiedFollowsTheSavePoint()
    {
        History f;
        const QString file = f.folder.path() + "activelibraries/lib1/Car.xml";
        QVERIFY(f.editor->window.entityCommands()->files().SaveEntityXml(file));
        // Gives the entity a file of its own, so that the Save button below has something to save
        // over.
        f.manager().FileName = file;
        f.make(Edit::NewProperty);
        QVERIFY(f.manager().Modified);
        // The changes warning's No saves the changed entity over its own file.
        whenModalShown<TfrmEntityChangesWarning>([](TfrmEntityChangesWarning &warning) {
            QTest::mouseClick(warning.btnNo, Qt::LeftButton);
        });
        QTest::mouseClick(f.c().btnSave, Qt::LeftButton);
        QVERIFY(!f.manager().Modified);
        // The steps are now the new property, the save, then the description. Modified is false
        // just at the position after the first step: one undo reaches it, a second passes it, and
        // one redo comes back to it.
        f.make(Edit::Description);
        QVERIFY(f.manager().Modified);
        f.c().menuAnairesi->trigger(); // back at the save
        QVERIFY(!f.manager().Modified);
        f.c().menuAnairesi->trigger(); // before the save
        QVERIFY(f.manager().Modified);
        f.c().menuEpanalipsi->trigger();
        QVERIFY(!f.manager().Modified);
    }

    void stepsAreNamedInTheLanguageInUse()
    {
        History f;
        // Copied while the editor is running; the English texts stay in use until LanguageFile is
        // set and applied.
        f.folder.copyFromBuild("greek2.txt");
        f.make(Edit::NewProperty);
        QCOMPARE(f.c().menuAnairesi->text(), QStringLiteral("Undo new property"));
        // The modeller's language change re-applies another language file.
        f.editor->window.LanguageFile = f.folder.path() + "greek2.txt";
        f.editor->window.applyLanguageFile();
        // A language change is no edit: the entity keeps its name and picture.
        QCOMPARE(f.stack().count(), 1);
        QCOMPARE(f.manager().Entity->Name, QStringLiteral("Car"));
        QCOMPARE(f.c().edtentityname->text(), QStringLiteral("Car"));
        QCOMPARE(f.c().Label2->text(), QString());
        // The step was recorded under the English texts, yet its name follows the language in use
        // now.
        QCOMPARE(f.c().menuAnairesi->text(), QStringLiteral("Αναίρεση προσθήκης ιδιότητας"));
    }

    void cancelledSaveAsIsNoSavePoint()
    {
        History f;
        f.make(Edit::NewProperty);
        whenModalShown<TfrmSaveEntity>([](TfrmSaveEntity &dialog) {
            QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
        });
        f.c().menuSaveAs->trigger();
        // The entity counts as unchanged, as after any Save as, but nothing was written:
        // the work stays unsaved for the history and so for the recovery copy.
        QVERIFY(!f.manager().Modified);
        QVERIFY(!f.editor->window.editCommands()->history().atSavePoint());
        QVERIFY(f.c().menuAnairesi->isEnabled());
    }

    void undoAfterASaveAsKeepsTheNewIdentifier()
    {
        History f;
        const QString first = f.manager().Entity->Guid;
        f.make(Edit::Description);
        whenModalShown<TfrmSaveEntity>([](TfrmSaveEntity &dialog) {
            // No library is picked: lib1 is the one the fixture made, and the path checked below
            // shows that it was used.
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        });
        f.c().menuSaveAs->trigger();
        QCOMPARE(f.manager().FileName, f.folder.path() + "activelibraries/lib1/Car.xml");
        const QString saved = f.manager().Entity->Guid;
        QVERIFY(saved != first);
        // Back over the edit made before the Save as, and forward again.
        f.c().menuAnairesi->trigger();
        QCOMPARE(f.manager().Entity->Description, QStringLiteral("A red car"));
        // Undo takes back the description but not the identifier, or the entity would no longer
        // match the file just written under the new one.
        QCOMPARE(f.manager().Entity->Guid, saved);
        f.c().menuEpanalipsi->trigger();
        QCOMPARE(f.manager().Entity->Guid, saved);
    }

    void tenEditsUndoneInOrderAndRedone()
    {
        History f;
        // The order matters: StateEdit and Assignment need speed's second state, so they come
        // before StateDeletion leaves speed with one, and PropertyDeletion comes last because it
        // shifts the indices the other edits use.
        const QList<Edit> edits{Edit::Name, Edit::NewProperty, Edit::Description, Edit::NewState,
                                Edit::Picture, Edit::StateEdit, Edit::Assignment,
                                Edit::PropertyEdit, Edit::StateDeletion, Edit::PropertyDeletion};
        // Holds the entity before the first edit and after each one: 11 results for 10 edits,
        // where states[i] is the entity after i edits.
        QList<QByteArray> states{f.xml()};
        for (Edit edit : edits) {
            f.make(edit);
            states << f.xml();
        }
        QCOMPARE(f.stack().count(), 10);
        // The last result is the entity as it stands, so the first undo has to give states[9] and
        // the tenth states[0].
        for (qsizetype i = states.size() - 2; i >= 0; --i) {
            f.c().menuAnairesi->trigger();
            QVERIFY2(f.xml() == states[i], qPrintable(QString::number(i)));
        }
        QVERIFY(!f.manager().Modified);
        for (qsizetype i = 1; i < states.size(); ++i) {
            f.c().menuEpanalipsi->trigger();
            QVERIFY2(f.xml() == states[i], qPrintable(QString::number(i)));
        }
    }

    void undoOfAPropertyDeletionBringsBackItsEntityStates()
    {
        History f;
        f.make(Edit::Assignment); // truck on speed 2 and weight 1
        TModellerSimpleEntity &before = f.entity();
        QCOMPARE(before.EntityStates.size(), size_t(2));
        // Copied as plain values, as the entity states themselves go with the property deleted
        // below.
        const quint32 carColour = before.EntityStates[0]->Color;
        const quint32 truckColour = before.EntityStates[1]->Color;
        f.views().refreshOverview();
        const int covered = f.coveredCells();
        QCOMPARE(covered, 2); // car on {speed} 1, truck on {speed, weight} 2.1
        f.make(Edit::PropertyDeletion);
        // Both entity states used a state of speed, the car its first and the truck its second
        // together with weight's, so neither survives the deletion.
        QVERIFY(f.entity().EntityStates.empty());

        f.c().menuAnairesi->trigger();
        // Fetched again after the undo and not read through the earlier reference, as the entity
        // may be another object by now.
        const TModellerSimpleEntity &after = f.entity();
        QCOMPARE(after.Properties[0]->Name, QStringLiteral("speed"));
        QCOMPARE(after.EntityStates.size(), size_t(2));
        QCOMPARE(after.EntityStates[0]->IconFile, f.car);
        QCOMPARE(after.EntityStates[0]->Color, carColour);
        QCOMPARE(after.EntityStates[1]->IconFile, f.truck);
        QCOMPARE(after.EntityStates[1]->Color, truckColour);
        // The links have to point at the states of the restored entity, so the pointers themselves
        // are compared and not what they point to.
        QCOMPARE(after.EntityStates[1]->PropertyStates,
                 QList<TModPropertyState *>({after.Properties[0]->States[1].get(),
                                             after.Properties[1]->States[0].get()}));
        // The link the other way round: weight's state lists the truck alone, as the car is on
        // speed only.
        QCOMPARE(after.Properties[1]->States[0]->EntityStates,
                 QList<TModEntityKatastasi *>{after.EntityStates[1].get()});
        // The overview shows them at once, without waiting for its refresh.
        QCOMPARE(f.coveredCells(), covered);
        // Column 2 of row 3: the groups are {speed}, {weight} and {speed, weight}, so this is the
        // cell 2.1 that the truck was assigned to.
        const auto cell = f.views().combinations().Combination({2, 3});
        QVERIFY(cell && cell->EntityState() == after.EntityStates[1].get());
        QCOMPARE(cell->Color(), truckColour);
    }

    void newLoadAndCloseEmptyTheHistory()
    {
        History f;
        f.make(Edit::NewProperty);
        f.editor->messages.answerNext(Answer::No);
        f.c().N15->trigger();
        QCOMPARE(f.stack().count(), 0);
        f.c().menuNewPosotiki->trigger();
        QCOMPARE(f.stack().count(), 0);
        QVERIFY(!f.c().menuAnairesi->isEnabled());
        // Shows that the history takes steps again after it was emptied, and gives the next
        // command a step to clear.
        f.make(Edit::NewProperty);
        QCOMPARE(f.stack().count(), 1);
        typeInto(f.c().edtentityname, QStringLiteral("Van"));
        f.editor->messages.answerNext(Answer::No);
        f.c().menuNewStatiki->trigger();
        QCOMPARE(f.stack().count(), 0);
    }

    void theIdentifierAloneMakesNoStep()
    {
        History f;
        // A Save as gives the entity a new identifier; a command recorded after it
        // that changed nothing else is no edit.
        f.manager().Entity->Guid = NewEntityGuid();
        // Asks for a step under the name of a real edit; the history itself has to find that
        // nothing which counts has changed.
        f.editor->window.recordEdit(EditStep::PropertyEdit);
        QCOMPARE(f.stack().count(), 0);
        QVERIFY(!f.manager().Modified);
    }

    void anOkThatChangesNothingIsNoEdit()
    {
        History f;
        f.editor->window.btnDiaxeirisiOntotitasClick();
        f.editor->window.SelectedProperty = 1;
        // Presses OK with the fields as they were loaded. Whether there is a step depends on the
        // entity having changed, not on the button.
        whenModalShown<TfrmIdiotita>([](TfrmIdiotita &dialog) {
            QTest::mouseClick(dialog.Button3(), Qt::LeftButton);
        });
        QTest::mouseClick(f.c().btnDiorthosiIdiotitas, Qt::LeftButton);
        QCOMPARE(f.stack().count(), 0);
        QVERIFY(!f.manager().Modified);
        QVERIFY(!f.c().menuAnairesi->isEnabled());
    }

    void undoOfARenameKeepsTheEntityInPlace()
    {
        History f;
        // Just the address is compared. That it stays the same through undo and redo shows that
        // the rename is made in place and the entity isn't replaced by a restored copy.
        const TModellerEntity *entity = f.manager().Entity.get();
        f.make(Edit::Name);
        // The step holds the two names, not the entity.
        QVERIFY(f.history().bytesHeld() < 4096);
        f.c().menuAnairesi->trigger();
        QCOMPARE(f.manager().Entity.get(), entity);
        QCOMPARE(f.c().edtentityname->text(), QStringLiteral("Car"));
        QCOMPARE(f.editor->window.windowTitle(), QStringLiteral("Entity Editor - <Car>[*] (not saved)"));
        QVERIFY(!f.manager().Modified);
        f.c().menuEpanalipsi->trigger();
        QCOMPARE(f.manager().Entity.get(), entity);
        QCOMPARE(f.manager().Entity->Name, QStringLiteral("Truck"));
    }

    void oldestStepsGoBeyondTheBudget_data()
    {
        QTest::addColumn<bool>("keepSavePoint");
        QTest::newRow("save point kept") << true;
        QTest::newRow("save point dropped") << false;
    }
    void oldestStepsGoBeyondTheBudget()
    {
        QFETCH(bool, keepSavePoint);
        History f;
        f.make(Edit::NewProperty);
        f.make(Edit::Description);
        // Puts the save point after the second of four steps: new property, description, save, new
        // state, name.
        f.history().markSaved();
        f.make(Edit::NewState);
        f.make(Edit::Name);
        QCOMPARE(f.stack().count(), 4);
        // Less than all four: the oldest goes; nothing: all but the newest go.
        f.history().setBudget(keepSavePoint ? f.history().bytesHeld() - 1 : 0);
        QCOMPARE(f.stack().count(), keepSavePoint ? 3 : 1);
        QCOMPARE(f.c().menuAnairesi->text(), QStringLiteral("Undo name change"));
        QVERIFY(f.manager().Modified);
        f.c().menuAnairesi->trigger();
        QCOMPARE(f.manager().Entity->Name, QStringLiteral("Car"));
        // Only the name was undone so far: weight keeps the state added by the step before it.
        QCOMPARE(f.entity().Properties[1]->States.size(), size_t(2));
        if (!keepSavePoint) {
            // The entity as saved can no longer be reached: it stays modified.
            QVERIFY(f.manager().Modified);
            QVERIFY(!f.c().menuAnairesi->isEnabled());
            return;
        }
        // With three steps left, the save point lies after the first of them. This undo takes back
        // the new state and arrives there; the next one takes back the description and goes past
        // it.
        f.c().menuAnairesi->trigger();
        QVERIFY(!f.manager().Modified);
        f.c().menuAnairesi->trigger();
        QCOMPARE(f.manager().Entity->Description, QStringLiteral("A red car"));
        // The third property stays: the step that added it was dropped, so undo no longer reaches
        // back before it.
        QCOMPARE(f.entity().Properties.size(), size_t(3));
        QVERIFY(f.manager().Modified);
        QVERIFY(!f.c().menuAnairesi->isEnabled());
        f.c().menuEpanalipsi->trigger();
        QVERIFY(!f.manager().Modified);
    }

    void unavailableCommandsStayDisabled()
    {
        History f;
        f.make(Edit::NewProperty);
        EditCommands &commands = *f.editor->window.editCommands();
        // Turns the commands off while there is a step to undo, so it is this setting and not an
        // empty history that disables them.
        commands.setAvailable(false);
        QVERIFY(!f.c().menuAnairesi->isEnabled() && !f.c().btnAnairesi->isEnabled());
        // Triggering a disabled action does nothing, so the new property is still there as the
        // third.
        f.c().menuAnairesi->trigger();
        QCOMPARE(f.entity().Properties.size(), size_t(3));
        commands.setAvailable(true);
        // The step outlived the time the commands were off, and Undo is offered for it again.
        QVERIFY(f.c().menuAnairesi->isEnabled());
    }
};

QTEST_MAIN(TestEditCommands)
#include "TestEditCommands.moc"
