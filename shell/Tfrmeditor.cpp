/*
 * Builds the editor's main window and runs its life from start to close. Construction makes the
 * controls, connects the commands and begins reading the language file on another thread; the
 * first show applies those texts, offers recovery and then makes the entity manager, the states
 * views and the command groups. Until that show these members are null, which is why many methods
 * test them. The capture control waits longer, for the first paint. After that, page switches meet
 * in RefreshCommands and language changes in applyLanguageTexts. Closing asks about unsaved work,
 * empties the editor, ends a running test and closes the link, in that order.
 */
#include "shell/Tfrmeditor.h"

#include "core/DataFolder.h"
#include "core/EditorVersion.h"
#include "core/IniFile.h"
#include "model/EntityManager.h"
#include "shell/EditCommands.h"
#include "registration/ControlRegistration.h"
#include "registration/ControlRegistry.h"
#include "shell/EditorConfig.h"
#include "shell/EditorLink.h"
#include "shell/EditorShortcuts.h"
#include "shell/EntityCommands.h"
#include "shell/EntityPanel.h"
#include "shell/FileDialogs.h"
#include "shell/IconPanel.h"
#include "shell/EditorLanguages.h"
#include "shell/LanguageApplier.h"
#include "shell/LanguageMenu.h"
#include "shell/LibraryCommands.h"
#include "shell/PropertyCommands.h"
#include "shell/PropertyStateCommands.h"
#include "shell/RecoveryKeeper.h"
#include "shell/ShippedControls.h"
#include "shell/StartChoice.h"
#include "shell/TestModeCommands.h"
#include "shell/TUserControl1.h"
#include "shell/VideoFrameImport.h"
#include "shell/WindowTitle.h"
#include "views/IconListWidget.h"
#include "views/StatesViews.h"
#include "views/TmeKatastaseis.h"
#include "views/TmeOverviewKatastaseis.h"
#include "widgets/MessageBoxUserMessages.h"
#include "widgets/WindowPlacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Serves as window title and message-box title until a language file is applied; text 92 then
// takes its place.
const QString BuiltInCaption = QStringLiteral("Διαχείριση Οντοτήτων");
const QString ModellerParameterLogLine = QStringLiteral("Η παράμετρος ήρθε σωστά!");
// The language choice could not be written to "ostrel.cfg".
constexpr int LanguageNotRememberedKey = 215;
constexpr int LanguageUnreadableKey = 220;
// Texts that begin the status line and the icon-folder line.
constexpr std::initializer_list<int> StatusTextKeys = {97, 98, 99, 104, 105, 212};
constexpr int IconFolderLineKey = 96;

// The texts of a language file, or none when there is no such file.
std::optional<LanguageTexts> readLanguageTexts(const QString &path)
{
    // The constructor runs this on another thread, so it fills a table of its own and touches no
    // member of the window.
    LanguageTexts texts;
    if (!texts.apply(path))
        return std::nullopt;
    return texts;
}

} // namespace

// Needs the application object to exist already, since the folder and the arguments come from it.
// With `ostrel --open FILE`, mid(1) drops the program's name and leaves `--open` and FILE.
EditorStart EditorStart::fromApplication()
{
    // applicationDirPath ends without a slash; it is added because file names are appended
    // directly to this folder.
    const QString programFolder = QCoreApplication::applicationDirPath() + u'/';
    return {programFolder, QCoreApplication::arguments().mid(1),
            DataFolder::forRunningProgram(programFolder),
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                + QStringLiteral("/recovery")};
}

