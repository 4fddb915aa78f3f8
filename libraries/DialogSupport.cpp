/*
 * Gives dialogs a fixed size, centres them when shown, puts language texts into their controls and
 * fills library choosers. A dialog sets its captions before it calls fixSize, because the size is
 * measured from them.
 */
#include "libraries/DialogSupport.h"

#include "core/LanguageTexts.h"
#include "widgets/WindowPlacement.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QSignalBlocker>

FixedDialog::FixedDialog(QWidget *parent, const char *name, const QString &caption,
                         QSize designSize)
    : QDialog(parent), m_designSize(designSize)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
}

void FixedDialog::fixSize()
{
    // The design size is a lower bound in each direction: 305x119 with a minimum hint of 340x100
    // gives 340x119.
    QSize size = m_designSize.expandedTo(minimumSizeHint());
    // Word-wrapping texts grow downwards.
    if (layout() && layout()->hasHeightForWidth())
        size.setHeight(std::max(size.height(), layout()->totalHeightForWidth(size.width())));
    setFixedSize(size);
}

void FixedDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(*this);
}

void applyCaptions(const LanguageTexts &texts, const QList<CaptionBinding> &bindings)
{
    for (const CaptionBinding &binding : bindings) {
        // The control's type decides where the caption goes; what is neither a label nor a button
        // gets it as its window title.
        auto *label = qobject_cast<QLabel *>(binding.control);
        if (texts.isApplied()) {
            const QString text = texts.text(binding.key);
            if (label)
                label->setText(text);
            else if (auto *button = qobject_cast<QAbstractButton *>(binding.control))
                button->setText(text);
            else
                binding.control->setWindowTitle(text);
        }
        // Lists, unlike the other fields, do not take the name screen readers speak
        // from the label whose buddy they are.
        if (auto *list = label ? qobject_cast<QAbstractItemView *>(label->buddy()) : nullptr)
            list->setAccessibleName(label->text().remove(u':').trimmed());
    }
}

void fillLibraryChooser(QComboBox &chooser, const QStringList &names, const QString &preferred)
{
    // While signals are blocked no currentIndexChanged slot runs, so the caller must itself refill
    // whatever depends on the choice.
    const QSignalBlocker quiet(chooser);
    chooser.clear();
    chooser.addItems(names);
    // A missing name gives -1, which the next line turns into row 0; only an empty chooser gets
    // index -1.
    const qsizetype at = names.indexOf(preferred);
    chooser.setCurrentIndex(names.isEmpty() ? -1 : int(std::max<qsizetype>(at, 0)));
}
