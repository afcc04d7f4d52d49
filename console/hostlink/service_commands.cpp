/*
 * Sends the console's fixed box command sequences over the host link: speaker routing, recorder
 * seat routing and selection, the call flash, the source-channel check, the recorder module update
 * and hub power. It also pairs the next seat on the seat map. Each sender holds a CommandSequence
 * while it builds a frame (a header or raw bytes, plus channel marks packed into a bitmap) and
 * sends it with SendBoxCommand. CallFlashFlags is shared by the flash start, stop and clear.
 * RecorderSeatIndex links recorder routing to the seat selection.
 */
#include "hostlink/service_commands.h"

#include "boxcmd/connect_sub.h"
#include "boxcmd/source_table.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/message_box.h"
#include "core/progress_form.h"
#include "core/seat_tables_state.h"
#include "core/utilities.h"
#include "core/window_timers.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/switch_lists.h"
#include "seatmap/box_pairing.h"
#include "seatmap/seatmap_state.h"
#include "usbxfer/usb_transfer.h"

// Looks for the seat whose row equals PairLocateRow and whose column is one right of
// PairLocateCol; with a pair position of row 2, column 3, the seat at "2","4" is chosen. Positions
// that do not parse are skipped. If that seat's connect button is hidden, nothing happens. Kind 1
// and kind 2 click different buttons; any other kind clicks none.
void PairNextSeat(Console &console, int kind)
{
    const SeatTablesState &seats = console.seats;
    const SeatMapState &seatmap = console.seatmap;
    for (int seat = 1; seat <= console.core.SeatCount && seat <= MaxSeats; ++seat) {
        bool rowOk = false;
        bool colOk = false;
        const int row = seats.SeatLocate[seat].Row.trimmed().toInt(&rowOk);
        const int col = seats.SeatLocate[seat].Col.trimmed().toInt(&colOk);
        if (!rowOk || !colOk || row != seatmap.PairLocateRow || col != seatmap.PairLocateCol + 1)
            continue;
        if (!ConnectButtonVisible(console, kind, seat))
            return;
        if (kind == 1)
            A_ConnectButton_Click(console, seat);
        else if (kind == 2)
            M_ConnectButton_Click(console, seat);
        return;
    }
}

void SendSpeakerRoute(Console &console)
{
    const AdvanceOptions &o = console.options;
    // Nothing is sent while the speaker is off or has no channel (-1).
    if (!o.OptSpeaker || o.OptSpeakerChannel == -1)
        return;
    CommandSequence sequence(console);
    SetCommandHeader(console, QStringLiteral("S"), 0, o.OptSpeakerChannel, true);
    ClearChannelMarks(console);
    PackChannelBitmap(console);
    SendBoxCommand(console, 0);
}

void SelectRecorderSeat(Console &console, int seat)
{
    CommandSequence sequence(console);
    // A seat above 0 goes in the header; 0 sends the raw bytes 'x','A','A' instead.
    if (seat > 0)
        SetCommandHeader(console, QStringLiteral("x"), seat, 0, true);
    else
        SetBoxCommandBytes(console, QStringLiteral("x"), 'A', 'A', 0, true);
    SendBoxCommand(console, 0);
}

void RouteRecorderSeat(Console &console)
{
    HostLinkState &h = console.hostlink;
    // The highest-numbered active seat with a new, uncommitted pending flag wins; with no such
    // seat, the index stays 0.
    h.RecorderSeatIndex = 0;
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        const auto &flag = console.seats.PendingFlag10[seat];
        if (console.seats.SeatInfo[seat].Active && flag.New && !flag.Committed)
            h.RecorderSeatIndex = seat;
    }
    CommandSequence sequence(console);
    // Busy is off while routing and turned back on at the end.
    SetBusyState(console, false);
    ClearCommandBuffer(console);
    ClearChannelMarks(console);
    const int teacher = GetTeacherChannel(console);
    // The teacher channel is marked only while music button 1 is on.
    if (MusicButtonOn(console, 1))
        MarkChannel(console, teacher);
    if (h.RecorderSeatIndex > 0) {
        MarkChannel(console, SeatAudioChannel(console, h.RecorderSeatIndex));
    } else {
        // With no recorder seat, the active source channel is marked, when there is one (0 or
        // above).
        const int source = GetActiveSourceChannel(console, true);
        if (source >= 0)
            MarkChannel(console, source);
    }
    SetCommandHeader(console, QStringLiteral("S"), TeacherSeat, teacher, false);
    PackChannelBitmap(console);
    SendBoxCommand(console, 0);
    // The selection follows the routing frame; index 0 selects with the 'AA' form.
    SelectRecorderSeat(console, h.RecorderSeatIndex);
    SetBusyState(console, true);
}

