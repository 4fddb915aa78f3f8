/*
 * Puts a language's texts on the window's controls, driven by one table that pairs a text key with
 * a control and the role the text has there. applyLanguageToControls walks the table and hands
 * each text to the setter for its role. The coverage hint, which needs a shortcut filled in, and
 * the accessible names follow after the table. retranslated handles text already on show that may
 * have something appended: it swaps the known beginning and keeps the rest.
 */
#include "shell/LanguageApplier.h"

#include "core/LanguageTexts.h"
#include "shell/AccessibleNames.h"
#include "shell/EditorControls.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Caption is the control's own text and Hint its tooltip; TabCaption is separate because a page's
// caption is held by the tab widget, not by the page.
enum class Role { Caption, Hint, TabCaption };

// The control is kept as a QObject because that is the closest base that actions and widgets
// share.
struct Binding
{
    int key;
    QObject *control;
    Role role;
};

// A key may serve several rows, as 8 does for a tab caption and a button hint, and a control may
// have a row per role, as btnImportVideoFrames has with 186 and 187.
QList<Binding> controlBindings(const EditorControls &c)
{
    using R = Role;
    return {
        {1, c.SpeedButton1, R::Hint},
        {2, c.btnNewsingleEntity, R::Hint},
        {3, c.btnNeaIdiotita, R::Hint},
        {4, c.btnDiorthosiIdiotitas, R::Hint},
        {5, c.btnDeleteIdiotita, R::Hint},
        {8, c.TabSheetPropertyEdit, R::TabCaption},
        {8, c.btnKatastaseisOntotitas, R::Hint},
        {9, c.TabSheetNewEntity, R::TabCaption},
        {9, c.btnDiaxeirisiOntotitas, R::Hint},
        {10, c.btnAddNewKatastasiIdiotitas, R::Hint},
        {11, c.btnDeleteSelectedKatastasiIdiotitas, R::Hint},
        {12, c.btnEditKatastasiIdiotitas, R::Hint},
        {13, c.btndokimi, R::Hint},
        {14, c.btnStopDokimi, R::Hint},
        {19, c.Label1, R::Caption},
        {22, c.edtentityname, R::Caption},
        {25, c.Label2, R::Caption},
        {34, c.Label3, R::Caption},
        {37, c.Label4, R::Caption},
        {51, c.N1, R::Caption},
        {52, c.N2, R::Caption},
        {53, c.menuNewPosotiki, R::Caption},
        {54, c.menuNewLogical, R::Caption},
        {55, c.menuNewStatiki, R::Caption},
        {56, c.LoadMenu, R::Caption},
        {57, c.Savemenu, R::Caption},
        {57, c.btnSave, R::Hint},
        {58, c.menuSaveAs, R::Caption},
        {59, c.N15, R::Caption},
        {61, c.menuitemExit, R::Caption},
        {62, c.menuIdiotita, R::Caption},
        {63, c.menunewIdiotita, R::Caption},
        {64, c.N11, R::Caption},
        {65, c.N14, R::Caption},
        {66, c.N4, R::Caption},
        {67, c.N7, R::Caption},
        {69, c.menuDiorthosiIdiotitas, R::Caption},
        {70, c.N18, R::Caption},
        {71, c.menuDiagrafiIdiotitas, R::Caption},
        {74, c.N17, R::Caption},
        {75, c.menuEpiskopisiEikonidiwn, R::Caption},
        {87, c.N3, R::Caption},
        {88, c.N6, R::Caption},
        {89, c.N8, R::Caption},
        {158, c.menudiaxBibiolhikis, R::Caption},
        {159, c.btnCompleteIconAssign, R::Caption},
        {160, c.btnSelectImageDirectory, R::Caption},
        {161, c.Button1, R::Caption},
        {186, c.btnImportVideoFrames, R::Caption},
        {187, c.btnImportVideoFrames, R::Hint},
        {190, c.menuEpexergasia, R::Caption},
        {211, c.menuNextUncovered, R::Caption},
    };
}

void setCaption(QObject *control, const QString &text)
{
    // A control of another type, or a null one, matches no branch and is left as it is. A line
    // edit's caption is its content, so a name typed in edtentityname is overwritten here;
    // EntityPanel::keepOwnNameAndPicture exists to put the entity's own name back afterwards.
    if (auto *menu = qobject_cast<QMenu *>(control))
        menu->setTitle(text);
    else if (auto *action = qobject_cast<QAction *>(control))
        action->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(text);
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(text);
}

void setHint(QObject *control, const QString &text)
{
    // A QAction is not a QWidget, so a Hint row naming one would have no effect.
    if (auto *widget = qobject_cast<QWidget *>(control))
        widget->setToolTip(text);
}

void setTabCaption(const EditorControls &c, QObject *page, const QString &text)
{
    // The cast is unchecked, so a TabCaption row must name a widget. For a widget that is not a
    // page of pgc1, indexOf gives -1 and setTabText changes nothing.
    c.pgc1->setTabText(c.pgc1->indexOf(static_cast<QWidget *>(page)), text);
}

} // namespace

void applyLanguageToControls(const EditorControls &controls, const LanguageTexts &texts)
{
    for (const Binding &binding : controlBindings(controls)) {
        const QString text = texts.text(binding.key);
        switch (binding.role) {
        case Role::Caption:
            setCaption(binding.control, text);
            break;
        case Role::Hint:
            setHint(binding.control, text);
            break;
        case Role::TabCaption:
            setTabCaption(controls, binding.control, text);
            break;
        }
    }
    // The coverage line's hint names the key of the command that finds what it counts.
    controls.lblCoverage->setToolTip(texts.text(213).arg(
        controls.menuNextUncovered->shortcut().toString(QKeySequence::NativeText)));
    nameControlsForAssistiveTechnology(controls, texts);
}

QString retranslated(const QString &shown, const LanguageTexts &before, const LanguageTexts &after,
                     std::initializer_list<int> keys)
{
    // The longest earlier text that begins the shown one, so that a text that begins
    // another does not take its place.
    int matched = 0;
    qsizetype matchedLength = 0;
    for (int key : keys) {
        const QString earlier = before.text(key);
        // An empty earlier text is skipped because every string starts with it. The strict
        // comparison lets the first key win when two earlier texts are equally long.
        if (!earlier.isEmpty() && earlier.size() > matchedLength && shown.startsWith(earlier)) {
            matched = key;
            matchedLength = earlier.size();
        }
    }
    // Zero means no match, so it cannot serve as a key, and unmatched text comes back unchanged.
    // With earlier texts "State" and "State saved" and "State saved: a" on show, the second wins
    // with length 11, and ": a" is appended to its new text.
    return matched ? after.text(matched) + shown.mid(matchedLength) : shown;
}
