/*
 * Hands each input and the language driver's console maker to FuzzOnConsole.
 */
#include "fuzz_core_app.h"
#include "language_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzOnConsole(language_fuzz::makeConsole, language_fuzz::run, data, size);
}
