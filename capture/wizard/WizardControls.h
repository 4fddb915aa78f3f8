#pragma once

#include <array>

class DisplayBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;
class QWidget;
class SidePanel;
class WizardPicture;

// The controls of the wizard window, built once with their design names as object
// names (control array members as "fraSteps(2)"), so that the language file and the
// tests address them by name.
struct WizardControls
{
    std::array<QWidget *, 5> fraSteps{};
    SidePanel *picWiz = nullptr;
    QWidget *picStrip = nullptr; // the strip below the side panel

    QPushButton *Command1 = nullptr; // "Options..."
    QPushButton *Cmdcancel = nullptr;
    QPushButton *cmdback = nullptr;
    QPushButton *cmdnext = nullptr;
    QPushButton *cmdfinish = nullptr;

    // Step 1 and step 2.
    QLineEdit *videoBox = nullptr;  // txtFields(1)
    QLineEdit *outputBox = nullptr; // txtFields(6)
    QPushButton *command3 = nullptr;
    QPushButton *command4 = nullptr;

    // Step 3, automatic capture.
    QRadioButton *Option1 = nullptr; // Seconds
    QRadioButton *Option2 = nullptr; // Step
    QRadioButton *Option3 = nullptr; // Split
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLabel *Label5 = nullptr; // Seconds hint
    QLabel *Label3 = nullptr; // Step hint
    QLabel *Label15 = nullptr; // Split hint
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *cmdStopCapture = nullptr;
    QPushButton *chameleonButton4 = nullptr; // "Automatic Capture"

    // Step 3, manual capture and the preview player.
    QGroupBox *Frame3 = nullptr;
    QWidget *P = nullptr;
    QSlider *H = nullptr;
    WizardPicture *play_up = nullptr;
    WizardPicture *pause = nullptr;
    WizardPicture *stop_enabled = nullptr;
    QLabel *Label12 = nullptr; // position in seconds
    QLabel *Label13 = nullptr; // position / length
    QLabel *Label8 = nullptr;
    QPushButton *chameleonButton1 = nullptr; // Play
    QPushButton *chameleonButton5 = nullptr; // Pause
    QPushButton *chameleonButton2 = nullptr; // Stop
    QPushButton *chameleonButton3 = nullptr; // "Manually Capture"
    QTimer *Timer1 = nullptr;

    // Finish.
    QLabel *Label6 = nullptr;
    QLabel *Label21 = nullptr;
    QCheckBox *Check1 = nullptr;

    DisplayBox *Picture2 = nullptr;
};

// 8490 × 4590 twips.
inline constexpr int WizardWidth = 566;
inline constexpr int WizardHeight = 306;

void buildWizardControls(QWidget &wizard, WizardControls &controls);
