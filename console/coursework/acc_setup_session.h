#pragma once

#include "rating/rating_player.h"

#include <QString>

class Console;

// What the course-work setup dialog does with the teacher's clicks, apart
// from its controls: the audio file chosen and played with its position
// slider, the A and B points set on the console's segment table, and what
// opening and closing the dialog do to the console (the control PC's
// source, the segment file beside the chosen audio).
class AccSetupSession {
public:
    enum PlayState : int { NoFile = 1, Loaded = 2, Stopped = 3, Playing = 4 };
    enum class FileChoice { Playing, NotPlayable, OutputRefused };

    explicit AccSetupSession(Console &console);
    ~AccSetupSession();
    AccSetupSession(const AccSetupSession &) = delete;
    AccSetupSession &operator=(const AccSetupSession &) = delete;

    // The dialog comes up: the control PC's source is switched on (it
    // feeds the boxes what the PC plays).
    void open();
    // The dialog goes: its drive and folders are kept for the next
    // opening, the source goes off, and the chosen file's segment file is
    // rewritten, or deleted when no segment is left, if its segments were
    // edited since the file was chosen.
    void close(const QString &drive, const QString &folder, const QString &fileFolder);

    // A file clicked in the file list: what played stops; a WAV or MP3
    // file (by the name's part after its first dot) that exists loads and
    // plays from the start.
    FileChoice chooseFile(const QString &path);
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

    // Point A or B of segment 1 to 20 at the slider's second; false when
    // the segment file cannot hold that point (nothing changes then).
    bool setPoint(int segment, bool pointA);
    // The segment line selected after a point: B moves on (from 20 back to
    // 1), A stays.
    static int selectionAfterPoint(int segment, bool pointA);
    void clearSegments();

    int playState() const { return state_; }
    bool playEnabled() const { return state_ == Loaded || state_ == Stopped; }
    bool stopEnabled() const { return state_ == Playing; }
    bool pointsEnabled() const { return state_ != NoFile; }
    int lengthSecond() const { return player_.lengthSeconds(); }
    int sliderSecond() const { return player_.sliderSecond(); }
    int positionSecond() const { return position_; }
    // The segment file of the chosen audio; empty when none was chosen.
    QString segmentFilePath() const;

private:
    void switchControlPc(bool on);

    Console &console_;
    RatingPlayer player_;
    int state_ = NoFile;
    bool resume_ = false;
    int position_ = 0;
    // The chosen audio's folder and name up to its first dot.
    QString segmentFileBase_;
    // A, B or Clear since the file was chosen.
    bool edited_ = false;
};
