// The eighteen teaching buttons. The handler serves the item clicks, the
// exit of the teaching function (every item but 15 off) and the windows
// the items open (their own item off when they close), so every off path
// is safe for an item that never ran.
#include "modes/function_modes.h"

#include "boxcmd/boxcmd_state.h"
#include "boxcmd/connect_sub.h"
#include "boxcmd/service_commands.h"
#include "boxcmd/source_table.h"
#include "camera/camera_video.h"
#include "core/advance_options.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/console_window_state.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "hostlink/hostlink_state.h"
#include "modes/external_programs.h"
#include "modes/intercom.h"
#include "modes/modes_state.h"
#include "panel/item_marks.h"
#include "panel/panel_state.h"
#include "recorders/box_recorders.h"
#include "seatfaces/seat_views.h"
#include "seatmap/help_queue.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seat_releases.h"

#include <algorithm>

namespace {

enum TuitionItem : int {
    ScreenBroadcastItem = 1,
    RemoteControlItem = 2,
    ExcludeItem = 3,
    RecorderItem = 4,
    InterpreterItem = 5,
    RandomPickItem = 6,
    BoxOperationItem = 7,
    CassetteItem = 8,
    RushAnswerItem = 9,
    WebLinkItem = 10,
    FirstCompanionItem = 11,
    ScreenRecordingItem = 13,
    ScreenPlaybackItem = 14,
    NetMovieItem = 15,
    DemonstrationItem = 16,
    GuidanceItem = 17,
    IntercomItem = 18,
};

// The companion tool's switch of items 11 to 15.
constexpr const char *CompanionSwitches[] = {"/s", "/m", "/sr", "/sp", "/nm"};

int seatCount(const Console &c)
{
    return std::clamp(c.core.SeatCount, 0, MaxSeats);
}

void itemOff(Console &c, int item)
{
    MarkItemButton(c, TuitionFunction, item, false);
}

// Clears the current item that ended by itself.
void endItem(Console &c, int item)
{
    itemOff(c, item);
    c.core.CurrentFunctionItem = 0;
}

void information(Console &c, const char *key)
{
    ShowMessage(c, c.texts.value(key), 64, c.texts.value("MStr_Message"));
}

void stopCompanion(Console &c)
{
    StartCompanionCommand(c, {QStringLiteral("/stop")});
}

// The first active seat whose committed flag of a pending column is set.
int firstCommitted(const Console &c, PendingColumn<bool> SeatTablesState::*column)
{
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        if (c.seats.SeatInfo[size_t(seat)].Active && (c.seats.*column)[size_t(seat)].Committed)
            return seat;
    }
    return 0;
}

// Every talking seat lets go of the teacher.
void releaseTalkingSeats(Console &c)
{
    ReleaseCommittedSeats(c, &SeatTablesState::PendingTalk, &SeatInfoRow::Talk, DrawSeatsTuition);
}

void remoteControl(Console &c, bool on)
{
    ConnectSub::ApplyMonitorSeats(c);
    if (on)
        return;
    const int seat = firstCommitted(c, &SeatTablesState::PendingFlag8);
    if (seat == 0)
        return;
    c.seats.PendingFlag8[size_t(seat)].New = false;
    const int item = c.core.CurrentFunctionItem;
    c.core.CurrentFunctionItem = RemoteControlItem;
    c.requests.enterClick(c);
    c.core.CurrentFunctionItem = item;
}

void screenBroadcast(Console &c, bool on)
{
    if (c.core.CurrentFunctionItem == ExcludeItem)
        endItem(c, ExcludeItem);
    if (!RunScreenBroadcastItem(c, TuitionFunction, ScreenBroadcastItem, on, ApplyScreenBroadcastTuition))
        return;
    if (!on && c.core.CurrentFunctionItem == RemoteControlItem) {
        endItem(c, RemoteControlItem);
        remoteControl(c, false);
    }
}

void setSourcePanelOff(Console &c)
{
    PanelState &p = c.panel;
    for (int button = 1; button <= std::clamp(p.SourceButtonCount, 0, 9); ++button)
        p.MusicButtonOn[size_t(button)] = false;
}

// One student's voice is the source for the others: every talk and
// listen-in ends and the teacher is the only source.
void interpreter(Console &c, bool on)
{
    SeatTablesState &seats = c.seats;
    PanelState &p = c.panel;
    c.boxcmd.SourceSeat = -1;
    ConnectSub::ResetAllRouting(c);
    if (on) {
        for (int seat = 1; seat <= seatCount(c); ++seat) {
            if (!seats.SeatInfo[size_t(seat)].Active)
                continue;
            seats.PendingTalk[size_t(seat)] = {};
            seats.PendingFlag10[size_t(seat)] = {};
            seats.SeatInfo[size_t(seat)].Talk = false;
            seats.SeatInfo[size_t(seat)].ListenIn = false;
            DrawSeatsTuition(c, seat, false);
        }
        p.MOutButtonOn = false;
        p.SpeakerButtonOn = false;
        setSourcePanelOff(c);
        p.MOutButton.Visible = false;
        p.SpeakerButton.Visible = false;
        ConnectSub::SelectTeacherSource(c, 1);
        ConnectSub::RouteActiveSources(c, 0, true);
        return;
    }
    if (const int seat = firstCommitted(c, &SeatTablesState::PendingFlag25)) {
        seats.PendingFlag25[size_t(seat)] = {};
        seats.SeatInfo[size_t(seat)].Translate = false;
        DrawSeatsTuition(c, seat, false);
    }
    if (c.modes.ItemModeClosing)
        return;
    p.MOutButton.Visible = true;
    if (c.options.OptSpeaker)
        p.SpeakerButton.Visible = true;
    setSourcePanelOff(c);
}

