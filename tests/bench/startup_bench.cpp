// From exec to the console's first frame on the host port, from exec to
// idle, and the memory the console holds once it idles: the real program
// started on a prepared program folder (a lab with box codes, no send
// delays, nothing that asks the teacher at start), its host port on a
// pseudo-terminal. The floor is a minimal Qt program that shows and paints
// a window of the console's size and then opens the port and writes one
// frame to it, in the console's order.
//
// Wall time to the first byte is the time measured; the CPU time the
// process spent until then (all its threads), the time from exec to idle
// (the start of the first half second in which the process spends less
// than 5 ms of CPU) and its resident memory at that moment are counters.
// The start waits half a second of its own after the boxes' start frames;
// `idle_less_waits_ms` takes that wait off the console's time to idle, the
// figure its goal is set against.
//
// Then the console with nothing to do: once idle, with no teacher at it and
// a host that sends nothing (its end of the port drained), the CPU time it
// takes per second over a stretch of VOQ_BENCH_IDLE_MS (5 s unless set),
// against the same floor keeping the console's idle duties (the port open,
// the window, a status-bar clock of hours and minutes looked at each second
// and set when it turns, a 100 ms timer).

#include "bench_child.h"
#include "bench_floors.h"
#include "core/advance_options.h"
#include "core/core_state.h"

#include "core/console.h"
#include "core/option_record.h"
#include "core/seat_tables_state.h"
#include "platform/clock.h"
#include "seatmap/seat_settings_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;

// A lab of 80 seats on VOQ-KB boxes as the console starts it every day.
QString preparedFolder()
{
    static QTemporaryDir dir;
    static bool prepared = false;
    if (!prepared) {
        Console c(dir.path(), std::make_unique<TestClock>());
        AdvanceOptions &o = c.options;
        o.OptBoxType = 4;
        o.OptVoqHostVer = 2;
        o.OptCom = 1;
        o.OptNoDelay = true; // the program's own waits stay out of the figure
        o.OptBackupPending = false;
        o.OptSysFileBackup = false;
        o.OptCheckTaskBar = false;
        o.OptSiteNumber = 80;
        SaveAdvanceOptions(c);
        c.core.SeatCount = 80; // the file holds the codes of every seat of the lab
        for (int seat = 1; seat <= MaxSeats; ++seat)
            c.seats.BoxCodes[seat].Voq1 = VoqCodeHeld(QString::number(seat), o.OptVoqHostVer);
        SaveBoxCodes(c, -1);
        prepared = true;
    }
    return dir.path();
}

// CPU time of every thread of the process so far.
double cpuMs(pid_t pid)
{
    double ns = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (stat.open(QIODevice::ReadOnly))
            ns += stat.readAll().split(' ').value(0).toDouble();
    }
    return ns / 1e6;
}

