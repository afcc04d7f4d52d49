/*
 * Keeps the course-work A-B segment table in order and turns it into the fixed-size segment file
 * the boxes read beside an audio file. NormalizeAccSegments fills in half-set segments, orders
 * each pair and packs the kept ones to the front. AccSegmentFileBytes then writes records up to
 * the first wholly unset segment. SaveAccSegmentFile runs both in that order, or deletes the file
 * when nothing is kept.
 */
#include "coursework/acc_segments.h"

#include "core/console.h"
#include "core/file_helpers.h"
#include "coursework/coursework_audio.h"
#include "coursework/coursework_state.h"
#include "platform/atomic_file.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace {

QString twoDigits(int value)
{
    // -1 marks an unset part and shows as "--"; other values are zero-padded, so 5 gives "05".
    return value == -1 ? QStringLiteral("--") : QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString pointText(const AccPoint &point)
{
    return twoDigits(point.Minute) + u':' + twoDigits(point.Second);
}

bool allZero(const AccSegment &s) { return s.A.atZero() && s.B.atZero(); }

bool anyAboveZero(const AccSegment &s)
{
    return s.A.Minute > 0 || s.A.Second > 0 || s.B.Minute > 0 || s.B.Second > 0;
}

bool allNegative(const AccSegment &s)
{
    return s.A.Minute < 0 && s.A.Second < 0 && s.B.Minute < 0 && s.B.Second < 0;
}

bool after(const AccPoint &a, const AccPoint &b)
{
    return a.Minute > b.Minute || (a.Minute == b.Minute && a.Second > b.Second);
}

// One segment's points made whole and put in order.
void normalizeSegment(AccSegment &s)
{
    if (allZero(s))
        return;
    // A unset with B at 00:00 falls through unchanged and is dropped later as not above zero.
    if (s.A.unset()) {
        if (!s.B.atZero()) {
            // Only B set: the segment runs from the start to B.
            s.A = {0, 0};
            return;
        }
    }
    // Only A set: B becomes 00:00 and the swap below makes it 00:00 to A, so A 01:30 gives
    // 00:00-01:30.
    if (s.B.unset() && !s.A.atZero())
        s.B = {0, 0};
    if (after(s.A, s.B))
        std::swap(s.A, s.B);
}

// Record layout: type (0, then 1), the segment's place in the file, the A
// minute and second, the length in seconds (32-bit little-endian), zeros.
void putRecord(QByteArray &bytes, int offset, quint8 type, int index, const AccSegment &s)
{
    auto *record = reinterpret_cast<uchar *>(bytes.data() + offset);
    record[0] = type;
    record[1] = uchar(index);
    record[2] = uchar(s.A.Minute);
    record[3] = uchar(s.A.Second);
    // The length is B minus A in seconds: A 01:30 and B 02:10 give 130 - 90 = 40.
    qToLittleEndian<qint32>(s.B.totalSeconds() - s.A.totalSeconds(), record + 4);
}

} // namespace

bool AccPointFits(int second, bool pointA)
{
    if (second < 0 || second > AccLastPointSecond)
        return false;
    return !pointA || second / 60 <= AccLastAMinute;
}

void ResetAccSegments(Console &console)
{
    CourseworkState &cw = console.coursework;
    cw.AccSegments = AccSegmentTable{};
    cw.AccSetupDrive.clear();
    cw.AccSetupFolder.clear();
    cw.AccSetupFileFolder.clear();
}

QString FormatAccSegmentLine(const AccSegmentTable &table, int segment)
{
    const AccSegment &s = table[size_t(segment - 1)];
    return QStringLiteral(" %1.  [A] %2    [B] %3")
        .arg(segment, 2)
        .arg(pointText(s.A), pointText(s.B));
}

int NormalizeAccSegments(AccSegmentTable &table)
{
    AccSegmentTable kept{};
    int count = 0;
    for (AccSegment &s : table) {
        normalizeSegment(s);
        // Kept segments go into a fresh table, so the slots past count return to the unset
        // default, which AccSegmentFileBytes takes as the end.
        if (anyAboveZero(s))
            kept[size_t(count++)] = s;
    }
    table = kept;
    return count;
}

QByteArray AccSegmentFileBytes(const AccSegmentTable &table)
{
    QByteArray bytes(AccSegmentFileSize, '\0');
    int count = 0;
    for (const AccSegment &s : table) {
        if (allNegative(s))
            break;
        // Two 16-byte records per segment, so the third segment (count 2) starts at byte 64;
        // twenty segments use 640 bytes before the end mark.
        const int offset = 2 * AccSegmentRecordSize * count;
        putRecord(bytes, offset, 0, count, s);
        putRecord(bytes, offset + AccSegmentRecordSize, 1, count, s);
        ++count;
    }
    if (count == 0)
        return {};
    bytes[2 * AccSegmentRecordSize * count] = char(AccSegmentEndMark);
    return bytes;
}

QString AccSegmentFilePath(const QString &audioPath)
{
    const QFileInfo info(audioPath);
    QString base;
    QString extension;
    SplitFileNameAtDot(info.fileName(), base, extension);
    return QDir::cleanPath(info.path() + u'/' + base + QStringLiteral(".MAT"));
}

bool SaveAccSegmentFile(Console &console, const QString &path)
{
    AccSegmentTable &table = console.coursework.AccSegments;
    // Normalising changes the console's table in place, so the table is left ordered and packed
    // even when the file is deleted.
    if (NormalizeAccSegments(table) == 0) {
        ShellDeleteFile(path);
        return !QFileInfo::exists(path);
    }
    return writeFileAtomically(path, AccSegmentFileBytes(table));
}
