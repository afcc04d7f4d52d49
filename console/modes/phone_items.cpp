// The in-class phone's items: the teacher listens to or joins a call group
// (picked on the seat map), and the recording program.
#include "modes/function_modes.h"

#include "boxcmd/connect_sub.h"
#include "core/console.h"
#include "hostlink/transmission_log.h"
#include "panel/item_marks.h"

namespace {

constexpr int MonitorItem = 1;
constexpr int RecorderItem = 3;

// The sub-functions of the box command set that end the teacher's
// listening and joining.
constexpr int EndListening = 3;
constexpr int EndJoining = 4;

} // namespace

void HandleNetPhoneButton(Console &console, int item, bool on)
{
    if (item < MonitorItem || item > RecorderItem)
        return;
    MarkItemButton(console, NetPhoneFunction, item, on);
    // Switching on sends nothing: the teacher picks a group on the seat
    // map, whose selection marks and commits it.
    if (item == RecorderItem) {
        ToggleRecorderProgramPhone(console, on);
    } else if (!on) {
        ConnectSub::ApplyExerciseSeats(console, item == MonitorItem ? EndListening : EndJoining, true);
        EndLogLine(console);
    }
}
