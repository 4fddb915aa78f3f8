#pragma once

#include "shell/FileDialogs.h"
#include "shell/Tfrmeditor.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/PropertyRanges.h"
#include "tests/support/RecordingLinkMessageSender.h"
#include "tests/support/RecordingUserMessages.h"
#include "tests/support/Typing.h"
#include "views/OverviewCombinations.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QKeySequence>
#include <QList>
#include <QPair>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class QAction;
class StatesViews;
class TEntityManager;
class TModEntityKatastasi;
class TModProperty;
class TModellerSimpleEntity;
class TmeKatastaseis;

// A program folder of the test's own, with only the files a case puts there.
class ProgramFolder
{
public:
    QString path() const { return m_dir.path() + u'/'; }

    void write(const QString &name, const QByteArray &content) const;
    void copyFromBuild(const QString &name) const;
    // A JPEG picture of the size in one colour; returns its path.
    QString picture(const QString &name, QSize size = QSize(64, 48),
                    QColor colour = QColor(200, 40, 40)) const;
    // A 1 x 1 GIF picture (Qt writes no GIF); returns its path.
    QString gif(const QString &name) const;

private:
    QTemporaryDir m_dir;
};

// The picture-open dialog answered from the test's queue; an unexpected question
// answers "cancelled".
class RecordingFileDialogs : public FileDialogs
{
public:
    QString openPicture(QWidget *, const QString &fileTypes, const QString &startFolder) override
    {
        pictureFileTypes = fileTypes;
        pictureStartFolder = startFolder;
        return pictures.isEmpty() ? QString() : pictures.takeFirst();
    }

    QStringList pictures;
    // What the last picture dialog was given.
    QString pictureFileTypes;
    QString pictureStartFolder;
};

// The next folder picker chooses the folder as a user does; an empty folder cancels it.
// startedIn, when given, receives the folder the picker opened in.
void answerNextFolderPicker(const QString &folder, QString *startedIn = nullptr);

// A shown main window, its messages and file choosers recorded, with the steps and
// looks that the editor's tests share.
struct Editor
{
    // The editor over the program folder, started with the parameters.
    explicit Editor(const ProgramFolder &folder, const QStringList &parameters = {});
    // The editor over a program folder of its own whose language file reads "tN" for
    // key N, with an open simple (or logical) entity of one property "p" on the entity
    // page, the window active and the focus on the page.
    explicit Editor(bool logical = false);

    const EditorControls &c() const { return window.controls(); }
    TEntityManager &manager() const;
    TModellerSimpleEntity &entity() const;
    TModProperty &property(int index) const;
    size_t propertyCount() const;
    StatesViews &views() const;
    TmeKatastaseis &grid() const;
    // Whether the overview's refresh is still to come.
    bool refreshPending() const;

    TModProperty &addProperty(const QString &name, int states);
    TModEntityKatastasi *addEntityState(const QList<QPair<int, int>> &states, const QString &icon);
    QStringList entityStateIcons() const;
    // The states page with the grid's selection on (property, state).
    void selectState(int property, int state);
    // Whether the overview shows an entity state in the cell.
    bool covered(OverviewCell cell) const;
    // The keys, pressed on the focus widget.
    void press(const QKeySequence &keys);
    // Presses and releases the mouse on the picture list's item, as a click in the list does.
    void clickIcon(const QString &name) const;
    // The recent-files entry of the File menu with the tag, if any.
    QAction *recentItem(int tag) const;

private:
    std::unique_ptr<ProgramFolder> m_ownFolder; // before the window, which reads it

public:
    RecordingUserMessages messages;
    RecordingFileDialogs dialogs;
    RecordingLinkMessageSender link;
    Tfrmeditor window;
};

// The Language menu's item of the language with that own name, or nullptr.
QAction *languageItem(const Tfrmeditor &window, const QString &ownName);
