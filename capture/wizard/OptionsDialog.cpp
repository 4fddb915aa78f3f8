#include "capture/wizard/OptionsDialog.h"

#include "capture/engine/ControlState.h"
#include "capture/engine/Fmt.h"
#include "capture/wizard/ApplyLanguage.h"
#include "capture/wizard/PlaceControl.h"
#include "capture/wizard/CreditsWindow.h"
#include "capture/wizard/MessageForm.h"
#include "capture/wizard/WizardSettings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {

// 6165 × 2925 twips.
constexpr QSize DialogSize{411, 195};
constexpr int DefaultQuality = 90;

} // namespace

bool hasForbiddenFileNameCharacter(const QString &prefix)
{
    static const QString forbidden = QStringLiteral("\\/?\"<>|*:");
    for (const QChar c : prefix) {
        if (forbidden.contains(c))
            return true;
    }
    return false;
}

OptionsDialog::OptionsDialog(ControlState &state, QString controlFolder,
                             CaptureMessages &messages, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_state(state)
    , m_controlFolder(std::move(controlFolder))
    , m_messages(messages)
{
    setObjectName(QStringLiteral("options"));
    setFixedSize(DialogSize);
    QLabel *prefixCaption = place<QLabel>(this, QStringLiteral("Label1"), {16, 14, 380, 18});
    m_prefix = place<QLineEdit>(this, QStringLiteral("Text1"), {16, 34, 380, 22});
    prefixCaption->setBuddy(m_prefix); // the name screen readers speak for the box
    m_prefix->setText(DesignPrefix);
    m_qualityCaption = place<QLabel>(this, QStringLiteral("Label2"), {16, 68, 380, 18});
    m_quality = place<QSlider>(this, QStringLiteral("Slider1"), {12, 88, 388, 26});
    m_qualityCaption->setBuddy(m_quality);
    m_quality->setOrientation(Qt::Horizontal);
    m_quality->setRange(1, 100);
    m_quality->setTickPosition(QSlider::TicksBelow);
    m_quality->setTickInterval(10);
    place<QLabel>(this, QStringLiteral("Label3"), {16, 116, 180, 16});
    m_largerFiles = place<QLabel>(this, QStringLiteral("Label4"), {220, 116, 180, 16});
    auto *ok = place<QPushButton>(this, QStringLiteral("Command1"), {226, 152, 80, 27});
    auto *cancel = place<QPushButton>(this, QStringLiteral("Command2"), {316, 152, 80, 27});
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &OptionsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_quality, &QSlider::valueChanged, this, &OptionsDialog::showQuality);
    connect(m_prefix, &QLineEdit::textChanged, this, &OptionsDialog::showCreditsOnName);
}

int OptionsDialog::openModal()
{
    ApplyLanguage(*this, m_state, m_controlFolder);
    m_quality->setValue(m_state.FrameQuality == 0 ? DefaultQuality : m_state.FrameQuality);
    m_prefix->setText(m_state.FramePrefix);
    showQuality(m_quality->value());
    m_largerFiles->adjustSize();
    m_largerFiles->move(m_quality->x() + m_quality->width() - m_largerFiles->width(),
                        m_largerFiles->y());
    return exec();
}

void OptionsDialog::showQuality(int quality)
{
    m_qualityCaption->setText(fmt(m_state.QualityTextTemplate, {quality}));
}

void OptionsDialog::accept()
{
    if (m_prefix->text().isEmpty())
        m_prefix->setText(DesignPrefix);
    if (hasForbiddenFileNameCharacter(m_prefix->text())) {
        m_messages.call_message_form(WizardMessage::BadPrefix);
        return;
    }
    m_state.FramePrefix = m_prefix->text();
    m_state.FrameQuality = qint16(m_quality->value());
    QDialog::accept();
}

void OptionsDialog::showCreditsOnName(const QString &prefix)
{
    if (prefix != QLatin1String(WizardSettings::CreditName))
        return;
    CreditsWindow credits(parentWidget());
    credits.exec();
}
