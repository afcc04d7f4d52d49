#pragma once

#include "rating/rating_view.h"
#include "rating/voice_rating_table.h"

#include <QString>
#include <QStringList>

#include <array>
#include <span>

class Console;

// The rules of the interpreter's two rating windows over their one rating
// state: the booth recordings (booths 1 to 6 with their examinees, and the
// audio source and the teacher to listen to) and the booths' homework
// (room positions 1 to 10, no names). ResetRatingState
// (console_recording.h) empties the lists and the scores and puts the scan
// folder back at the teacher's voice folder.

enum class BoothKind { Voice, Room };

// The items of a window in the order it lays them out, and those of them
// that are scored.
std::span<const int> BoothItems(BoothKind kind);
bool BoothItemScored(BoothKind kind, int item);

// A row of a window: the item button, the score box (hidden for the
// audio source and the teacher, whose box still says whether they are
// listed) and the examinee.
struct BoothRow {
    RatingItemButton Button;
    RatingScoreBox Box;
    QString Name;
};

// What a rating window shows besides its folder list.
struct BoothRatingView {
    // The segment list: the numbers right-aligned in four characters.
    QStringList Segments;
    int SegmentIndex = -1;
    bool SegmentsEnabled = false;
    std::array<BoothRow, VoiceTeacherChannel + 1> Rows{}; // by item
    RatingPlayerView Player;
    RatingExportView Export;
};

// The segments of the list, first to last; {0, 0} when there is no list or
// the list names a segment outside 1..20 or a first above its last (a
// last of 0 is the first alone).
struct SegmentRange {
    int first = 0;
    int last = 0;
    int count() const { return first > 0 ? last - first + 1 : 0; }
};
SegmentRange VoiceRatingSegmentRange(const Console &console);

// The window drawn afresh from the state: the player at rest, every row
// cleared, the segment list filled and the segment last chosen shown, the
// export controls.
void RefreshBoothRating(Console &console, BoothKind kind, BoothRatingView &view);
// The rows of a segment (0 or less, or a number the list cannot hold: no
// segment, the list emptied).
void ShowBoothRatingSegment(const Console &console, BoothKind kind, int segment, BoothRatingView &view);
// The export controls from the scores; the unsaved flag with them.
void ShowBoothRatingScore(Console &console, BoothRatingView &view);
// A report of the scores was written: they count as kept until one changes.
void MarkBoothScoresExported(Console &console);
// Scores are held that no report has kept yet.
bool BoothScoresPending(const Console &console);
// The segment a list entry names (its text read as a number).
int SegmentOfEntry(const QString &entry);

// A cell of the score table; channels 1..12 and segments 1..20 only.
qint16 VoiceScore(const Console &console, int channel, int segment);
void SetVoiceScore(Console &console, int channel, int segment, qint16 score);

// Reads the two list files of a transfer folder into the state: false when
// either is missing or short. A list naming segments the console never
// writes is read as no list.
bool ReadVoiceRatingFolder(Console &console, const QString &folder);

// The recordings of an item for a segment under the scanned folder, best
// first (both name widths, any letter case; the booths' MP3 files alone,
// the room's homework WAV before MP3); empty when there is none. The
// window plays the first one it can read.
QStringList BoothRecordingCandidates(const Console &console, BoothKind kind, int item, int segment);
