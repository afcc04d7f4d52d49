/*
 * Passes each input to the download-lines driver through FuzzOnConsole, which aborts on a broken
 * rule.
 */
#include "fuzz_core_app.h"
#include "download_lines_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzOnConsole(download_lines_fuzz::makeConsole, download_lines_fuzz::run, data, size);
}
