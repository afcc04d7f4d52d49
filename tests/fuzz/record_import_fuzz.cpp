/*
 * Runs the record-import driver, whose run also takes a folder, through FuzzOnConsole.
 */
#include "fuzz_core_app.h"
#include "record_import_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzOnConsole(record_import_fuzz::makeConsole, record_import_fuzz::run, data, size);
}
