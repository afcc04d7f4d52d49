// The console function hands the students' PCs to the companion program:
// each item starts one command of its tool, and switching an item off
// stops the program's current action.
#include "modes/function_modes.h"

#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/utilities.h"
#include "modes/external_programs.h"
#include "panel/item_marks.h"

#include <array>

namespace {

// The tool's switches of items 1 to 5 (row 0 unused).
const std::array<QStringList, 6> &consoleCommands()
{
    static const std::array<QStringList, 6> commands{{
        {},
        {QStringLiteral("/rcmd")},
        {QStringLiteral("/webc")},
        {QStringLiteral("/appc")},
        {QStringLiteral("/rcmd"), QStringLiteral("/shutdown")},
        {QStringLiteral("/fc")},
    }};
    return commands;
}

} // namespace

void HandleConsoleButton(Console &console, int item, bool on)
{
    if (item < 1 || item > 5)
        return;
    // The item shows as on while its action runs, so that a second press
    // stops it.
    MarkItemButton(console, ConsoleFunction, item, on);
    RestoreKeyFocus(console);
    if (on) {
        StartCompanionCommand(console, consoleCommands()[size_t(item)]);
        return;
    }
    StartCompanionCommand(console, {QStringLiteral("/stop")});
    console.core.CurrentFunctionItem = 0;
}
