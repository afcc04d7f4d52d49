// The transfer report logs and their index: the bytes of each event's
// lines, the index file, the change of file after 1000 runs, the index
// written only when its values change, and the index read back at the
// next start.
#include "core/console.h"
#include "hostlink/hostlink_state.h"
#include "support/file_writes.h"
#include "support/test_console.h"
#include "texts/text_sets.h"
#include "usbxfer/transfer_report.h"
#include "usbxfer/usb_transfer.h"
#include "usbxfer/usbxfer_state.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Gives "<missing>" for a file that cannot be opened, so a missing log never matches expected
// content, including empty content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every line ends with CRLF, the last one too, which matches how the logs and the index are
// written.
QByteArray crlf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

class TransferReportTest : public ::testing::Test {
protected:
    TransferReportTest()
    {
        // Loads the message texts for language 2 before the index is loaded, since the captions
        // and log lines are built from these texts.
        ApplyMessageTexts(c(), 2);
        // The clock starts at 2024-03-05 09:07:30.
        LoadUsbReportIndex(c());
    }
    Console &c() { return t.console(); }
    QString turninFolder() const { return t.folder() + QStringLiteral("/Report/Turnin/"); }
    // The index file that holds both logs' names and run counts.
    QByteArray index() const { return readAll(t.folder() + QStringLiteral("/ParFile/UsbReportIndex.Par")); }

    TestConsole t;
};

// The seven delay lines at the head of each run's record, with the default delays.
const QStringList DelayLines{
    "USB Online Delay = 4000",        "USB Timeout Before Connect = 1000", "A file copy finished = 300",
    "A file conversion finished = 500", "A student export finished = 1500", "A student import finished = 6000",
    "USB Offline Delay = 4000",
};

} // namespace

TEST_F(TransferReportTest, AFirstCollectionRunWritesItsRecordAndTheIndex)
{
    UsbXferState &s = c().usbxfer;
    // The base names carry the start time: month and day without leading zeros, and the time as
    // hhmmss.
    EXPECT_EQ(s.TurninReportBase, QStringLiteral("TurninReport(2024-3-5 090730).txt"));
    EXPECT_EQ(s.DownloadReportBase, QStringLiteral("DownloadReport(2024-3-5 090730).txt"));
    s.SubmitRepeatCount = 2;
    s.SubmitRound = 0;
    TransferRunRange range;
    range.firstStudent = 1;
    range.lastStudent = 12;
    // The blank and empty entries are skipped, so "3", " " and "5" give "Segment No.: 3 , 5 ".
    range.singleSegments = {"3", " ", "5", "", "", ""};
    WriteTransferReport(c(), TransferLog::Turnin, RunStartEvent, range);
    // The clock moves on 61 s, so the repeat lines read 09:08:31.
    t.clock().advance(61000);
    WriteTransferReport(c(), TransferLog::Turnin, RepeatStartEvent);
    // Failed seats appear under the hub reset as "seat.   ? ( count ) ".
    s.TurninSeatStatus[5] = 2;
    s.TurninSeatStatus[12] = 1;
    WriteTransferReport(c(), TransferLog::Turnin, HubResetEvent);
    WriteTransferReport(c(), TransferLog::Turnin, RepeatEndEvent);
    s.SubmitRound = 1;
    WriteTransferReport(c(), TransferLog::Turnin, RepeatStartEvent);
    EXPECT_EQ(s.TurninSeatStatus[5], 0); // a repeat counts its own failures
    WriteTransferReport(c(), TransferLog::Turnin, RepeatEndEvent);
    WriteTransferReport(c(), TransferLog::Turnin, RunEndEvent);

    // The header: a blank line, the run count in brackets, the date and version, and a blank line,
    // followed by the delay lines.
    QStringList expected{"", "[ 1 ]  ", "2024/3/5   V1.82", ""};
    expected << DelayLines;
    expected << ""
             << "Seat No.: 1 - 12"
             << "Segment No.: 3 , 5 "
             << ""
             << "[ 1/2 ]     09:08:31"
             << ""
             << "HUB POWER RESET"
             << ""
             << "5.   ? ( 2 ) "
             << "12.   ? ( 1 ) "
             << ""
             << "[ 2/2 ]     09:08:31"
             << ""
             << ""
             << ""
             << QString(58, QLatin1Char('-'));
    EXPECT_EQ(readAll(turninFolder() + QStringLiteral("TurninReport(2024-3-5 090730).txt")), crlf(expected));
    // The index has four CRLF lines: the quoted turn-in name and its count, then the quoted
    // download name and its count. One run start makes the turn-in count 1.
    EXPECT_EQ(index(), QByteArray("\"TurninReport(2024-3-5 090730).txt\"\r\n1\r\n"
                                  "\"DownloadReport(2024-3-5 090730).txt\"\r\n0\r\n"));
    // Nothing was logged for downloads, so their folder is never created.
    EXPECT_FALSE(QDir(t.folder() + QStringLiteral("/Report/Download")).exists());
}

