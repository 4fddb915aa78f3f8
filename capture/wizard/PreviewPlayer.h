#pragma once

#include "capture/media/MovieModule.h"

#include <QObject>

struct WizardControls;
class UserMessages;

// The preview on step 3: the movie in the preview area P, the play, pause and stop
// pictures over their hidden buttons, the position slider H, the position labels and
// the 100 ms timer that follows the playing movie. The timer runs only while the movie
// plays on step 3: pausing, stopping, the end, leaving the page and closing stop it.
class PreviewPlayer : public QObject
{
    Q_OBJECT

public:
    PreviewPlayer(WizardControls &controls, UserMessages &messages, QObject *parent = nullptr);

    // Leaving step 1: opens the video in the preview area, stopped at its start, and
    // shows its position. Returns the length in milliseconds (0: no usable video).
    qint32 open(const QString &videoPath);
    // The slider's range once the video was accepted.
    void acceptLength();
    // Shows the movie again at the preview area's size (a click on the background).
    void showAgain();

    // Leaving step 3: a playing movie pauses, so that no timer follows it off the page.
    void leavePage();
    // The wizard ends: the timer stops and every device of the process closes.
    void close();

    MovieModule &movie() { return m_movie; }
    qint32 lengthMs() { return m_movie.getLengthInMS(); }

private:
    void play();
    void pauseMovie();
    void stop();
    void seekToSlider(int seconds);
    void tick();
    // Timer off, the play picture and button in front.
    void stopFollowing();
    void rewind();
    // Label12 and Label13; at the start Label13 shows "0:00" for the position.
    void showPosition(bool atStart = false);
    void showPlayControl();
    void showPauseControl();
    void setSliderQuietly(int seconds);
    void placeInPreviewArea();

    WizardControls &m_controls;
    MovieModule m_movie;
};
