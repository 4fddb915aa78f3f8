#pragma once

#include <QDialog>

class CaptureMessages;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QSpinBox;
struct FrameSizeOption;
struct ControlState;

// The options dialog "options": the frame prefix, the JPEG quality factor and the
// frame size of the current wizard run. OK stores them in the control-wide state;
// Cancel changes nothing.
class OptionsDialog : public QDialog
{
    Q_OBJECT

public:
    // The prefix box's designer text, which every wizard load takes as the prefix.
    static inline const QString DesignPrefix = QStringLiteral("Capture");

    OptionsDialog(ControlState &state, QString controlFolder, CaptureMessages &messages,
                  QWidget *owner);

    // Fills the dialog from the state and the language file and shows it modally.
    int openModal();

private:
    void buildFrameSizeChoice();
    void showFrameSize(const FrameSizeOption &option);
    FrameSizeOption chosenFrameSize() const;
    void showQuality(int quality);
    void accept() override;
    void showCreditsOnName(const QString &prefix);

    ControlState &m_state;
    QString m_controlFolder;
    CaptureMessages &m_messages;
    QLineEdit *m_prefix = nullptr;
    QSlider *m_quality = nullptr;
    QLabel *m_qualityCaption = nullptr;
    QLabel *m_largerFiles = nullptr;
    QRadioButton *m_displaySize = nullptr;
    QRadioButton *m_videoSize = nullptr;
    QRadioButton *m_longSide = nullptr;
    QSpinBox *m_longSidePixels = nullptr;
};

// Whether a prefix holds a character that file names cannot hold.
bool hasForbiddenFileNameCharacter(const QString &prefix);
