#pragma once

#include "capture/engine/CaptureMessages.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
struct ControlState;

// Form1, the wizard's message form: caption "Attention", one OK button and every
// message as its own hidden label, all at the same place.
class MessageForm : public QDialog
{
    Q_OBJECT

public:
    explicit MessageForm(QWidget *owner);

    QLabel *messageLabel(const char *name) const;

    // Shows the one label: the language file applied, the form 300 twips wider than
    // the label, OK centred.
    void showMessage(const char *name, ControlState &state, const QString &controlFolder);

private:
    QPushButton *m_ok = nullptr;
};

// The wizard's call_message_form: a fresh message form for each message, so every
// label starts hidden again.
class WizardMessages : public CaptureMessages
{
public:
    WizardMessages(QWidget &owner, ControlState &state, QString controlFolder)
        : m_owner(owner), m_state(state), m_controlFolder(std::move(controlFolder)) {}

    void call_message_form(const MessageLabel &label) override;

private:
    QWidget &m_owner;
    ControlState &m_state;
    QString m_controlFolder;
};

// The messages the wizard itself shows.
namespace WizardMessage {
inline constexpr MessageLabel NoVideo{"Label1", "Please select a video file"};
inline constexpr MessageLabel NoFolder{
    "Label2", "Please select the folder that you want to store the captured frames"};
inline constexpr MessageLabel InvalidVideo{
    "Label12", "The video file that you selected is not valid. Please select another one"};
inline constexpr MessageLabel BadPrefix{
    "Label15", "File names cannot include any of the following characters: \\/ : * ? \" <> |"};
inline constexpr MessageLabel FolderNotCreated{
    "Label16", "This folder cannot be created. Please select another one."};
} // namespace WizardMessage
