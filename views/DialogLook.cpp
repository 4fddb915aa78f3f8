/*
 * Gives dialogs their common font, size rule, centring, button foot and label column. A dialog
 * built on CentredDialog adds the layout from newDialogFoot below its own fields and calls
 * alignLabelWidths once its labels have their texts.
 */
#include "views/DialogLook.h"

#include "views/GridPainting.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CentredDialog::CentredDialog(QSize client, Border border, QWidget *parent)
    : QDialog(parent)
{
    setFont(gridFont());
    if (border == Border::Dialog)
        setFixedSize(client);
    else
        resize(client);
}

void CentredDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs on each show event, so a dialog that is hidden and shown again returns to the centre.
    centreOnScreen(*this);
}

namespace {

QFrame *newBevelLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

QVBoxLayout *newDialogFoot(QWidget *parent, const QList<QPushButton *> &buttons)
{
    auto *foot = new QVBoxLayout;
    foot->addWidget(newBevelLine(parent));
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *button : buttons)
        row->addWidget(button);
    foot->addLayout(row);
    if (!buttons.isEmpty())
        buttons.front()->setDefault(true);
    return foot;
}

void alignLabelWidths(const QList<QLabel *> &labels)
{
    int widest = 0;
    for (QLabel *label : labels) {
        // Clears the minimum left by an earlier call, which would count in the size hint and keep
        // the column from getting narrower after shorter texts.
        label->setMinimumWidth(0);
        widest = std::max(widest, label->sizeHint().width());
    }
    for (QLabel *label : labels)
        label->setMinimumWidth(widest);
}
