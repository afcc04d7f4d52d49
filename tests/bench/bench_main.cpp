// The entry of every benchmark program: the console's code needs a Qt
// application object; windows go to the offscreen platform unless another
// one is asked for.
//
// Without options of its own a program runs every benchmark seven times,
// the repetitions of all benchmarks interleaved (so a floor and its measure
// see the same load of a shared machine), and reports medians; after the
// runs it prints each measure's ratio to its floor. A benchmark that fails
// makes the program fail, so a smoke run (--benchmark_repetitions=1
// --benchmark_min_time=0) shows a broken benchmark.
#include "bench_floors.h"
#include "platform/console_application.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

double nanoseconds(double time, benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond: return time;
    case benchmark::kMicrosecond: return time * 1e3;
    case benchmark::kMillisecond: return time * 1e6;
    case benchmark::kSecond: return time * 1e9;
    }
    return time;
}

// The console reporter, keeping each benchmark's median (or its only run)
// for the ratios and noting failures.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred) {
                failed = true;
                continue;
            }
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!median && !single)
                continue;
            Figures &f = figures_[run.run_name.str()];
            f.cpu = nanoseconds(run.GetAdjustedCPUTime(), run.time_unit);
            f.real = nanoseconds(run.GetAdjustedRealTime(), run.time_unit);
            for (const auto &[name, counter] : run.counters)
                f.counters[name] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        bool heading = false;
        for (const FloorPair &pair : RegisteredFloors()) {
            double measure = 0, floor = 0;
            if (!value(pair.measure, pair.metric, measure) || !value(pair.floor, pair.metric, floor))
                continue;
            if (!heading) {
                std::printf("\n%-44s %-48s %-8s %12s %12s %7s\n", "measure", "floor", "metric", "measure",
                            "floor", "ratio");
                heading = true;
            }
            const bool time = pair.metric == "cpu" || pair.metric == "real";
            std::printf("%-44s %-48s %-8s %12.4g %12.4g %7.2f\n", pair.measure.c_str(), pair.floor.c_str(),
                        pair.metric.c_str(), time ? measure / 1e6 : measure, time ? floor / 1e6 : floor,
                        floor > 0 ? measure / floor : 0.0);
        }
        if (heading)
            std::printf("(times in ms, medians where repeated)\n");
        std::fflush(stdout);
    }

    bool failed = false;

private:
    struct Figures {
        double cpu = 0, real = 0;
        std::map<std::string, double> counters;
    };

    bool value(const std::string &name, const std::string &metric, double &out) const
    {
        const auto found = figures_.find(name);
        if (found == figures_.end())
            return false;
        const Figures &f = found->second;
        if (metric == "cpu") {
            out = f.cpu;
        } else if (metric == "real") {
            out = f.real;
        } else {
            const auto counter = f.counters.find(metric);
            if (counter == f.counters.end())
                return false;
            out = counter->second;
        }
        return true;
    }

    std::map<std::string, Figures> figures_;
};

bool hasOption(int argc, char **argv, const char *prefix)
{
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind(prefix, 0) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ConsoleApplication app(argc, argv);
    std::vector<char *> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=7";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    if (!hasOption(argc, argv, "--benchmark_repetitions"))
        args.insert(args.end(), {repetitions, aggregates, interleave});
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}
