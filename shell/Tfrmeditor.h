#pragma once

#include "core/LanguageTexts.h"
#include "core/LinkMessageSender.h"
#include "shell/DiagnosticLog.h"
#include "shell/EditStep.h"
#include "shell/EditorControls.h"
#include "shell/StandardDialogTranslations.h"
#include "shell/StartChoice.h"
#include "widgets/StartWarmUp.h"

#include <QByteArray>
#include <QLocale>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <future>
#include <memory>
#include <optional>

class EditCommands;
class RecoveryKeeper;
class EditorLink;
class EntityCommands;
class EntityPanel;
class FileDialogs;
class IconPanel;
class LanguageMenu;
class PropertyCommands;
class PropertyStateCommands;
class TestModeCommands;
class StatesViews;
class TUserControl1;
class TEntityManager;
class UserMessages;
struct EditorLanguage;

// Where the editor starts from: its program folder, its command line and the folder
// it writes to.
struct EditorStart
{
    QString programFolder;  // the running program's folder, ending with "/"
    QStringList parameters; // the command line without the program's own name
    // Where `activelibraries`, "temp" and "ostrel.cfg" live (DataFolder), ending with
    // "/"; the program folder when left empty.
    QString dataFolder = {};
    // The user's folder of recovery copies of unsaved work; none are kept when empty.
    QString recoveryFolder = {};
    // The desktop's locale, whose language the standalone editor speaks unless the
    // user chose another.
    QLocale desktopLocale = QLocale::system();

    static EditorStart fromApplication();
};

// The main window `frmeditor`: owns the menus, the toolbar, the pages, the
// window-handle timer, the diagnostic log, the entity manager and the states views
// (which own their own timers). Command groups reach it through the operations below.
class Tfrmeditor : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int WindowHandleDelayMs = 3000;

    // messages: where user messages go; the window's own message boxes when null.
    explicit Tfrmeditor(const EditorStart &start, UserMessages *messages = nullptr);
    ~Tfrmeditor() override;

    QString LanguageFile;
    QString LanguageName;
    QString EditorVersion;
    QString LastLibrary;
    int SelectedProperty = 0;
    QByteArray SendBuffer;
    bool LinkStarted = false;

    const EditorControls &controls() const { return m_controls; }
    const LanguageTexts &languageTexts() const { return m_texts; }
    // Null until the window is first shown.
    TEntityManager *entityManager() const { return m_entityManager.get(); }
    UserMessages &messages() const { return *m_messages; }
    // Where the library dialogs and the entity commands send their notices for the
    // modeller: the modeller link, which drops them while it is not connected.
    LinkMessageSender &linkSender() const;
    // Hands the notices to another sender, which must outlive the window; null returns
    // to the window's own.
    void setLinkSender(LinkMessageSender *sender) { m_otherLinkSender = sender; }
    // The property-states grid, the overview and their timers; null until first shown.
    StatesViews *statesViews() const { return m_statesViews.get(); }
    const DiagnosticLog &diagnosticLog() const { return m_log; }
    // The property commands; the entity panel's property labels open the edit command
    // and are rebuilt on propertiesChanged.
    PropertyCommands &propertyCommands() const { return *m_propertyCommands; }
    // Language files and controls are read from the program folder; everything the
    // editor writes (`activelibraries`, "temp", "ostrel.cfg") goes to the data folder,
    // which is the program folder unless that one is read-only.
    QString programFolder() const { return m_start.programFolder; }
    QString dataFolder() const { return m_dataFolder; }
    bool isModellerMode() const { return m_choice.modellerMode; }
    // The application's title: language text 92 once a language file is applied;
    // message boxes carry it.
    QString applicationTitle() const { return m_applicationTitle; }
    const QTimer &windowHandleTimer() const { return m_timerSendHandle; }
    // The prompt of the picture label, as the language file last gave it.
    QString iconPrompt() const { return m_iconPrompt; }
    // The hidden frame-capture control (CaptureControl); null when it could not be created.
    TUserControl1 *captureControl() const { return m_captureControl.get(); }
    // The command groups; null until the window is first shown.
    EntityPanel *entityPanel() const { return m_entityPanel; }
    IconPanel *iconPanel() const { return m_iconPanel; }
    EntityCommands *entityCommands() const { return m_entityCommands; }
    TestModeCommands *testMode() const { return m_testMode; }
    // Undo and redo; a test in the modeller turns them off with setAvailable(false).
    EditCommands *editCommands() const { return m_editCommands; }
    // One undo step for the edit a command has just made to the entity.
    // Before anything changes the entity, as the history asks (EditHistory::aboutToChange).
    void aboutToEdit() const;
    void recordEdit(EditStep step);
    RecoveryKeeper &recovery() const { return *m_recovery; }
    // The file and folder choosers; the platform's unless a test hands in its own,
    // which must outlive the window.
    FileDialogs &fileDialogs() const { return *m_fileDialogs; }
    void setFileDialogs(FileDialogs *dialogs);

    // Applies LanguageFile to captions and hints and reads the language texts anew; the
    // buttons and dialogs Qt draws follow it.
    void applyLanguageFile();
    // The standalone Language menu; null in modeller mode, where the modeller chooses.
    LanguageMenu *languageMenu() const { return m_languageMenu; }
    // The menu's command: the window speaks the language at once, the status line and
    // the title included, and "ostrel.cfg" remembers it for the next start.
    void chooseLanguage(const EditorLanguage &language);
    // Sets the enabled state of the entity-dependent commands.
    void RefreshCommands();
    void rebuildWindowTitle();
    // The title's mark of work not yet in a file, from the edit history.
    void showUnsavedMark();
    // Closes the open entity and empties the views.
    void ClearEditor();
    // Shows the page without running the user's page-change handling.
    void showPage(QWidget *page);

