/*
 * Builds the whole about box in its constructor, as one column of centred labels over an OK
 * button, with the texts taken from the WizardSettings constants and each widget owned by the
 * dialog.
 */
#include "capture/wizard/AboutBox.h"

#include "capture/wizard/WizardPictures.h"
#include "capture/wizard/WizardSettings.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutBox::AboutBox(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About ") + QLatin1String(WizardSettings::ProductName));
    auto *layout = new QVBoxLayout(this);
    auto *logo = new QLabel(this);
    logo->setPixmap(WizardPictures::logo({200, 56}));
    logo->setAlignment(Qt::AlignCenter);
    logo->setStyleSheet(QStringLiteral("background: #404040; border-radius: 6px; padding: 6px;"));
    layout->addWidget(logo);
    auto *product = new QLabel(
        QStringLiteral("<b>%1</b>").arg(QLatin1String(WizardSettings::ProductName)), this);
    product->setAlignment(Qt::AlignCenter);
    layout->addWidget(product);
    auto *makers = new QLabel(QLatin1String(WizardSettings::MakersSentence), this);
    makers->setWordWrap(true);
    makers->setAlignment(Qt::AlignCenter);
    layout->addWidget(makers);
    const QString address = QLatin1String(WizardSettings::ProjectWebAddress);
    // One arg() call fills both places of %1, the link's target and its visible text.
    auto *link = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(address), this);
    link->setAlignment(Qt::AlignCenter);
    // Lets the label open the address itself; otherwise a click would only emit linkActivated.
    link->setOpenExternalLinks(true);
    layout->addWidget(link);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // Only the width is fixed, so the layout can give the word-wrapped sentence the height it
    // needs.
    setFixedWidth(340);
}
