/*
 * Aborts on any input that the driver finds breaking the protocol's rules.
 */
#include "kelvo_datagrams_fuzz_driver.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!kelvo_fuzz::run(data, size))
        std::abort();
    return 0;
}
