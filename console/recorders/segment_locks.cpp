/*
 * Formats and parses the segment management window's list lines, and changes a segment's lock both
 * in SegmentLockTable and on the boxes. Each change is checked with IsBoxSegment, written to the
 * table row, then sent as box frames; the table is not saved here. A locked row is the default
 * SegmentLock, and an open row holds a true flag and the current teacher's name.
 */
#include "recorders/segment_locks.h"

#include "boxcmd/box_recorder_frames.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/settings_tables.h"

namespace {

SegmentLock &row(Console &console, int segment) { return console.settings.SegmentLockTable[size_t(segment)]; }

} // namespace

QString BareSegmentLine(int segment)
{
    // The number is zero-padded to two digits, so segment 7 gives "   [ 07 ] ". SegmentOfLine
    // reads that number back.
    return QStringLiteral("   [ ") + QString::number(segment).rightJustified(2, u'0') + QStringLiteral(" ] ");
}

QString LockedSegmentLine(const Console &console, int segment)
{
    // The owner is the trimmed class name in the material catalogue. With no owner the line stays
    // bare, which LineIsBare detects.
    const QString owner = console.settings.MaterialCatalogue[size_t(segment)].ClassName.toText().trimmed();
    return owner.isEmpty() ? BareSegmentLine(segment) : BareSegmentLine(segment) + QStringLiteral("   ") + owner;
}

QString OpenSegmentLine(const Console &console, int segment)
{
    return BareSegmentLine(segment) + QStringLiteral("   ")
        + console.settings.SegmentLockTable[size_t(segment)].OpenedBy.toText();
}

int SegmentOfLine(const QString &line)
{
    const qsizetype open = line.indexOf(u'[');
    // The search for "]" starts after the "[", so a "]" that comes before it is not taken.
    const qsizetype close = line.indexOf(u']', open + 1);
    if (open < 0 || close < 0)
        return 0;
    bool ok = false;
    const int segment = line.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
    // A number outside the boxes' segments, or text that is not a number, also gives 0.
    return ok && IsBoxSegment(segment) ? segment : 0;
}

bool LineIsBare(const QString &line)
{
    const qsizetype close = line.indexOf(u']');
    // Only the text after the first "]" counts, and a line with no "]" at all is not bare.
    return close >= 0 && line.mid(close + 1).trimmed().isEmpty();
}

void OpenSegment(Console &console, int segment)
{
    if (!IsBoxSegment(segment))
        return;
    // This row is what OpenSegmentLine shows as the teacher who opened the segment.
    row(console, segment) = {SettingsCell::flag(true), SettingsCell::text(console.core.CurrentTeacher)};
    SendSegmentUnlock(console, segment);
    SendSegmentUnlock(console, segment);
}

void MarkSegmentLocked(Console &console, int segment)
{
    if (IsBoxSegment(segment))
        row(console, segment) = SegmentLock{};
}

void LockSegment(Console &console, int segment)
{
    if (!IsBoxSegment(segment))
        return;
    MarkSegmentLocked(console, segment);
    SendSegmentLock(console, segment);
}

void EraseAndLockSegment(Console &console, int segment)
{
    if (!IsBoxSegment(segment))
        return;
    MarkSegmentLocked(console, segment);
    // The table row is already locked; the erase frame then goes out before the lock frame.
    SendEraseSegmentAll(console, segment);
    SendSegmentLock(console, segment);
}

void LockSegments(Console &console, const QList<int> &segments)
{
    // Only the listed segments change in the table, and numbers outside the boxes' range are
    // ignored there, while the single frame locks every segment on the boxes.
    for (const int segment : segments)
        MarkSegmentLocked(console, segment);
    SendLockAllSegments(console);
}
