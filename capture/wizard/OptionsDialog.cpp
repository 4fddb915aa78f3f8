/*
 * Edits the frame prefix, quality and frame size held in the shared ControlState through a modal
 * dialog. openModal copies the state into the controls before exec, and accept copies them back
 * once the prefix has passed the character check, so a refused OK or a Cancel leaves the state as
 * it was. The quality caption is no fixed text: showQuality rebuilds it from the state's template
 * whenever the slider moves.
 */
#include "capture/wizard/OptionsDialog.h"

#include "capture/engine/ControlState.h"
#include "capture/engine/Fmt.h"
#include "capture/wizard/ApplyLanguage.h"
#include "capture/wizard/PlaceControl.h"
#include "capture/wizard/CreditsWindow.h"
#include "capture/wizard/MessageForm.h"
#include "capture/wizard/WizardSettings.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace {

// 6165 × 2925 twips, and below them the frame-size choice.
constexpr QSize DialogSize{411, 285};
// The group box ends at 140 + 92 = 232, ten pixels above the buttons, which end at 242 + 27 = 269
// of the dialog's 285. Moving one of these means checking the others.
constexpr int FrameSizeTop = 140;
constexpr int ButtonsTop = 242;
constexpr int DefaultQuality = 90;

} // namespace

// Stops at the first hit: "a/b" gives true at its second character. An empty prefix gives false,
// which is why accept deals with that case before asking.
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
    buildFrameSizeChoice();
    auto *ok = place<QPushButton>(this, QStringLiteral("Command1"), {226, ButtonsTop, 80, 27});
    auto *cancel = place<QPushButton>(this, QStringLiteral("Command2"), {316, ButtonsTop, 80, 27});
    // Enter in the prefix box presses OK too, so it passes through the same check in accept.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &OptionsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_quality, &QSlider::valueChanged, this, &OptionsDialog::showQuality);
    // Connected after the design text was set, so that first setText raises no call. Later ones,
    // in openModal and accept, do so when the text really changes.
    connect(m_prefix, &QLineEdit::textChanged, this, &OptionsDialog::showCreditsOnName);
}

void OptionsDialog::buildFrameSizeChoice()
{
    // The radio buttons get the group box as their parent, and Qt makes sibling radio buttons
    // exclude each other.
    auto *frame = place<QGroupBox>(this, QStringLiteral("Frame1"), {12, FrameSizeTop, 388, 92});
    m_displaySize = place<QRadioButton>(frame, QStringLiteral("Option1"), {10, 20, 370, 20});
    m_videoSize = place<QRadioButton>(frame, QStringLiteral("Option2"), {10, 42, 370, 20});
    m_longSide = place<QRadioButton>(frame, QStringLiteral("Option3"), {10, 64, 150, 20});
    m_longSidePixels = place<QSpinBox>(frame, QStringLiteral("Text2"), {164, 62, 72, 24});
    m_longSidePixels->setRange(FrameSizeOption::SmallestLongSide, FrameSizeOption::LargestLongSide);
    place<QLabel>(frame, QStringLiteral("Label5"), {242, 64, 140, 20});
    connect(m_longSide, &QRadioButton::toggled, m_longSidePixels, &QWidget::setEnabled);
}

void OptionsDialog::showFrameSize(const FrameSizeOption &option)
{
    m_longSidePixels->setValue(option.longSide);
    // Set directly because toggled comes only on a change: on a new dialog Option3 is unchecked,
    // so choosing another option emits nothing from it and the spin box would stay enabled.
    m_longSidePixels->setEnabled(option.choice == FrameSizeChoice::LongSide);
    switch (option.choice) {
    case FrameSizeChoice::DisplaySize:
        m_displaySize->setChecked(true);
        return;
    case FrameSizeChoice::VideoSize:
        m_videoSize->setChecked(true);
        return;
    case FrameSizeChoice::LongSide:
        m_longSide->setChecked(true);
        return;
    }
}

FrameSizeOption OptionsDialog::chosenFrameSize() const
{
    // The pixel number is kept whatever the choice, so it is there again when the dialog next
    // opens. With neither of the tested buttons checked, choice keeps the default that
    // FrameSizeOption gives it.
    FrameSizeOption option;
    option.longSide = m_longSidePixels->value();
    if (m_videoSize->isChecked())
        option.choice = FrameSizeChoice::VideoSize;
    else if (m_longSide->isChecked())
        option.choice = FrameSizeChoice::LongSide;
    return option;
}

int OptionsDialog::openModal()
{
    ApplyLanguage(*this, m_state, m_controlFolder);
    // A stored quality of 0 counts as not set and becomes 90; other values are held to the
    // slider's range of 1 to 100.
    m_quality->setValue(m_state.FrameQuality == 0 ? DefaultQuality : m_state.FrameQuality);
    m_prefix->setText(m_state.FramePrefix);
    // setValue emits nothing when the slider already stands at that value, so the caption is
    // filled by a direct call.
    showQuality(m_quality->value());
    showFrameSize(m_state.FrameSize);
    // The label takes the width of its translated text, then its right edge is lined up with the
    // slider's at 12 + 388 = 400: a label 60 wide moves to x = 340.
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
    // An emptied box falls back to the design prefix, so an empty prefix is never stored from
    // here.
    if (m_prefix->text().isEmpty())
        m_prefix->setText(DesignPrefix);
    if (hasForbiddenFileNameCharacter(m_prefix->text())) {
        m_messages.call_message_form(WizardMessage::BadPrefix);
        // Returning without QDialog::accept keeps the dialog open with the rejected text for
        // correction, and nothing has been stored yet.
        return;
    }
    m_state.FramePrefix = m_prefix->text();
    // The narrowing loses nothing, as the slider ends at 100.
    m_state.FrameQuality = qint16(m_quality->value());
    m_state.FrameSize = chosenFrameSize();
    QDialog::accept();
}

// Runs at every change of the text, typed or set by code; only an exact, case-sensitive match goes
// further.
void OptionsDialog::showCreditsOnName(const QString &prefix)
{
    if (prefix != QLatin1String(WizardSettings::CreditName))
        return;
    CreditsWindow credits(parentWidget());
    credits.exec();
}
