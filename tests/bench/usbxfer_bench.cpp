// The console's own cost of the USB link cycle: one simulated box linked,
// found, worked on (nothing to copy) and switched off, with every delay of
// the cycle set to 0, so that what a real run takes is its configured waits
// plus the copying. The console runs as the program builds it, its host on
// the fake host unit; the box's storage shows up in the drive map when the
// host receives the link command. The floor writes the same four frames to
// a serial port and lists the box's folder as often as the cycle looks at
// the volumes.
//
// A whole collection: 80 simulated boxes holding three recorded segments
// each, collected into a class folder (the recordings kept as the boxes
// wrote them) with every delay 0. Its floor copies the same 240 files into
// a folder per student the leanest way that keeps the console's promise for
// every file it copies: the bytes copied inside the kernel into a temporary
// file beside the target, synced to the disk, then renamed over it.
//
// A whole material download: four staged files of 1 MB each onto 80
// simulated boxes (the students' segments 1 to 4), every delay 0, the
// segments locked and catalogued after each box. Its floor copies the same
// 320 files over the boxes' old ones the same durable way (the small
// catalogue each box gets is not in the floor, which only makes the floor
// cheaper).

#include "bench_floors.h"

#include "core/advance_options.h"
#include "core/folder_state.h"
#include "support/fake_host_console.h"
#include "support/simulated_box_drives.h"
#include "usbxfer/download_run.h"
#include "usbxfer/download_tables.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/scripted_run.h"
#include "usbxfer/student_work_folders.h"
#include "usbxfer/submit_run.h"
#include "usbxfer/submit_selection.h"
#include "usbxfer/submit_start.h"

#include "core/console.h"
#include "core/seat_tables_state.h"
#include "hostlink/hostlink_state.h"
#include "usbxfer/usb_link_cycle.h"
#include "usbxfer/usbxfer_state.h"

#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>

#include <benchmark/benchmark.h>

namespace {

// Every wait of the cycle that is a setting, at 0.
LinkDelays noUsbDelays()
{
    LinkDelays d;
    d.UsbDriveWait = 0;
    d.UsbFileDelay = 0;
    d.UsbConvertDelay = 0;
    d.UsbCollectDelay = 0;
    d.UsbSettleDelay = 0;
    d.UsbStepTips = 0;
    d.UsbUnlinkDelay = 0;
    d.UsbCopyDelay = 0;
    d.HubResetWait1 = 0;
    d.HubResetWait2 = 0;
    return d;
}

// Between iterations: what the host received goes.
void forgetRun(FakeHostConsole &lab)
{
    lab.host.collect();
    lab.host.clearFrames();
}

// A started console on the fake host with students 1..boxes at seats
// 1..boxes, each box's storage a simulated drive holding storage(seat), and
// every delay 0. ready is false (and the benchmark skipped) when the
// console did not start.
struct SeatedBoxesLab {
    FakeHostConsole lab;
    std::unique_ptr<SimulatedBoxDrives> drives;
    bool ready = false;

    SeatedBoxesLab(benchmark::State &state, int boxes, const std::function<void(AdvanceOptions &)> &adjust = {},
                   const std::function<SimulatedBoxStorage(int)> &storage = [](int) { return SimulatedBoxStorage{}; })
    {
        std::vector<int> seats;
        for (int seat = 1; seat <= boxes; ++seat)
            seats.push_back(seat);
        lab.writeLab(4, 2, seats, adjust);
        if (lab.start() != StartupResult::Running) {
            state.SkipWithError("the console did not start");
            return;
        }
        Console &c = lab.console();
        c.hostlink.Delays = noUsbDelays();
        c.usbxfer.UsbFirstBoxDone = true;
        drives = std::make_unique<SimulatedBoxDrives>(c, lab.host);
        for (int seat = 1; seat <= boxes; ++seat) {
            c.seats.SeatInfo[size_t(seat)].SeatText = qint16(seat); // student n at seat n
            drives->addBox(seat, 4, storage(seat));
        }
        ready = true;
    }
    Console &console() { return lab.console(); }
};

void OneSimulatedBox(benchmark::State &state)
{
    SeatedBoxesLab bench(state, 1);
    if (!bench.ready)
        return;
    FakeHostConsole &lab = bench.lab;
    Console &c = bench.console();
    int found = 0;
    for (auto _ : state) {
        ScriptedRun run(c);
        run.boxes = {1};
        RunUsbTransfer(c, run, UsbRunSettings{});
        found += run.events.contains(QStringLiteral("1 on D")) ? 1 : 0;
        state.PauseTiming();
        forgetRun(lab);
        state.ResumeTiming();
    }
    if (found != int(state.iterations()))
        state.SkipWithError("the box's drive was not found every time");
}
BENCHMARK(OneSimulatedBox)->Unit(benchmark::kMicrosecond);

void OneSimulatedBoxFloor(benchmark::State &state)
{
    FakeHostUnit host;
    QSerialPort port(host.deviceName());
    if (!host.isReady() || !port.open(QIODevice::ReadWrite)) {
        state.SkipWithError("no port");
        return;
    }
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("box1")));
    const QByteArray frames[] = {"m0000\r", QByteArray("Lee00\r"), QByteArray("lee00\r"), "M0000\r"};
    for (auto _ : state) {
        for (const QByteArray &frame : frames) {
            port.write(frame);
            port.flush();
            // The cycle looks at the volumes before the link, after it and
            // after the switch-off.
            benchmark::DoNotOptimize(QDir(dir.filePath(QStringLiteral("box1"))).entryList(QDir::Files));
        }
        state.PauseTiming();
        host.collect();
        host.clearFrames();
        state.ResumeTiming();
    }
}
BENCHMARK(OneSimulatedBoxFloor)->Unit(benchmark::kMicrosecond);
VOQ_BENCH_FLOOR("OneSimulatedBox", "OneSimulatedBoxFloor");