// Members are initialised in the order the header declares them, whatever the order here, and the
// initialisers rely on it: the data folder is prepared before IniFile reads from it, m_choice is
// ready before the reading thread takes its languageFile, and m_ownMessages exists before
// m_messages points to it. Moving a declaration in the header can break this.
Tfrmeditor::Tfrmeditor(const EditorStart &start, UserMessages *messages)
    // Greek for the built-in captions, Latin for the other languages' texts.
    : m_warmUp({BuiltInCaption, QStringLiteral("Entity")})
    , m_start(start)
    , m_dataFolder(start.dataFolder.isEmpty() ? start.programFolder : start.dataFolder)
    // The defaults are copied before "ostrel.cfg" is read from the data folder.
    , m_dataFolderReady(DataFolder::prepare(m_dataFolder, start.programFolder))
    , m_choice(StartChoice::fromCommandLine(start.parameters, start.programFolder,
                                            IniFile(m_dataFolder + EditorConfig::FileName),
                                            start.desktopLocale))
    // Read beside the making of the window, and applied when it is first shown.
    , m_startTexts(std::async(std::launch::async, readLanguageTexts, m_choice.languageFile))
    , m_ownMessages(messages ? nullptr
                             : std::make_unique<MessageBoxUserMessages>(
                                   this, [this] { return m_applicationTitle; }))
    , m_messages(messages ? messages : m_ownMessages.get())
    , m_controls(buildEditorControls(*this))
    , m_dialogTranslations(start.programFolder)
    , m_link(std::make_unique<EditorLink>(*this, start, m_log))
    , m_platformFileDialogs(std::make_unique<PlatformFileDialogs>())
    , m_fileDialogs(m_platformFileDialogs.get())
    , m_recovery(new RecoveryKeeper(*this, start.recoveryFolder,
                                    EditorConfig::recoveryIntervalSeconds(
                                        IniFile(m_dataFolder + EditorConfig::FileName))))
    , m_applicationTitle(BuiltInCaption)
{
    setObjectName(QStringLiteral("frmeditor"));
    setWindowTitle(BuiltInCaption);
    resize(613, 487);
    centreOnScreen(*this);

    // Only prepared here; FormShow starts it, so the 3000 ms count from the first show.
    // Single-shot makes windowHandleDue come once.
    m_timerSendHandle.setInterval(WindowHandleDelayMs);
    m_timerSendHandle.setSingleShot(true);
    connect(&m_timerSendHandle, &QTimer::timeout, this, &Tfrmeditor::windowHandleDue);
    // Connected before FormShow starts the link, so a port refused during that start is still
    // reported.
    connect(m_link.get(), &EditorLink::listenerUnavailable, this, &Tfrmeditor::listenerUnavailable);

    if (!m_choice.modellerMode)
        m_languageMenu = new LanguageMenu(*this, m_controls.N4,
                                          [this](const EditorLanguage &language) {
                                              chooseLanguage(language);
                                          });
    connectCommands();
    assignEditorShortcuts(m_controls);
    setStartCommandStates();
    FormCreate();
    // The folder was prepared before m_messages existed, so the result was kept until now. The
    // message uses tr() because the language texts are applied only at the first show.
    if (!m_dataFolderReady)
        m_messages->error(tr("The folder %1 cannot be created.").arg(m_dataFolder));
}

// While this body runs all members still exist; afterwards they go in reverse order of
// declaration, and the child objects last, with the base class. Steps that need both an owned
// member and a child belong here.
Tfrmeditor::~Tfrmeditor()
{
    // The history's first snapshot may still be reading the entity, which goes first.
    aboutToEdit();
    // The panels' filters reach the window's controls, which go with the window.
    if (m_entityPanel)
        m_entityPanel->stopWatchingControls();
    // Like the entity panel, null when the window was never shown.
    if (m_iconPanel)
        m_iconPanel->stopWatchingControls();
    // The control's face is a child of the icon panel: released before the panel goes.
    m_captureControl.reset();
}

void Tfrmeditor::FormCreate()
{
    // The registrar and the capture control's libraries wait for the first paint, so
    // the window is on screen as soon as a plain one would be.
    m_captureControlDue = true;
}

