// The eight student-data buttons: the roll call on the boxes, the windows
// of bonus points, totals, homework rating and USB lock, and the
// video-on-demand page of the console PC in the browser.
#include "modes/function_modes.h"

#include "boxcmd/connect_sub.h"
#include "boxcmd/source_table.h"
#include "classes/class_state.h"
#include "classes/classes.h"
#include "core/active_seats.h"
#include "core/advance_options.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/utilities.h"
#include "hostlink/transmission_log.h"
#include "modes/external_programs.h"
#include "modes/modes_state.h"
#include "panel/button_panel.h"
#include "panel/item_marks.h"
#include "panel/panel_state.h"
#include "rating/console_recording.h"
#include "records/class_records.h"
#include "records/roll_call_window.h"
#include "seatfaces/seat_views.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_table_ops.h"
#include "usbxfer/usb_transfer.h"

#include <QUrl>

namespace {

constexpr int RollCallItem = 1;
constexpr int VideoOnDemandItem = 7;
constexpr int NoSource = 2;
constexpr int TeacherOnly = 3;
// Status hints: none, and the roll call's.
constexpr int NoHint = 1;
constexpr int RollCallHint = 16;

// The video-on-demand page that the console PC serves itself.
constexpr const char *VideoOnDemandPage = "http://127.0.0.1/index.php?form_key=0&row_u_id=";

void itemOff(Console &c, int item)
{
    MarkItemButton(c, DataAdFunction, item, false);
}

// A window item: the item runs while its window is open.
template <void (*Window)(Console &)>
void runWindow(Console &c, int item)
{
    c.core.CurrentFunctionItem = item;
    Window(c);
    c.core.CurrentFunctionItem = 0;
    itemOff(c, item);
    RestoreKeyFocus(c);
}

// The teacher's name travels percent-encoded in the query.
void openVideoOnDemand(Console &c)
{
    const QByteArray teacher = QUrl::toPercentEncoding(c.core.CurrentTeacher.trimmed());
    OpenWebAddress(c, QLatin1String(VideoOnDemandPage) + QString::fromLatin1(teacher));
    itemOff(c, VideoOnDemandItem);
    c.core.CurrentFunctionItem = 0;
}

bool takesTheRoll(const Console &c)
{
    return c.classes.RollCallType == 1;
}

bool firstRollCall(const Console &c)
{
    return c.classes.RollCallKind == 1 && takesTheRoll(c);
}

// The end of a roll call: the call keys off, the pictures gone, the sources
// off. False when nothing more is to be done.
bool endRollCall(Console &c)
{
    ModeState &m = c.modes;
    WriteSeatAllocationRecord(c);
    ConnectSub::SetBoxCallEnable(c, false);
    UnloadCallIcons(c);
    c.requests.statusHint(c, NoHint, 0);
    SetSourceButtonMode(c, NoSource);
    ClearSeatOperFlags(c);
    if (m.ItemModeClosing)
        RefreshSeatMap(c, 0, 0);
    // The next roll call of the class is a spot check.
    if (firstRollCall(c))
        c.classes.RollCallKind = 3;
    c.panel.MusicButtonOn = {};
    ConnectSub::SendChannelMask(c);
    if (c.options.OptSchoolNoCall)
        ConnectSub::StartBoxPlayback(c);
    EndLogLine(c);
    if (!m.DataAdButtonPressed)
        return false;
    // The lit button was pressed again: the roll call is evaluated and the
    // next one offered.
    c.core.CurrentFunctionItem = RollCallItem;
    MarkItemButton(c, DataAdFunction, RollCallItem, true);
    if (c.classes.RollCallRunning) {
        c.classes.RollCallRunning = false;
        EvaluateRollCall(c);
    }
    RefreshSeatMap(c, 0, 0);
    return true;
}

void startRollCall(Console &c)
{
    ModeState &m = c.modes;
    ShowCallingEnterForm(c);
    RestoreKeyFocus(c);
    if (!c.runtime.dialogs.DialogConfirmed) {
        itemOff(c, RollCallItem);
        c.core.CurrentFunctionItem = 0;
        m.DataAdButtonPressed = false;
        return;
    }
    if (firstRollCall(c))
        ClearAttendance(c);
    c.classes.RollCallUnsaved = true;
    if (takesTheRoll(c)) {
        SelectAllActiveSeats(c);
        ConnectSub::SendZylCallClear(c, true);
        if (c.options.OptSchoolNoCall)
            ConnectSub::StopBoxPlayback(c);
        EndLogLine(c);
    }
    LoadCallIcons(c);
    RefreshSeatMap(c, DataAdFunction, RollCallItem);
    c.requests.statusHint(c, RollCallHint, 0);
    LayoutSourceButtons(c, 0, TeacherOnly);
    SetSourceButtonTips(c);
    SetSourceButtonMode(c, TeacherOnly);
    ConnectSub::SelectTeacherSource(c, 0);
    ShowSeatAttendance(c);
    c.classes.RollCallRunning = true;
    ConnectSub::SetBoxCallEnable(c, true);
    m.DataAdButtonPressed = false;
}

} // namespace

void ToggleRollCall(Console &console, bool on)
{
    if (!on && !endRollCall(console)) {
        console.modes.DataAdButtonPressed = false;
        return;
    }
    startRollCall(console);
}

void HandleDataAdButton(Console &console, int item, bool on)
{
    MarkItemButton(console, DataAdFunction, item, on);
    if (item == RollCallItem) {
        ToggleRollCall(console, on);
        return;
    }
    if (!on)
        return;
    switch (item) {
    case 2: runWindow<ShowAddScoreForm>(console, item); break;
    case 3: runWindow<ShowCallEmbodyForm>(console, item); break;
    case 4: runWindow<ShowAddEmbodyForm>(console, item); break;
    case 5: runWindow<ShowReportEmbodyForm>(console, item); break;
    case 6: runWindow<ShowWorkRatingForm>(console, item); break;
    case VideoOnDemandItem: openVideoOnDemand(console); break;
    case 8: runWindow<ShowUsbControlForm>(console, item); break;
    default: break;
    }
}
