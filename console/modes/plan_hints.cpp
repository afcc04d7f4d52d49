/*
 * Maps the broadcast and exercise plan numbers kept in the console's mode state to status hint
 * numbers, and asks the console's requests to show the hint. A plan outside 0 to 4 shows nothing.
 */
#include "modes/plan_hints.h"

#include "core/console.h"
#include "core/console_requests.h"
#include "modes/modes_state.h"

#include <array>

namespace {

// Hint numbers of the plans 0 to 4.
constexpr std::array<int, 5> BroadcastPlanHints{11, 3, 4, 5, 7};
constexpr std::array<int, 5> ExercisePlanHints{10, 3, 4, 8, 9};

} // namespace

void ShowModeHintA(Console &console)
{
    const int plan = console.modes.BroadcastPlan;
    // Example: broadcast plan 0 shows hint 11 and plan 3 shows hint 5. Plan -1 or plan 5 fails
    // this test and sends nothing.
    if (plan >= 0 && plan < int(BroadcastPlanHints.size()))
        console.requests.statusHint(console, BroadcastPlanHints[size_t(plan)], 0);
}

void ShowModeHintB(Console &console)
{
    const int plan = console.modes.ExercisePlan;
    if (plan >= 0 && plan < int(ExercisePlanHints.size()))
        console.requests.statusHint(console, ExercisePlanHints[size_t(plan)], 0);
}
