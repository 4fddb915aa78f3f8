/*
 * Fills a menu with one checkable item for each editor language and passes the picked one to the
 * caller's callback. The title starts as a built-in text; applyLanguage replaces it and moves the
 * check. Items and languages are paired by index there, so editorLanguages() must keep its order.
 */
#include "shell/LanguageMenu.h"

#include "core/LanguageTexts.h"
#include "shell/EditorLanguages.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

constexpr int TitleKey = 214;
const QString BuiltInTitle = QStringLiteral("Γλώσσα");

} // namespace

LanguageMenu::LanguageMenu(QMainWindow &window, QMenu *before, Choose choose)
    : QObject(&window)
    , m_menu(new QMenu(BuiltInTitle, &window))
    , m_choices(new QActionGroup(m_menu))
{
    m_menu->setObjectName(QStringLiteral("menuGlossa"));
    window.menuBar()->insertMenu(before->menuAction(), m_menu);
    for (const EditorLanguage &language : editorLanguages()) {
        QAction *item = m_menu->addAction(QString::fromUtf8(language.ownName));
        item->setObjectName(QStringLiteral("menuGlossa") + QLatin1String(language.name));
        item->setCheckable(true);
        m_choices->addAction(item);
        // The language is captured by reference, so the list behind editorLanguages() must outlive
        // the menu.
        connect(item, &QAction::triggered, this, [choose, &language] { choose(language); });
    }
}

void LanguageMenu::applyLanguage(const LanguageTexts &texts, const QString &languageFile)
{
    m_menu->setTitle(texts.text(TitleKey));
    // The check compares addresses, so this pointer must lead into the editorLanguages() list
    // itself.
    const EditorLanguage *inUse = languageOfFile(QFileInfo(languageFile).fileName());
    const QList<QAction *> items = m_choices->actions();
    for (qsizetype i = 0; i < items.size(); ++i)
        items.at(i)->setChecked(inUse == &editorLanguages()[i]);
}
