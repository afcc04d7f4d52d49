// The programs a benchmark starts end with it: when the process that
// started them goes, they go too, and none is left behind running.
#include "bench_child.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ostream>

namespace {

// A plain start, as a program started without the benchmark's guard.
pid_t startUnguarded(const char *program, const std::function<void()> &inChild)
{
    const pid_t child = fork();
    if (child == 0) {
        inChild();
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    return child;
}

// Whether the child (ours, as the orphans' reaper) ends within ms.
bool endsWithin(pid_t child, int ms)
{
    const int handle = int(syscall(SYS_pidfd_open, child, 0));
    if (handle < 0)
        return false;
    pollfd ended{handle, POLLIN, 0};
    const bool gone = ::poll(&ended, 1, ms) == 1;
    ::close(handle);
    if (gone)
        waitpid(child, nullptr, 0);
    return gone;
}

struct Case {
    const char *what;
    bool guarded;     // started through StartBenchChild
    bool floor;       // the floor (else a program that would wait on)
    bool outlivesParent;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.what;
}

class BenchChildren : public ::testing::TestWithParam<Case> {
protected:
    // Orphans come to this process, which can wait for them.
    void SetUp() override { ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0); }
};

TEST_P(BenchChildren, EndWithTheProcessThatStartedThem)
{
    const Case c = GetParam();
    int master = -1, slave = -1;
    char name[256] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    termios raw{};
    tcgetattr(slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    int started[2], release[2], input[2];
    ASSERT_EQ(pipe(started), 0);
    ASSERT_EQ(pipe(release), 0);
    // The waiting program reads this pipe, held open here to the end.
    ASSERT_EQ(pipe(input), 0);

    // The middle process starts the program, says which it is, and ends
    // when told to: it stands for the benchmark.
    const pid_t middle = fork();
    ASSERT_GE(middle, 0);
    if (middle == 0) {
        ::close(started[0]);
        ::close(release[1]);
        const auto inChild = [&] {
            ::close(master);
            ::close(started[1]);
            ::close(release[0]);
            dup2(input[0], 0);
            ::close(input[1]);
            setenv("VOQ_COM1", name, 1);
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        };
        const char *program = c.floor ? VOQ_MINIMAL_PROGRAM : "/usr/bin/cat";
        const pid_t child = c.guarded ? StartBenchChild(program, inChild) : startUnguarded(program, inChild);
        (void)!write(started[1], &child, sizeof child);
        char go;
        (void)!read(release[0], &go, 1);
        _exit(0);
    }
    ::close(started[1]);
    ::close(release[0]);
    pid_t child = -1;
    ASSERT_EQ(read(started[0], &child, sizeof child), ssize_t(sizeof child));
    ASSERT_GT(child, 0);
    if (c.floor) {
        // Running and holding its port: its frame has come.
        pollfd frame{master, POLLIN, 0};
        ASSERT_EQ(::poll(&frame, 1, 20000), 1) << "the floor wrote no frame";
    }
    ASSERT_TRUE(child > 0 && kill(child, 0) == 0);

    ::close(release[1]);
    ASSERT_EQ(waitpid(middle, nullptr, 0), middle);
    ::close(master);
    ::close(slave);
    ::close(started[0]);

    ::close(input[0]);
    if (c.outlivesParent) {
        EXPECT_FALSE(endsWithin(child, 300)) << c.what;
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    } else {
        const bool ended = endsWithin(child, 10000);
        EXPECT_TRUE(ended) << c.what << " still runs after its parent ended";
        if (!ended) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }
    ::close(input[1]);
}

// The last row shows what the guard is for: a program that waits on its
// terminal by itself stays when its parent goes, unless started guarded.
INSTANTIATE_TEST_SUITE_P(Starts, BenchChildren,
                         ::testing::Values(Case{"the floor, guarded", true, true, false},
                                           Case{"the floor, started plainly", false, true, false},
                                           Case{"a waiting program, guarded", true, false, false},
                                           Case{"a waiting program, started plainly", false, false, true}));

} // namespace
