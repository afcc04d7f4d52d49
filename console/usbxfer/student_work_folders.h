#pragma once

#include <QString>

#include <vector>

class Console;
struct SubmitChoice;

// The work a collection fetches from one linked box, and the folders it
// leaves on the PC, which the rating windows and the interpreter system
// read: <work folder>/<class folder>/<NN>(<name>)/ holding an empty file
// named as the student, SS.VOA (or SS.WAV decoded) per segment, SS two
// digits, and each segment's MP3 under its name on the box.

// The chosen segments: the single segments above 0 in list order when no
// range is set, else the range first to last.
std::vector<int> ChosenSegments(const SubmitChoice &choice);

// The class folder and student n's folder in it (local paths).
QString ClassWorkFolder(const Console &console);
QString StudentWorkFolder(const Console &console, int student);

// Notes which chosen segments student n's box holds on drive (a letter):
// its VOA or MP3 at the box's width. In the demonstration every chosen
// segment counts and the count becomes the student's files.
void FlagSeatSegments(Console &console, int student, const QString &drive);

// Copies (and with OptDecodeVoa decodes) the flagged segments of student n
// from the drive in the student's row into a fresh student folder. A box
// that gives no file, or whose copy or conversion fails, is marked for a
// later pass. True when StopRequested ended it.
bool CollectSeatWork(Console &console, int student);

// The demonstration: the student folder with its name file and an empty
// SS.WAV (SS.VOA without decoding) per flagged segment.
void MakeDemoSeatWork(Console &console, int student);