bool Tfrmeditor::event(QEvent *event)
{
    // The base class paints first; the capture control is considered only once that is done.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Paint && m_captureControlDue) {
        // Cleared before the call is queued, so later paints cannot queue a second creation.
        m_captureControlDue = false;
        // Queued rather than called, so the paint event returns first and the slow work runs from
        // the event loop.
        QMetaObject::invokeMethod(this, &Tfrmeditor::createCaptureControl, Qt::QueuedConnection);
    }
    return handled;
}

void Tfrmeditor::createCaptureControl()
{
    // Registration is skipped when the check finds nothing to do, which spares most of the work,
    // and otherwise comes before create, which is handed the registry.
    if (ShippedControlsNeedRegistration(m_start.programFolder, ControlRegistry()))
        RegisterShippedControls(m_start.programFolder, *m_messages);
    m_captureControl = TUserControl1::create(m_controls.pnlImagesTouse, ControlRegistry());
}

LinkMessageSender &Tfrmeditor::linkSender() const
{
    // Chosen anew at each call, so a change through setLinkSender takes effect for the next
    // notice, provided the caller has not kept the earlier reference.
    return m_otherLinkSender ? *m_otherLinkSender : m_link->sender();
}

void Tfrmeditor::connectCommands()
{
    const EditorControls &c = m_controls;
    connect(c.btnNewsingleEntity, &QToolButton::clicked, this, &Tfrmeditor::btnNewsingleEntityClick);
    connect(c.btnDiaxeirisiOntotitas, &QToolButton::clicked, this, &Tfrmeditor::btnDiaxeirisiOntotitasClick);
    connect(c.btnKatastaseisOntotitas, &QToolButton::clicked, this, &Tfrmeditor::btnKatastaseisOntotitasClick);
    connect(c.N7, &QAction::triggered, this, &Tfrmeditor::N7Click);
    connect(c.menuitemExit, &QAction::triggered, this, &Tfrmeditor::menuitemExitClick);
    // currentChanged also comes when code switches the page; showPage blocks it, so that
    // pgc1Change answers the user's switches.
    connect(c.pgc1, &QTabWidget::currentChanged, this, &Tfrmeditor::pgc1Change);
    new LibraryManagementCommand(*this);
    connectPropertyCommands();
}

// New, edit and delete can each be reached by one toolbar button and two actions, all connected to
// the same slot, so the three ways behave alike. Their enabled states are set separately, so a new
// way in must also be added to RefreshCommands.
void Tfrmeditor::connectPropertyCommands()
{
    const EditorControls &c = m_controls;
    // Made in the constructor, earlier than the other command groups, because createCommandGroups
    // later connects the entity panel to it.
    m_propertyCommands = new PropertyCommands(*this);
    PropertyCommands *properties = m_propertyCommands;
    connect(c.btnNeaIdiotita, &QToolButton::clicked, properties, &PropertyCommands::btnNeaIdiotitaClick);
    connect(c.menunewIdiotita, &QAction::triggered, properties, &PropertyCommands::btnNeaIdiotitaClick);
    connect(c.N18, &QAction::triggered, properties, &PropertyCommands::btnNeaIdiotitaClick);
    connect(c.btnDiorthosiIdiotitas, &QToolButton::clicked, properties, &PropertyCommands::menuDiorthosiIdiotitasClick);
    connect(c.N11, &QAction::triggered, properties, &PropertyCommands::menuDiorthosiIdiotitasClick);
    connect(c.menuDiorthosiIdiotitas, &QAction::triggered, properties, &PropertyCommands::menuDiorthosiIdiotitasClick);
    connect(c.btnDeleteIdiotita, &QToolButton::clicked, properties, &PropertyCommands::menuDiagrafiIdiotitasClick);
    connect(c.N14, &QAction::triggered, properties, &PropertyCommands::menuDiagrafiIdiotitasClick);
    connect(c.menuDiagrafiIdiotitas, &QAction::triggered, properties, &PropertyCommands::menuDiagrafiIdiotitasClick);

    m_propertyStateCommands = new PropertyStateCommands(*this);
    PropertyStateCommands *states = m_propertyStateCommands;
    connect(c.btnAddNewKatastasiIdiotitas, &QToolButton::clicked, states, &PropertyStateCommands::btnAddNewKatastasiIdiotitasClick);
    connect(c.btnDeleteSelectedKatastasiIdiotitas, &QToolButton::clicked, states, &PropertyStateCommands::btnDeleteSelectedKatastasiIdiotitasClick);
    connect(c.btnEditKatastasiIdiotitas, &QToolButton::clicked, states, &PropertyStateCommands::btnEditKatastasiIdiotitasClick);
}

