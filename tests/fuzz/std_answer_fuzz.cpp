/*
 * Runs each input through the import driver's standard-answer check via FuzzOnConsole.
 */
#include "fuzz_core_app.h"
#include "import_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzOnConsole(import_fuzz::makeConsole, import_fuzz::runStdAnswers, data, size);
}
