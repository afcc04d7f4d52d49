#pragma once

#include <QString>

#include <memory>

class MediaPlayer;

// How the rating dialogs (work, voice, room) play a recording through the
// media player: the item load, the play and stop steps, the slider and the
// poll of their 100 ms timer. The dialog shows the whole seconds kept here
// on its slider and its length and position labels, and runs its timer
// while polling() holds.
class RatingPlayer {
public:
    explicit RatingPlayer(std::unique_ptr<MediaPlayer> player);
    ~RatingPlayer();

    // The player halted; when the file exists it is loaded, its length
    // (rounded, a half to the even second) becomes the slider's maximum,
    // and it plays.
    void loadItem(const QString &path);
    // From the slider's second, or from the start when the slider stands
    // at its end; every play is preceded by a position set. False (and no
    // poll) when the sound output refuses.
    bool play();
    // The slider moved by the teacher: a seek while loaded and not
    // playing.
    void sliderMoved(int second);
    // The timer's look while playing: the position; at the end of the
    // file the stop step, the slider at its maximum.
    void poll();
    // The halt: the player paused, the poll stopped.
    void stop();

    bool polling() const { return polling_; }
    bool loaded() const { return loaded_; }
    int lengthSeconds() const { return length_; }
    int sliderSecond() const { return slider_; }
    int positionSecond() const { return position_; }

private:
    std::unique_ptr<MediaPlayer> player_;
    bool loaded_ = false;
    bool polling_ = false;
    int length_ = 0;
    int slider_ = 0;
    int position_ = 0;
};

// Seconds as the dialogs show them: rounded to the nearest whole second,
// a half to the even one.
int WholeSeconds(double seconds);
