/*
 * Puts real files into temporary program folders and runs a shown editor window over them, so that
 * tests can drive it as a user does and read the model behind it. A folder has to hold its files
 * before the editor is built, because the window gets its path on construction. The accessors look
 * the objects up through the window on each call. The helpers build on them: some change the model
 * directly, others send key or mouse events.
 */
#include "tests/support/EditorFixture.h"

#include "model/EntityManager.h"
#include "shell/LanguageMenu.h"
#include "tests/support/NumberedLanguageFile.h"
#include "views/IconListWidget.h"
#include "views/StatesViews.h"
#include "views/TmeKatastaseis.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>

void ProgramFolder::write(const QString &name, const QByteArray &content) const
{
    QDir().mkpath(QFileInfo(path() + name).path());
    QFile file(path() + name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// QFile::copy neither overwrites nor creates folders, so a name can be copied once per folder, and
// a subfolder in the name must exist already.
void ProgramFolder::copyFromBuild(const QString &name) const
{
    const QString staged = qEnvironmentVariable("OSTREL_PROGRAM_DIR") + u'/' + name;
    QVERIFY2(QFile::copy(staged, path() + name), qPrintable(staged));
}

QString ProgramFolder::picture(const QString &name, QSize size, QColor colour) const
{
    QDir().mkpath(QFileInfo(path() + name).path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path() + name, "JPEG");
    return path() + name;
}

QString ProgramFolder::gif(const QString &name) const
{
    // The length is given because the data holds zero bytes, at which a plain C string would end.
    // The last literal is split off since "\x02D" would read as one hex escape.
    write(name, QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01"
                           "\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
                           "D\x01\x00;",
                           43));
    return path() + name;
}

// Call this before the click that opens the picker. The answer runs later, so startedIn must still
// be alive then.
void answerNextFolderPicker(const QString &folder, QString *startedIn)
{
    whenModalShown<QFileDialog>([folder, startedIn](QFileDialog &picker) {
        if (startedIn)
            *startedIn = picker.directory().absolutePath();
        if (folder.isEmpty()) {
            picker.reject();
            return;
        }
        picker.setDirectory(folder);
        // accept is protected in QFileDialog, so it is invoked by name.
        QMetaObject::invokeMethod(&picker, "accept");
    });
}

namespace {

std::unique_ptr<ProgramFolder> numberedProgramFolder()
{
    auto folder = std::make_unique<ProgramFolder>();
    writeNumberedLanguageFile(folder->path() + QStringLiteral("english2.txt"));
    return folder;
}

} // namespace

Editor::Editor(const ProgramFolder &folder, const QStringList &parameters)
    : window(EditorStart{folder.path(), parameters}, &messages)
{
    window.setFileDialogs(&dialogs);
    window.setLinkSender(&link);
    window.show();
}

// m_ownFolder is declared before the window and so is filled before its path is read. Activation
// and the final setFocus matter to press, which sends its keys to the focus widget.
Editor::Editor(bool logical)
    : m_ownFolder(numberedProgramFolder())
    , window(EditorStart{m_ownFolder->path(), {}}, &messages)
{
    window.setFileDialogs(&dialogs);
    window.setLinkSender(&link);
    window.show();
    window.activateWindow();
    if (logical)
        manager().NewLogicalEntity();
    else
        manager().NewSimpleEntity();
    entity().Properties[0]->Name = QStringLiteral("p");
    c().pgc1->show();
    window.btnDiaxeirisiOntotitasClick();
    c().pgc1->setFocus();
}

TEntityManager &Editor::manager() const
{
    return *window.entityManager();
}

TModellerSimpleEntity &Editor::entity() const
{
    return *withStates(manager().Entity.get());
}

TModProperty &Editor::property(int index) const
{
    return *entity().Properties.at(size_t(index));
}

size_t Editor::propertyCount() const
{
    return entity().Properties.size();
}

StatesViews &Editor::views() const
{
    return *window.statesViews();
}

TmeKatastaseis &Editor::grid() const
{
    return *views().strgrKatastaseisOntotitas();
}

bool Editor::refreshPending() const
{
    return views().TimerTriggerRefreshKatastaseis().isActive();
}

TModProperty &Editor::addProperty(const QString &name, int states)
{
    TModProperty &added = *entity().AddProperty();
    added.Name = name;
    // Splits the last state until there are enough: from one state to three, it splits index 0,
    // then index 1.
    while (int(added.States.size()) < states)
        added.SplitState(int(added.States.size()) - 1);
    return added;
}

// Each pair is a property index and a state index, both from zero: {1, 0} links the first state of
// the second property.
TModEntityKatastasi *Editor::addEntityState(const QList<QPair<int, int>> &states,
                                            const QString &icon)
{
    TModEntityKatastasi *entityState = entity().AddEntityState(icon, 0x123456);
    for (const auto &[p, s] : states)
        linkStates(entityState, property(p).States.at(size_t(s)).get());
    return entityState;
}

QStringList Editor::entityStateIcons() const
{
    QStringList icons;
    for (const auto &entityState : entity().EntityStates)
        icons << entityState->IconFile;
    return icons;
}

void Editor::selectState(int property, int state)
{
    window.btnKatastaseisOntotitasClick();
    // The grid's first index is one past the state: property 1, state 0 selects cell (1, 1).
    grid().selectCell(state + 1, property);
}

bool Editor::covered(OverviewCell cell) const
{
    const std::optional<TCombinedIdiotita> combination = views().combinations().Combination(cell);
    return combination && combination->EntityState();
}

void Editor::press(const QKeySequence &keys)
{
    QTest::keySequence(QApplication::focusWidget(), keys);
}

void Editor::clickIcon(const QString &name) const
{
    IconListWidget *list = c().lvIcons;
    const QListWidgetItem *item = list->findItems(name, Qt::MatchExactly).value(0);
    QVERIFY(item);
    // visualItemRect is in viewport coordinates, so the click goes to the viewport, not the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

QAction *Editor::recentItem(int tag) const
{
    for (QAction *item : c().N1->actions()) {
        // An action without data reads as 0, so a separator could otherwise pass for tag 0.
        if (!item->isSeparator() && item->data().toInt() == tag)
            return item;
    }
    return nullptr;
}

QAction *languageItem(const Tfrmeditor &window, const QString &ownName)
{
    for (QAction *item : window.languageMenu()->menu()->actions()) {
        if (item->text() == ownName)
            return item;
    }
    return nullptr;
}
