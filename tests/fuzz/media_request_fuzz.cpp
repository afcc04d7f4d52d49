/*
 * Hands each input and the media request driver's console maker to FuzzOnConsole.
 */
#include "fuzz_core_app.h"
#include "media_request_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzOnConsole(media_fuzz::makeConsole, media_fuzz::run, data, size);
}
