#pragma once

#include "boxcmd/booths.h"

#include <QString>
#include <QStringList>

#include <array>

class Console;

// What the examinee list window shows of one segment: the entries of
// booths 1 to 6 (empty for a booth whose row is not enabled) and the free
// texts of the audio source and the teacher.
struct ExamSegmentTexts {
    std::array<QString, LastListedBooth + 1> booth{};
    QString audio;
    QString teacher;
};

// The segment list's item of segment 1 to 20, right-aligned in four
// characters so that a sorted list runs in numeric order.
QString ExamSegmentItem(int segment);
// "Class :  7A", or "Public" for no class.
QString ExamClassCaption(const Console &console);
// The entries every booth offers: the seated students 1 to SeatCount in
// student-number order.
QStringList ExamineeChoices(Console &console);
// Booths 1 to 6 that some seat sits in (their boxes take entries).
std::array<bool, LastListedBooth + 1> BoothsWithSeats(const Console &console);

ExamSegmentTexts ExamSegmentShown(const Console &console, int segment);
// Stores the texts as the entries of the segment: booths whose row is not
// enabled keep theirs. A text the list file cannot hold is refused with its
// message and nothing is stored.
bool SaveExamSegment(Console &console, int segment, const ExamSegmentTexts &texts);
