// Teaching item 6: how many students and how fast (AskPeopleForm), then
// the random-pick timer animates the draw on the seat map.
#include "modes/function_modes.h"

#include "boxcmd/connect_sub.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/window_timers.h"
#include "modes/item_dialogs.h"
#include "modes/modes_state.h"
#include "modes/two_list_form.h"
#include "panel/item_marks.h"
#include "seatmap/seat_checks.h"

#include <algorithm>
#include <array>

namespace {

constexpr int RandomPickItem = 6;
// The count list offers at most this many students, and fewer when fewer other seats can be
// picked.
constexpr int MaxPickCount = 8;
// The timer interval (ms) at which the draw ends, by speed 1 to 4.
constexpr std::array<int, 5> PickLimits{0, 500, 350, 200, 50};

// Builds one list line from two spaces and the number, so 3 gives "  3". rowValue turns such a
// line back into its number through textValue.
QString listEntry(int number)
{
    return QStringLiteral("  ") + QString::number(number);
}

// The number on the chosen row, or the fallback when the row index is outside the list (for
// example -1).
int rowValue(const QStringList &entries, int row, int otherwise)
{
    return row >= 0 && row < entries.size() ? textValue(entries[row]) : otherwise;
}

} // namespace

// Gives each seat drawn into slots 1 to 10 its saved background colour back. It then clears both
// slot tables to -1, so a second call restores nothing.
void RestoreRandomPickColors(Console &c)
{
    ModeState &m = c.modes;
    for (int slot = 1; slot <= 10; ++slot) {
        const int seat = m.RandomPickSeats[size_t(slot)];
        if (seat > 0 && c.seats.controls.exists(SeatElement::BackColorShap, seat))
            c.seats.controls.edit(SeatElement::BackColorShap, seat).BackColor = m.RandomPickSavedColors[size_t(slot)];
    }
    m.RandomPickSeats.fill(-1);
    m.RandomPickSavedColors.fill(-1);
}

TwoListChoice LoadAskPeopleChoice(Console &console)
{
    ModeState &m = console.modes;
    // The selectable seats less one. Example: 5 selectable seats give 4, so the count list runs 1
    // to 4; 12 seats give 11, which is capped at 8.
    const int others = CountSelectableSeats(console) - 1;
    TwoListChoice choice;
    for (int count = 1; count <= std::min(MaxPickCount, others); ++count)
        choice.first << listEntry(count);
    // A stored count above what is available drops to that number, but never below 1. Example: a
    // count of 6 with others at 4 becomes 4.
    if (m.RandomPickCount > others)
        m.RandomPickCount = std::max(others, 1);
    // With no list lines (others 0 or less), no row is preselected, even though the count has been
    // set to 1.
    choice.firstIndex = choice.first.isEmpty() ? -1 : m.RandomPickCount - 1;
    for (int speed = 1; speed <= 4; ++speed)
        choice.second << listEntry(speed);
    // A stored speed outside 1 to 4 is shown at the nearest end of the list.
    choice.secondIndex = std::clamp(m.RandomPickSpeed, 1, 4) - 1;
    return choice;
}

void AcceptAskPeople(Console &console, const TwoListChoice &choice, int countRow, int speedRow)
{
    ModeState &m = console.modes;
    m.RandomPickCount = rowValue(choice.first, countRow, m.RandomPickCount);
    m.RandomPickSpeed = rowValue(choice.second, speedRow, m.RandomPickSpeed);
    // A speed outside 1 to 4 keeps the previous limit. Speed 3 sets the limit to 200 ms.
    if (m.RandomPickSpeed >= 1 && m.RandomPickSpeed <= 4)
        m.RandomPickLimit = PickLimits[size_t(m.RandomPickSpeed)];
    console.runtime.dialogs.DialogResult = 1;
}

bool AskPeople(Console &console)
{
    // Preset to 2, so a cancelled form leaves 2; only AcceptAskPeople sets it to 1.
    console.runtime.dialogs.DialogResult = 2;
    const TwoListChoice choice = LoadAskPeopleChoice(console);
    const auto answer = AskPeopleForm::ask(console, choice);
    if (!answer)
        return false;
    AcceptAskPeople(console, choice, answer->first, answer->second);
    return true;
}

void ToggleRandomPick(Console &console, bool on)
{
    if (on) {
        // When the form is accepted, the draw starts: the monitor seats are applied, the slot
        // tables are cleared, and RandomGetTimer starts with an interval of 1.
        if (AskPeople(console)) {
            ConnectSub::ApplyMonitorSeats(console);
            console.modes.RandomPickSeats.fill(-1);
            console.modes.RandomPickSavedColors.fill(-1);
            SetWindowTimer(console, QStringLiteral("RandomGetTimer"), true, 1);
            return;
        }
        // When the form is cancelled, item 6 is unmarked and the current item is cleared, then the
        // code falls through to the same stop as switching off.
        MarkItemButton(console, TuitionFunction, RandomPickItem, false);
        console.core.CurrentFunctionItem = 0;
    }
    // Stops the draw timer and gives the drawn seats their colours back. This runs both on
    // switch-off and after a cancelled form.
    SetWindowTimer(console, QStringLiteral("RandomGetTimer"), false);
    RestoreRandomPickColors(console);
}
