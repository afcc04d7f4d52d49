#pragma once

#include <QList>
#include <QString>

#include <array>

class Console;

// The choice of the collection window as its lists show it: a number per
// list, 0 where the list is blank.
struct SubmitLists {
    int StartNo = 0, EndNo = 0;             // StartNoCombo, EndNoCombo
    int StartSeg = 0, EndSeg = 0;           // StartSegCombo, EndSegCombo
    std::array<int, 11> SegNo{};            // SegNoCombo(1..10)

    bool operator==(const SubmitLists &) const = default;
};

// The lists' entries: a number right-aligned in three characters.
QString SubmitListEntry(int number);
// The student numbers the student lists offer: those with a seat, rising.
QList<int> SubmitStudentNumbers(Console &console);

// Start works once a student and a segment (range end or single) are chosen.
bool SubmitStartAllowed(const SubmitLists &lists);

// What Start and Close make of the lists before storing them: an end
// student alone moves to the start, a reversed range swaps, equal ends
// leave the end blank; single segments are gathered without repeats into
// the first lists in rising order; a segment range with one end, or equal
// ends, becomes that single segment; a reversed one swaps.
SubmitLists NormaliseSubmitLists(SubmitLists lists);

// The lists into the stored choice (students, segment range and singles).
void StoreSubmitLists(Console &console, const SubmitLists &lists);

// The lists as the window opens: the stored choice where the lists offer
// it (listed students; a stored last student above the highest student
// named on the seat map comes down to that one, with a class loaded).
SubmitLists OpeningSubmitLists(Console &console, const QList<int> &students);

// The collection's order from the stored students: first to last (seated
// or not), or the first alone when there is no last.
QList<int> SubmitScanStudents(Console &console);
// The order of a repeat (SubmitScanOrder) from the stored students, and
// the boxes bar at 0 of their count.
void FillSubmitScanOrder(Console &console);
// The student numbers of SubmitScanOrder in order, up to its end.
QList<int> SubmitScanList(const Console &console);
// The number of chosen segments (the files bar's maximum).
int ChosenSegmentCount(Console &console);
