#include "bench_child.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

pid_t StartBenchChild(const char *program, const std::function<void()> &inChild)
{
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child != 0)
        return child;
    // Asked before the program runs, so that it holds from the first
    // instruction; a parent gone before the ask is seen at once.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
        _exit(127);
    inChild();
    execl(program, program, static_cast<char *>(nullptr));
    _exit(127);
}

void EndBenchChild(pid_t child)
{
    if (child <= 0)
        return;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}
