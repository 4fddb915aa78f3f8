/*
 * Builds the widget tree of the main window and hands back plain pointers to its parts; it
 * connects no signals, so what a control does is decided by whoever receives the struct. One
 * EditorControls value is passed by reference through the builders, each of which fills in its own
 * pointers: first the menus, then the toolbar, then the pages. Many widgets are created without a
 * parent and get one only when a layout, splitter or tab widget takes them in, so a control that
 * is created but not added would belong to nobody. The accessible names come last, when the struct
 * is filled.
 */
#include "shell/EditorControls.h"

#include "core/NamedObject.h"
#include "shell/AccessibleNames.h"
#include "shell/ToolbarGlyphs.h"
#include "views/GradientBox.h"
#include "views/IconListWidget.h"
#include "core/LanguageTexts.h"

#include <QFrame>
#include <QKeySequence>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextOption>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using ToolbarGlyphs::Glyph;

namespace {

// A button's 25 pixels, the strip layout's margin of 1 above and below, and the panel frame's 1
// above and below: 25 + 2 + 2 = 29. A larger button needs a larger value here.
constexpr int ToolbarHeight = 29;
constexpr int CardWidth = 163;
// CardWidth less the card's two-pixel bevel on both sides: 163 - 2 * 2 = 159. The two must change
// together, since the fields on the card have fixed widths.
constexpr int CardInnerWidth = 159;
// The gradients behind the toolbar and behind the entity card.
constexpr quint32 ToolbarOuterColor = 0xC0C0C0;
constexpr quint32 EntityPageTopColor = 0xEFCCCC;
constexpr quint32 EntityPageBottomColor = 0xCCCCCC;
constexpr quint32 GradientMiddleColor = 0xFFFFFF;

// The menu owns the new action, so the pointer stays valid only as long as the menu does. Items
// appear in the order of the calls.
QAction *addItem(QMenu *menu, const char *name, const QString &caption)
{
    return named(menu->addAction(caption), name);
}

QMenu *addMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    return named(bar->addMenu(caption), name);
}

// Appends the button to the strip's layout, so the strip must have its layout before the first
// call; strip->layout() would be null otherwise.
QToolButton *addToolButton(QWidget *strip, const char *name, Glyph glyph, const QString &hint)
{
    auto *button = named(new QToolButton(strip), name);
    button->setAutoRaise(true);
    button->setIcon(ToolbarGlyphs::icon(glyph));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(25, 25);
    button->setToolTip(hint);
    // Only the button is passed on, so its tooltip has to be set before this call.
    nameByHint(button);
    // Tab reaches the buttons (Space presses them); a click leaves the focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    strip->layout()->addWidget(button);
    return button;
}

