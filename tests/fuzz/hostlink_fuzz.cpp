#include "hostlink/hostlink_state.h"
#include "hostlink_fuzz_driver.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "hostlink_fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static std::unique_ptr<Console> console = hostlink_fuzz::makeConsole();
    // A fresh receive side for every input, the tables carried over: what a
    // long session of odd frames would leave behind.
    console->hostlink.HostReceiveCount = 0;
    if (!hostlink_fuzz::run(*console, data, size))
        std::abort();
    return 0;
}
