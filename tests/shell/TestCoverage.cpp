// The states page's coverage line and the command that finds the next combination
// without a picture, driven through the window by mouse and keyboard.

#include "model/EntityManager.h"
#include "shell/EntityCommands.h"
#include "shell/PropertyCommands.h"
#include "tests/support/EditorFixture.h"
#include "views/IconListWidget.h"
#include "views/StatesViews.h"
#include "views/TmeKatastaseis.h"
#include "views/TmeOverviewKatastaseis.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

using Answer = UserMessages::Answer;

Q_DECLARE_METATYPE(OverviewCell)

namespace {

// A user at the states page of a new simple entity, with a folder of three pictures.
struct StatesPage
{
    explicit StatesPage(const QString &languageFile = QStringLiteral("english2.txt"))
    {
        folder.copyFromBuild(languageFile);
        for (const char *name : {"red.jpg", "blue.jpg", "green.jpg"})
            folder.picture(QStringLiteral("pictures/") + QLatin1String(name));
        editor = std::make_unique<Editor>(folder);
        window().LanguageFile = folder.path() + languageFile;
        window().applyLanguageFile();
        // The refresh a second after each change, sooner: the test waits for every one.
        views().TimerTriggerRefreshKatastaseis().setInterval(20);
        c().menuNewPosotiki->trigger();
        QTest::mouseClick(c().btnKatastaseisOntotitas, Qt::LeftButton);
        answerNextFolderPicker(folder.path() + QStringLiteral("pictures"));
        QTest::mouseClick(c().btnSelectImageDirectory, Qt::LeftButton);
        settle();
        // The folder picker had the focus; the keys go to the window again.
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
    }

    const EditorControls &c() const { return editor->c(); }
    Tfrmeditor &window() const { return editor->window; }
    StatesViews &views() const { return *window().statesViews(); }
    TmeKatastaseis &grid() const { return *views().strgrKatastaseisOntotitas(); }
    TmeOverviewKatastaseis &overview() const { return *views().meOverviewKatastaseis1(); }
    QString coverage() const { return c().lblCoverage->text(); }

    // The overview's refresh has run and the line has followed.
    void settle() const
    {
        QTRY_VERIFY(!views().TimerTriggerRefreshKatastaseis().isActive());
        QCoreApplication::processEvents();
    }
    // The toolbar's new state after the property's (row's) state.
    void addState(int row, int state) const
    {
        grid().selectCell(state + 1, row);
        QTest::mouseClick(c().btnAddNewKatastasiIdiotitas, Qt::LeftButton);
        settle();
    }
    void deleteState(int row, int state) const
    {
        grid().selectCell(state + 1, row);
        QTest::mouseClick(c().btnDeleteSelectedKatastasiIdiotitas, Qt::LeftButton);
        settle();
    }
    void addProperty() const
    {
        QTest::mouseClick(c().btnDiaxeirisiOntotitas, Qt::LeftButton);
        QTest::mouseClick(c().btnNeaIdiotita, Qt::LeftButton);
        QTest::mouseClick(c().btnKatastaseisOntotitas, Qt::LeftButton);
        settle();
    }
    void deleteProperty(int index) const
    {
        QTest::mouseClick(c().btnDiaxeirisiOntotitas, Qt::LeftButton);
        window().SelectedProperty = index;
        editor->messages.answerNext(Answer::Yes);
        QTest::mouseClick(c().btnDeleteIdiotita, Qt::LeftButton);
        QTest::mouseClick(c().btnKatastaseisOntotitas, Qt::LeftButton);
        settle();
    }
    // By keyboard: Space on the picture in the list, the (row, state) cells marked,
    // Enter on the grid.
    void choosePicture(const QString &picture) const
    {
        IconListWidget *list = c().lvIcons;
        list->setCurrentItem(list->findItems(picture, Qt::MatchExactly).value(0));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Space);
    }
    void assign(const QString &picture, const QList<QPair<int, int>> &cells) const
    {
        choosePicture(picture);
        for (const auto &[row, state] : cells)
            grid().selectCell(state + 1, row);
        grid().setFocus();
        QTest::keyClick(&grid(), Qt::Key_Return);
        settle();
    }
    // Enter on the overview's cell hands it the chosen picture.
    void assignToCombination(const QString &picture, OverviewCell cell) const
    {
        choosePicture(picture);
        overview().setFocus();
        overview().setCursorCell({cell.column, cell.row});
        QTest::keyClick(&overview(), Qt::Key_Return);
        settle();
    }
    void pressF3() const
    {
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::Key_F3));
    }
    std::optional<OverviewCell> current() const { return views().combinations().CurrentCell(); }

    ProgramFolder folder;
    std::unique_ptr<Editor> editor;
};

} // namespace