public slots:
    void btnNewsingleEntityClick();
    void btnDiaxeirisiOntotitasClick();
    void btnKatastaseisOntotitasClick();
    // F3: the next combination without a picture of its own, on the states page.
    void menuNextUncoveredClick();
    void N7Click();
    void menuitemExitClick();

signals:
    // The window-handle timer's one tick, 3000 ms after the window was first shown;
    // the modeller link sends the window handle then, when it is connected.
    void windowHandleDue();
    // In modeller mode the listener's port could not be had: the program must end.
    void listenerUnavailable();

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Registers the shipped controls and creates the capture control.
    void FormCreate();
    // Registers the shipped controls where the registry could change, then creates the
    // capture control; queued after the first paint by FormCreate.
    void createCaptureControl();
    void FormShow();
    // `ostrel --open FILE`, once the window is up: the load command's work on FILE.
    void openFromCommandLine();
    void createStatesViews();
    void arrangeTabOrder(QWidget *grid, QWidget *overview);
    void createCommandGroups();
    // The page switch of the user (tabs); the window's own switches go through showPage.
    void pgc1Change();
    void connectCommands();
    void connectPropertyCommands();
    void setStartCommandStates();
    void disableEntityCommands();
    // The status line and the icon-folder line, shown in the earlier language.
    void retranslateShownLines(const LanguageTexts &before);
    bool hasEntityWithStates() const;
    // Applies texts read from LanguageFile; none (no such file) changes nothing.
    void applyLanguageTexts(std::optional<LanguageTexts> texts);

    // First, so that fonts and image formats load while everything below is made.
    StartWarmUp m_warmUp;
    EditorStart m_start;
    QString m_dataFolder;
    bool m_dataFolderReady;
    StartChoice m_choice;
    std::future<std::optional<LanguageTexts>> m_startTexts;
    std::unique_ptr<UserMessages> m_ownMessages;
    UserMessages *m_messages;
    LinkMessageSender *m_otherLinkSender = nullptr;
    EditorControls m_controls;
    LanguageTexts m_texts;
    StandardDialogTranslations m_dialogTranslations;
    DiagnosticLog m_log;
    std::unique_ptr<EditorLink> m_link; // goes before the log it writes to
    std::unique_ptr<TEntityManager> m_entityManager;
    std::unique_ptr<StatesViews> m_statesViews;
    std::unique_ptr<TUserControl1> m_captureControl;
    std::unique_ptr<FileDialogs> m_platformFileDialogs;
    FileDialogs *m_fileDialogs;
    EntityPanel *m_entityPanel = nullptr;
    IconPanel *m_iconPanel = nullptr;
    EntityCommands *m_entityCommands = nullptr;
    EditCommands *m_editCommands = nullptr;
    RecoveryKeeper *m_recovery;
    PropertyCommands *m_propertyCommands = nullptr;
    PropertyStateCommands *m_propertyStateCommands = nullptr;
    TestModeCommands *m_testMode = nullptr;
    LanguageMenu *m_languageMenu = nullptr;
    QTimer m_timerSendHandle;
    QString m_iconPrompt;
    QString m_applicationTitle;
    bool m_shown = false;
    bool m_captureControlDue = false;
};
