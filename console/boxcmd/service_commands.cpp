/*
 * Builds the box commands that sit outside seat routing: the amplifier route, the recorder seat,
 * call-lamp flashing, a source channel check and hub power. Most functions open a CommandSequence
 * for their frames. They then fill a header or raw bytes, build the channel bitmap with
 * ClearChannelMarks, MarkChannel and PackChannelBitmap, and send it with SendBoxCommand.
 * CallFlashFlags is shared: StartCallFlash rings each flagged seat and starts CallFlashTimer, and
 * StopCallFlash stops the timer, clears those calls and resets the flags. RouteRecorderSeat writes
 * RecorderSeatIndex, which SelectRecorderSeat sends and the teacher's listen route reads.
 */
#include "boxcmd/service_commands.h"

#include "boxcmd/connect_sub.h"
#include "boxcmd/source_table.h"
#include "boxcmd/switch_list_builders.h"
#include "core/advance_options.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/utilities.h"
#include "core/window_timers.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "hostlink/hostlink_state.h"

void SendSpeakerRoute(Console &console)
{
    const AdvanceOptions &o = console.options;
    // Sent only when the amplifier is enabled and has a channel other than -1. The 'S' frame then
    // carries an empty bitmap.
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
    // A seat above 0 is addressed by number. Otherwise the bytes AA are sent in its place.
    if (seat > 0)
        SetCommandHeader(console, QStringLiteral("x"), seat, 0, true);
    else
        SetBoxCommandBytes(console, QStringLiteral("x"), 'A', 'A', 0, true);
    SendBoxCommand(console, 0);
}

void RouteRecorderSeat(Console &console)
{
    HostLinkState &h = console.hostlink;
    h.RecorderSeatIndex = 0;
    // The highest-numbered active seat whose PendingFlag10 is newly set (New but not Committed)
    // wins. The index stays 0 if there is none.
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        const auto &flag = console.seats.PendingFlag10[seat];
        if (console.seats.SeatInfo[seat].Active && flag.New && !flag.Committed)
            h.RecorderSeatIndex = seat;
    }
    CommandSequence sequence(console);
    SetBusyState(console, false);
    ClearCommandBuffer(console);
    ClearChannelMarks(console);
    const int teacher = GetTeacherChannel(console);
    if (MusicButtonOn(console, 1))
        MarkChannel(console, teacher);
    if (h.RecorderSeatIndex > 0) {
        MarkChannel(console, SeatAudioChannel(console, h.RecorderSeatIndex));
    } else {
        // With no recorder seat, the active source is marked instead, when one is found (0 or
        // more).
        const int source = GetActiveSourceChannel(console, true);
        if (source >= 0)
            MarkChannel(console, source);
    }
    SetCommandHeader(console, QStringLiteral("S"), TeacherSeat, teacher, false);
    PackChannelBitmap(console);
    SendBoxCommand(console, 0);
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
    SetCommandHeader(console, QStringLiteral("m"), 0, 0, true);
    SendBoxCommand(console, 0);
    SetBoxCommandBytes(console, QStringLiteral("K"), '0', 'A', 0, true);
    SendBoxCommand(console, 0);
    // After the 'm' and K0A frames, each flagged seat gets a 'J' frame addressed to itself. The
    // timer then runs every CallFlashInterval, which is 5500.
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
    SetWindowTimer(console, QStringLiteral("CallFlashTimer"), false);
    CommandSequence sequence(console);
    // Undoes StartCallFlash in reverse order: the timer stops, flagged seats' calls are cleared,
    // the flags are reset, then K0B and 'M' are sent.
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
        // Marks enabled channels whose Type is not 1, 2 or 3.
        if (row.Enabled == 1 && row.Type != 1 && row.Type != 2 && row.Type != 3)
            MarkChannel(console, channel);
    }
    PackChannelBitmap(console);
    SendBoxCommand(console, 0);
}

void SetHubPower(Console &console, int on)
{
    CommandSequence sequence(console);
    ClearHostReceiveBuffer(console);
    ClearChannelMarks(console);
    // on equal to 1 sends A, and any other value sends B.
    SetBoxCommandBytes(console, QStringLiteral("V"), '0', on == 1 ? 'A' : 'B', 0, true);
    SendBoxCommand(console, 0);
}