// Separates two groups of buttons. Like addToolButton it needs the strip's layout to exist; the
// strip owns the line, and no pointer to it is kept. Its height is 29 - 6 = 23, a little less than
// the buttons' 25.
void addBevel(QWidget *strip)
{
    auto *bevel = new QFrame(strip);
    bevel->setFrameShape(QFrame::VLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setFixedSize(8, ToolbarHeight - 6);
    strip->layout()->addWidget(bevel);
}

// Fills the menu bar and then the pop-up menus. The captions are the built-in ones, and the order
// of the calls is the order on screen, so a new item belongs at its place in the sequence and not
// at the end.
void buildMenus(QMainWindow &window, EditorControls &c)
{
    // QMainWindow creates its menu bar on the first call of menuBar, so none has to exist
    // beforehand.
    QMenuBar *bar = window.menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    c.N1 = addMenu(bar, "N1", QStringLiteral("Οντότητα"));
    // The recent files show their whole paths as hints.
    c.N1->setToolTipsVisible(true);
    // A submenu hangs on a QMenu, while the addMenu helper takes a QMenuBar, hence the direct
    // call.
    c.N2 = named(c.N1->addMenu(QStringLiteral("Νέα")), "N2");
    c.menuNewPosotiki = addItem(c.N2, "menuNewPosotiki", QStringLiteral("Ημιποσοτικές ή ποσοτικές"));
    c.menuNewStatiki = addItem(c.N2, "menuNewStatiki", QStringLiteral("Ποιοτικές σχέσεις"));
    c.menuNewLogical = addItem(c.N2, "menuNewLogical", QStringLiteral("Σχέσεις λογικής"));
    c.LoadMenu = addItem(c.N1, "LoadMenu", QStringLiteral("Φόρτωση..."));
    c.Savemenu = addItem(c.N1, "Savemenu", QStringLiteral("Αποθήκευση"));
    c.menuSaveAs = addItem(c.N1, "menuSaveAs", QStringLiteral("Αποθήκευση ως..."));
    c.N15 = addItem(c.N1, "N15", QStringLiteral("Κλείσιμο"));
    c.N1->addSeparator();
    c.menudiaxBibiolhikis = addItem(c.N1, "menudiaxBibiolhikis", QStringLiteral("Διαχείριση βιβλιοθηκών"));
    c.N1->addSeparator();
    c.menuitemExit = addItem(c.N1, "menuitemExit", QStringLiteral("Έξοδος"));

    c.menuEpexergasia = addMenu(bar, "menuEpexergasia", QStringLiteral("Επεξεργασία"));
    c.menuAnairesi = addItem(c.menuEpexergasia, "menuAnairesi", QStringLiteral("Αναίρεση"));
    // An action's shortcut works throughout its window by default, so the menu need not be open.
    c.menuAnairesi->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Of the two shortcuts set below, the menu shows the first, Ctrl+Shift+Z; the second works
    // without being displayed.
    c.menuEpanalipsi = addItem(c.menuEpexergasia, "menuEpanalipsi", QStringLiteral("Επανάληψη"));
    // Ctrl+Shift+Z and Ctrl+Y both, whichever the desktop's own list holds.
    c.menuEpanalipsi->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                    QKeySequence(Qt::CTRL | Qt::Key_Y)});
    c.menuEpexergasia->addSeparator();
    c.menuNextUncovered = addItem(c.menuEpexergasia, "menuNextUncovered",
                                  QStringLiteral("Επόμενος συνδυασμός χωρίς εικόνα"));

    c.menuIdiotita = addMenu(bar, "menuIdiotita", QStringLiteral("Ιδιότητα"));
    c.menunewIdiotita = addItem(c.menuIdiotita, "menunewIdiotita", QStringLiteral("Νέα"));
    c.N11 = addItem(c.menuIdiotita, "N11", QStringLiteral("Διόρθωση"));
    c.N14 = addItem(c.menuIdiotita, "N14", QStringLiteral("Διαγραφή"));

    c.N4 = addMenu(bar, "N4", QStringLiteral("Βοήθεια"));
    c.N7 = addItem(c.N4, "N7", QStringLiteral("Σχετικά"));

    // The pop-up menus hang on no menu bar, so the window is made their parent and deletes them.
    // They are only filled here; opening them at the right place is left to the user of the
    // struct.
    c.PopupMenu1 = named(new QMenu(&window), "PopupMenu1");
    c.menuDiorthosiIdiotitas = addItem(c.PopupMenu1, "menuDiorthosiIdiotitas", QStringLiteral("Διόρθωση Ιδιότητας"));
    c.N18 = addItem(c.PopupMenu1, "N18", QStringLiteral("Προσθήκη Ιδιότητας"));
    c.menuDiagrafiIdiotitas = addItem(c.PopupMenu1, "menuDiagrafiIdiotitas", QStringLiteral("Διαγραφή Ιδιότητας"));

    c.PopupMenu2 = named(new QMenu(&window), "PopupMenu2");
    c.N3 = addItem(c.PopupMenu2, "N3", QStringLiteral("Ημιποσοτικές ή ποσοτικές"));
    c.N8 = addItem(c.PopupMenu2, "N8", QStringLiteral("Ποιοτικές σχέσεις"));
    c.N6 = addItem(c.PopupMenu2, "N6", QStringLiteral("Σχέσεις λογικής"));

    c.PopupMenuImageList = named(new QMenu(&window), "PopupMenuImageList");
    c.N17 = addItem(c.PopupMenuImageList, "N17", QStringLiteral("Λίστα"));
    c.menuEpiskopisiEikonidiwn = addItem(c.PopupMenuImageList, "menuEpiskopisiEikonidiwn", QStringLiteral("Επισκόπιση"));
}

