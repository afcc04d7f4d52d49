// The A-B segment table: its list lines, its normalisation and the
// 1024-byte segment file the boxes read, byte for byte.
#include "coursework/acc_segments.h"
#include "coursework/coursework_state.h"
#include "support/read_only_folder.h"
#include "support/test_console.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Minutes and seconds are given for A, then for B; -1 in both marks a point as unset, as the
// normalisation cases use it.
AccSegment seg(int am, int as, int bm, int bs)
{
    return AccSegment{{qint16(am), qint16(as)}, {qint16(bm), qint16(bs)}};
}

const AccSegment Unset{};

// The two 16-byte records of one segment as the boxes read them, written
// out by hand.
QByteArray records(int index, int aMinute, int aSecond, quint32 length)
{
    QByteArray one(16, '\0');
    one[1] = char(index);
    one[2] = char(aMinute);
    one[3] = char(aSecond);
    for (int i = 0; i < 4; ++i)
        one[4 + i] = char((length >> (8 * i)) & 0xFF);
    QByteArray two = one;
    two[0] = 1;
    return one + two;
}

// Records, the end mark, zeros to 1024 bytes.
QByteArray segmentFile(const QByteArray &allRecords)
{
    // The 0xFF end mark follows the last record directly. With 20 segments at 32 bytes each, it
    // lands at byte 640.
    QByteArray bytes = allRecords + char(0xFF);
    return bytes + QByteArray(1024 - bytes.size(), '\0');
}

class SegmentFile : public ::testing::Test {
protected:
    AccSegmentTable &table() { return t->coursework.AccSegments; }
    QString path(const char *name) const { return QDir(t.folder()).filePath(QLatin1String(name)); }
    // A failed open returns an empty array, so the following comparison fails instead of the test
    // crashing.
    QByteArray saved(const char *name)
    {
        EXPECT_TRUE(SaveAccSegmentFile(t.console(), path(name)));
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    TestConsole t;
};

} // namespace

TEST(SegmentLines, ShowUnsetPointsAsDashesAndTwoDigitsOtherwise)
{
    AccSegmentTable table{};
    table[11] = seg(1, 5, 2, 30);
    table[2] = seg(0, 0, 125, 9);
    EXPECT_EQ(FormatAccSegmentLine(table, 1), QStringLiteral("  1.  [A] --:--    [B] --:--"));
    EXPECT_EQ(FormatAccSegmentLine(table, 3), QStringLiteral("  3.  [A] 00:00    [B] 125:09"));
    EXPECT_EQ(FormatAccSegmentLine(table, 12), QStringLiteral(" 12.  [A] 01:05    [B] 02:30"));
    EXPECT_EQ(FormatAccSegmentLine(table, 20), QStringLiteral(" 20.  [A] --:--    [B] --:--"));
}

// A single set point gives a segment from 00:00 to that point. Two points are put in order by
// minute, then second. A segment that ends at 00:00 is dropped. Kept segments move to the front,
// and the count kept is returned.
TEST(SegmentNormalisation, OnePointRunsFromTheStartAndTwoArePutInOrder)
{
    struct Case {
        const char *what;
        AccSegment before;
        AccSegment after; // Unset: dropped
    };
    const Case cases[] = {
        {"A only", seg(1, 10, -1, -1), seg(0, 0, 1, 10)},
        {"B only", seg(-1, -1, 0, 45), seg(0, 0, 0, 45)},
        {"swapped", seg(2, 0, 1, 30), seg(1, 30, 2, 0)},
        {"same minute, later second", seg(3, 20, 3, 5), seg(3, 5, 3, 20)},
        {"in order", seg(0, 10, 0, 20), seg(0, 10, 0, 20)},
        {"zero length", seg(0, 40, 0, 40), seg(0, 40, 0, 40)},
        {"00:00-00:00", seg(0, 0, 0, 0), Unset},
        {"A at 00:00 only", seg(0, 0, -1, -1), Unset},
        {"B at 00:00 only", seg(-1, -1, 0, 0), Unset},
        {"unset", Unset, Unset},
    };
    for (const Case &k : cases) {
        AccSegmentTable table{};
        table[4] = k.before;
        // An Unset expectation marks a case in which the segment is dropped.
        const bool kept = !(k.after == Unset);
        EXPECT_EQ(NormalizeAccSegments(table), kept ? 1 : 0) << k.what;
        EXPECT_EQ(table[0], k.after) << k.what;
        EXPECT_EQ(table[4], Unset) << k.what;
    }
}

TEST(SegmentNormalisation, KeptSegmentsMoveUpWithoutGaps)
{
    AccSegmentTable table{};
    table[0] = seg(0, 10, 0, 20);
    table[1] = seg(0, 0, 0, 0);
    table[2] = seg(0, 50, 0, 30);
    table[19] = seg(-1, -1, 9, 0);
    // Slot 1 (00:00-00:00) is dropped. Slots 0, 2 and 19 close up in their old order, slot 2
    // swapped to 00:30-00:50 and slot 19 widened to 00:00-09:00.
    EXPECT_EQ(NormalizeAccSegments(table), 3);
    EXPECT_EQ(table[0], seg(0, 10, 0, 20));
    EXPECT_EQ(table[1], seg(0, 30, 0, 50));
    EXPECT_EQ(table[2], seg(0, 0, 9, 0));
    for (size_t i = 3; i < table.size(); ++i)
        EXPECT_EQ(table[i], Unset) << i;
}

