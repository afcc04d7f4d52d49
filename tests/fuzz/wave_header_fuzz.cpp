#include "fuzz_core_app.h"
#include "wave_header_fuzz_driver.h"

// The wave readers need no console: only a folder for the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    EnsureFuzzCoreApp();
    static QTemporaryDir folder;
    if (!wave_header_fuzz::run(folder.path(), data, size))
        std::abort();
    return 0;
}