// The order of steps matters: the background comes first so that it lies beneath the buttons, and
// the layout must be installed before addToolButton and addBevel, which append to it.
QFrame *buildToolbar(QWidget *parent, EditorControls &c)
{
    auto *strip = named(new QFrame(parent), "pnlToolbar");
    strip->setFrameShape(QFrame::Panel);
    strip->setFrameShadow(QFrame::Raised);
    strip->setFixedHeight(ToolbarHeight);
    c.PaintBox1 = named(new GradientBox(ToolbarOuterColor, ToolbarOuterColor, GradientMiddleColor, strip),
                        "PaintBox1");
    // The background stays out of the layout, which would otherwise give it a place in the row
    // beside the buttons. At 4096 pixels it covers any narrower strip, which clips the rest; the
    // part of a strip beyond that width has no gradient.
    c.PaintBox1->setGeometry(0, 0, 4096, ToolbarHeight);
    c.PaintBox1->lower();
    auto *layout = new QHBoxLayout(strip);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(1);

    // The order of these calls is the order from left to right and also the order in which Tab
    // visits the buttons, because Qt's default focus chain follows creation.
    c.btnNewsingleEntity = addToolButton(strip, "btnNewsingleEntity", Glyph::NewEntity, QStringLiteral("Νέα οντότητα"));
    c.SpeedButton1 = addToolButton(strip, "SpeedButton1", Glyph::LoadEntity, QStringLiteral("Φόρτωση οντότητας"));
    c.btnSave = addToolButton(strip, "btnSave", Glyph::SaveEntity, QStringLiteral("Αποθηκευση"));
    addBevel(strip);
    c.btnAnairesi = addToolButton(strip, "btnAnairesi", Glyph::Undo, QStringLiteral("Αναίρεση"));
    c.btnEpanalipsi = addToolButton(strip, "btnEpanalipsi", Glyph::Redo, QStringLiteral("Επανάληψη"));
    addBevel(strip);
    c.btnDiaxeirisiOntotitas = addToolButton(strip, "btnDiaxeirisiOntotitas", Glyph::EntityPage, QStringLiteral("Διαχείριση οντότητας"));
    c.btnNeaIdiotita = addToolButton(strip, "btnNeaIdiotita", Glyph::NewProperty, QStringLiteral("Νέα Ιδιότητα"));
    c.btnDiorthosiIdiotitas = addToolButton(strip, "btnDiorthosiIdiotitas", Glyph::EditProperty, QStringLiteral("Διόρθωση Ιδιότητας"));
    c.btnDeleteIdiotita = addToolButton(strip, "btnDeleteIdiotita", Glyph::DeleteProperty, QStringLiteral("Διαγραφή Ιδιότητας"));
    addBevel(strip);
    c.btnKatastaseisOntotitas = addToolButton(strip, "btnKatastaseisOntotitas", Glyph::StatesPage, QStringLiteral("Καταστάσεις Οντότητας"));
    c.btnAddNewKatastasiIdiotitas = addToolButton(strip, "btnAddNewKatastasiIdiotitas", Glyph::AddState, QStringLiteral("Πρόσθήκη νέας κατάστασης ιδιότητας"));
    c.btnDeleteSelectedKatastasiIdiotitas = addToolButton(strip, "btnDeleteSelectedKatastasiIdiotitas", Glyph::DeleteState, QStringLiteral("Διαγραφή επιλεγμένης κατάστασης ιδιότητας"));
    c.btnEditKatastasiIdiotitas = addToolButton(strip, "btnEditKatastasiIdiotitas", Glyph::EditState, QStringLiteral("Διόρθωση κατάστασης ιδιότητας"));
    c.btndokimi = addToolButton(strip, "btndokimi", Glyph::StartTest, QStringLiteral("Δοκιμή"));
    c.btnStopDokimi = addToolButton(strip, "btnStopDokimi", Glyph::StopTest, QStringLiteral("Τέλος Δοκιμής"));
    // Takes up the spare width, so that the fixed-size buttons stay together at the left instead
    // of being spread over the strip.
    layout->addStretch();
    return strip;
}

