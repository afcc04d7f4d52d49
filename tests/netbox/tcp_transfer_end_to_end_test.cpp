// The TCP transfer engine of the network boxes on real loopback links:
// items uploaded by scripted boxes land byte for byte under the console's
// own names, files go to the boxes in blocks and are announced exactly,
// and every wait ends on Stop or on the box's link going, with no partial
// file left behind.
#include "net_box_lab.h"

#include "core/console.h"
#include "netbox/netbox_state.h"
#include "netbox/tcp_transfer.h"
#include "platform/atomic_file.h"
#include "support/run_events.h"
#include "support/storage_net_box.h"
#include "usbxfer/usbxfer_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// Byte i is (i * 7 + seed) & 0xFF, so seed 3 gives 3, 10, 17, … and wraps at 256; different seeds
// give different contents, so an item landing under the wrong name fails the comparison.
QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed) & 0xFF);
    return bytes;
}

// Gives each item ending the word the recorded events use; "?" is reached only for a value outside
// the listed cases.
const char *endName(TcpItemEnd end)
{
    switch (end) {
    case TcpItemEnd::Done:
        return "done";
    case TcpItemEnd::Empty:
        return "empty";
    case TcpItemEnd::Failed:
        return "failed";
    case TcpItemEnd::LinkLost:
        return "link lost";
    case TcpItemEnd::Stopped:
        return "stopped";
    }
    return "?";
}

const char *endName(TcpBoxEnd end)
{
    // Any box ending other than Done or Failed reads as "stopped".
    return end == TcpBoxEnd::Done ? "done" : end == TcpBoxEnd::Failed ? "failed" : "stopped";
}

// A job whose every step is written down.
class RecordingJob : public TcpTransferClient {
public:
    // The folder is the root under which each box gets its own "boxN" folder.
    explicit RecordingJob(QString folder) : folder_(std::move(folder)) {}

    // Returned as it stands by boxes(), so its order is the order the run visits the boxes.
    QList<int> boxList;
    // The items each box is asked for, keyed by box number.
    std::map<int, QList<TcpItem>> jobs;
    // The run's calls in order, as "box N", "box/item ending", "box N ending", "ending" and
    // "ended".
    QStringList events;
    QList<int> percents;
    // Called after each percentage is recorded; tests use it to raise a stop flag partway through
    // a run.
    std::function<void(int)> onPercent;

    QList<int> boxes() override { return boxList; }
    // Logs the box and makes its folder, returning whether the folder could be made; the tests
    // expect this entry only for boxes that have a link.
    bool boxOnline(int box) override
    {
        events << QStringLiteral("box %1").arg(box);
        return QDir().mkpath(boxFolder(box));
    }
    // operator[] inserts an empty list for a box never given one, so such a box is asked for
    // nothing.
    QList<TcpItem> items(int box) override { return jobs[box]; }
    QString uploadTarget(int box, int item, quint8 type) override
    {
        // The item number padded to three digits, then MP3 for type 1 and WAV for any other type:
        // box 3, item 2, type 1 gives ".../box3/002.MP3".
        return boxFolder(box) + QStringLiteral("/%1.%2").arg(item, 3, 10, QLatin1Char('0')).arg(type == 1 ? "MP3" : "WAV");
    }
    void itemEnded(int box, const TcpItem &item, TcpItemEnd end) override
    {
        events << QStringLiteral("%1/%2 %3").arg(box).arg(item.item).arg(QLatin1String(endName(end)));
    }
    void boxEnded(int box, TcpBoxEnd end) override
    {
        events << QStringLiteral("box %1 %2").arg(box).arg(QLatin1String(endName(end)));
    }
    void showPercent(int percent) override
    {
        percents << percent;
        if (onPercent)
            onPercent(percent);
    }
    void runEnding() override { events << QStringLiteral("ending"); }
    void runEnded() override { events << QStringLiteral("ended"); }

