#pragma once

#include <QDialog>

// The about box of the wizard: the logo, the product, the makers and the project's web
// address. Not localised.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget *owner);
};