TEST_F(TransferReportTest, SegmentAndStudentLinesOfBothKinds)
{
    struct Case {
        TransferLog log;
        TransferRunRange range;
        const char *students;
        const char *segments;
    };
    // A range is first student, last student, segment start, segment end and single segments. A
    // zero last student or segment end gives a single number. With no segments at all, a turn-in
    // log writes "Segment No.: " while a download log writes "Segment No.: 0".
    const Case cases[] = {
        {TransferLog::Turnin, {4, 9, 2, 7, {}}, "Seat No.: 4 - 9", "Segment No.: 2 - 7"},
        {TransferLog::Turnin, {6, 0, 0, 0, {"", "12", "", "", "", ""}}, "Seat No.: 6", "Segment No.: 12 "},
        {TransferLog::Turnin, {1, 3, 0, 0, {}}, "Seat No.: 1 - 3", "Segment No.: "},
        {TransferLog::Download, {3, 0, 8, 0, {}}, "Seat No.: 3", "Segment No.: 8"},
        {TransferLog::Download, {1, 40, 0, 0, {}}, "Seat No.: 1 - 40", "Segment No.: 0"},
    };
    for (const Case &k : cases) {
        const QString path = TransferReportPath(c(), k.log);
        // Removing the file makes each case start a new log, which is why its count restarts at 1.
        QFile::remove(path);
        WriteTransferReport(c(), k.log, RunStartEvent, k.range);
        const QList<QByteArray> lines = readAll(path).split('\n');
        ASSERT_GE(lines.size(), 15) << k.students;
        EXPECT_EQ(lines[12], QByteArray(k.students) + '\r');
        EXPECT_EQ(lines[13], QByteArray(k.segments) + '\r');
        // A file made anew starts the count again.
        EXPECT_EQ(lines[1], QByteArray("[ 1 ]  \r"));
    }
    EXPECT_TRUE(QFile::exists(t.folder() + QStringLiteral("/Report/Download/DownloadReport(2024-3-5 090730).txt")));
}

TEST_F(TransferReportTest, AfterTheThousandthRunTheLogGoesOnInANewFile)
{
    UsbXferState &s = c().usbxfer;
    const QString first = turninFolder() + s.TurninReportBase;
    WriteTransferReport(c(), TransferLog::Turnin, RunStartEvent, {1, 2, 1, 1, {}});
    // Starting from 998, the next run start makes the count 999. The one after it writes "[ 1000
    // ]" to the first file, then names a new file from the clock, now at 09:07:33, and resets the
    // count to 0.
    s.TurninReportCount = 998;
    WriteTransferReport(c(), TransferLog::Turnin, RunStartEvent, {1, 2, 1, 1, {}});
    EXPECT_EQ(s.TurninReportCount, 999);
    t.clock().advance(3000);
    WriteTransferReport(c(), TransferLog::Turnin, RunStartEvent, {1, 2, 1, 1, {}});
    // The 1000th header went to the first file; what follows to the next.
    EXPECT_EQ(s.TurninReportBase, QStringLiteral("TurninReport(2024-3-5 090733).txt"));
    EXPECT_EQ(s.TurninReportCount, 0);
    EXPECT_EQ(index(), QByteArray("\"TurninReport(2024-3-5 090733).txt\"\r\n0\r\n"
                                  "\"DownloadReport(2024-3-5 090730).txt\"\r\n0\r\n"));
    EXPECT_TRUE(readAll(first).contains("\r\n[ 1000 ]  \r\n"));
    WriteTransferReport(c(), TransferLog::Turnin, RunEndEvent);
    const QString second = turninFolder() + s.TurninReportBase;
    // The run's end went to the new file alone: a blank line and 58 dashes.
    EXPECT_EQ(readAll(second), crlf({"", QString(58, QLatin1Char('-'))}));
    WriteTransferReport(c(), TransferLog::Turnin, RunStartEvent, {1, 2, 1, 1, {}});
    EXPECT_TRUE(readAll(second).contains("\r\n[ 1 ]  \r\n"));
    // The first file does not end with dashes, because its last run's end was written to the next
    // file.
    EXPECT_FALSE(readAll(first).endsWith(QByteArray(58, '-') + "\r\n"));
}