class TestCoverage : public QObject
{
    Q_OBJECT

private slots:
    // Every assignment and removal, of entity states, property states and properties,
    // shows in the line at once (changes of properties and states with the overview's
    // refresh).
    void lineFollowsTheEdits()
    {
        StatesPage page;
        QCOMPARE(page.coverage(), QStringLiteral("Covered: 0 of 1"));
        page.addState(0, 0);
        QCOMPARE(page.coverage(), QStringLiteral("Covered: 0 of 2"));
        page.addProperty();
        QCOMPARE(page.coverage(), QStringLiteral("Covered: 0 of 5"));
        page.addState(1, 0);
        QCOMPARE(page.coverage(), QStringLiteral("Covered: 0 of 8"));

        page.assign(QStringLiteral("red.jpg"), {{0, 0}});
        QCOMPARE(page.coverage(), QStringLiteral("Covered: 1 of 8"));
        // The second state of the first property with both of the second: two combinations.
        page.assign(QStringLiteral("blue.jpg"), {{0, 1}, {1, 0}, {1, 1}});
        QCOMPARE(page.coverage(), QStringLiteral("Covered: 3 of 8"));
        page.assignToCombination(QStringLiteral("green.jpg"), {1, 2});
        QCOMPARE(page.coverage(), QStringLiteral("Covered: 4 of 8"));
        // The same combination again: still one.
        page.assignToCombination(QStringLiteral("red.jpg"), {1, 2});
        QCOMPARE(page.coverage(), QStringLiteral("Covered: 4 of 8"));

        QTest::keySequence(&page.overview(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        page.settle();
        QCOMPARE(page.coverage(), QStringLiteral("Covered: 4 of 8"));
        QTest::keySequence(&page.overview(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        page.settle();
        QCOMPARE(page.coverage(), QStringLiteral("Covered: 3 of 8"));

        // The blue entity state goes with the second property's second state.
        page.deleteState(1, 1);
        QCOMPARE(page.coverage(), QStringLiteral("Covered: 1 of 5"));
        page.deleteProperty(1);
        QCOMPARE(page.coverage(), QStringLiteral("Covered: 1 of 2"));
        QCOMPARE(page.editor->messages.texts.size(), 1); // the deletion's question
    }

    void lineInEachLanguage_data()
    {
        QTest::addColumn<QString>("languageFile");
        QTest::addColumn<QString>("line");
        QTest::newRow("greek2.txt") << "greek2.txt" << "Καλυμμένοι: 1 από 2";
        QTest::newRow("english2.txt") << "english2.txt" << "Covered: 1 of 2";
        QTest::newRow("french2.txt") << "french2.txt" << "Couvertes\u00A0: 1 sur 2";
        QTest::newRow("Portuguese2.txt") << "Portuguese2.txt" << "Cobertas: 1 de 2";
        QTest::newRow("spanish2.txt") << "spanish2.txt" << "Cubiertas: 1 de 2";
    }
    void lineInEachLanguage()
    {
        QFETCH(QString, languageFile);
        StatesPage page(languageFile);
        page.addState(0, 0);
        page.assign(QStringLiteral("red.jpg"), {{0, 0}});
        QTEST(page.coverage(), "line");
    }

    // F3 is in the edit menu; from the entity page it shows the states page, then each
    // press selects the next combination without a picture after the current one,
    // round from the last to the first.
    void f3WalksTheUncoveredCombinations()
    {
        StatesPage page;
        page.addState(0, 0);
        page.addState(0, 1);
        page.addProperty();
        page.addState(1, 0); // rows {p1} 3, {p2} 2, {p1, p2} 6
        page.assign(QStringLiteral("red.jpg"), {{0, 0}});
        page.assign(QStringLiteral("blue.jpg"), {{1, 0}, {1, 1}}); // the whole row {p2}
        QCOMPARE(page.coverage(), QStringLiteral("Covered: 3 of 11"));
        QVERIFY(page.c().menuEpexergasia->actions().contains(page.c().menuNextUncovered));
        QCOMPARE(page.c().menuNextUncovered->shortcut(), QKeySequence(Qt::Key_F3));
        QCOMPARE(page.c().menuNextUncovered->text(), QStringLiteral("Next Uncovered Combination"));
        QCOMPARE(page.c().lblCoverage->toolTip(),
                 QStringLiteral("Combinations of property states that have a picture of their "
                                "own. F3 selects the next one without."));

        QTest::mouseClick(page.c().btnDiaxeirisiOntotitas, Qt::LeftButton);
        page.c().pgc1->setFocus();
        const QList<OverviewCell> walk{{2, 1}, {3, 1}, {1, 3}, {2, 3}, {3, 3},
                                       {4, 3}, {5, 3}, {6, 3}, {2, 1}};
        // The walk starts after the cell last selected: the covered (1, 1).
        page.overview().selectCell({1, 1});
        for (const OverviewCell &next : walk) {
            page.pressF3();
            QCOMPARE(page.c().pgc1->currentWidget(), page.c().TabSheetPropertyEdit);
            QCOMPARE(page.current(), next);
            QCOMPARE(page.overview().cursorCell(), QPoint(next.column, next.row));
            QVERIFY(page.overview().hasFocus());
        }
        // A click moves the start.
        page.overview().selectCell({4, 3});
        page.pressF3();
        QCOMPARE(page.current(), OverviewCell({5, 3}));
    }

    void f3SaysWhenEveryCombinationHasAPicture()
    {
        StatesPage page;
        page.addState(0, 0);
        page.assign(QStringLiteral("red.jpg"), {{0, 0}, {0, 1}});
        QCOMPARE(page.coverage(), QStringLiteral("Covered: 2 of 2"));
        page.overview().selectCell({2, 1});
        page.overview().setFocus();
        page.pressF3();
        QCOMPARE(page.c().StatusBar1->currentMessage(),
                 QStringLiteral("Every combination has a picture of its own."));
        QCOMPARE(page.current(), OverviewCell({2, 1}));
        QVERIFY(page.editor->messages.texts.isEmpty()); // no message box

        // Saving such an entity, or one with combinations left, is as before.
        QVERIFY(page.c().Savemenu->isEnabled());
    }

    void commandRestsWithoutAnEntity()
    {
        StatesPage page;
        QVERIFY(page.c().menuNextUncovered->isEnabled());
        page.editor->messages.answerNext(Answer::No);
        page.c().N15->trigger();
        QVERIFY(!page.c().menuNextUncovered->isEnabled());
    }
};

QTEST_MAIN(TestCoverage)
#include "TestCoverage.moc"
