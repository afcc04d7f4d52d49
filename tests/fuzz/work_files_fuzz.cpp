#include "fuzz_core_app.h"
#include "settings_fuzz_driver.h"

// The files of the console's work through the settings readers' driver: a
// class's teams, the interpreter's voice list and table, the index of the
// USB transfer reports.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzOnConsole(settings_fuzz::makeConsole, [](Console &c, const uint8_t *data, size_t size) {
        return settings_fuzz::run(c, data, size, settings_fuzz::workTargets);
    }, data, size);
}
