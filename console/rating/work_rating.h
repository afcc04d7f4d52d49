#pragma once

#include "rating/rating_view.h"
#include "rating/work_rating_table.h"

#include <QString>
#include <QStringList>

#include <array>

class Console;

// The rules of the homework rating: the table of works and scores, the
// student list's lines, the score panel of one seat, the export controls,
// and which folders and files of a collected class folder are works.

// ResetWorkRatingTable and RatingUnsaved (console_recording.h): the
// table, the item flags and both flags emptied, the scan folder back at
// the teacher's work folder; some score not yet exported is held.
// The next free slot of the seat takes the item, not rated. A seat outside
// 1..80, an item outside 1..99 or a seat whose ten slots are used changes
// nothing.
void AddWorkItem(Console &console, int seat, int item);
// The first slot of the seat holding the item takes the score.
void SetWorkScore(Console &console, int seat, int item, int score);

// The student list line of a seat: margin, seat, ".", the name padded to
// 12 bytes, and the number of scored works with "OK" when there is one;
// empty for a seat without works.
QString BuildRatingListLine(const Console &console, int seat);
// The lines of every seat 1..80 with works, in seat order.
QStringList RatingListLines(const Console &console);
// The seat a list line names (the number before its first "."), 0 when the
// line holds no ".".
int SeatOfRatingLine(const QString &line);

// Some score 0..100 is held: the table needs saving.
bool AnyWorkScore(const Console &console);

// What the panel shows for a seat: one button and box per work, in slot
// order; the rest empty and disabled.
struct WorkPanelView {
    std::array<RatingItemButton, WorkSlotsPerSeat + 1> Buttons{}; // 1..10
    std::array<RatingScoreBox, WorkSlotsPerSeat + 1> Boxes{};     // 1..10
};
WorkPanelView SeatWorkPanel(const Console &console, int seat);
// The caption of an item's button: two digits, after a "D" in material
// making ("07", "D07").
QString WorkItemCaption(const Console &console, int item);
// The item a caption names ("D07" and "07" give 7).
int ItemOfCaption(const QString &caption);

// A seat folder's seat: its first two characters read as a number 1..80
// (0 for any other name). The scan also wants two characters at least;
// the folder test does not.
int SeatOfFolderName(const QString &name);
// The folder holds some sub-folder named by a seat (one digit is enough).
// False for a folder that cannot be read.
bool HasSeatFolders(const QString &folder);
// The seat folders of a class folder: (seat, path) in the order the file
// system lists them, names of two characters or more only.
struct SeatFolder {
    int seat = 0;
    QString path;
};
QList<SeatFolder> ListSeatFolders(const QString &folder);
// The items of a seat folder in the order the scan enters them: their
// two-digit names sorted as text. A file is a work when its base name reads
// 1..99 in at most 3 characters and it is WAV or MP3 in any case; in
// material making the base reads 101..199 and the item is that less 100.
QList<int> SeatFolderItems(const Console &console, const QString &seatFolder);

// The files of the seat folder a button can play, best first: wave files
// before MP3 files, the box type's own name width (two digits, three from
// type 4) before the other, so work collected from any box type is found;
// names in any letter case. Empty when the work is missing. Extensions
// narrows or orders the kinds of file (".MP3" alone for the voice rating).
QStringList WorkFileCandidates(const Console &console, const QString &seatFolder, const QString &caption,
                               const QStringList &extensions = {QStringLiteral(".WAV"), QStringLiteral(".MP3")});
