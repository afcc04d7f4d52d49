// Stands for the external sound recorder in tests. It runs until it is
// asked to close (SIGTERM) or until the file "<log>.quit" appears, and
// appends what happened to the file named by VOQ_FAKE_RECORDER_LOG:
// "started", then "closed" or "quit".
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

volatile std::sig_atomic_t closeRequested = 0;

void onTerm(int)
{
    closeRequested = 1;
}

void note(const std::string &log, const char *what)
{
    if (log.empty())
        return;
    std::ofstream out(log, std::ios::app);
    out << what << '\n';
}

} // namespace

int main()
{
    const char *logName = std::getenv("VOQ_FAKE_RECORDER_LOG");
    const std::string log = logName ? logName : "";
    std::signal(SIGTERM, onTerm);
    note(log, "started");
    const std::string quit = log + ".quit";
    // Bounded: a test that forgets it does not leave it running.
    for (int tick = 0; tick < 3000; ++tick) {
        if (closeRequested) {
            note(log, "closed");
            return 0;
        }
        if (!log.empty() && std::ifstream(quit).good()) {
            note(log, "quit");
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}