// Returns the page without a parent; buildPages gives it to the tab widget, which then owns it.
// Only pnlNewEntity is in the page's layout. The background, the title and the card are its free
// children, so no layout sizes or moves them.
QWidget *buildEntityPage(EditorControls &c)
{
    auto *page = named(new QWidget, "TabSheetNewEntity");
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    c.pnlNewEntity = named(new QWidget(page), "pnlNewEntity");
    pageLayout->addWidget(c.pnlNewEntity);

    // Created before its siblings Label1 and pnlEntity, and Qt stacks later children on top, so
    // the gradient lies behind both.
    c.pb1 = named(new GradientBox(EntityPageTopColor, EntityPageBottomColor, GradientMiddleColor,
                                  c.pnlNewEntity),
                  "pb1");
    c.Label1 = named(new QLabel(QStringLiteral("Διαχείριση Απλής Οντότητας"), c.pnlNewEntity), "Label1");
    c.Label1->move(8, 6);

    // The card is placed by hand: the entity panel centres it on every resize.
    c.pnlEntity = named(new QFrame(c.pnlNewEntity), "pnlEntity");
    // A raised bevel outside a lowered one: two pixels that show on white too.
    c.pnlEntity->setFrameShape(QFrame::Box);
    c.pnlEntity->setFrameShadow(QFrame::Raised);
    c.pnlEntity->setLineWidth(1);
    c.pnlEntity->setMidLineWidth(0);
    c.pnlEntity->setFixedWidth(CardWidth);
    auto *card = new QVBoxLayout(c.pnlEntity);
    // The two-pixel bevel is the card's only margin: 2 + 20 + 111 + 55 + 2 = 190.
    card->setContentsMargins(0, 0, 0, 0);
    card->setSpacing(0);

    c.edtentityname = named(new QLineEdit(QStringLiteral("[Όνομα οντότητας]"), c.pnlEntity), "edtentityname");
    c.edtentityname->setFrame(false);
    c.edtentityname->setFixedSize(CardInnerWidth, 20);
    card->addWidget(c.edtentityname);

    c.pnlEntityImage = named(new QFrame(c.pnlEntity), "pnlEntityImage");
    c.pnlEntityImage->setFixedSize(CardInnerWidth, 111);
    // A white ground by palette: a style sheet would cost its parser at every start.
    QPalette white = c.pnlEntityImage->palette();
    white.setColor(QPalette::Window, Qt::white);
    c.pnlEntityImage->setPalette(white);
    // A child widget does not paint its Window colour by itself; without this the white set in the
    // palette would not appear.
    c.pnlEntityImage->setAutoFillBackground(true);
    c.imgEntity = named(new QLabel(c.pnlEntityImage), "imgEntity");
    // The picture is 107 pixels square in a panel of 159 by 111: 2 + 107 + 2 = 111 in height, and
    // 27 + 107 + 25 = 159 in width.
    c.imgEntity->setGeometry(27, 2, 107, 107);
    // The prompt above it takes the clicks; a disabled label would grey the picture.
    c.imgEntity->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Starts hidden, so that the prompt alone is seen while there is no picture.
    c.imgEntity->hide();
    c.Label2 = named(new PicturePrompt(QStringLiteral("[Εικονίδιο αναπαράστασης - Κάντε κλικ εδώ για επιλογή]"),
                                c.pnlEntityImage),
                     "Label2");
    // Covers the whole panel and lies over imgEntity because it is created later, so a click
    // anywhere in the panel reaches the prompt, even on the picture.
    c.Label2->setGeometry(0, 0, CardInnerWidth, 111);
    c.Label2->setAlignment(Qt::AlignCenter);
    c.Label2->setWordWrap(true);
    card->addWidget(c.pnlEntityImage);

    c.Memdescription = named(new QPlainTextEdit(c.pnlEntity), "Memdescription");
    c.Memdescription->setFrameShape(QFrame::NoFrame);
    c.Memdescription->setFixedSize(158, 55);
    c.Memdescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.Memdescription->setTabChangesFocus(true); // the card is filled in by keyboard too
    // A word wider than the field is broken anywhere, which keeps its layout linear.
    c.Memdescription->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    card->addWidget(c.Memdescription);

    c.pnlIdiotites = named(new QWidget(c.pnlEntity), "pnlIdiotites");
    // Starts without height and so adds nothing to the card's 190 pixels. The card's height is
    // fixed, so whoever gives this area rows must raise the card by the same amount: 40 pixels of
    // rows need a card of 230.
    c.pnlIdiotites->setFixedSize(CardInnerWidth, 0);
    card->addWidget(c.pnlIdiotites);
    c.pnlEntity->setFixedHeight(190);
    return page;
}

