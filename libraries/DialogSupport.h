#pragma once

#include "core/NamedObject.h"

#include <QDialog>
#include <QList>
#include <QSize>

class LanguageTexts;
class QComboBox;

// A dialog of fixed size, centred on the screen when shown. The size is the design
// size, grown where a language's captions need more room so that none is clipped.
class FixedDialog : public QDialog
{
    Q_OBJECT

public:
    FixedDialog(QWidget *parent, const char *name, const QString &caption, QSize designSize);

protected:
    // Fixes the size once the controls and their captions are in place.
    void fixSize();
    void showEvent(QShowEvent *event) override;

private:
    QSize m_designSize;
};

// A control whose caption (a window's title, a label's or a button's text) a
// language text replaces.
struct CaptionBinding
{
    int key;
    QWidget *control;
};

// Replaces the captions with their language texts once a language file has given
// texts; until then the built-in captions stay. A list that is a label's buddy is
// named by the label for screen readers.
void applyCaptions(const LanguageTexts &texts, const QList<CaptionBinding> &bindings);

// Fills a library chooser with the names without announcing a change, and selects
// `preferred` when present, else the first name.
void fillLibraryChooser(QComboBox &chooser, const QStringList &names,
                        const QString &preferred = QString());
