#pragma once

#include "shell/PicturePrompt.h"
#include "views/FolderLine.h"

class QAction;
class GradientBox;
class IconListWidget;
class QFrame;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QToolButton;
class QWidget;

// The controls of the main window under their design names, so that the commands,
// the language files and the tests can address them. Built once by buildEditorControls;
// the window owns every control through Qt's parent chain.
struct EditorControls
{
    // Toolbar, left to right.
    QFrame *pnlToolbar = nullptr;
    GradientBox *PaintBox1 = nullptr; // the strip's background
    QToolButton *btnNewsingleEntity = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *btnSave = nullptr;
    QToolButton *btnAnairesi = nullptr;   // undo
    QToolButton *btnEpanalipsi = nullptr; // redo
    QToolButton *btnDiaxeirisiOntotitas = nullptr;
    QToolButton *btnNeaIdiotita = nullptr;
    QToolButton *btnDiorthosiIdiotitas = nullptr;
    QToolButton *btnDeleteIdiotita = nullptr;
    QToolButton *btnKatastaseisOntotitas = nullptr;
    QToolButton *btnAddNewKatastasiIdiotitas = nullptr;
    QToolButton *btnDeleteSelectedKatastasiIdiotitas = nullptr;
    QToolButton *btnEditKatastasiIdiotitas = nullptr;
    QToolButton *btndokimi = nullptr;
    QToolButton *btnStopDokimi = nullptr;

    // Main menu "Οντότητα".
    QMenu *N1 = nullptr;
    QMenu *N2 = nullptr; // "Νέα"
    QAction *menuNewPosotiki = nullptr;
    QAction *menuNewStatiki = nullptr;
    QAction *menuNewLogical = nullptr;
    QAction *LoadMenu = nullptr;
    QAction *Savemenu = nullptr;
    QAction *menuSaveAs = nullptr;
    QAction *N15 = nullptr;
    QAction *menudiaxBibiolhikis = nullptr;
    QAction *menuitemExit = nullptr;
    // Main menu "Επεξεργασία": undo and redo, captions naming the step.
    QMenu *menuEpexergasia = nullptr;
    QAction *menuAnairesi = nullptr;
    QAction *menuEpanalipsi = nullptr;
    QAction *menuNextUncovered = nullptr; // selects the next combination without a picture
    // Main menu "Ιδιότητα".
    QMenu *menuIdiotita = nullptr;
    QAction *menunewIdiotita = nullptr;
    QAction *N11 = nullptr;
    QAction *N14 = nullptr;
    // Main menu "Βοήθεια".
    QMenu *N4 = nullptr;
    QAction *N7 = nullptr;

    // Pop-up menus.
    QMenu *PopupMenu1 = nullptr; // on a property label
    QAction *menuDiorthosiIdiotitas = nullptr;
    QAction *N18 = nullptr;
    QAction *menuDiagrafiIdiotitas = nullptr;
    QMenu *PopupMenu2 = nullptr; // the three kinds of new entity
    QAction *N3 = nullptr;
    QAction *N8 = nullptr;
    QAction *N6 = nullptr;
    QMenu *PopupMenuImageList = nullptr;
    QAction *N17 = nullptr;
    QAction *menuEpiskopisiEikonidiwn = nullptr;

    // Pages.
    QTabWidget *pgc1 = nullptr;
    QWidget *TabSheetBlank = nullptr;
    QWidget *TabSheetNewEntity = nullptr;
    QWidget *TabSheetPropertyEdit = nullptr;

    // Entity page.
    QWidget *pnlNewEntity = nullptr;
    GradientBox *pb1 = nullptr; // the page's background, behind the card
    QLabel *Label1 = nullptr;
    QFrame *pnlEntity = nullptr;
    QLineEdit *edtentityname = nullptr;
    QFrame *pnlEntityImage = nullptr;
    QLabel *imgEntity = nullptr;
    PicturePrompt *Label2 = nullptr;
    QPlainTextEdit *Memdescription = nullptr;
    QWidget *pnlIdiotites = nullptr;

    // States page: the property-states grid above, the overview below, the icon
    // panel on the right.
    QSplitter *Splitter2 = nullptr;
    QSplitter *Splitter1 = nullptr;
    QLabel *Label3 = nullptr;
    QWidget *gridArea = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *lblCoverage = nullptr; // beside Label4: how many combinations have a picture
    QWidget *overviewArea = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QWidget *pnlImagesTouse = nullptr;
    QPushButton *btnCompleteIconAssign = nullptr;
    QPushButton *btnSelectImageDirectory = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *btnImportVideoFrames = nullptr;
    IconListWidget *lvIcons = nullptr;
    FolderLine *pnlIconPath = nullptr;
};

// Creates the window's menus, toolbar and pages with their built-in captions.
EditorControls buildEditorControls(QMainWindow &window);
