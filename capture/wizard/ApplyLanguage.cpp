/*
 * Puts a form into the language in use in one pass. The language file is opened once, the window
 * title is set, and each named widget below the form is then given the texts under its key, with
 * its type deciding which texts those are. Three captions also go to the shared state as
 * templates.
 */
#include "capture/wizard/ApplyLanguage.h"

#include "capture/engine/ControlState.h"
#include "capture/language/WizardLanguage.h"
#include "capture/wizard/WizardPicture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

// The tooltip of "txtFields(6)" is thus read from "txtFields_tooltiptext".
const QString TooltipSuffix = QStringLiteral("_tooltiptext");

class FormTexts
{
public:
    FormTexts(QWidget &form, ControlState &state, const QString &controlFolder)
        : m_section(form.objectName())
        , m_file(WizardLanguage::openFor(state, controlFolder))
        , m_state(state)
    {
    }

    QString read(const QString &key) const
    {
        return WizardLanguage::ReadLanguageKey(m_file, m_section, key);
    }

    void apply(QWidget &control) const
    {
        const QString key = languageKeyOf(control.objectName());
        // The first type that matches wins, so a class derived from another one listed here has to
        // be tested before it.
        if (auto *picture = qobject_cast<WizardPicture *>(&control)) {
            picture->setToolTip(read(key + TooltipSuffix));
        } else if (auto *label = qobject_cast<QLabel *>(&control)) {
            const QString caption = read(key);
            label->setText(caption);
            label->setToolTip(read(key + TooltipSuffix));
            storeTemplate(key, caption);
        } else if (auto *box = qobject_cast<QLineEdit *>(&control)) {
            box->setToolTip(read(key + TooltipSuffix));
        } else if (auto *option = qobject_cast<QRadioButton *>(&control)) {
            option->setText(read(key));
            option->setToolTip(read(key + TooltipSuffix));
        } else if (qobject_cast<QPushButton *>(&control) || qobject_cast<QCheckBox *>(&control)) {
            static_cast<QAbstractButton &>(control).setText(read(key));
        } else if (auto *frame = qobject_cast<QGroupBox *>(&control)) {
            frame->setTitle(read(key));
        }
    }

private:
    void storeTemplate(const QString &key, const QString &value) const
    {
        // The raw caption is kept because Frmwiz overwrites Label5 and Label6 with filled-in text
        // and needs the placeholders again when a page is left a second time.
        if (m_section == u"frmwiz" && key == u"Label6")
            m_state.FinishTextTemplate = value;
        else if (m_section == u"frmwiz" && key == u"Label5")
            m_state.SecondsHintTemplate = value;
        else if (m_section == u"options" && key == u"Label2")
            m_state.QualityTextTemplate = value;
    }

    QString m_section;
    IniFile m_file;
    ControlState &m_state;
};

} // namespace

QString languageKeyOf(const QString &objectName)
{
    const qsizetype open = objectName.indexOf(u'(');
    // A name that starts with the bracket, or lacks the closing one, is its own key unchanged.
    if (open > 0 && objectName.endsWith(u')'))
        return objectName.left(open);
    return objectName;
}

void ApplyLanguage(QWidget &form, ControlState &state, const QString &controlFolder)
{
    const FormTexts texts(form, state, controlFolder);
    form.setWindowTitle(texts.read(form.objectName()));
    for (QWidget *control : form.findChildren<QWidget *>()) {
        // Widgets without a name have no key, and names in "qt_" belong to Qt's own inner widgets;
        // looking them up could blank their texts.
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(u"qt_"))
            texts.apply(*control);
    }
}