constexpr int CollectedBoxes = 80;
constexpr int SegmentsPerBox = 3;
constexpr int SegmentBytes = 64 * 1024;

// What box n holds: its segments 1 to 3 as VOA recordings.
std::map<QString, QByteArray> benchRecordings(int box)
{
    std::map<QString, QByteArray> files;
    for (int k = 1; k <= SegmentsPerBox; ++k)
        files[QStringLiteral("%1.VOA").arg(k, 3, 10, QLatin1Char('0'))] = QByteArray(SegmentBytes, char('a' + box % 26));
    return files;
}

void CollectEightyBoxes(benchmark::State &state)
{
    const auto options = [](AdvanceOptions &o) {
        o.OptSiteNumber = 80;
        o.OptStudentDigRecorder = true;
        o.OptDecodeVoa = false;
    };
    SeatedBoxesLab bench(state, CollectedBoxes, options,
                         [](int seat) { return SimulatedBoxStorage{benchRecordings(seat)}; });
    if (!bench.ready)
        return;
    FakeHostConsole &lab = bench.lab;
    Console &c = bench.console();
    QTemporaryDir work;
    c.folders.WorkFolder = work.path();
    c.folders.ExImTempFolder = work.filePath(QStringLiteral("Temp"));
    c.usbxfer.Collection.Submit = SubmitChoice{1, CollectedBoxes, 1, SegmentsPerBox, {}, QStringLiteral("Bench")};
    int collected = 0;
    for (auto _ : state) {
        UsbXferState &x = c.usbxfer;
        x.SubmitRepeatCount = 1;
        x.TransferStopRequested = false;
        EnterSubmitRepeat(c);
        FillSubmitScanOrder(c);
        x.Collection.SubmitView.FilesMax = SegmentsPerBox;
        RunSubmitWorkScan(c);
        state.PauseTiming();
        for (int n = 1; n <= CollectedBoxes; ++n)
            collected += x.Collection.SubmitSeatTable[size_t(n)].FilesCollected == SegmentsPerBox ? 1 : 0;
        QDir(ClassWorkFolder(c)).removeRecursively();
        forgetRun(lab);
        state.ResumeTiming();
    }
    if (collected != CollectedBoxes * int(state.iterations()))
        state.SkipWithError("not every box was collected whole");
}
BENCHMARK(CollectEightyBoxes)->Unit(benchmark::kMillisecond)->UseRealTime();

