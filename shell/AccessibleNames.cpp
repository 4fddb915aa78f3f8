#include "shell/AccessibleNames.h"

#include "core/LanguageTexts.h"
#include "shell/EditorControls.h"
#include "views/IconListWidget.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

namespace {

// A prompt such as "[Entity name]" or a field label such as "Description:" as a name.
QString asName(const QString &text)
{
    QString name = text.trimmed();
    if (name.startsWith(u'[') && name.endsWith(u']'))
        name = name.mid(1, name.size() - 2);
    if (name.endsWith(u':'))
        name.chop(1);
    return name.trimmed();
}

class HintAsName : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTipChange) {
            auto *widget = static_cast<QWidget *>(watched);
            widget->setAccessibleName(widget->toolTip());
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void nameByHint(QWidget *widget)
{
    widget->setAccessibleName(widget->toolTip());
    widget->installEventFilter(new HintAsName(widget));
}

void nameControlsForAssistiveTechnology(const EditorControls &c, const LanguageTexts &texts)
{
    const auto text = [&texts](int key, const QString &builtIn) {
        return asName(texts.isApplied() ? texts.text(key) : builtIn);
    };
    c.edtentityname->setAccessibleName(text(22, QStringLiteral("[Όνομα οντότητας]")));
    c.Memdescription->setAccessibleName(text(152, QStringLiteral("Περιγραφή:")));
    // The prompt is emptied once the entity has a picture; the button keeps its name.
    const QString picturePrompt
        = text(25, QStringLiteral("[Εικονίδιο αναπαράστασης - Κάντε κλικ εδώ για επιλογή]"));
    c.imgEntity->setAccessibleName(picturePrompt);
    c.Label2->setAccessibleName(picturePrompt);
    c.lvIcons->setAccessibleName(text(96, QStringLiteral("Φάκελος εικονιδίων")));
    // The page shown while no entity is open has no caption.
    c.pgc1->tabBar()->setAccessibleTabName(c.pgc1->indexOf(c.TabSheetBlank),
                                           QObject::tr("No entity open"));
}
