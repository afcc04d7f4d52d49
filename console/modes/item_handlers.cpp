/*
 * Sends an item button press to its function's handler through a table indexed by function number
 * 0 to 11. The exercise and broadcast wrappers add a trailing 0 argument to their handlers.
 */
#include "modes/function_modes.h"

#include <array>

namespace {

using ItemHandler = void (*)(Console &, int item, bool on);

void exerciseItem(Console &console, int item, bool on)
{
    HandleExerciseButton(console, item, on, 0);
}

void broadcastItem(Console &console, int item, bool on)
{
    HandleBroadcastButton(console, item, on, 0);
}

// By function 0 to 11; function 7 has no item buttons.
constexpr std::array<ItemHandler, 12> ItemHandlers{
    HandleNullButton,      HandleDataAdButton, HandleTuitionButton, exerciseItem,
    broadcastItem,         HandleFreeMusicButton, HandleExamButton, nullptr,
    HandleNetPhoneButton,  HandleStuffMakeButton, HandleTranSysButton, HandleConsoleButton,
};

} // namespace

void HandleItemButton(Console &console, int function, int item, bool on)
{
    // Functions out of range are ignored rather than called, and so is function 7, whose slot is
    // null.
    if (function < 0 || function >= int(ItemHandlers.size()) || !ItemHandlers[size_t(function)])
        return;
    ItemHandlers[size_t(function)](console, item, on);
}
