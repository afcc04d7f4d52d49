// Frame building and receive splitting against the wire: a 6-byte frame
// takes about 6 ms at 9600 baud, so the console's own cost per frame must be
// far below that.

#include "core/advance_options.h"
#include "core/console.h"
#include "core/seat_tables_state.h"
#include "hostlink/command_frame.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/receive_poll.h"
#include "platform/clock.h"


#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<Console> makeConsole()
{
    auto console = std::make_unique<Console>(QStringLiteral("/nonexistent-voq-bench"), std::make_unique<TestClock>());
    for (int seat = 1; seat <= MaxSeats; ++seat)
        console->seats.SeatInfo[seat].Active = true;
    return console;
}

void BuildRoutingFrame(benchmark::State &state)
{
    auto console = makeConsole();
    Console &c = *console;
    c.options.OptVoqHostVer = 3;
    for (auto _ : state) {
        SetCommandHeader(c, QStringLiteral("S"), 81, 5, true);
        ClearChannelMarks(c);
        // Marks channels 0, 3, …, 78, which is 27 channels in each pass.
        for (int channel = 0; channel < 80; channel += 3)
            MarkChannel(c, channel);
        PackChannelBitmap(c);
        if (!CarriesChannelBitmap(c.hostlink.CommandBuffer))
            c.hostlink.CommandBuffer[6] = -1;
        benchmark::DoNotOptimize(BuildHostCommandFrame(c.hostlink.CommandBuffer));
    }
}
BENCHMARK(BuildRoutingFrame);

// A full 2048-byte buffer of type 2-6 frames (mode 0: split, no effect).
void SplitFullBuffer(benchmark::State &state)
{
    auto console = makeConsole();
    Console &c = *console;
    c.options.OptBoxType = 3;
    QByteArray traffic;
    // Each frame is 0xAA, two digits from 10 to 69, then "5xy\r", so 7 bytes; for example, i=0
    // gives 0xAA "10" "5xy\r". The size check keeps the buffer within HostReceiveCapacity.
    for (int i = 0; traffic.size() + 7 <= HostReceiveCapacity; ++i)
        traffic += QByteArray(1, char(0xAA)) + QByteArray::number(10 + i % 60) + "5xy\r";
    int frames = 0;
    for (auto _ : state) {
        // Resetting the count makes every pass append into an empty buffer; otherwise appends
        // would pile up past its capacity.
        c.hostlink.HostReceiveCount = 0;
        AppendHostReceiveBytes(c, traffic);
        SplitHostReceiveBuffer(c);
        // The traffic never changes, so every pass adds the same frame count, taken from the 0xAA
        // markers; kIsRate turns the total into frames per second.
        frames += int(traffic.count(char(0xAA)));
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.SetBytesProcessed(int64_t(state.iterations()) * traffic.size());
}
BENCHMARK(SplitFullBuffer);

// Type-1 frames, split by their CR.
void SplitFullBufferTypeOne(benchmark::State &state)
{
    auto console = makeConsole();
    Console &c = *console;
    c.options.OptBoxType = 1;
    QByteArray traffic;
    // Each type-1 frame is 4 bytes, and as many as fit within HostReceiveCapacity are added.
    while (traffic.size() + 4 <= HostReceiveCapacity)
        traffic += "12C\r";
    for (auto _ : state) {
        c.hostlink.HostReceiveCount = 0;
        AppendHostReceiveBytes(c, traffic);
        SplitHostReceiveBuffer(c);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * traffic.size());
}
BENCHMARK(SplitFullBufferTypeOne);

} // namespace
