/*
 * Feeds each input to the camera driver on one console kept across inputs; a broken rule aborts.
 */
#include "camera_replies_fuzz_driver.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static std::unique_ptr<Console> console = camera_fuzz::makeConsole();
    if (!camera_fuzz::run(*console, data, size))
        std::abort();
    return 0;
}