void ClearCallFlags(Console &console)
{
    console.hostlink.CallFlashFlags.fill(false);
}

void StartCallFlash(Console &console)
{
    CommandSequence sequence(console);
    // Sends 'm', then K0A, then J for each flagged seat, and then starts the repeating flash
    // timer.
    SetCommandHeader(console, QStringLiteral("m"), 0, 0, true);
    SendBoxCommand(console, 0);
    SetBoxCommandBytes(console, QStringLiteral("K"), '0', 'A', 0, true);
    SendBoxCommand(console, 0);
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        if (!console.hostlink.CallFlashFlags[seat])
            continue;
        SetCommandHeader(console, QStringLiteral("J"), seat, seat, true);
        SendBoxCommand(console, 0);
    }
    SetWindowTimer(console, QStringLiteral("CallFlashTimer"), true, CallFlashInterval);
}

void StopCallFlash(Console &console)
{
    // Undoes the start: each flagged seat's call is cleared, the flags are reset, and K0B and 'M'
    // are sent.
    SetWindowTimer(console, QStringLiteral("CallFlashTimer"), false);
    CommandSequence sequence(console);
    for (int seat = 1; seat <= MaxSeats; ++seat)
        if (console.hostlink.CallFlashFlags[seat])
            ConnectSub::ClearBoxCall(console, seat);
    ClearCallFlags(console);
    SetBoxCommandBytes(console, QStringLiteral("K"), '0', 'B', 0, true);
    SendBoxCommand(console, 0);
    SetCommandHeader(console, QStringLiteral("M"), 0, 0, true);
    SendBoxCommand(console, 0);
}

void SendSourceChannelCheck(Console &console)
{
    CommandSequence sequence(console);
    ClearHostReceiveBuffer(console);
    ClearChannelMarks(console);
    SetBoxCommandBytes(console, QStringLiteral("N"), 'A', '0', 0, true);
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        const ChannelSetupEntry &row = console.settings.ChannelSetup[size_t(channel)];
        // Only enabled channels whose type is not 1, 2 or 3 are marked for the check.
        if (row.Enabled == 1 && row.Type != 1 && row.Type != 2 && row.Type != 3)
            MarkChannel(console, channel);
    }
    PackChannelBitmap(console);
    SendBoxCommand(console, 0);
}

void UpdateRecorderModule(Console &console)
{
    // Only an OK answer starts the update.
    if (ShowMessage(console, console.texts.value("MStr_AskUpdateVoqPorg"), 68, console.texts.value("MStr_Message"),
                    true, false)
        != MsgOk)
        return;
    {
        // The sequence ends with this block, before the long wait starts.
        CommandSequence sequence(console);
        ClearHostReceiveBuffer(console);
        ClearChannelMarks(console);
        SetBoxCommandBytes(console, QStringLiteral("N"), 'E', 'E', 0, true);
        SendBoxCommand(console, 0);
    }
    HideDownloadWindow(console);
    SetBusyState(console, false);
    ShowProgressWindow(console, 0, RecorderUpdateSeconds);
    // The boxes rewrite their recorder module meanwhile; the window stays
    // alive and the bar shows the seconds passed.
    qint64 start = console.clock().tickCount();
    for (;;) {
        const qint64 now = console.clock().tickCount();
        // If the tick count goes backward, start is reset, so the elapsed time is never negative.
        if (now < start)
            start = now;
        const qint64 elapsed = now - start;
        // The loop ends after RecorderUpdateSeconds; the bar advances in whole seconds, about
        // every 100 ms of waiting.
        if (elapsed >= RecorderUpdateSeconds * 1000)
            break;
        SetProgressWindowValue(console, int(elapsed / 1000));
        console.WaitMs(100);
    }
    SetProgressWindowValue(console, RecorderUpdateSeconds);
    CloseProgressWindow(console);
    console.WaitMs(500);
    SetBusyState(console, true);
    ShowDownloadWindow(console);
}

void SetHubPower(Console &console, int on)
{
    CommandSequence sequence(console);
    ClearHostReceiveBuffer(console);
    ClearChannelMarks(console);
    // on equal to 1 sends 'A'; any other value sends 'B'.
    SetBoxCommandBytes(console, QStringLiteral("V"), '0', on == 1 ? 'A' : 'B', 0, true);
    SendBoxCommand(console, 0);
}
