#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Console;
struct LoadJob;
struct LoadKind;
struct LoadSeatRow;

// The download script and the per-box table of a material download
// (console.download), their list lines and their resets.

// The download whose window is open: another kind's (the course-work
// download's) while its window stands, else the material download's. The
// procedures below work on it.
LoadJob &ActiveLoad(Console &console);
const LoadJob &ActiveLoad(const Console &console);
const LoadKind &ActiveLoadKind(const Console &console);

enum class ScriptTrack : int { Teacher = 1, Students = 2 };

// Row of LoadScriptTable for a segment's track.
int ScriptRowOf(int segment, ScriptTrack track);
// The track is chosen: Selected and its own flag.
bool ScriptTrackChosen(const Console &console, int segment, ScriptTrack track);

// " [05  T ]  Unit1.WAV       Greetings"; "" for a track not chosen.
QString FormatScriptLine(const Console &console, int segment, ScriptTrack track);
// The lines of every chosen track, teacher before students, segment by
// segment.
QStringList ScriptLines(const Console &console);
// Segment and track a script line names (segment 0 when it names none).
int ScriptLineSegment(const QString &line);
std::optional<ScriptTrack> ScriptLineTrack(const QString &line);

// Some chosen track is a WAV file, which the converter must turn into VOA.
bool SelectionHasWav(const Console &console);
// Segment 1..99: clears its teacher and/or student row; segment 0 clears
// every row whatever the flags.
void ClearScriptSelection(Console &console, int segment, bool teacher, bool students);
// Counts the chosen teacher and student tracks. Every segment the students
// receive is set back to locked in the segment lock table, which is then
// saved (the download locks them on the boxes too).
void CountScriptSelection(Console &console, int &teacherCount, int &studentCount);

// Fills the box row of a student number (0 the teacher's box) for a new
// attempt with the drive status given; a negative number does nothing.
void SetLoadSeatStatus(Console &console, int studentNo, const QString &status);
// The start of a download list line: "T" for the teacher's box or the
// student number, and with a class the name padded to 12 bytes.
QString LoadSeatLineStart(const Console &console, const LoadSeatRow &row);
// The end of the line of a box whose drive was refused: the drive and
// NoBoxMarkerText.
QString LoadSeatRefusal(const Console &console, const LoadSeatRow &row);
// The download list line of a row: "  5.  Wang          F:  3  OK". None
// for a row without a box, or an unanswered one when skipUnanswered; an
// unanswered box shows "busy" up to the last retry pass, then " ?".
std::optional<QString> LoadSeatLine(const Console &console, int studentNo, int pass, bool skipUnanswered);
// The lines of every row 0..80 in that order.
QStringList LoadSeatLines(const Console &console, int pass, bool skipUnanswered);

// The segments the box in hand received (LoadedSegments) are locked on
// the boxes ("n") and unmarked.
void LockLoadedSegments(Console &console);

// The file name a script line shows: a base of more than 10 bytes is cut
// to 9 and marked with "~" ("ABCDEFGHI~.MP3").
QString ScriptDisplayName(const Console &console, const QString &fileName);
// Blanks after text up to width bytes of the code page.
QString PadToAnsiBytes(const Console &console, const QString &text, int width);

// A job's per-box table cleared; without keep also its script, the student
// range and the staging folders.
void ResetLoadJob(Console &console, LoadJob &job, bool keep);
// The active job's per-box table cleared for a new run.
void ClearLoadSeats(Console &console);

// Deletes the two staging folders with what they hold; false when one
// could not be deleted.
bool DeleteStagingFolders(Console &console);