// Each event writes its lines; the index only when the event changed one
// of its values: a run's start counts the run, the 1000th run names a new
// file, a log gone missing starts its count again.
TEST_F(TransferReportTest, TheIndexIsWrittenOncePerChangeOfItsValues)
{
    UsbXferState &s = c().usbxfer;
    QDir().mkpath(t.folder() + QStringLiteral("/ParFile"));
    // Counts the writes made to each file in ParFile, so the test can see how often the index
    // itself is written.
    FileWrites writes(t.folder() + QStringLiteral("/ParFile"));
    ASSERT_TRUE(writes.isWatching());
    const QString index = QStringLiteral("UsbReportIndex.Par");
    struct Step {
        const char *what;
        std::function<void()> before;
        std::vector<int> events;
        int written;
    };
    // Each step prepares the state, sends its events and states how many index writes it may
    // cause. The 1000th-run step sets the count to 999 and moves the clock, so a new file name is
    // taken.
    const Step steps[] = {
        {"a first repeated run: its start counts it", {},
         {RunStartEvent, RepeatStartEvent, HubResetEvent, RepeatEndEvent, RepeatStartEvent, RepeatEndEvent, RunEndEvent},
         1},
        {"a second run", {}, {RunStartEvent, RepeatStartEvent, RepeatEndEvent, RunEndEvent}, 1},
        {"a single run counts nothing", {}, {RepeatStartEvent, RepeatEndEvent}, 0},
        {"the 1000th run goes on in a new file", [&] {
             s.TurninReportCount = 999;
             t.clock().advance(3000);
         },
         {RunStartEvent, RepeatStartEvent, RepeatEndEvent, RunEndEvent}, 1},
        {"a log gone missing counts again from 1",
         [&] {
             s.TurninReportCount = 7;
             QFile::remove(TransferReportPath(c(), TransferLog::Turnin));
         },
         {RunStartEvent, RunEndEvent}, 1},
    };
    // Counts are taken as differences from the total so far, so earlier writes do not affect later
    // steps.
    int before = writes.count(index);
    for (const Step &step : steps) {
        if (step.before)
            step.before();
        for (int event : step.events)
            WriteTransferReport(c(), TransferLog::Turnin, event, {1, 2, 1, 1, {}});
        EXPECT_EQ(writes.count(index) - before, step.written) << step.what;
        before = writes.count(index);
    }
    // What was last written is the index as it stands.
    EXPECT_EQ(this->index(), "\"" + s.TurninReportBase.toLatin1() + "\"\r\n1\r\n\"DownloadReport(2024-3-5 090730).txt\"\r\n0\r\n");

    // Read at the next start, an index whose values stay is not written again.
    Console again(t.folder(), std::make_unique<TestClock>());
    // A console started on the same folder reads the index back. A repeat start alone changes none
    // of its values, so nothing is written, but the next run start writes the index once.
    ApplyMessageTexts(again, 2);
    LoadUsbReportIndex(again);
    WriteTransferReport(again, TransferLog::Turnin, RepeatStartEvent);
    EXPECT_EQ(writes.count(index) - before, 0);
    WriteTransferReport(again, TransferLog::Turnin, RunStartEvent, {1, 2, 1, 1, {}});
    EXPECT_EQ(writes.count(index) - before, 1);
}

