/*
 * Keeps the measure–floor pairs that VOQ_BENCH_FLOOR registers during static initialisation, and
 * gives floors plain POSIX durable writes. WriteFileDurably and CopyFileDurably fill the target's
 * name plus ".tmp", CommitFileDurably takes a temp file already filled, and all three end in
 * commit: sync, close, rename. The target is thus replaced whole, or left as it was with the temp
 * file removed.
 */
#include "bench_floors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

std::vector<FloorPair> &floorPairs()
{
    // A function-local static is built on first use, so registrations from other files' static
    // initialisers find it ready whatever order those files initialise in.
    static std::vector<FloorPair> pairs;
    return pairs;
}

} // namespace

bool RegisterFloor(const std::string &measure, const std::string &floor, const std::string &metric)
{
    floorPairs().push_back({measure, floor, metric});
    return true;
}

const std::vector<FloorPair> &RegisteredFloors()
{
    return floorPairs();
}

namespace {

// Opens the temporary file beside path.
int openTemp(const std::string &temp)
{
    return ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

// Syncs and closes out, then renames temp over path; false when any step
// failed before.
bool commit(int out, bool ok, const std::string &temp, const std::string &path)
{
    ok = ok && ::fsync(out) == 0;
    // The close runs even after an earlier failure, so the descriptor is always released; its
    // result joins ok only afterwards.
    ok = ::close(out) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

} // namespace

bool WriteFileDurably(const std::string &path, const char *bytes, size_t size)
{
    const std::string temp = path + ".tmp";
    const int out = openTemp(temp);
    if (out < 0)
        return false;
    bool ok = true;
    while (ok && size > 0) {
        const ssize_t n = ::write(out, bytes, size);
        // A write of zero bytes counts as a failure, so the loop cannot spin without progress.
        ok = n > 0;
        if (ok) {
            bytes += n;
            size -= size_t(n);
        }
    }
    return commit(out, ok, temp, path);
}

bool CommitFileDurably(const std::string &temp, const std::string &path)
{
    const int out = ::open(temp.c_str(), O_WRONLY | O_CLOEXEC);
    if (out < 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return commit(out, true, temp, path);
}

bool CopyFileDurably(const std::string &from, const std::string &to)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    const std::string temp = to + ".tmp";
    const int out = openTemp(temp);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    for (;;) {
        // Each call copies up to 1 GiB from both current offsets and advances them; 0 means the
        // input is used up, a negative result a failure.
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t(1) << 30, 0);
        if (n <= 0) {
            ok = n == 0;
            break;
        }
    }
    ::close(in);
    return commit(out, ok, temp, to);
}
