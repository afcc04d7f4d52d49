#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Console;
struct LoadKind;
struct ScriptAddition;

// The course-work download: the material download's run over the
// course-work tables (console.coursework.AccDownload: the file entries,
// the staged files and the job table of the boxes), with the course-work
// rules: each audio file goes with its A-B segment file (.MAT), onto the
// students' boxes as NN.MP3 (or NN.WAV) and NN.MAT.

// The rules the download's run, staging and window take for course-work.
extern const LoadKind AccLoadKind;

// Which list line a kind of entry has: the teacher box's, or the students'.
enum class AccEntryKind : int { Teacher = 1, Student = 2 };

// The file-list line of entry n (1..99): "[ 05 ]      LESSON1.MP3  " with
// the name right-aligned in 14 bytes, cut to "ABCDEFGHI~.MP3" past a base
// of 10 bytes; "" when the entry is not chosen.
QString FormatAccFileLine(const Console &console, int n, AccEntryKind kind);
// The lines of every chosen entry, the teacher's before the students' of
// each number.
QStringList AccFileLines(const Console &console);
// The file number a file-list line names (between its first "[" and
// "]"), 0 when none.
int AccFileLineNumber(const QString &line);

// The result line of a box of the job table: "   5.  G:   3 OK"; with a
// class the name padded to 12 bytes after the number. None for a row
// without a box, or an unanswered one when skipUnanswered; an unanswered
// box shows "busy" up to the last retry pass, then " ?".
std::optional<QString> AccJobLine(const Console &console, int row, int pass, bool skipUnanswered);

// Why Add refuses a file (a text variable), or empty: no segment chosen,
// no MP3 or WAV file, or no segment file beside it.
QString AccAdditionRefusal(const Console &console, const ScriptAddition &addition);

// "e" "A" 100+n "0" "0" for every file n staged for the students, after
// a download over the boxes (also a stopped one).
void SendAccSegmentMarks(Console &console);
