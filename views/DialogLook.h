#pragma once

#include "widgets/WindowPlacement.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QVBoxLayout;

// The look the states views' dialogs share: Arial 11 pixels, a client area of the
// given size (fixed for a dialog border), centred on the screen when shown.
class CentredDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Border { Dialog, Sizeable };

    CentredDialog(QSize client, Border border, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};

// A sunken line and, below it, the buttons on the right: the foot of every dialog here.
// The first button becomes the default button.
QVBoxLayout *newDialogFoot(QWidget *parent, const QList<QPushButton *> &buttons);

// Gives the labels one width, that of the widest, so that the fields beside them
// line up.
void alignLabelWidths(const QList<QLabel *> &labels);
