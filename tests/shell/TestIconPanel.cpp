/*
 * Drives the real editor window through its controls and checks how choosing a picture leads to an
 * assignment on the entity. A test fills a temporary program folder, starts an editor on it,
 * queues the answer for the folder picker and only then clicks the button that opens it. Clicking
 * a listed picture starts marking in the grid, and Assign or the next click in the list turns the
 * marks into an entity state. Results are read back from the entity manager, the grid, the status
 * bar and the overview's combinations. Tests share no state, because each one builds its own
 * folder and editor.
 */
#include "model/EntityManager.h"
#include "shell/IconPanel.h"
#include "views/IconListWidget.h"
#include "views/StatesViews.h"
#include "views/TfrmPreviewImage.h"
#include "views/TmeKatastaseis.h"
#include "views/TmeOverviewKatastaseis.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/OwnHomeFolder.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// Compared as a whole with the status bar message, so any change of wording in the editor has to
// be repeated here.
const QString MarkText =
    QStringLiteral("Mark the states for this picture in the grid, then click Assign.");
const QString ChooseText =
    QStringLiteral("Choose a picture from the list to assign it to property states.");

// A simple entity of two properties, the first with two states, on the states page,
// with a picture folder of two pictures listed.
struct StatesPage
{
    // The order matters: the files must be on disk before the editor starts and lists them, and
    // the entity needs its second property before the grid and the overview are refreshed from it.
    StatesPage()
    {
        folder.copyFromBuild("english2.txt");
        car = folder.picture("pictures/car.jpg");
        truck = folder.picture("pictures/truck.jpg", QSize(30, 20));
        editor = std::make_unique<Editor>(folder);
        const EditorControls &c = editor->c();
        c.menuNewPosotiki->trigger();
        TModellerEntity &entity = *manager().Entity;
        entity.Properties[0]->SplitState(0);
        entity.AddProperty();
        editor->window.btnKatastaseisOntotitasClick();
        grid()->SyncWithEntity();
        editor->window.statesViews()->refreshOverview();
        // The answer is queued before the click, because the click itself asks for the folder.
        answerNextFolderPicker(folder.path() + "pictures");
        c.btnSelectImageDirectory->click();
    }

    TEntityManager &manager() const { return editor->manager(); }
    TModellerSimpleEntity &entity() const { return editor->entity(); }
    TmeKatastaseis *grid() const { return &editor->grid(); }
    IconPanel *panel() const { return editor->window.iconPanel(); }
    const EditorControls &c() const { return editor->c(); }

    // Goes through the list like a user's click, so it also completes a marking that is still
    // open.
    void clickIcon(const QString &name) const { editor->clickIcon(name); }
    // A click on the grid's cell of (property, state).
    void markState(int property, int state) const { grid()->selectCell(state + 1, property); }

    // Counts the combinations, over all groups of the overview, that point to this very state
    // object. Each comparison adds 0 or 1, so a state covering p.1+q.1 and p.2+q.1 gives 2.
    int coveredBy(const TModEntityKatastasi *state) const
    {
        int covered = 0;
        for (const TCombinedIdiotites &group : editor->window.statesViews()->combinations().Groups()) {
            for (int i = 0; i < group.CombinationCount(); ++i)
                covered += group.Combination(i).EntityState() == state;
        }
        return covered;
    }

    // Declared before editor: members are destroyed in reverse order, so the editor is gone before
    // its folder is.
    ProgramFolder folder;
    QString car;
    QString truck;
    // A pointer, because the editor can only be built in the constructor's body, after the files
    // it starts with have been written.
    std::unique_ptr<Editor> editor;
};

} // namespace

class TestIconPanel : public QObject
{
    Q_OBJECT

private slots:
    // The capital D.JPG checks that both the patterns and the sorting ignore case: by character
    // code, D would come before a. The text file must not be listed.
    void folderIsListedWithAllThreePatterns()
    {
        ProgramFolder folder;
        folder.picture("pictures/a.jpg");
        folder.gif("pictures/b.gif");
        folder.picture("pictures/c.jpeg");
        folder.picture("pictures/D.JPG");
        folder.write("pictures/notes.txt", "-");
        Editor editor(folder);
        answerNextFolderPicker(folder.path() + "pictures");
        editor.c().btnSelectImageDirectory->click();
        IconListWidget *list = editor.c().lvIcons;
        QStringList captions;
        for (int row = 0; row < list->count(); ++row)
            captions << list->item(row)->text();
        QCOMPARE(captions, (QStringList{"a.jpg", "b.gif", "c.jpeg", "D.JPG"}));
        QCOMPARE(editor.window.iconPanel()->folder(), folder.path() + "pictures");
        // The item shows only the file name, while fileOf gives the full path; row 1 is b.gif.
        QCOMPARE(list->fileOf(list->item(1)), folder.path() + "pictures/b.gif");
    }

