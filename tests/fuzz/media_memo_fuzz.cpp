/*
 * Hands each input and the memo driver's console maker to FuzzOnConsole.
 */
#include "fuzz_core_app.h"
#include "media_memo_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzOnConsole(media_memo_fuzz::makeConsole, media_memo_fuzz::run, data, size);
}