void Tfrmeditor::setStartCommandStates()
{
    const EditorControls &c = m_controls;
    // The property pop-up waits for its command; "Ανάθεση" waits for a picture.
    for (QAction *action : {c.Savemenu, c.menuSaveAs,
                            c.menuDiorthosiIdiotitas, c.N18, c.menuDiagrafiIdiotitas})
        action->setEnabled(false);
    // Disabling btnStopDokimi also states that no test runs, since TestModeCommands takes that
    // button's enabled state as its sign of a running test.
    for (QWidget *control : std::initializer_list<QWidget *>{
             c.btnCompleteIconAssign, c.btnStopDokimi})
        control->setEnabled(false);
    disableEntityCommands();
    showPage(c.TabSheetBlank);
    c.pgc1->hide();
}

// Used at the start and whenever the entity is closed. RefreshCommands enables most of these
// again, but not btnDiaxeirisiOntotitas, btnKatastaseisOntotitas and btndokimi, whose enabling is
// left to other code.
void Tfrmeditor::disableEntityCommands()
{
    const EditorControls &c = m_controls;
    for (QAction *action : {c.Savemenu, c.menuSaveAs, c.menuNextUncovered})
        action->setEnabled(false);
    for (QToolButton *button : {c.btnSave, c.btnNeaIdiotita, c.btnDiorthosiIdiotitas,
                                c.btnDeleteIdiotita, c.btnAddNewKatastasiIdiotitas,
                                c.btnDeleteSelectedKatastasiIdiotitas, c.btnEditKatastasiIdiotitas,
                                c.btnDiaxeirisiOntotitas, c.btnKatastaseisOntotitas, c.btndokimi})
        button->setEnabled(false);
    c.menuIdiotita->setEnabled(false);
}

void Tfrmeditor::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        // Show events come again, for example after the window was hidden. The flag is set before
        // FormShow because the recovery question may run an event loop of its own, in which a
        // second show event would start everything twice.
        m_shown = true;
        FormShow();
    }
}

void Tfrmeditor::FormShow()
{
    if (m_choice.modellerMode)
        m_link->start();
    if (m_choice.firstParameterIsModeller)
        m_log.append(ModellerParameterLogLine);
    // Set before the texts are applied, because applyLanguageTexts passes LanguageFile on to the
    // translations of Qt's own dialogs.
    LanguageFile = m_choice.languageFile;
    LanguageName = m_choice.languageName;
    // get() waits until the reading thread is done and may be called only once on this future;
    // m_shown guarantees that. When the file could not be read, the built-in captions stay.
    applyLanguageTexts(m_startTexts.get());
    // Asked in the language chosen, and with the link up, so that a modeller that has
    // just started the editor reaches it during the question.
    m_recovery->askToRestore();
    // The entity manager takes the data types' names from the language texts.
    m_entityManager = std::make_unique<TEntityManager>(m_texts, *m_messages);
    // The views take a reference to the entity manager, so it has to exist by now.
    createStatesViews();
    createCommandGroups();
    m_recovery->start();
    SelectedProperty = 0;
    EditorVersion = CurrentEditorVersion;
    SendBuffer.clear();
    LinkStarted = false;
    m_timerSendHandle.start();
    // Queued, so that the file is loaded after the show event has returned and not in the middle
    // of it.
    if (!m_choice.fileToOpen.isEmpty())
        QMetaObject::invokeMethod(this, &Tfrmeditor::openFromCommandLine, Qt::QueuedConnection);
}

