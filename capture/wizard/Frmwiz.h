#pragma once

#include "capture/wizard/MessageForm.h"
#include "capture/wizard/WizardControls.h"

#include <QDialog>

#include <memory>

class PreviewPlayer;
class UserMessages;
class WizardCapture;
struct ControlState;

// frmwiz, the capture wizard: Start, Step 1 (the video), Step 2 (the output folder),
// Step 3 (capture) and Finish. Next checks the page being left, Back goes back
// unchecked, Cancel and Finish end the wizard. It reads and writes the control-wide
// state directly and takes its texts from the language files in the control's folder.
class Frmwiz : public QDialog
{
    Q_OBJECT

public:
    Frmwiz(ControlState &state, QString controlFolder, QWidget *parent = nullptr);
    ~Frmwiz() override;

    const WizardControls &controls() const { return m_controls; }
    // The "Capture Frames" button's path starts without an output folder.
    void clearOutputFolderBox();
    int CurrentStep() const { return m_currentStep; }

    void done(int result) override;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    void connectControls();
    void next();
    void back();
    void cancel();
    void finish();
    // Shows the output folder in the desktop's file manager, or says that it could not.
    void openOutputFolder();
    void reject() override;
    bool leavePage(int page);
    bool leaveStep1();
    bool leaveStep2();
    void leaveStep3();
    void proposeOutputFolder();
    void showPage(int page);
    void showFinishButton(bool shown);
    QString pickerStart() const;
    void browseVideo();
    void browseOutputFolder();
    void openOptions();
    void showAbout();
    void setBusy(bool busy);

    ControlState &m_state;
    QString m_controlFolder;
    WizardControls m_controls;
    std::unique_ptr<UserMessages> m_userMessages;
    WizardMessages m_messages;
    std::unique_ptr<PreviewPlayer> m_preview;
    std::unique_ptr<WizardCapture> m_capture;
    int m_currentStep = 0;
    QString m_savedOutputFolder;
    QString m_savedVideoPath;
};
