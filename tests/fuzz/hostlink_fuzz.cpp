#include "hostlink/hostlink_state.h"
#include "hostlink_fuzz_driver.h"

#include <QApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "hostlink_fuzz";
    static char *argv[] = {name, nullptr};
    // The receive side beeps and opens windows: it needs the widget
    // application, on the offscreen platform unless one is chosen.
    static const bool platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
        || qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    (void)platformChosen;
    static std::unique_ptr<Console> console = hostlink_fuzz::makeConsole();
    // A fresh receive side for every input, the tables carried over: what a
    // long session of odd frames would leave behind.
    console->hostlink.HostReceiveCount = 0;
    if (!hostlink_fuzz::run(*console, data, size))
        std::abort();
    return 0;
}