// Runs from the event loop after FormShow has finished, so m_entityCommands exists and needs no
// test.
void Tfrmeditor::openFromCommandLine()
{
    m_entityCommands->LoadEntity(m_choice.fileToOpen);
    m_entityCommands->AddRecent(m_choice.fileToOpen);
}

void Tfrmeditor::createStatesViews()
{
    // The views keep to a manager they do not own; the header declares m_statesViews after
    // m_entityManager, so the views are destroyed first.
    m_statesViews = std::make_unique<StatesViews>(*m_entityManager, m_texts, *m_messages);
    QWidget *grid = m_statesViews->strgrKatastaseisOntotitas();
    QWidget *overview = m_statesViews->meOverviewKatastaseis1();
    grid->setObjectName(QStringLiteral("strgrKatastaseisOntotitas"));
    overview->setObjectName(QStringLiteral("meOverviewKatastaseis1"));
    m_controls.gridArea->layout()->addWidget(grid);
    m_controls.overviewArea->layout()->addWidget(overview);
    arrangeTabOrder(grid, overview);
    // The status bar is the connection's context object, so the connection ends when the bar goes
    // and the lambda cannot run on a dead one.
    connect(m_statesViews.get(), &StatesViews::statusText, m_controls.StatusBar1,
            [this](const QString &text) { m_controls.StatusBar1->showMessage(text); });
    connect(m_statesViews.get(), &StatesViews::coverageChanged, m_controls.lblCoverage,
            &QLabel::setText);
    connect(m_controls.menuNextUncovered, &QAction::triggered, this,
            &Tfrmeditor::menuNextUncoveredClick);
    // The overview's headings (texts 90 and 91) and its pop-up menu's captions.
    m_statesViews->applyLanguage();
}

