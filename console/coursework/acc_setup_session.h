#pragma once

#include "rating/audio_file_session.h"

#include <QString>

class Console;

// What the course-work setup dialog does with the teacher's clicks, apart
// from its controls: the audio file chosen and played with its position
// slider (AudioFileSession), the A and B points set on the console's
// segment table, and the segment file beside the chosen audio that
// closing the dialog writes.
class AccSetupSession : public AudioFileSession {
public:
    explicit AccSetupSession(Console &console);

    // The dialog goes: its drive and folders are kept for the next
    // opening, the source goes off, and the chosen file's segment file is
    // written with the segments that stand, or deleted when none is left.
    void close(const QString &drive, const QString &folder, const QString &fileFolder);

    // As a session chooses it (a file the player cannot read is no audio
    // here); the chosen audio's segment file is the one closing writes.
    // Points set on the file chosen before are first written beside it.
    FileChoice chooseFile(const QString &path) override;

    // Point A or B of segment 1 to 20 at the slider's second; false when
    // the segment file cannot hold that point (nothing changes then).
    bool setPoint(int segment, bool pointA);
    // The segment line selected after a point: B moves on (from 20 back to
    // 1), A stays.
    static int selectionAfterPoint(int segment, bool pointA);
    void clearSegments();

    // The segment file of the chosen audio; empty when none was chosen.
    QString segmentFilePath() const;

private:
    Console &console_;
    // The segment file beside the chosen audio.
    QString segmentFile_;
    // A, B or Clear since the file was chosen: its segment file is written
    // before another file is chosen.
    bool edited_ = false;
};
