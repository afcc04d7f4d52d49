#include "media_request_fuzz_driver.h"

#include <QCoreApplication>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "media_request_fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir folder;
    static std::unique_ptr<Console> console = media_fuzz::makeConsole(folder.path());
    if (!media_fuzz::run(*console, data, size))
        std::abort();
    return 0;
}
