// The TCP transfer engine under a class, run by hand (not part of the test
// run): 20 scripted boxes each upload 3 files of 2 MB to the console, and
// the console loads 2 files of 2 MB onto 20 boxes, each against a floor
// measured in the same run: a plain QTcpSocket copy of the same bytes over
// loopback, one file after the other, into a file (uploads) or to the
// receiving socket (loading). Printed: the times, the ratios and the
// console's memory before and during each run (files are streamed, never
// read whole).
//
//   build/tests/netbox_bench --gtest_filter='TcpTransferBench.*'
#include "../net_box_lab.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "netbox/netbox_state.h"
#include "netbox/tcp_transfer.h"
#include "support/resident_memory.h"
#include "support/run_events.h"
#include "support/storage_net_box.h"
#include "usbxfer/usbxfer_state.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int Boxes = 20;
constexpr int FileBytes = 2 * 1024 * 1024;

QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed) & 0xFF);
    return bytes;
}

// The run's job: every box, its items, into a folder.
class BenchJob : public TcpTransferClient {
public:
    BenchJob(QString folder, std::map<int, QList<TcpItem>> jobs) : folder_(std::move(folder)), jobs_(std::move(jobs)) {}
    QList<int> boxes() override { return QList<int>(keys_.begin(), keys_.end()); }
    QList<TcpItem> items(int box) override { return jobs_[box]; }
    QString uploadTarget(int box, int item, quint8) override
    {
        return folder_ + QStringLiteral("/%1-%2.MP3").arg(box).arg(item);
    }
    void itemEnded(int, const TcpItem &, TcpItemEnd end) override { done += end == TcpItemEnd::Done ? 1 : 0; }
    void setBoxes(const std::vector<int> &keys) { keys_ = keys; }
    int done = 0;

private:
    QString folder_;
    std::map<int, QList<TcpItem>> jobs_;
    std::vector<int> keys_;
};

// The memory's peak while events run.
class MemoryWatch {
public:
    MemoryWatch() : idleKb(residentKb()), peakKb(idleKb)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { peakKb = std::max(peakKb, residentKb()); });
        timer_.start(20);
    }
    long idleKb;
    long peakKb;

private:
    QTimer timer_;
};

// The floor: the same files one after the other over plain loopback
// sockets, into a file at the receiving end (toFile) or only read.
double plainCopySeconds(const std::vector<QByteArray> &files, const QString &folder, bool toFile)
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        return -1;
    QElapsedTimer elapsed;
    elapsed.start();
    int index = 0;
    for (const QByteArray &bytes : files) {
        QTcpSocket sender;
        sender.connectToHost(QHostAddress::LocalHost, server.serverPort());
        if (!runEventsUntil([&] { return server.hasPendingConnections(); }, 5000))
            return -1;
        std::unique_ptr<QTcpSocket> receiver(server.nextPendingConnection());
        QFile file(folder + QStringLiteral("/plain-%1").arg(index++));
        if (toFile && !file.open(QIODevice::WriteOnly))
            return -1;
        qint64 got = 0;
        QObject::connect(receiver.get(), &QTcpSocket::readyRead, [&] {
            const QByteArray chunk = receiver->readAll();
            got += chunk.size();
            if (toFile)
                file.write(chunk);
        });
        for (qsizetype sent = 0; sent < bytes.size(); sent += 8000)
            sender.write(bytes.mid(sent, 8000));
        if (!runEventsUntil([&] { return got >= bytes.size(); }, 60000))
            return -1;
    }
    return double(elapsed.nsecsElapsed()) / 1e9;
}

