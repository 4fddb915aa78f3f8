#pragma once

// One message of the wizard's message form: the label that holds it there (the key
// of its text in the language file) and its English text.
struct MessageLabel
{
    const char *name;
    const char *englishText;
};

// How the capture engine tells the user that an input was refused. The wizard shows
// the label on its message form; tests record it.
class CaptureMessages
{
public:
    virtual ~CaptureMessages();

    virtual void call_message_form(const MessageLabel &label) = 0;
};

// The messages that refuse an automatic capture's input.
namespace CaptureRefusal {

inline constexpr MessageLabel SecondsEmpty{
    "Label3", "Please insert the seconds you want to be captured"};
inline constexpr MessageLabel SecondsNotCommaSeparated{
    "Label4", "The seconds you entered are not valid. Separate them with commas, without spaces."};
inline constexpr MessageLabel SecondBeyondLength{
    "Label14", "The second you entered is after the end of the video"};
inline constexpr MessageLabel StepEmpty{"Label5", "Please insert the step of seconds."};
inline constexpr MessageLabel StepZero{
    "Label6", "Please insert another step. The step can't be 0."};
inline constexpr MessageLabel StepNotInteger{
    "Label7", "You have inserted an invalid step. Please insert an integer"};
inline constexpr MessageLabel SplitEmpty{
    "Label8", "Please insert in how many frames you want to split the video"};
inline constexpr MessageLabel SplitZero{"Label9", "You can't insert 0 frames."};
inline constexpr MessageLabel SplitTooBig{
    "Label10", "The number of frames you want to split the video into is too large."};
inline constexpr MessageLabel SplitNotInteger{
    "Label11", "You have inserted an invalid number. Please insert an integer"};

} // namespace CaptureRefusal