double rssMb(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

struct StartFigures {
    bool ok = false;
    double wallMs = 0;
    double cpuMs = 0;
    double idleMs = 0;
    double rssMb = 0;
    // CPU per second once idle, over the idle stretch measured.
    double idleCpuMsPerS = 0;
    double idleStretchMs = 0;
};

// Idle: less than IdleCpuMs of CPU (all threads) spent over IdleWindow.
// The process is sampled every IdleSample from its first frame on; a start
// that never quiets down counts as idle at IdleGiveUp.
constexpr auto IdleWindow = std::chrono::milliseconds(500);
constexpr double IdleCpuMs = 5;
constexpr auto IdleSample = std::chrono::milliseconds(10);
constexpr auto IdleGiveUp = std::chrono::seconds(10);

// The wait the console's start makes after the boxes' start frames.
constexpr double StartOwnWaitMs = 500;

struct CpuSample {
    SteadyClock::time_point at;
    double cpuMs;
};

// The stretch over which an idle program's CPU is measured.
double idleStretchWanted()
{
    bool ok = false;
    const int set = qEnvironmentVariableIntValue("VOQ_BENCH_IDLE_MS", &ok);
    return ok && set > 0 ? set : 5000;
}

// Starts the program with its host port on a fresh pseudo-terminal, times
// its first byte there, waits until it idles, measures its CPU over
// idleStretch milliseconds of idling (none when 0) and ends it.
StartFigures startOnce(const char *program, double ownWaitMs, double idleStretch = 0)
{
    StartFigures figures;
    int master = -1, slave = -1;
    char name[256] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0)
        return figures;
    termios raw{};
    tcgetattr(slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    const QByteArray home = QFile::encodeName(preparedFolder());
    const auto started = SteadyClock::now();
    const pid_t pid = StartBenchChild(program, [&] {
        ::close(master);
        ::close(slave);
        setenv("VOQ_HOME", home.constData(), 1);
        setenv("VOQ_COM1", name, 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    });
    if (pid > 0) {
        pollfd first{master, POLLIN, 0};
        if (::poll(&first, 1, 20000) == 1 && (first.revents & POLLIN)) {
            figures.wallMs = std::chrono::duration<double, std::milli>(SteadyClock::now() - started).count();
            figures.cpuMs = cpuMs(pid);
            figures.ok = true;
        }
        // From the end of the start's own wait after the first frame on,
        // the earliest half second with less than 5 ms of CPU: its start
        // is the moment of idle (the wait itself is quiet, and does not
        // count as the start being over). The host's side is drained
        // meanwhile.
        const auto waitEnds = SteadyClock::now() + std::chrono::duration<double, std::milli>(ownWaitMs);
        char drain[4096];
        while (figures.ok && SteadyClock::now() < waitEnds) {
            std::this_thread::sleep_for(IdleSample);
            while (::read(master, drain, sizeof drain) > 0) {
            }
        }
        std::vector<CpuSample> samples{{SteadyClock::now(), cpuMs(pid)}};
        std::size_t windowStart = 0;
        bool idle = false;
        while (figures.ok && !idle && samples.back().at - started < IdleGiveUp) {
            std::this_thread::sleep_for(IdleSample);
            while (::read(master, drain, sizeof drain) > 0) {
            }
            samples.push_back({SteadyClock::now(), cpuMs(pid)});
            const CpuSample &now = samples.back();
            while (now.at - samples[windowStart + 1].at >= IdleWindow)
                ++windowStart;
            const CpuSample &from = samples[windowStart];
            idle = now.at - from.at >= IdleWindow && now.cpuMs - from.cpuMs < IdleCpuMs;
            if (idle) {
                figures.idleMs = std::chrono::duration<double, std::milli>(from.at - started).count();
                figures.rssMb = rssMb(pid);
            }
        }
        if (!idle) {
            figures.idleMs = std::chrono::duration<double, std::milli>(IdleGiveUp).count();
            figures.rssMb = rssMb(pid);
        }
        // Idle: nothing comes from the host, what the program writes is
        // taken off the line.
        if (figures.ok && idleStretch > 0) {
            const CpuSample from{SteadyClock::now(), cpuMs(pid)};
            const auto ends = from.at + std::chrono::duration<double, std::milli>(idleStretch);
            while (SteadyClock::now() < ends) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                while (::read(master, drain, sizeof drain) > 0) {
                }
            }
            const CpuSample to{SteadyClock::now(), cpuMs(pid)};
            figures.idleStretchMs = std::chrono::duration<double, std::milli>(to.at - from.at).count();
            figures.idleCpuMsPerS = (to.cpuMs - from.cpuMs) * 1000 / figures.idleStretchMs;
        }
        EndBenchChild(pid);
    }
    ::close(master);
    ::close(slave);
    return figures;
}

void runStart(benchmark::State &state, const char *program, double ownWaitMs)
{
    StartFigures figures;
    for (auto _ : state) {
        figures = startOnce(program, ownWaitMs);
        if (!figures.ok) {
            state.SkipWithError("no frame came");
            break;
        }
        state.SetIterationTime(figures.wallMs / 1000);
    }
    state.counters["cpu_ms"] = figures.cpuMs;
    state.counters["idle_ms"] = figures.idleMs;
    state.counters["idle_less_waits_ms"] = figures.idleMs - ownWaitMs;
    state.counters["rss_mb"] = figures.rssMb;
}

// VOQ_BENCH_CONSOLE names another build of the console (one kept from
// before a change, to compare on the same machine load).
void StartToFirstFrame(benchmark::State &state)
{
    static const QByteArray other = qgetenv("VOQ_BENCH_CONSOLE");
    runStart(state, other.isEmpty() ? VOQ_CONSOLE_PROGRAM : other.constData(), StartOwnWaitMs);
}
BENCHMARK(StartToFirstFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void StartToFirstFrameFloor(benchmark::State &state)
{
    runStart(state, VOQ_MINIMAL_PROGRAM, 0);
}
BENCHMARK(StartToFirstFrameFloor)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

VOQ_BENCH_FLOOR("StartToFirstFrame/iterations:1/manual_time", "StartToFirstFrameFloor/iterations:1/manual_time",
                "real");
VOQ_BENCH_FLOOR("StartToFirstFrame/iterations:1/manual_time", "StartToFirstFrameFloor/iterations:1/manual_time",
                "cpu_ms");
VOQ_BENCH_FLOOR("StartToFirstFrame/iterations:1/manual_time", "StartToFirstFrameFloor/iterations:1/manual_time",
                "idle_ms");
VOQ_BENCH_FLOOR("StartToFirstFrame/iterations:1/manual_time", "StartToFirstFrameFloor/iterations:1/manual_time",
                "idle_less_waits_ms");
VOQ_BENCH_FLOOR("StartToFirstFrame/iterations:1/manual_time", "StartToFirstFrameFloor/iterations:1/manual_time",
                "rss_mb");

// The CPU per second of a program idling; the time of an iteration is the
// stretch measured.
void runIdle(benchmark::State &state, const char *program, double ownWaitMs)
{
    StartFigures figures;
    for (auto _ : state) {
        figures = startOnce(program, ownWaitMs, idleStretchWanted());
        if (!figures.ok) {
            state.SkipWithError("no frame came");
            break;
        }
        state.SetIterationTime(figures.idleStretchMs / 1000);
    }
    state.counters["cpu_ms_per_s"] = figures.idleCpuMsPerS;
}

void IdleConsole(benchmark::State &state)
{
    static const QByteArray other = qgetenv("VOQ_BENCH_CONSOLE");
    runIdle(state, other.isEmpty() ? VOQ_CONSOLE_PROGRAM : other.constData(), StartOwnWaitMs);
}
BENCHMARK(IdleConsole)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void IdleConsoleFloor(benchmark::State &state)
{
    runIdle(state, VOQ_MINIMAL_PROGRAM, 0);
}
BENCHMARK(IdleConsoleFloor)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

VOQ_BENCH_FLOOR("IdleConsole/iterations:1/manual_time", "IdleConsoleFloor/iterations:1/manual_time", "cpu_ms_per_s");

} // namespace
