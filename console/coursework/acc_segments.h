#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>

class Console;

// One point of an A-B segment: whole minutes and the second within the
// minute; both -1 while the point is unset.
struct AccPoint {
    qint16 Minute = -1;
    qint16 Second = -1;

    bool unset() const { return Minute < 0 && Second < 0; }
    bool atZero() const { return Minute == 0 && Second == 0; }
    int totalSeconds() const { return Minute * 60 + Second; }
    friend bool operator==(const AccPoint &, const AccPoint &) = default;
};

struct AccSegment {
    AccPoint A;
    AccPoint B;
    friend bool operator==(const AccSegment &, const AccSegment &) = default;
};

// The A-B segments of the course-work file being prepared. There is one
// table for the whole run, not one per audio file: a newly chosen file
// starts with the segments of the last one until the teacher clears them.
inline constexpr int AccSegmentCount = 20;
using AccSegmentTable = std::array<AccSegment, AccSegmentCount>;

// The segment file the boxes read beside the audio: exactly this many
// bytes, two 16-byte records per segment, then the end mark 0xFF.
inline constexpr int AccSegmentFileSize = 1024;
inline constexpr int AccSegmentRecordSize = 16;
inline constexpr quint8 AccSegmentEndMark = 0xFF;

// What a point may hold and still be written as it is: the A minute is one
// byte in the file, and a point's seconds are a signed 16-bit count.
inline constexpr int AccLastAMinute = 255;
inline constexpr int AccLastPointSecond = 32767;
// Whether a point at that second may be set as A (a) or as B.
bool AccPointFits(int second, bool pointA);

// The list line of segment 1 to 20: " 1.  [A] --:--    [B] --:--".
QString FormatAccSegmentLine(const AccSegmentTable &table, int segment);

// A segment with one point runs from 00:00 to it, two points are put in
// order, and empty and 00:00-00:00 segments drop out while the rest move
// up. Returns the number of segments kept.
int NormalizeAccSegments(AccSegmentTable &table);

// The segment file of a normalised table; empty when no segment is kept.
QByteArray AccSegmentFileBytes(const AccSegmentTable &table);

// The segment file beside an audio file: its folder, its name up to the
// first dot, ".MAT" (Lesson1.mp3 -> Lesson1.MAT).
QString AccSegmentFilePath(const QString &audioPath);

// Normalises the console's table and writes it to path, whole or not at
// all (a failed write keeps the file that was there); with no segment
// kept the file is deleted. False when the file could not be written or
// deleted.
bool SaveAccSegmentFile(Console &console, const QString &path);
