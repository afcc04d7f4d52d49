#pragma once

#include "rating/rating_player.h"

#include <QString>

class Console;

// A WAV or MP3 file of the PC that the teacher picks in a window's file
// list and listens to with a position slider, while the control PC's
// source feeds the boxes what the PC plays (the course-work setup, the A-B
// repeat points): the play state, the 100 ms look at the playback, the
// slider's grab and release, and what opening and closing such a window do
// to the console's sources.
class AudioFileSession {
public:
    enum PlayState : int { NoFile = 1, Loaded = 2, Stopped = 3, Playing = 4 };
    // NotPlayable: not WAV or MP3 by the name's part after its first dot,
    // or no such file. Unreadable: the player takes no sound from it.
    enum class FileChoice { Playing, NotPlayable, Unreadable, OutputRefused };

    explicit AudioFileSession(Console &console);
    virtual ~AudioFileSession();
    AudioFileSession(const AudioFileSession &) = delete;
    AudioFileSession &operator=(const AudioFileSession &) = delete;

    // The window comes up: the control PC's source is switched on.
    void open();
    // The window goes: the playback stops and the source goes off.
    void close();

    // A file clicked in the file list: what played stops; a WAV or MP3
    // file that exists loads and plays from the start.
    virtual FileChoice chooseFile(const QString &path);
    // From the slider's second (from the start at its end); false when the
    // sound output refuses.
    bool play();
    void stop();
    // The slider moved by the teacher: seeks unless playing.
    void sliderMoved(int second);
    // Grabbing the slider while playing halts; letting it go plays on from
    // there. False when that play is refused.
    void sliderPressed();
    bool sliderReleased();
    // The 100 ms look at the playback while playing.
    void tick();

    int playState() const { return state_; }
    bool playEnabled() const { return state_ == Loaded || state_ == Stopped; }
    bool stopEnabled() const { return state_ == Playing; }
    bool pointsEnabled() const { return state_ != NoFile; }
    int lengthSecond() const { return player_.lengthSeconds(); }
    int sliderSecond() const { return player_.sliderSecond(); }
    int positionSecond() const { return position_; }

private:
    void switchControlPc(bool on);

    Console &console_;
    RatingPlayer player_;
    int state_ = NoFile;
    bool resume_ = false;
    int position_ = 0;
};
