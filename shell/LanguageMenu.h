#pragma once

#include <QObject>

#include <functional>

class LanguageTexts;
class QActionGroup;
class QMainWindow;
class QMenu;
struct EditorLanguage;

// The standalone editor's "Language" menu: the five languages, each by its own name so
// that a reader finds it whatever the window speaks, the one in use checked. In modeller
// mode the modeller chooses the language and the window has no such menu.
class LanguageMenu : public QObject
{
    Q_OBJECT

public:
    using Choose = std::function<void(const EditorLanguage &)>;

    // Placed in the window's menu bar before the menu `before`; choose runs when the
    // user picks a language.
    LanguageMenu(QMainWindow &window, QMenu *before, Choose choose);

    QMenu *menu() const { return m_menu; }
    // The title from the texts just applied; the check on the language of the file.
    void applyLanguage(const LanguageTexts &texts, const QString &languageFile);

private:
    QMenu *m_menu;
    QActionGroup *m_choices;
};