    void cancelledPickerChangesNothing()
    {
        ProgramFolder folder;
        Editor editor(folder);
        // An empty string stands for a cancelled picker.
        answerNextFolderPicker(QString());
        editor.c().btnSelectImageDirectory->click();
        QCOMPARE(editor.c().pnlIconPath->text(), QStringLiteral("-"));
    }

    // The folder's own name stays in view however narrow the line; a wider window shows
    // more of the folders above it, and the whole folder is the line's hint.
    void longFolderLineShowsMoreInAWiderWindow()
    {
        ProgramFolder folder;
        folder.copyFromBuild("english2.txt");
        // Deep enough that the whole path does not fit on the line, even in the doubled window.
        const QString deep = folder.path() + "pictures/Holidays in Greece/Crete/2024 summer";
        QVERIFY(QDir().mkpath(deep));
        Editor editor(folder);
        editor.c().menuNewPosotiki->trigger();
        editor.window.btnKatastaseisOntotitasClick();
        answerNextFolderPicker(deep);
        editor.c().btnSelectImageDirectory->click();
        FolderLine &line = *editor.c().pnlIconPath;

        // The text has two rows: the heading, then the folder in brackets, with an ellipsis in
        // place of the part cut off at its front.
        const QString narrow = line.text();
        QVERIFY2(narrow.startsWith("Icon folder\n(\u2026"), qPrintable(narrow));
        QVERIFY2(narrow.endsWith("/2024 summer)"), qPrintable(narrow));
        const int narrowWidth = line.width();
        editor.window.resize(2 * editor.window.width(), editor.window.height());
        // The new width reaches the line through the layout, so the check is retried while events
        // run. The text is read again only after the line has really grown.
        QTRY_VERIFY(line.width() > narrowWidth + 100);
        const QString wide = line.text();
        QVERIFY2(wide.startsWith("Icon folder\n(\u2026"), qPrintable(wide));
        QVERIFY2(wide.endsWith("/2024 summer)"), qPrintable(wide));
        QVERIFY2(wide.size() > narrow.size() + 10, qPrintable(narrow + " | " + wide));
        // What shows is the end of the folder itself.
        QVERIFY(deep.endsWith(wide.section(u'\n', 1).mid(2).chopped(1)));

        QCOMPARE(line.toolTip(), deep);
        // Screen readers must get the full folder too, not the shortened text. The interface
        // pointer can be null, so it is checked before use.
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(&line);
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Description), deep);
    }

    void folderPickerStartsWhereTheUsersPicturesAre_data() { addStartFolderRows("Pictures"); }
    void folderPickerStartsWhereTheUsersPicturesAre()
    {
        const OwnHomeFolder home;
        // The row says which folder was used last, if any, and where the picker must open.
        const StartFolderCase row = arrangeStartFolderCase(home, "Pictures");
        ProgramFolder folder;
        // Written before the editor starts, in the form in which the editor keeps the last icon
        // folder. Without a last folder there is no such entry at all.
        if (!row.lastUsed.isEmpty())
            folder.write("ostrel.cfg", "[folders]\nicons=" + row.lastUsed.toUtf8() + '\n');
        Editor editor(folder);
        QString startedIn;
        // Cancels the picker and records in startedIn the folder it was opened with.
        answerNextFolderPicker(QString(), &startedIn);
        editor.c().btnSelectImageDirectory->click();
        QCOMPARE(startedIn, row.opensIn);
    }

    void iconFolderIsKeptForTheNextStart()
    {
        const OwnHomeFolder home;
        home.make("Pictures");
        ProgramFolder folder;
        // The picture is made only to have a folder with something to list; path() cuts off the
        // file name and leaves "Trips/Crete 2024".
        const QString chosen = QFileInfo(folder.picture("Trips/Crete 2024/beach.jpg")).path();
        {
            // The inner block ends this editor before the second one starts on the same program
            // folder.
            Editor editor(folder);
            answerNextFolderPicker(chosen);
            editor.c().btnSelectImageDirectory->click();
            QCOMPARE(editor.window.iconPanel()->folder(), chosen);
            QString startedIn;
            // This second picker is cancelled, which must not lose the folder: the restarted
            // editor below still opens there.
            answerNextFolderPicker(QString(), &startedIn);
            editor.c().btnSelectImageDirectory->click();
            QCOMPARE(startedIn, chosen);
        }
        Editor restarted(folder);
        QString startedIn;
        answerNextFolderPicker(QString(), &startedIn);
        restarted.c().btnSelectImageDirectory->click();
        QCOMPARE(startedIn, chosen);
    }

    // Follows one list through file names, thumbnails and file names again. The sizes differ on
    // purpose: a 200x100 picture also has to give a square icon.
    void thumbnailsAreFortyPixelsAndMadeOnce()
    {
        ProgramFolder folder;
        folder.picture("pictures/a.jpg", QSize(200, 100));
        folder.gif("pictures/b.gif");
        folder.write("pictures/broken.jpg", "not a picture");
        Editor editor(folder);
        answerNextFolderPicker(folder.path() + "pictures");
        editor.c().btnSelectImageDirectory->click();
        IconListWidget *list = editor.c().lvIcons;
        QVERIFY(list->item(0)->icon().isNull());

        editor.c().menuEpiskopisiEikonidiwn->trigger();
        QVERIFY(list->showsThumbnails());
        QVERIFY(list->hasThumbnails());
        for (int row = 0; row < list->count(); ++row) {
            // QIcon never enlarges a pixmap, so getting 40x40 back shows that the stored thumbnail
            // is at least that large. This holds for the broken picture as well.
            const QPixmap thumbnail = list->item(row)->icon().pixmap(QSize(40, 40));
            QCOMPARE(thumbnail.size(), QSize(40, 40));
        }
        // The centre pixel belongs to the picture even if 200x100 is fitted as 40x20 with empty
        // bands above and below.
        const QImage a = list->item(0)->icon().pixmap(QSize(40, 40)).toImage();
        QCOMPARE(QColor(a.pixel(20, 20)).red() > 150, true);
        // The broken picture's thumbnail is empty and the others are there.
        const QList<QListWidgetItem *> brokenItems = list->findItems("broken.jpg", Qt::MatchExactly);
        QCOMPARE(brokenItems.size(), 1);
        // An unreadable file gets a fully transparent icon rather than none, so its row keeps the
        // same size as the others.
        const QImage broken = brokenItems.first()->icon().pixmap(QSize(40, 40)).toImage();
        for (const QPoint at : {QPoint(0, 0), QPoint(20, 20), QPoint(39, 39)})
            QCOMPARE(qAlpha(broken.pixel(at)), 0);

        // Switching back takes the icons off the items, but hasThumbnails stays true: the pictures
        // need not be loaded again for the next switch.
        editor.c().N17->trigger();
        QVERIFY(!list->showsThumbnails());
        QVERIFY(list->item(0)->icon().isNull());
        QVERIFY(list->hasThumbnails());
    }

    // One click has to bring the manager, grid, button, status bar and selection into the marking
    // state together.
    void choosingAPictureStartsMarking()
    {
        StatesPage page;
        page.clickIcon("car.jpg");
        QCOMPARE(page.manager().CurrentPicture, page.car);
        QVERIFY(page.grid()->markMode());
        QVERIFY(page.c().btnCompleteIconAssign->isEnabled());
        QCOMPARE(page.c().StatusBar1->currentMessage(), MarkText);
        QCOMPARE(page.panel()->SelectedIcon()->text(), QStringLiteral("car.jpg"));
    }

    void assigningCoversTheMarkedCombinations()
    {
        StatesPage page;
        // Building the page has already changed the entity, so the flag is cleared to show that
        // the assignment itself sets it.
        page.manager().Modified = false;
        page.clickIcon("car.jpg");
        page.markState(0, 0);
        page.markState(0, 1);
        page.markState(1, 0);
        page.c().btnCompleteIconAssign->click();

        // Three marks make one state with three property states, not three states. Both states of
        // the first property times one of the second give the two combinations counted below.
        QCOMPARE(page.entity().EntityStates.size(), size_t(1));
        const TModEntityKatastasi *state = page.entity().EntityStates[0].get();
        QCOMPARE(state->IconFile, page.car);
        QCOMPARE(state->PropertyStates.size(), 3);
        // Rows {p,q}: two combinations, p.1+q.1 and p.2+q.1.
        QCOMPARE(page.coveredBy(state), 2);
        QVERIFY(page.manager().Modified);
        QVERIFY(!page.grid()->markMode());
        QVERIFY(!page.c().btnCompleteIconAssign->isEnabled());
        QCOMPARE(page.c().StatusBar1->currentMessage(), ChooseText);
        // The picture stays selected after the assignment, although marking has ended.
        QVERIFY(page.panel()->SelectedIcon());
    }

    // Without marks no entity state may be created, yet the controls must still leave marking
    // mode.
    void assignWithNothingMarkedOnlyEndsMarking()
    {
        StatesPage page;
        page.clickIcon("car.jpg");
        page.c().btnCompleteIconAssign->click();
        QVERIFY(page.entity().EntityStates.empty());
        QVERIFY(!page.grid()->markMode());
        QCOMPARE(page.c().StatusBar1->currentMessage(), ChooseText);
    }

    void nextPressInTheListCompletesFirstAndColoursDiffer()
    {
        StatesPage page;
        page.clickIcon("car.jpg");
        page.markState(0, 0);
        // Even a click on the same picture completes the open marking and starts a new one.
        page.clickIcon("car.jpg");
        QCOMPARE(page.entity().EntityStates.size(), size_t(1));
        QVERIFY(page.grid()->markMode());
        page.markState(0, 1);
        page.clickIcon("truck.jpg");
        QCOMPARE(page.entity().EntityStates.size(), size_t(2));
        // The second state must carry car.jpg, although the click was on truck.jpg: the open
        // marking is completed before the current picture changes.
        QCOMPARE(page.entity().EntityStates[1]->IconFile, page.car);
        QVERIFY(page.entity().EntityStates[0]->Color != page.entity().EntityStates[1]->Color);
        QCOMPARE(page.manager().CurrentPicture, page.truck);
    }

    void closingTheEntityEndsTheMarking()
    {
        StatesPage page;
        page.clickIcon("car.jpg");
        page.markState(0, 0);
        page.c().N15->trigger();
        // Closing in the middle of a marking must not ask the user anything.
        QVERIFY(page.editor->messages.questions.isEmpty());
        QVERIFY(!page.panel()->SelectedIcon());
        QVERIFY(!page.grid()->markMode());
        QVERIFY(!page.c().btnCompleteIconAssign->isEnabled());
    }

    void droppingOnTheOverviewAssignsTheCombination()
    {
        StatesPage page;
        page.manager().Modified = false;
        IconListWidget *list = page.c().lvIcons;
        // The list is sorted by name, so row 1 is truck.jpg after car.jpg.
        const QModelIndex truck = list->model()->index(1, 0);
        // mimeData hands over a new object. The events below keep only a plain pointer to it, so
        // it has to live until the drop is done.
        std::unique_ptr<QMimeData> drag(list->model()->mimeData({truck}));
        TmeOverviewKatastaseis *overview = page.editor->window.statesViews()->meOverviewKatastaseis1();
        // Over the first cell of row {p}, as a drag from the list arrives there.
        const QPoint cell(106, 26);
        // Enter, move and drop are sent in the order Qt uses for a real drag, and to the viewport,
        // where a scroll area receives them.
        QDragEnterEvent enter(cell, Qt::CopyAction, drag.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(overview->viewport(), &enter);
        QDragMoveEvent move(cell, Qt::CopyAction, drag.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(overview->viewport(), &move);
        QVERIFY(move.isAccepted());
        QDropEvent drop(cell, Qt::CopyAction, drag.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(overview->viewport(), &drop);

        QCOMPARE(page.entity().EntityStates.size(), size_t(1));
        QCOMPARE(page.entity().EntityStates[0]->IconFile, page.truck);
        // Only the combination under the cursor is covered, unlike an assignment from grid marks,
        // which can cover several at once.
        QCOMPARE(page.coveredBy(page.entity().EntityStates[0].get()), 1);
        QCOMPARE(page.manager().CurrentPicture, page.truck);
        // A drop is complete in itself and must not leave the grid waiting for marks.
        QVERIFY(!page.grid()->markMode());
        QVERIFY(page.manager().Modified);
    }

    void previewShowsThePictureBesideTheWindow()
    {
        StatesPage page;
        page.clickIcon("truck.jpg");
        page.c().Button1->click();
        TfrmPreviewImage *preview = page.panel()->preview();
        QVERIFY(preview->isVisible());
        // right() is the last column inside the frame, so one more is the first free column: a
        // frame at x 0 and 800 wide has right() 799, and the preview starts at 800.
        QCOMPARE(preview->x(), page.editor->window.frameGeometry().right() + 1);
        QCOMPARE(preview->y(), page.editor->window.frameGeometry().top());
        // The label shows the picture's own size, here the 30x20 that truck.jpg was made with.
        QCOMPARE(preview->Label1()->text(), QStringLiteral("30x20"));
        QCOMPARE(preview->windowTitle(), QStringLiteral("Preview: ") + page.truck);
        // While it is visible it follows every choice.
        page.clickIcon("car.jpg");
        QCOMPARE(preview->Label1()->text(), QStringLiteral("64x48"));
    }

    void iconColumnKeepsTheListsWidth()
    {
        StatesPage page;
        // Lets the event loop run, so that the splitter has its final sizes before they are read.
        QTest::qWait(20);
        const QList<int> sizes = page.c().Splitter2->sizes();
        // A range rather than one value leaves room for differences in style and frame; the
        // message prints the width actually found.
        QVERIFY2(sizes[1] >= 163 && sizes[1] <= 200, qPrintable(QString::number(sizes[1])));
        QVERIFY(sizes[0] > sizes[1]);
    }
};

// The widgets need a full QApplication, which QTEST_MAIN creates. The moc file is included because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestIconPanel)
#include "TestIconPanel.moc"
