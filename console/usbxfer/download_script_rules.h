#pragma once

#include <QString>

class Console;

// The rules of the download window's Script and Run tabs, apart from the
// window.

// The student range as the two lists show it (0 blank): an end alone
// becomes the start, a reversed range is turned round, an end equal to
// the start is blanked.
struct SeatRange {
    int start = 0;
    int end = 0;
    bool operator==(const SeatRange &) const = default;
};
SeatRange NormalizeSeatRange(SeatRange range);

// What the teacher chose for Add.
struct ScriptAddition {
    bool teacher = false;
    bool students = false;
    int segment = 0;          // 0: none chosen
    QString fileName;         // a PC file's name, or "05.VOA" for the teacher box's segment 5
    QString sourcePath;       // the PC file's full path, "?" for the teacher box
    QString title;            // the headline as typed
    bool titleEnabled = false;
};

// Why Add adds nothing (a text variable), or empty when it may add.
QString ScriptAdditionRefusal(const ScriptAddition &addition);
// The stored name of a file: base, ".", the extension upper-cased (any
// further dots dropped).
QString ScriptFileName(const QString &fileName);
// Writes the tracks of an accepted addition into the script (a VOA file
// never goes to the teacher box).
void AddScriptTracks(Console &console, const ScriptAddition &addition);