void CollectEightyBoxesFloor(benchmark::State &state)
{
    QTemporaryDir boxes;
    std::vector<std::pair<int, std::string>> sources;
    for (int box = 1; box <= CollectedBoxes; ++box) {
        const QString folder = boxes.filePath(QStringLiteral("box%1").arg(box));
        QDir().mkpath(folder);
        for (const auto &[name, bytes] : benchRecordings(box)) {
            QFile file(folder + QLatin1Char('/') + name);
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
            sources.emplace_back(box, file.fileName().toStdString());
        }
    }
    QTemporaryDir work;
    const std::string target = work.filePath(QStringLiteral("Bench")).toStdString();
    int copied = 0;
    for (auto _ : state) {
        ::mkdir(target.c_str(), 0755);
        int folder = 0;
        for (const auto &[box, source] : sources) {
            char student[16];
            std::snprintf(student, sizeof student, "/%02d", box);
            if (box != folder)
                ::mkdir((target + student).c_str(), 0755);
            folder = box;
            copied += CopyFileDurably(source, target + student + source.substr(source.rfind('/'))) ? 1 : 0;
        }
        state.PauseTiming();
        QDir(QString::fromStdString(target)).removeRecursively();
        state.ResumeTiming();
    }
    if (copied != int(sources.size()) * int(state.iterations()))
        state.SkipWithError("not every file was copied");
}
BENCHMARK(CollectEightyBoxesFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
VOQ_BENCH_FLOOR("CollectEightyBoxes/real_time", "CollectEightyBoxesFloor/real_time", "real");

constexpr int LoadedBoxes = 80;
constexpr int LoadedFiles = 4;
constexpr int LoadedFileBytes = 1024 * 1024;

// The staged files of the download: segments 1 to 4 as MP3.
QStringList stageBenchFiles(const QString &folder)
{
    QStringList staged;
    for (int k = 1; k <= LoadedFiles; ++k) {
        QFile file(folder + QStringLiteral("/SONG%1.MP3").arg(k));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(LoadedFileBytes, char('0' + k)));
        staged << file.fileName();
    }
    return staged;
}

void DownloadToEightyBoxes(benchmark::State &state)
{
    SeatedBoxesLab bench(state, LoadedBoxes, [](AdvanceOptions &o) {
        o.OptSiteNumber = 80;
        o.OptStudentDigRecorder = true;
    });
    if (!bench.ready)
        return;
    FakeHostConsole &lab = bench.lab;
    Console &c = bench.console();
    QTemporaryDir staging;
    const QStringList staged = stageBenchFiles(staging.path());
    MaterialLoadState &d = c.download;
    for (int k = 1; k <= LoadedFiles; ++k) {
        d.Material.LoadScriptTable[size_t(ScriptRowOf(k, ScriptTrack::Students))] =
            LoadScriptRow{true, false, true, staged[k - 1], QStringLiteral("SONG%1.MP3").arg(k), QStringLiteral("Song")};
        d.Material.StudentFileList[size_t(k)] = StagedFile{staged[k - 1], QStringLiteral("Song")};
    }
    d.LoadSeatFrom = 1;
    d.LoadSeatTo = LoadedBoxes;
    int loaded = 0;
    for (auto _ : state) {
        UsbXferState &x = c.usbxfer;
        x.SubmitRepeatCount = 1;
        x.TransferStopRequested = false;
        x.LoadStopRequested = false;
        d.Material.LoadSeatTable.fill({});
        RunMaterialLoad(c, 1);
        state.PauseTiming();
        for (int n = 1; n <= LoadedBoxes; ++n)
            loaded += d.Material.LoadSeatTable[size_t(n)].FilesCopied == LoadedFiles ? 1 : 0;
        forgetRun(lab);
        state.ResumeTiming();
    }
    if (loaded != LoadedBoxes * int(state.iterations()))
        state.SkipWithError("not every box got every file");
}
BENCHMARK(DownloadToEightyBoxes)->Unit(benchmark::kMillisecond)->UseRealTime();

void DownloadToEightyBoxesFloor(benchmark::State &state)
{
    QTemporaryDir staging;
    std::vector<std::string> staged;
    for (const QString &file : stageBenchFiles(staging.path()))
        staged.push_back(file.toStdString());
    QTemporaryDir boxes;
    const std::string root = boxes.path().toStdString();
    for (int box = 1; box <= LoadedBoxes; ++box)
        ::mkdir((root + "/box" + std::to_string(box)).c_str(), 0755);
    int copied = 0;
    for (auto _ : state) {
        for (int box = 1; box <= LoadedBoxes; ++box) {
            for (int k = 1; k <= LoadedFiles; ++k) {
                char name[32];
                std::snprintf(name, sizeof name, "/box%d/%03d.MP3", box, k);
                const std::string target = root + name;
                ::unlink(target.c_str()); // the box's old segment goes first
                copied += CopyFileDurably(staged[size_t(k - 1)], target) ? 1 : 0;
            }
        }
    }
    if (copied != LoadedBoxes * LoadedFiles * int(state.iterations()))
        state.SkipWithError("not every file was copied");
}
BENCHMARK(DownloadToEightyBoxesFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
VOQ_BENCH_FLOOR("DownloadToEightyBoxes/real_time", "DownloadToEightyBoxesFloor/real_time", "real");

} // namespace
