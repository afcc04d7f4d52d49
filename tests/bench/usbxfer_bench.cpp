// The console's own cost of the USB link cycle: one simulated box linked,
// found, worked on (nothing to copy) and switched off, with every delay of
// the cycle set to 0, so that what a real run takes is its configured waits
// plus the copying. The console runs as the program builds it, its host on
// the fake host unit; the box's storage shows up in the drive map when the
// host receives the link command. The floor writes the same four frames to
// a serial port and lists the box's folder as often as the cycle looks at
// the volumes.

#include "bench_floors.h"

#include "support/fake_host_console.h"
#include "support/simulated_box_drives.h"
#include "usbxfer/scripted_run.h"

#include "core/console.h"
#include "hostlink/hostlink_state.h"
#include "seatmap/seatmap_state.h"
#include "usbxfer/usb_link_cycle.h"
#include "usbxfer/usbxfer_state.h"

#include <QDir>
#include <QSerialPort>
#include <QTemporaryDir>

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

void OneSimulatedBox(benchmark::State &state)
{
    FakeHostConsole lab;
    lab.writeLab(4, 2, {1});
    if (lab.start() != StartupResult::Running) {
        state.SkipWithError("the console did not start");
        return;
    }
    Console &c = lab.console();
    c.hostlink.Delays = noUsbDelays();
    c.usbxfer.UsbFirstBoxDone = true;
    c.seats.SeatInfo[1].SeatText = 1; // student 1 at seat 1
    SimulatedBoxDrives drives(c, lab.host);
    drives.addBox(1, 4);
    int found = 0;
    for (auto _ : state) {
        ScriptedRun run(c);
        run.boxes = {1};
        RunUsbTransfer(c, run, UsbRunSettings{});
        found += run.events.contains(QStringLiteral("1 on D")) ? 1 : 0;
        state.PauseTiming();
        lab.host.collect();
        lab.host.clearFrames();
        c.placeholders.clear();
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

} // namespace