TEST_F(SegmentFile, HoldsTwoRecordsPerSegmentTheEndMarkAndZerosTo1024Bytes)
{
    // Segments 1 and 3 set, 2 empty: written as indexes 0 and 1.
    table()[0] = seg(-1, -1, 1, 10);  // A only at 01:10 after the swap: 00:00-01:10
    table()[2] = seg(2, 0, 1, 30);    // swapped: 01:30-02:00, 30 s
    table()[5] = seg(0, 40, 0, 40);   // zero length, kept
    table()[6] = seg(0, 0, 0, 0);     // dropped
    table()[7] = seg(4, 59, 300, 1);  // a length above one byte: 17702 s
    // File indexes follow the normalised table, so slot 7 is written as index 3. Its length is
    // 300:01 minus 04:59, which is 18001 - 299 = 17702 s.
    const QByteArray expected = segmentFile(records(0, 0, 0, 70) + records(1, 1, 30, 30) + records(2, 0, 40, 0) +
                                            records(3, 4, 59, 17702));
    // Comparing in hex shows the first differing byte in a failure.
    EXPECT_EQ(saved("Lesson1.MAT").toHex(), expected.toHex());
    // The table stays as normalised; its lines show the moved segments.
    EXPECT_EQ(FormatAccSegmentLine(table(), 1), QStringLiteral("  1.  [A] 00:00    [B] 01:10"));
    EXPECT_EQ(FormatAccSegmentLine(table(), 2), QStringLiteral("  2.  [A] 01:30    [B] 02:00"));
    EXPECT_EQ(FormatAccSegmentLine(table(), 5), QStringLiteral("  5.  [A] --:--    [B] --:--"));
}

TEST_F(SegmentFile, TwentySegmentsPutTheEndMarkAtByte640AndAnOlderLongerFileIsReplacedWhole)
{
    QFile old(path("Full.MAT"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old file is longer than 1024 bytes, so an exact size of 1024 shows that it was replaced
    // and not overwritten at its start.
    old.write(QByteArray(3000, 'x'));
    old.close();
    QByteArray expected;
    for (int k = 0; k < 20; ++k) {
        table()[size_t(k)] = seg(k, 1, k + 1, 2);
        // Each segment runs from k:01 to (k+1):02, which is 61 seconds.
        expected += records(k, k, 1, 61);
    }
    const QByteArray bytes = saved("Full.MAT");
    ASSERT_EQ(bytes.size(), 1024);
    EXPECT_EQ(quint8(bytes[640]), 0xFF);
    EXPECT_EQ(bytes.toHex(), segmentFile(expected).toHex());
}

TEST_F(SegmentFile, AnEmptyTableRemovesTheOldFileAndWritesNone)
{
    QFile old(path("Lesson1.MAT"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // The only segment normalises away, so there is nothing to write.
    table()[3] = seg(0, 0, 0, 0);
    EXPECT_TRUE(SaveAccSegmentFile(t.console(), path("Lesson1.MAT")));
    EXPECT_FALSE(QFileInfo::exists(path("Lesson1.MAT")));
    EXPECT_TRUE(SaveAccSegmentFile(t.console(), path("Never.MAT"))) << "nothing to delete is no failure";
    EXPECT_FALSE(QFileInfo::exists(path("Never.MAT")));
}

TEST_F(SegmentFile, AFailedWriteKeepsThePreviousFile)
{
    const QString folder = path("Locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile old(folder + QStringLiteral("/Lesson1.MAT"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("previous");
    old.close();
    // The old file is written before the folder is locked; a locked folder would not let it be
    // created.
    table()[0] = seg(0, 5, 0, 9);
    ReadOnlyFolder locked(folder);
    if (!locked.active())
        GTEST_SKIP() << "no folder can be made read-only here";
    // The save reports failure, and the previous contents must survive untouched.
    EXPECT_FALSE(SaveAccSegmentFile(t.console(), old.fileName()));
    QFile again(old.fileName());
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("previous"));
}

TEST(SegmentFileName, IsTheAudioNameUpToItsFirstDotWithMat)
{
    // The name is cut at its first dot and gets an upper-case .MAT, so a.b.wav gives a.MAT. A
    // doubled slash comes out single.
    const std::pair<const char *, const char *> cases[] = {
        {"/data/Course/Lesson1.mp3", "/data/Course/Lesson1.MAT"},
        {"/data/Course/a.b.wav", "/data/Course/a.MAT"},
        {"/data//Course/Dictation.WAV", "/data/Course/Dictation.MAT"},
    };
    for (const auto &[audio, segments] : cases)
        EXPECT_EQ(AccSegmentFilePath(QLatin1String(audio)), QLatin1String(segments)) << audio;
}

TEST(SegmentPoints, BeyondTheFileLimitsAreRefused)
{
    struct Case {
        int second;
        bool asA;
        bool fits;
    };
    const Case cases[] = {
        {0, true, true},         {255 * 60 + 59, true, true}, {256 * 60, true, false},
        {256 * 60, false, true}, {32767, false, true},        {32768, false, false},
        {-1, false, false},
    };
    for (const Case &k : cases)
        EXPECT_EQ(AccPointFits(k.second, k.asA), k.fits) << k.second << (k.asA ? " as A" : " as B");
}
