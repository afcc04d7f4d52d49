/*
 * Runs each input through runRoster on one console kept across inputs; a false result aborts.
 */
#include "import_fuzz_driver.h"

#include <QCoreApplication>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // QCoreApplication needs argc and argv to stay alive as long as it does.
    static int argc = 1;
    static char name[] = "roster_fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir folder;
    static std::unique_ptr<Console> console = import_fuzz::makeConsole(folder.path());
    if (!import_fuzz::runRoster(*console, data, size))
        std::abort();
    return 0;
}
