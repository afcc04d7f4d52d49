#pragma once

#include <string>
#include <vector>

// A measure is judged against a floor measured in the same run: the
// cheapest program that does the same visible work (reads the same bytes,
// paints as many cells, writes as many lines). Each benchmark program
// prints, after its runs, every registered pair's medians and their ratio,
// so a figure never stands without the machine's own yardstick beside it.
//
// metric: "cpu" (CPU time per iteration), "real" (wall time per
// iteration) or the name of a user counter.
bool RegisterFloor(const std::string &measure, const std::string &floor, const std::string &metric = "cpu");

struct FloorPair {
    std::string measure;
    std::string floor;
    std::string metric;
};
const std::vector<FloorPair> &RegisteredFloors();

#define VOQ_BENCH_FLOOR_CAT2(a, b) a##b
#define VOQ_BENCH_FLOOR_CAT(a, b) VOQ_BENCH_FLOOR_CAT2(a, b)
#define VOQ_BENCH_FLOOR(...) \
    [[maybe_unused]] static const bool VOQ_BENCH_FLOOR_CAT(voqBenchFloor, __LINE__) = RegisterFloor(__VA_ARGS__)

// Plain files written as the console promises to write them: the bytes go
// to a temporary file beside the target, are synced to the disk, then the
// temporary file is renamed over the target. No Qt, no buffering of their
// own: what a floor costs beside a measure that writes its files durably.

// Writes size bytes to path that way; false on any failure.
bool WriteFileDurably(const std::string &path, const char *bytes, size_t size);

// Syncs a file already written in full at temp (a library wrote it) and
// renames it over path; temp is removed on failure.
bool CommitFileDurably(const std::string &temp, const std::string &path);

// Copies the file from over to that way, the bytes copied file to file
// inside the kernel.
bool CopyFileDurably(const std::string &from, const std::string &to);