// The buttons and the folder line are created without a parent; adding them to the layout makes
// them children of pnlImagesTouse.
QWidget *buildIconPanel(QWidget *parent, EditorControls &c)
{
    c.pnlImagesTouse = named(new QWidget(parent), "pnlImagesTouse");
    auto *layout = new QVBoxLayout(c.pnlImagesTouse);
    layout->setContentsMargins(2, 2, 2, 2);
    // One button a row, so that the panel is no wider than the list's column.
    c.btnCompleteIconAssign = named(new QPushButton(QStringLiteral("Ανάθεση")), "btnCompleteIconAssign");
    c.btnSelectImageDirectory = named(new QPushButton(QStringLiteral("Κατάλογος")), "btnSelectImageDirectory");
    c.Button1 = named(new QPushButton(QStringLiteral("Επισκόπιση")), "Button1");
    c.btnImportVideoFrames = named(new QPushButton(QStringLiteral("Import Video Frames")), "btnImportVideoFrames");
    for (QPushButton *button : {c.btnCompleteIconAssign, c.btnSelectImageDirectory, c.Button1,
                                c.btnImportVideoFrames})
        layout->addWidget(button);
    c.lvIcons = named(new IconListWidget(c.pnlImagesTouse), "lvIcons");
    // The only item with a stretch factor, so the list gets the height that the buttons above and
    // the folder line below leave over.
    layout->addWidget(c.lvIcons, 1);
    c.pnlIconPath = named(new FolderLine(QStringLiteral("-")), "pnlIconPath");
    c.pnlIconPath->setFrameShape(QFrame::StyledPanel);
    c.pnlIconPath->setFrameShadow(QFrame::Sunken);
    layout->addWidget(c.pnlIconPath);
    return c.pnlImagesTouse;
}

// A heading above an area that a states view fills, with a line at its right end when
// one is given; returns the part's layout.
QVBoxLayout *addTitledPart(QSplitter *splitter, QLabel **heading, const char *headingName,
                           const QString &caption, QWidget **area, const char *areaName,
                           QLabel *besideHeading = nullptr)
{
    // A widget created with a QSplitter as its parent becomes the splitter's next pane without a
    // call of addWidget, so the order of the calls decides which part is on top.
    auto *part = new QWidget(splitter);
    auto *layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    *heading = named(new QLabel(caption), headingName);
    auto *headingRow = new QHBoxLayout;
    headingRow->setContentsMargins(0, 0, 0, 0);
    headingRow->addWidget(*heading);
    // The stretch between the two labels pushes the second to the right edge; without it they
    // would share the row's width.
    if (besideHeading) {
        headingRow->addStretch(1);
        headingRow->addWidget(besideHeading);
    }
    // Until the row joins the part's layout, its labels have no parent; this call makes them
    // children of part, besideHeading included.
    layout->addLayout(headingRow);
    *area = named(new QWidget, areaName);
    (*area)->setLayout(new QVBoxLayout);
    (*area)->layout()->setContentsMargins(0, 0, 0, 0);
    // The area already has an empty layout without margins, so a view can be added to it directly.
    // Its stretch factor gives it the part's spare height, while the heading keeps its own.
    layout->addWidget(*area, 1);
    return layout;
}

