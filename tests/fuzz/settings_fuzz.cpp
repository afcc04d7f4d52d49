/*
 * Fuzzes the program's settings table; the lambda supplies run's default table, which a function
 * pointer cannot.
 */
#include "fuzz_core_app.h"
#include "settings_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzOnConsole(settings_fuzz::makeConsole, [](Console &c, const uint8_t *data, size_t size) {
        return settings_fuzz::run(c, data, size);
    }, data, size);
}