// Tab follows the toolbar and the page tabs, then the shown page in the order of its
// work: the card from name to description; a picture chosen in the list, marked in the
// grid, assigned in the overview. The grids are made after the controls, so their place
// is set here rather than left to the order of creation.
void Tfrmeditor::arrangeTabOrder(QWidget *grid, QWidget *overview)
{
    const EditorControls &c = m_controls;
    const QList<QWidget *> order{c.edtentityname, c.Label2, c.Memdescription,
                                 c.btnCompleteIconAssign, c.btnSelectImageDirectory, c.Button1,
                                 c.btnImportVideoFrames, c.lvIcons, grid, overview};
    // Each call places one widget directly after its predecessor, so the pairs must run from front
    // to back: ten widgets make nine calls. Both widgets of a pair must be in the same window,
    // which is why the grids are put into their layouts first.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Tfrmeditor::createCommandGroups()
{
    // The order matters: EntityCommands takes the entity panel and VideoFrameImport the icon
    // panel, so both panels are made before them.
    m_entityPanel = new EntityPanel(*this);
    m_editCommands = new EditCommands(*this);
    m_iconPanel = new IconPanel(*this);
    m_entityCommands = new EntityCommands(*this, *m_entityPanel);
    m_testMode = new TestModeCommands(*this, *m_link);
    new VideoFrameImport(*this, *m_iconPanel);
    // These two connections form a circle: the panel asks for a property to be edited, and the
    // command's propertiesChanged makes the panel build its labels again.
    connect(m_entityPanel, &EntityPanel::editPropertyRequested, m_propertyCommands,
            &PropertyCommands::menuDiorthosiIdiotitasClick);
    connect(m_propertyCommands, &PropertyCommands::propertiesChanged, m_entityPanel,
            &EntityPanel::RebuildPropertyLabels);
    m_entityCommands->BuildRecentMenu();
}

void Tfrmeditor::setFileDialogs(FileDialogs *dialogs)
{
    // The window does not own a chooser handed in here. Null goes back to the platform's, so
    // m_fileDialogs always has a target.
    m_fileDialogs = dialogs ? dialogs : m_platformFileDialogs.get();
}

void Tfrmeditor::applyLanguageFile()
{
    // Reads on the calling thread, unlike the start; LanguageFile must be set beforehand.
    applyLanguageTexts(readLanguageTexts(LanguageFile));
}

void Tfrmeditor::applyLanguageTexts(std::optional<LanguageTexts> texts)
{
    if (!texts)
        return;
    // Replaced first, because the steps below take their captions from m_texts.
    m_texts = std::move(*texts);
    m_dialogTranslations.follow(LanguageFile);
    {
        // The table gives the name field and the picture label their prompts; an open
        // entity keeps its own name and picture (the field must not rename it).
        const QSignalBlocker keepName(m_controls.edtentityname);
        applyLanguageToControls(m_controls, m_texts);
        // Read after the table has set the label and before keepOwnNameAndPicture runs, so that it
        // holds the prompt and not what an open entity shows there.
        m_iconPrompt = m_controls.Label2->text();
        if (m_entityPanel && m_entityManager && m_entityManager->Entity)
            m_entityPanel->keepOwnNameAndPicture();
    }
    m_applicationTitle = m_texts.text(92);
    // Sets the bare title even when an entity is open; a caller such as chooseLanguage then calls
    // rebuildWindowTitle to bring the entity's name back.
    setWindowTitle(m_applicationTitle);
    // At the first show the views and the edit commands do not exist yet; the views get their
    // language at the end of createStatesViews instead.
    if (m_statesViews)
        m_statesViews->applyLanguage();
    if (m_editCommands)
        m_editCommands->applyLanguage();
    if (m_languageMenu)
        m_languageMenu->applyLanguage(m_texts, LanguageFile);
}

void Tfrmeditor::chooseLanguage(const EditorLanguage &language)
{
    const QString file = m_start.programFolder + QLatin1String(language.file);
    // Read before anything is changed, so a file that cannot be read leaves the window wholly in
    // its earlier language.
    std::optional<LanguageTexts> texts = readLanguageTexts(file);
    if (!texts) {
        // The menu keeps the language in use checked, and nothing is remembered.
        m_messages->error(m_texts.text(LanguageUnreadableKey).arg(QDir::toNativeSeparators(file)));
        if (m_languageMenu)
            m_languageMenu->applyLanguage(m_texts, LanguageFile);
        return;
    }
    // Copied before m_texts is replaced: the status line can be translated only by finding the
    // earlier language's text in it.
    const LanguageTexts before = m_texts;
    LanguageFile = file;
    LanguageName = QLatin1String(language.name);
    applyLanguageTexts(std::move(texts));
    retranslateShownLines(before);
    if (m_entityManager && m_entityManager->Entity)
        rebuildWindowTitle();
    IniFile config(m_dataFolder + EditorConfig::FileName);
    // Stores the bare file name, without the program folder. A failed write does not undo the
    // switch: the window keeps the new language for this run, and the message already appears in
    // it.
    if (!EditorConfig::rememberStandaloneLanguageFile(config, QLatin1String(language.file)))
        m_messages->error(m_texts.text(LanguageNotRememberedKey).arg(config.errorString()));
}

void Tfrmeditor::retranslateShownLines(const LanguageTexts &before)
{
    QStatusBar *status = m_controls.StatusBar1;
    // Needs both tables, the earlier one to recognise the text and m_texts with the new one, so it
    // must run after applyLanguageTexts.
    status->showMessage(retranslated(status->currentMessage(), before, m_texts, StatusTextKeys));
    FolderLine *folderLine = m_controls.pnlIconPath;
    // This line is built again from the folder it holds, not translated; with no folder there is
    // nothing to build.
    if (!folderLine->folder().isEmpty())
        folderLine->showFolder(m_texts.text(IconFolderLineKey), folderLine->folder());
}

// The first half of a pair: call this before changing the entity and recordEdit after it. Before
// the first show there is no history, and nothing happens.
void Tfrmeditor::aboutToEdit() const
{
    if (m_editCommands)
        m_editCommands->history().aboutToChange();
}

void Tfrmeditor::recordEdit(EditStep step)
{
    if (m_editCommands)
        m_editCommands->record(step);
}

void Tfrmeditor::rebuildWindowTitle()
{
    // Without a manager or an entity the name is passed as an empty string, so this can be called
    // at any time.
    const TModellerEntity *entity = m_entityManager ? m_entityManager->Entity.get() : nullptr;
    setWindowTitle(EditorWindowTitle(m_texts.text(92), m_texts.text(93),
                                     entity ? entity->Name : QString(),
                                     m_entityManager ? m_entityManager->FileName : QString()));
    // Comes after the title is set, since Qt shows the modified mark at the "[*]" place within the
    // title.
    showUnsavedMark();
}

// No entity or no edit history means no mark; otherwise the mark shows while the history is away
// from its save point.
void Tfrmeditor::showUnsavedMark()
{
    const bool entityOpen = m_entityManager && m_entityManager->Entity;
    setWindowModified(entityOpen && m_editCommands && !m_editCommands->history().atSavePoint());
}

bool Tfrmeditor::hasEntityWithStates() const
{
    return m_entityManager && withStates(m_entityManager->Entity.get());
}

void Tfrmeditor::RefreshCommands()
{
    const EditorControls &c = m_controls;
    const bool statesTabVisible = hasEntityWithStates();
    // Done before the current page is read below: hiding the tab that is current makes the tab
    // widget move to another page, and the commands must follow the page that results.
    c.pgc1->setTabVisible(c.pgc1->indexOf(c.TabSheetPropertyEdit), statesTabVisible);
    c.menuNextUncovered->setEnabled(statesTabVisible);

    // Enabled without a test, so this method counts on an entity being open; pgc1Change checks
    // that before it calls.
    c.Savemenu->setEnabled(true);
    c.btnSave->setEnabled(true);
    c.menuSaveAs->setEnabled(true);

    // With states present, the entity page gives property commands on and state commands off, and
    // the states page the reverse. An entity without states has no property commands on either
    // page.
    const bool propertyCommands =
        c.pgc1->currentWidget() == c.TabSheetNewEntity && statesTabVisible;
    for (QToolButton *button : {c.btnNeaIdiotita, c.btnDiorthosiIdiotitas, c.btnDeleteIdiotita})
        button->setEnabled(propertyCommands);
    c.menuIdiotita->setEnabled(propertyCommands);
    for (QAction *popupItem : {c.N18, c.menuDiorthosiIdiotitas, c.menuDiagrafiIdiotitas})
        popupItem->setEnabled(propertyCommands);

    const bool stateCommands = c.pgc1->currentWidget() == c.TabSheetPropertyEdit;
    for (QToolButton *button : {c.btnAddNewKatastasiIdiotitas,
                                c.btnDeleteSelectedKatastasiIdiotitas, c.btnEditKatastasiIdiotitas})
        button->setEnabled(stateCommands);
}

void Tfrmeditor::ClearEditor()
{
    // Also runs when a window that was never shown is closed, hence the tests for null below.
    aboutToEdit(); // the entity goes
    if (m_entityManager && m_entityManager->Entity) {
        // Name and file name are emptied before the title is rebuilt, so the title no longer
        // carries them.
        m_entityManager->Entity->Name.clear();
        m_entityManager->FileName.clear();
        rebuildWindowTitle();
        // Stopped while the entity still exists, so that no later tick refreshes views whose
        // entity is gone.
        m_statesViews->stopRefreshTimer();
        m_statesViews->combinations().ClearOverview();
        m_statesViews->strgrKatastaseisOntotitas()->ResetCells();
    }
    if (m_entityManager)
        m_entityManager->CloseEntity();
    // Reset after the entity has been closed, so that undo cannot lead back into it.
    if (m_editCommands)
        m_editCommands->history().reset();
    // showPage blocks the page-change signal, so pgc1Change does not run in the middle of the
    // clearing.
    showPage(m_controls.TabSheetBlank);
    m_controls.pgc1->hide();
    SelectedProperty = 0;
    if (m_iconPanel)
        m_iconPanel->entityClosed();
    if (m_entityCommands)
        m_entityCommands->entityClosed();
    // Last, so that commands end up disabled whatever the steps above did to them.
    disableEntityCommands();
}

void Tfrmeditor::btnNewsingleEntityClick()
{
    QToolButton *button = m_controls.btnNewsingleEntity;
    // popup wants screen coordinates: for a button 24 pixels high, the point (0, 24), its lower
    // left corner, is converted, and the menu opens just below the button.
    m_controls.PopupMenu2->popup(button->mapToGlobal(QPoint(0, button->height())));
}

// The blocker silences the tab widget only until this method returns. As pgc1Change does not run,
// a caller with an entity open has to call RefreshCommands itself, and statesPageShown for the
// states page.
void Tfrmeditor::showPage(QWidget *page)
{
    const QSignalBlocker noPageChange(m_controls.pgc1);
    m_controls.pgc1->setCurrentWidget(page);
}

void Tfrmeditor::pgc1Change()
{
    // Page changes can arrive before the first show or with no entity open; RefreshCommands would
    // then enable saving with nothing to save.
    if (!m_entityManager || !m_entityManager->Entity)
        return;
    RefreshCommands();
    if (m_controls.pgc1->currentWidget() == m_controls.TabSheetPropertyEdit)
        m_statesViews->statesPageShown();
}

void Tfrmeditor::btnDiaxeirisiOntotitasClick()
{
    showPage(m_controls.TabSheetNewEntity);
    RefreshCommands();
}

void Tfrmeditor::btnKatastaseisOntotitasClick()
{
    // These three calls do by hand what pgc1Change does for a click on the tab.
    showPage(m_controls.TabSheetPropertyEdit);
    m_statesViews->statesPageShown();
    RefreshCommands();
}

void Tfrmeditor::menuNextUncoveredClick()
{
    // Asked again here because the action's enabled state is only as fresh as the last
    // RefreshCommands.
    if (!hasEntityWithStates())
        return;
    // The combination is shown where it is: on the states page.
    if (m_controls.pgc1->currentWidget() != m_controls.TabSheetPropertyEdit)
        btnKatastaseisOntotitasClick();
    m_statesViews->selectNextUncovered();
}

void Tfrmeditor::N7Click()
{
    m_messages->info(m_texts.text(106) + EditorVersion);
}

void Tfrmeditor::menuitemExitClick()
{
    // Goes through closeEvent, so leaving by the menu asks about unsaved work just as the window's
    // close button does.
    close();
}

void Tfrmeditor::closeEvent(QCloseEvent *event)
{
    // Asked before anything is touched: when the user declines, the event is ignored and the
    // entity, a running test and the link all stay as they are.
    if (m_entityCommands && !m_entityCommands->askDiscard()) {
        event->ignore();
        return;
    }
    // Comes before the test is ended: with the entity given up, ending the test does not put its
    // own file name back.
    ClearEditor();
    if (m_testMode)
        m_testMode->endRunningTest();
    // Closed after the test has ended, because ending it sends the modeller a message over this
    // link.
    m_link->close();
    event->accept();
}