class TcpTransferBench : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<int> seats;
        for (int seat = 1; seat <= Boxes; ++seat)
            seats.push_back(seat);
        lab = std::make_unique<NetBoxLab>(6, seats, [](AdvanceOptions &) {}, TestConsoleApp::RealTime);
        ASSERT_TRUE(lab->start());
        for (int seat = 1; seat <= Boxes; ++seat) {
            auto box = lab->onlineBox(seat);
            ASSERT_TRUE(box);
            boxes.push_back(std::make_unique<StorageNetBox>(std::move(box), NetBoxLab::seatAddress(seat)));
            boxes.back()->keepDownloads = false;
        }
    }

    void run(TcpDirection direction, BenchJob &job)
    {
        std::vector<int> keys;
        for (int seat = 1; seat <= Boxes; ++seat)
            keys.push_back(seat);
        job.setBoxes(keys);
        TcpTransferSettings settings;
        settings.direction = direction;
        settings.stopFlag = direction == TcpDirection::Upload ? &UsbXferState::StopRequested
                                                              : &UsbXferState::LoadStopRequested;
        lab->c().usbxfer.StopRequested = lab->c().usbxfer.LoadStopRequested = false;
        RunTcpTransfer(lab->c(), job, settings);
    }

    std::unique_ptr<NetBoxLab> lab;
    std::vector<std::unique_ptr<StorageNetBox>> boxes;
    QTemporaryDir folder;
};

} // namespace

TEST_F(TcpTransferBench, TwentyBoxesUploadThreeFilesOfTwoMegabytes)
{
    std::vector<QByteArray> files;
    std::map<int, QList<TcpItem>> jobs;
    for (int seat = 1; seat <= Boxes; ++seat) {
        for (int item = 1; item <= 3; ++item) {
            files.push_back(pattern(FileBytes, seat * 3 + item));
            boxes[size_t(seat - 1)]->items[item] = {files.back(), 1};
            jobs[seat] << TcpItem{item, {}};
        }
    }
    const double floor = plainCopySeconds(files, folder.path(), true);
    BenchJob job(folder.path(), jobs);
    QElapsedTimer elapsed;
    elapsed.start();
    MemoryWatch memory;
    run(TcpDirection::Upload, job);
    const double seconds = double(elapsed.nsecsElapsed()) / 1e9;
    EXPECT_EQ(job.done, Boxes * 3);
    // The protocol's own pause: 200 ms between opening an item's file and
    // asking for its data.
    const double pauses = Boxes * 3 * 0.2;
    std::printf("upload: %d boxes x 3 x 2 MB in %.2f s (%.2f s of it the protocol's pauses); plain QTcpSocket copy "
                "%.2f s; ratio %.2f, %.2f without the pauses\n",
                Boxes, seconds, pauses, floor, seconds / floor, (seconds - pauses) / floor);
    std::printf("memory: %ld kB before, %ld kB at most during the run (+%ld kB)\n", memory.idleKb, memory.peakKb,
                memory.peakKb - memory.idleKb);
}

TEST_F(TcpTransferBench, TwoFilesOfTwoMegabytesGoToTwentyBoxes)
{
    std::vector<QByteArray> files;
    QList<TcpItem> items;
    for (int item = 1; item <= 2; ++item) {
        const QString path = folder.path() + QStringLiteral("/%1.MP3").arg(item);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pattern(FileBytes, item));
        items << TcpItem{item, path};
    }
    std::map<int, QList<TcpItem>> jobs;
    for (int seat = 1; seat <= Boxes; ++seat) {
        jobs[seat] = items;
        for (int item = 1; item <= 2; ++item)
            files.push_back(pattern(FileBytes, item));
    }
    const double floor = plainCopySeconds(files, folder.path(), false);
    BenchJob job(folder.path(), jobs);
    QElapsedTimer elapsed;
    elapsed.start();
    MemoryWatch memory;
    run(TcpDirection::Download, job);
    const double seconds = double(elapsed.nsecsElapsed()) / 1e9;
    EXPECT_EQ(job.done, Boxes * 2);
    // The protocol's own pauses: 200 ms after each announcement and each
    // go-ahead request, and after the opening and closing broadcasts.
    const double pauses = (Boxes * 2 * 0.4) + 0.4;
    std::printf("loading: 2 x 2 MB to %d boxes in %.2f s (%.2f s of it the protocol's pauses); plain send %.2f s; "
                "ratio %.2f, %.2f without the pauses\n",
                Boxes, seconds, pauses, floor, seconds / floor, (seconds - pauses) / floor);
    std::printf("memory: %ld kB before, %ld kB at most during the run (+%ld kB)\n", memory.idleKb, memory.peakKb,
                memory.peakKb - memory.idleKb);
}