TEST_F(TransferReportTest, TheIndexIsReadBackAtTheNextStart)
{
    WriteTransferReport(c(), TransferLog::Download, RunStartEvent, {1, 2, 3, 0, {}});
    WriteTransferReport(c(), TransferLog::Download, RunStartEvent, {1, 2, 3, 0, {}});
    const QString log = TransferReportPath(c(), TransferLog::Download);

    // Another day, another start of the console on the same folder.
    t.clock().advance(86400000LL * 3);
    // The new console has its own clock, so only the index can give it the old download file name,
    // which it keeps even though days have passed.
    Console again(t.folder(), std::make_unique<TestClock>());
    ApplyMessageTexts(again, 2);
    LoadUsbReportIndex(again);
    // The two earlier run starts were read back, so the next run is headed "[ 3 ]" in the same
    // file.
    EXPECT_EQ(again.usbxfer.DownloadReportCount, 2);
    EXPECT_EQ(TransferReportPath(again, TransferLog::Download), log);
    WriteTransferReport(again, TransferLog::Download, RunStartEvent, {1, 2, 3, 0, {}});
    EXPECT_TRUE(readAll(log).contains("\r\n[ 3 ]  \r\n"));

    // A damaged index keeps fresh values from where the reading stopped;
    // a name that is not a plain file name is not taken.
    struct Case {
        QByteArray file;
        const char *turnin;
        int turninCount;
        const char *download;
    };
    // In each damaged index, fresh values are kept from where the reading stopped. A non-numeric
    // count ("seven") leaves the count at 0 and ignores the rest. A path with backslashes and ".."
    // is refused as a name, but its count 4 and the download name that follows are taken. An empty
    // file keeps every fresh value.
    const Case cases[] = {
        {"\"TurninReport(x).txt\"\r\n7\r\n", "TurninReport(x).txt", 7, "DownloadReport(2024-3-5 090730).txt"},
        {"\"TurninReport(x).txt\"\r\nseven\r\n\"D.txt\"\r\n2\r\n", "TurninReport(x).txt", 0,
         "DownloadReport(2024-3-5 090730).txt"},
        {"\"..\\..\\ParFile\\AdvanceOption.Par\"\r\n4\r\n\"D.txt\"\r\n2\r\n", "TurninReport(2024-3-5 090730).txt", 4,
         "D.txt"},
        {"", "TurninReport(2024-3-5 090730).txt", 0, "DownloadReport(2024-3-5 090730).txt"},
    };
    for (const Case &k : cases) {
        t.writeFile(QStringLiteral("ParFile/UsbReportIndex.Par"), k.file);
        // A console made per case reads only that case's index file.
        Console fresh(t.folder(), std::make_unique<TestClock>());
        LoadUsbReportIndex(fresh);
        EXPECT_EQ(fresh.usbxfer.TurninReportBase, QLatin1String(k.turnin)) << k.file.constData();
        EXPECT_EQ(fresh.usbxfer.TurninReportCount, k.turninCount) << k.file.constData();
        EXPECT_EQ(fresh.usbxfer.DownloadReportBase, QLatin1String(k.download)) << k.file.constData();
    }
}

TEST_F(TransferReportTest, ALogThatCannotBeWrittenIsDroppedWithoutAnError)
{
    // A folder stands where the log file should be.
    QDir().mkpath(turninFolder() + c().usbxfer.TurninReportBase);
    c().usbxfer.TurninReportCount = 5;
    // The run is still counted and the index still written, even though the log itself cannot be
    // created.
    WriteTransferReport(c(), TransferLog::Turnin, RunStartEvent, {1, 2, 1, 1, {}});
    EXPECT_EQ(c().usbxfer.TurninReportCount, 6);
    EXPECT_TRUE(index().contains("\r\n6\r\n"));
}