// Nests two splitters: Splitter2 divides the page into left and right, and its left pane is
// Splitter1, which divides into the grid above and the overview below. Like the entity page, it is
// returned without a parent.
QWidget *buildStatesPage(EditorControls &c)
{
    auto *page = named(new QWidget, "TabSheetPropertyEdit");
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);

    c.Splitter2 = named(new QSplitter(Qt::Horizontal, page), "Splitter2");
    pageLayout->addWidget(c.Splitter2);
    c.Splitter1 = named(new QSplitter(Qt::Vertical, c.Splitter2), "Splitter1");

    addTitledPart(c.Splitter1, &c.Label3, "Label3", QStringLiteral("Καταστάσεις Ιδιοτήτων/Οντότητας"),
                  &c.gridArea, "gridArea");
    // Created before the part it belongs to, because addTitledPart takes this label ready-made,
    // whereas it creates the heading and the area itself and stores them through the pointers it
    // is given.
    c.lblCoverage = named(new QLabel, "lblCoverage");
    c.lblCoverage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QVBoxLayout *overviewLayout = addTitledPart(c.Splitter1, &c.Label4, "Label4",
                                                QStringLiteral("Καταστάσεις Οντότητας"),
                                                &c.overviewArea, "overviewArea", c.lblCoverage);
    c.StatusBar1 = named(new QStatusBar, "StatusBar1");
    // A size grip resizes the whole window, and this bar sits inside a page, not at the window's
    // corner.
    c.StatusBar1->setSizeGripEnabled(false);
    overviewLayout->addWidget(c.StatusBar1);

    // Must come after Splitter1, which became pane 0 through its parent; the icon panel is pane 1,
    // and the stretch factors below address the panes by these numbers.
    c.Splitter2->addWidget(buildIconPanel(c.Splitter2, c));
    // Both sides keep their share of the page as the window's width changes, so a wider
    // window shows more of a long icon folder too.
    c.Splitter2->setStretchFactor(0, 1);
    c.Splitter2->setStretchFactor(1, 1);
    return page;
}

// Adds the pages in a fixed order, blank 0, entity 1, states 2, and the tab widget takes ownership
// of each.
void buildPages(QWidget *parent, EditorControls &c)
{
    c.pgc1 = named(new QTabWidget(parent), "pgc1");
    c.pgc1->setTabPosition(QTabWidget::South);
    c.TabSheetBlank = named(new QWidget, "TabSheetBlank");
    c.pgc1->addTab(c.TabSheetBlank, QString());
    // The index relies on the blank page being added first. Hiding its tab keeps the page in the
    // widget, so the other pages keep the indices 1 and 2 although their tabs are the only ones
    // shown.
    c.pgc1->setTabVisible(0, false);
    c.TabSheetNewEntity = buildEntityPage(c);
    c.pgc1->addTab(c.TabSheetNewEntity, QStringLiteral("Διαχείριση οντότητας"));
    c.TabSheetPropertyEdit = buildStatesPage(c);
    c.pgc1->addTab(c.TabSheetPropertyEdit, QStringLiteral("Καταστάσεις Οντότητας"));
}

} // namespace

EditorControls buildEditorControls(QMainWindow &window)
{
    EditorControls c;
    buildMenus(window, c);

    auto *central = new QWidget(&window);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    c.pnlToolbar = buildToolbar(central, c);
    layout->addWidget(c.pnlToolbar);
    buildPages(central, c);
    layout->addWidget(c.pgc1, 1);
    // Beside the pages' factor of 1, a stretch of 0 gets no height. When pgc1 is hidden, it takes
    // the free height instead and keeps the toolbar at the top, where a fixed-height strip alone
    // would be centred.
    layout->addStretch(0);
    window.setCentralWidget(central);
    // Takes the whole struct, so it has to follow the builders, when the pointers are set. The
    // texts passed are default-constructed, as no language file is read here.
    nameControlsForAssistiveTechnology(c, LanguageTexts());
    return c;
}