void randomPick(Console &c, bool on)
{
    if (on) {
        StopCallFlash(c);
        if (CountSelectableSeats(c) < 2) {
            information(c, "MStr_AvailSiteNumberNoEnough");
            endItem(c, RandomPickItem);
            return;
        }
    }
    ToggleRandomPick(c, on);
}

void boxOperation(Console &c, bool on)
{
    if (on) {
        releaseTalkingSeats(c);
        ShowAssignRecPlayForm(c);
        return;
    }
    UnloadAssignRecPlayForm(c);
    releaseTalkingSeats(c);
    ConnectSub::ResetAllRouting(c);
}

void cassette(Console &c, bool on)
{
    if (on) {
        c.core.CurrentFunctionItem = CassetteItem;
        ShowTapeRecForm(c);
        return;
    }
    UnloadTapeRecForm(c);
    c.core.CurrentFunctionItem = 0;
}

// The first help request of the class wins the contest; it needs the image
// monitoring, and without it the contest is off again.
void rushAnswer(Console &c, bool on)
{
    ModeState &m = c.modes;
    m.RushAnswerOn = on;
    if (!on)
        return;
    ClearHelpQueue(c);
    ConnectSub::ClearBoxCall(c, 0);
    if (!c.windowState.VideoSpyOn)
        c.requests.videoSpyClick(c);
    if (!c.windowState.VideoSpyOn) {
        endItem(c, RushAnswerItem);
        m.RushAnswerOn = false;
    }
}

// The browser takes the link as its one argument; a link that begins
// with "-" would be read as one of its options.
void webLink(Console &c, bool on)
{
    if (!on)
        return;
    const QString address = c.settings.WebLinkAddress.trimmed();
    if (address.startsWith(QLatin1Char('-')))
        ShowMessage(c, c.texts.value("MStr_URL") + QStringLiteral(" : ") + c.texts.value("MStr_ContentErr"), 48,
                    c.texts.value("MStr_Message"));
    else
        OpenWebAddress(c, address);
    endItem(c, WebLinkItem);
}

void companionItem(Console &c, int item, bool on)
{
    if (!on) {
        if (c.runtime.PellarPresent)
            stopCompanion(c);
        if (item == NetMovieItem)
            ConnectSub::StartTuitionMode(c);
        return;
    }
    if (ItemButtonOn(c, TuitionFunction, ScreenBroadcastItem)) {
        stopCompanion(c);
        itemOff(c, ScreenBroadcastItem);
    }
    const bool oneShot = item == ScreenRecordingItem || item == ScreenPlaybackItem;
    // The recording sees both consoles drawn.
    if (oneShot)
        PumpMessages();
    StartCompanionCommand(c, {QLatin1String(CompanionSwitches[item - FirstCompanionItem])});
    if (oneShot)
        endItem(c, item);
    if (item == NetMovieItem) {
        // The routing is reset even when nothing was routed since the last
        // reset.
        c.hostlink.HostFrameSent = true;
        ConnectSub::ResetAllRouting(c);
    }
}

void intercom(Console &c, bool on)
{
    RestoreKeyFocus(c);
    if (on)
        TurnListeningIntoTalk(c, DrawSeatsTuition);
    else if (c.core.CurrentFunctionItem != RemoteControlItem)
        ConnectSub::ApplyMonitorSeats(c);
}

} // namespace

void HandleTuitionButton(Console &console, int item, bool on)
{
    MarkItemButton(console, TuitionFunction, item, on);
    switch (item) {
    case ScreenBroadcastItem: screenBroadcast(console, on); break;
    case RemoteControlItem: remoteControl(console, on); break;
    case ExcludeItem: break;
    case RecorderItem: ToggleRecorderProgramTuition(console, on); break;
    case InterpreterItem: interpreter(console, on); break;
    case RandomPickItem: randomPick(console, on); break;
    case BoxOperationItem: boxOperation(console, on); break;
    case CassetteItem: cassette(console, on); break;
    case RushAnswerItem: rushAnswer(console, on); break;
    case WebLinkItem: webLink(console, on); break;
    case FirstCompanionItem:
    case 12:
    case ScreenRecordingItem:
    case ScreenPlaybackItem:
    case NetMovieItem: companionItem(console, item, on); break;
    case DemonstrationItem:
    case GuidanceItem: ConnectSub::ApplyMonitorSeats(console); break;
    case IntercomItem: intercom(console, on); break;
    default: break;
    }
}

void ReleaseRushAnswerButton(Console &console)
{
    itemOff(console, RushAnswerItem);
}
