#include "shell/TestModeCommands.h"

#include "libraries/LibraryStore.h"
#include "link/LinkMessages.h"
#include "model/EntityManager.h"
#include "shell/EditCommands.h"
#include "shell/EditorLink.h"
#include "shell/EntityCommands.h"
#include "shell/Tfrmeditor.h"
#include "views/IconListWidget.h"

#include <QDir>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

TestModeCommands::TestModeCommands(Tfrmeditor &window, EditorLink &link)
    : QObject(&window)
    , m_window(window)
    , m_link(link)
{
    const EditorControls &c = window.controls();
    connect(c.btndokimi, &QToolButton::clicked, this, &TestModeCommands::btnDokimiClick);
    connect(c.btnStopDokimi, &QToolButton::clicked, this, &TestModeCommands::btnStopDokimiClick);
}

bool TestModeCommands::isTestRunning() const
{
    return m_window.controls().btnStopDokimi->isEnabled();
}

void TestModeCommands::endRunningTest()
{
    if (isTestRunning())
        btnStopDokimiClick();
}

QString TestModeCommands::testLibraryFolder() const
{
    return LibraryStore(m_window.dataFolder()).libraryFolder(LibraryStore::TestLibrary);
}

void TestModeCommands::btnDokimiClick()
{
    TEntityManager &manager = *m_window.entityManager();
    if (!manager.Entity)
        return;
    // Made here and nowhere else: the library store refuses the name to users, as the
    // end of the test deletes this folder with all it holds.
    QDir().mkpath(testLibraryFolder());
    EntityCommands &commands = *m_window.entityCommands();
    if (!commands.ValidateEntity())
        return;
    const QString path = QDir(testLibraryFolder()).filePath(manager.Entity->Name + QStringLiteral(".xml"));
    commands.completePendingRefresh();
    // The modeller would run a file that is not there: without the file there is no test.
    if (!commands.files().SaveEntityXml(path))
        return;
    m_ownFileName = manager.FileName;
    m_testFile = path;
    manager.FileName = path;
    m_window.rebuildWindowTitle();

    const QString guid = manager.Entity->Guid;
    m_link.sender().SendTextMessage(LinkMessages::TestStarted, guid);
    m_link.log(guid);

    const EditorControls &c = m_window.controls();
    c.btnStopDokimi->setEnabled(true);
    c.btndokimi->setEnabled(false);
    m_window.btnKatastaseisOntotitasClick();
    setEditingCommandsEnabled(false);
}

void TestModeCommands::btnStopDokimiClick()
{
    m_link.sender().SendCodeMessage(LinkMessages::TestEnded);
    DeleteFolderTree(LibraryStore(m_window.dataFolder()).folder(), LibraryStore::TestLibrary);
    restoreOwnFileName();

    const EditorControls &c = m_window.controls();
    c.btnStopDokimi->setEnabled(false);
    c.btndokimi->setEnabled(true);
    setEditingCommandsEnabled(true);
}

void TestModeCommands::restoreOwnFileName()
{
    // The test file is gone with its library: a later save must write the entity's own
    // file and tell the modeller of the entity's own library.
    TEntityManager &manager = *m_window.entityManager();
    if (manager.Entity && manager.FileName == m_testFile) {
        manager.FileName = m_ownFileName;
        m_window.rebuildWindowTitle();
    }
    m_testFile.clear();
    m_ownFileName.clear();
}

void TestModeCommands::setEditingCommandsEnabled(bool enabled)
{
    const EditorControls &c = m_window.controls();
    for (QWidget *control : std::initializer_list<QWidget *>{
             c.N1, c.menuEpexergasia, c.N4, c.btnDiaxeirisiOntotitas, c.btnAddNewKatastasiIdiotitas,
             c.btnDeleteSelectedKatastasiIdiotitas, c.btnEditKatastasiIdiotitas, c.lvIcons,
             c.btnNewsingleEntity, c.SpeedButton1, c.btnSave, c.btnKatastaseisOntotitas})
        control->setEnabled(enabled);
    c.pgc1->setTabVisible(c.pgc1->indexOf(c.TabSheetNewEntity), enabled);
    // Undo and redo follow their history again only once the test has ended.
    m_window.editCommands()->setAvailable(enabled);
}