    QString boxFolder(int box) const { return folder_ + QStringLiteral("/box%1").arg(box); }
    // The files in a box's folder, by name.
    std::map<QString, QByteArray> files(int box) const
    {
        std::map<QString, QByteArray> out;
        const QDir dir(boxFolder(box));
        // Hidden files are listed too, so the checks that a folder is empty miss no file.
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
            QFile file(dir.filePath(name));
            // A file that cannot be opened still appears, marked, rather than being skipped.
            out[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        }
        return out;
    }

private:
    QString folder_;
};

class TcpTransfer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(lab.start()); }

    // Null when the lab has no online box at that seat; each test checks for this before using the
    // box.
    std::unique_ptr<StorageNetBox> storageBox(int seat)
    {
        auto box = lab.onlineBox(seat);
        return box ? std::make_unique<StorageNetBox>(std::move(box), NetBoxLab::seatAddress(seat)) : nullptr;
    }

    // Each direction watches its own stop flag, which is the one the tests' onPercent hooks raise.
    // Both flags are cleared first, so the run starts unstopped.
    void run(TcpDirection direction)
    {
        TcpTransferSettings settings;
        settings.direction = direction;
        settings.stopFlag = direction == TcpDirection::Upload ? &UsbXferState::StopRequested
                                                              : &UsbXferState::LoadStopRequested;
        lab.c().usbxfer.StopRequested = false;
        lab.c().usbxfer.LoadStopRequested = false;
        RunTcpTransfer(lab.c(), job, settings);
    }

    // A file to download.
    QString stagedFile(const QString &name, const QByteArray &bytes)
    {
        // Staged files sit in their own subfolder, apart from the box folders that files() reads.
        const QString path = folder.path() + QStringLiteral("/staged/") + name;
        // QFile does not create folders, so the folder is made before the file is opened.
        QDir().mkpath(folder.path() + QStringLiteral("/staged"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    NetBoxLab lab{6};
    QTemporaryDir folder;
    // Declared after folder, so folder is already built when its path is passed here; members are
    // initialised in declaration order.
    RecordingJob job{folder.path()};
};

QByteArray hex(const char *text)
{
    // fromHex skips the spaces, so frames can be written as spaced byte pairs.
    return QByteArray::fromHex(text);
}

} // namespace

TEST(TcpFileBlocks, TheLastBlockTakesUpToOneByteMoreThanABlock)
{
    // Splits a length the way the engine does, taking NextFileBlock(rest) until nothing is left.
    // Because the same rest is passed twice per step, the function must give the same answer both
    // times.
    const auto blocks = [](qint64 length) {
        QList<qint64> out;
        for (qint64 rest = length; rest > 0; rest -= NextFileBlock(rest))
            out << NextFileBlock(rest);
        return out;
    };
    EXPECT_EQ(blocks(1), QList<qint64>{1});
    EXPECT_EQ(blocks(8000), QList<qint64>{8000});
    // 8001 is one block, while 8002 splits into 8000 + 2. In the same way, 16001 ends with a last
    // block of 8001.
    EXPECT_EQ(blocks(8001), QList<qint64>{8001});
    EXPECT_EQ(blocks(8002), (QList<qint64>{8000, 2}));
    EXPECT_EQ(blocks(16001), (QList<qint64>{8000, 8001}));
    EXPECT_EQ(blocks(24003), (QList<qint64>{8000, 8000, 8000, 3}));
}

TEST_F(TcpTransfer, UploadedItemsLandByteForByteUnderTheConsolesNames)
{
    auto three = storageBox(3);
    auto five = storageBox(5);
    ASSERT_TRUE(three && five);
    const QByteArray big = pattern(20000, 3);
    // Box 3's item 2 is type 1 and sent in three chunks, 8192 + 8192 + 3616 = 20000 bytes.
    three->items[2] = {big, 1, {}, {8192, 8192, 3616}};
    three->items[3] = {"wave of three", 2};
    // A type of 7 is neither 1 nor 2, and still lands as WAV. Box five has no item 2, so that item
    // ends empty.
    five->items[3] = {"wave of five", 7};
    // Before the last arrival the item is not complete: no file under its
    // name yet, only the temporary one with what came.
    QStringList beforeLast;
    // With the chunks counted from 0, chunk 2 is the last of the three, so the listing shows the
    // folder before the final data arrives.
    three->beforeChunk = [&](int chunk) {
        if (chunk == 2)
            beforeLast = QDir(job.boxFolder(3)).entryList(QDir::Files);
    };
    // No storage box is made at seat 4, so box 4 has no link and is passed over.
    job.boxList = {3, 4, 5};
    // Boxes 3 and 5 are both asked for items 2 and 3. The second field, a file to send on
    // download, stays empty for uploads.
    job.jobs[3] = job.jobs[5] = {{2, {}}, {3, {}}};
    const qint64 before = lab.c().clock().tickCount();
    run(TcpDirection::Upload);

    EXPECT_EQ(job.events, (QStringList{"box 3", "3/2 done", "3/3 done", "box 3 done", "box 5", "5/2 empty",
                                       "5/3 done", "box 5 done", "ending", "ended"}));
    EXPECT_EQ(job.files(3), (std::map<QString, QByteArray>{{"002.MP3", big}, {"003.WAV", "wave of three"}}));
    EXPECT_EQ(job.files(5), (std::map<QString, QByteArray>{{"003.WAV", "wave of five"}}))
        << "size 0 leaves no file; a type other than 1 is WAV";
    ASSERT_EQ(beforeLast.size(), 1);
    EXPECT_TRUE(isAtomicTempName(beforeLast.first()));
    EXPECT_EQ(three->codes, (QList<quint8>{0x06, 0x07, 0x06, 0x07}));
    // Box five's item 2, which ended empty, gets a 0x06 but no 0x07.
    EXPECT_EQ(five->codes, (QList<quint8>{0x06, 0x06, 0x07}));
    EXPECT_EQ(three->link().frames(ScriptedNetBox::Command).at(1), hex("11 06 23 01 c0 a8 01 17 23 06 02 00 00 00 00 00 13"));
    // The percentage of the 20000 bytes rose with the arrivals, each value once.
    EXPECT_EQ(job.percents.mid(0, 3), (QList<int>{40, 81, 100}));
    // Box 4 has no link: passed over after 50 ms; the items' 200 ms pauses.
    EXPECT_GE(lab.c().clock().tickCount() - before, 50 + 3 * 200);
    // The upload session and file-busy flags must both be cleared once the run ends.
    EXPECT_FALSE(lab.c().netbox.TcpUploadSession);
    EXPECT_FALSE(lab.c().netbox.TcpUploadFileBusy);
}

TEST_F(TcpTransfer, SizesThatCannotBeHonouredFailTheItemAndExtraBytesAreDropped)
{
    auto box = storageBox(2);
    ASSERT_TRUE(box);
    // A declared size that cannot be honoured fails this item, but the box still goes on to items
    // 2 and 3.
    box->items[1] = {"abc", 1, qint64(0xFFFFFFF0)}; // the top bit set: negative as 32 bits
    // 33 bytes arrive against a declared size of 20; only the first 20 are kept.
    box->items[2] = {QByteArray("twenty bytes exactly") + "and some more", 1, 20};
    box->items[3] = {"ok", 2};
    job.boxList = {2};
    job.jobs[2] = {{1, {}}, {2, {}}, {3, {}}};
    run(TcpDirection::Upload);

    // A single failed item makes the whole box end as failed.
    EXPECT_EQ(job.events, (QStringList{"box 2", "2/1 failed", "2/2 done", "2/3 done", "box 2 failed", "ending", "ended"}));
    EXPECT_EQ(job.files(2), (std::map<QString, QByteArray>{{"002.MP3", "twenty bytes exactly"}, {"003.WAV", "ok"}}));
}

TEST_F(TcpTransfer, StopDuringReceiptCancelsTheItemAndLeavesNoPartialFile)
{
    auto box = storageBox(1);
    auto next = storageBox(2);
    ASSERT_TRUE(box && next);
    // 30000 bytes offered as three chunks of 10000; per the trailing argument, the box goes quiet
    // after sending the first.
    box->items[4] = {pattern(30000, 1), 1, {}, {10000, 10000, 10000}, 1}; // falls silent after the first
    next->items[4] = {"never asked", 1};
    job.boxList = {1, 2};
    job.jobs[1] = job.jobs[2] = {{4, {}}};
    // The teacher stops once the first part has come.
    job.onPercent = [&](int) { lab.c().usbxfer.StopRequested = true; };
    run(TcpDirection::Upload);

    EXPECT_EQ(job.events, (QStringList{"box 1", "1/4 stopped", "box 1 stopped", "ending", "ended"}));
    // Waits until the stop's command frame has reached the box before the last code is read.
    ASSERT_TRUE(box->link().waitForFrames(ScriptedNetBox::Command, 3 + 1));
    EXPECT_EQ(box->codes.last(), 0x08);
    EXPECT_EQ(box->link().frames(ScriptedNetBox::Command).last(), hex("11 08 23 01 c0 a8 01 15 23 00 13"));
    EXPECT_TRUE(job.files(1).empty()) << "no partial file, no temporary file";
    // A stop ends the whole run, so box 2 is never contacted.
    EXPECT_TRUE(next->codes.isEmpty());
}

TEST_F(TcpTransfer, ALinkThatDropsFailsItsBoxAndTheRunGoesOn)
{
    auto silent = storageBox(1);
    auto next = storageBox(2);
    ASSERT_TRUE(silent && next);
    silent->silentOnRequest = true;
    next->items[5] = {"from two", 1};
    job.boxList = {1, 2};
    job.jobs[1] = job.jobs[2] = {{5, {}}};
    // The timer fires from the event loop that keeps turning during the run, closing box 1's
    // command link while its request goes unanswered.
    QTimer::singleShot(100, qApp, [&] { silent->link().close(ScriptedNetBox::Command); });
    run(TcpDirection::Upload);

    EXPECT_EQ(job.events, (QStringList{"box 1", "1/5 link lost", "box 1 failed", "box 2", "2/5 done", "box 2 done",
                                       "ending", "ended"}));
    EXPECT_EQ(job.files(2), (std::map<QString, QByteArray>{{"005.MP3", "from two"}}));
}

TEST_F(TcpTransfer, FileDataOutsideAnItemIsDropped)
{
    auto box = storageBox(3);
    ASSERT_TRUE(box);
    box->link().send(ScriptedNetBox::File, "data before the collection");
    // The predicate is always false, so this just turns events for 100 ms, giving the stray data
    // time to arrive.
    runEventsUntil([] { return false; }, 100);
    box->items[1] = {"the item", 1};
    job.boxList = {3};
    job.jobs[3] = {{1, {}}};
    run(TcpDirection::Upload);
    box->link().send(ScriptedNetBox::File, "data after the collection");
    runEventsUntil([] { return false; }, 100);
    EXPECT_EQ(job.files(3), (std::map<QString, QByteArray>{{"001.MP3", "the item"}}));
}

TEST_F(TcpTransfer, OnlyTheServedBoxsLinksFeedTheItem)
{
    auto served = storageBox(1);
    auto other = storageBox(2);
    ASSERT_TRUE(served && other);
    served->items[6] = {pattern(12000, 5), 1, {}, {6000, 6000}};
    // The other box answers and sends data of its own meanwhile.
    served->beforeChunk = [&](int) {
        // During each of the served box's chunks, the other box sends a command frame and file
        // bytes of its own.
        other->link().send(ScriptedNetBox::Command, BoxFrame(0x06, NetBoxLab::seatAddress(2),
                                                             hex("00 00 05 00 00 00 01")));
        other->link().send(ScriptedNetBox::File, "intruder bytes");
    };
    job.boxList = {1};
    job.jobs[1] = {{6, {}}};
    run(TcpDirection::Upload);
    // Only the served box's 12000 bytes end up in the file.
    EXPECT_EQ(job.files(1), (std::map<QString, QByteArray>{{"006.MP3", pattern(12000, 5)}}));
}

TEST_F(TcpTransfer, FilesGoToTheBoxesAnnouncedAndWhole)
{
    auto teacher = lab.box();
    ASSERT_TRUE(teacher->connectBoth());
    teacher->greet(ScriptedNetBox::Command, {192, 168, 1, 101});
    teacher->greet(ScriptedNetBox::File, {192, 168, 1, 101});
    // Waits until the console's table marks the greeted teacher box online; only then is it
    // wrapped.
    ASSERT_TRUE(runEventsUntil([&] { return lab.c().netbox.TcpClientTable[81].Online; }));
    StorageNetBox teacherBox(std::move(teacher), {192, 168, 1, 101});
    auto student = storageBox(4);
    ASSERT_TRUE(student);
    // 8001 bytes go as one block; 8002 bytes go as 8000 + 2.
    const QByteArray one = pattern(8001, 9);
    const QByteArray two = pattern(8002, 4);
    const QString mp3 = stagedFile(QStringLiteral("01.MP3"), one);
    const QString bin = stagedFile(QStringLiteral("FIRMAB.BIN"), two);
    const QString empty = stagedFile(QStringLiteral("03.MP3"), {});
    const QString voa = stagedFile(QStringLiteral("04.VOA"), "voa");
    // Box 0's files go to the teacher box, as its downloads show.
    job.boxList = {0, 4};
    job.jobs[0] = {{1, mp3}};
    job.jobs[4] = {{1, mp3}, {2, bin}, {3, empty}, {4, voa}};
    run(TcpDirection::Download);

    EXPECT_EQ(job.events, (QStringList{"box 0", "0/1 done", "box 0 done", "box 4", "4/1 done", "4/2 done",
                                       "4/3 failed", "4/4 failed", "box 4 failed", "ending", "ended"}));
    ASSERT_EQ(teacherBox.downloads.size(), 1);
    EXPECT_EQ(teacherBox.downloads[0].announce, hex("11 17 23 01 c0 a8 01 65 23 06 01 00 41 1f 00 00 01 13"));
    EXPECT_EQ(teacherBox.downloads[0].data, one);
    // The empty file and the VOA fail without ever being announced, so only two downloads reach
    // the student.
    ASSERT_EQ(student->downloads.size(), 2) << "no announcement of an empty file or a VOA";
    EXPECT_EQ(student->downloads[0].data, one);
    EXPECT_EQ(student->downloads[1].announce, hex("11 17 23 01 c0 a8 01 18 23 06 42 41 42 1f 00 00 03 13"));
    EXPECT_EQ(student->downloads[1].data, two);
    ASSERT_TRUE(student->link().waitForFrames(ScriptedNetBox::Command, 7));
    EXPECT_EQ(student->codes, (QList<quint8>{0x15, 0x17, 0x18, 0x17, 0x18, 0x16}));
    EXPECT_EQ(job.percents.last(), 100);
}

TEST_F(TcpTransfer, StopDuringSendingEndsBeforeTheNextBlock)
{
    auto box = storageBox(1);
    ASSERT_TRUE(box);
    // 2 MiB gives many blocks, so a stop raised at 10% leaves plenty still unsent.
    const QString file = stagedFile(QStringLiteral("07.MP3"), pattern(2 * 1024 * 1024, 2));
    // Box 2 has no items, and the stop ends the run before it is reached.
    job.boxList = {1, 2};
    job.jobs[1] = {{7, file}};
    job.onPercent = [&](int percent) {
        if (percent >= 10)
            lab.c().usbxfer.LoadStopRequested = true;
    };
    run(TcpDirection::Download);
    EXPECT_EQ(job.events, (QStringList{"box 1", "1/7 stopped", "box 1 stopped", "ending", "ended"}));
    // Staying under 15% shows no further blocks went out after the stop was seen.
    EXPECT_LT(job.percents.last(), 15);
}

TEST_F(TcpTransfer, BoxesOfflineArePassedOverFiftyMillisecondsEach)
{
    // No box in this list is online, not even box 44, so each costs exactly 50 ms and gets no
    // events.
    job.boxList = {1, 2, 3, 44};
    job.jobs[1] = {{1, {}}};
    const qint64 before = lab.c().clock().tickCount();
    run(TcpDirection::Upload);
    EXPECT_EQ(lab.c().clock().tickCount() - before, 4 * 50);
    EXPECT_EQ(job.events, (QStringList{"ending", "ended"}));
}
