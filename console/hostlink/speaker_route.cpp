/*
 * Sends "S" frames that set the box's channel routing, each built in the same order: command
 * buffer and channel marks cleared, channels marked, bitmap packed, header set, frame sent.
 * SendSpeakerRoute marks no channel, and RouteRecorderSeat marks the teacher's channel and one
 * seat's channel.
 */
#include "hostlink/speaker_route.h"

#include "core/console.h"
#include "hostlink/command_frame.h"
#include "hostlink/switch_lists.h"

void SendSpeakerRoute(Console &console)
{
    const AdvanceOptions &o = console.options;
    // A channel of -1 counts as unset, so nothing is cleared or sent.
    if (!o.OptSpeaker || o.OptSpeakerChannel == -1)
        return;
    if (o.OptSpeakerChannel < 0 || o.OptSpeakerChannel > 99)
        return; // does not fit the two-digit field
    ClearCommandBuffer(console);
    ClearChannelMarks(console);
    PackChannelBitmap(console);
    SetCommandHeader(console, QStringLiteral("S"), 0, o.OptSpeakerChannel, false);
    SendBoxCommand(console, 0);
}

void RouteRecorderSeat(Console &console)
{
    HostLinkServices &s = console.hostlink.services;
    s.SetBusyState(console, true);
    int seat = 0;
    // The last matching seat wins. With seats 3 and 7 both new and uncommitted, 7 is chosen; with
    // no match the seat stays 0.
    for (int n = 1; n <= MaxSeats; ++n) {
        const auto &flag = console.seats.PendingFlag10[n];
        if (console.seats.SeatInfo[n].Active && flag.New && !flag.Committed)
            seat = n;
    }
    console.hostlink.RecorderSeatIndex = seat;
    const int t = GetTeacherChannel(console);
    ClearCommandBuffer(console);
    ClearChannelMarks(console);
    if (console.panel.MusicButtonOn[1])
        MarkChannel(console, t);
    // Seat 0 or a blank Voq1 code leaves only the teacher's mark, if any.
    if (seat != 0 && !console.seats.BoxCodes[seat].Voq1.trimmed().isEmpty())
        MarkChannel(console, SeatAudioChannel(console, seat));
    PackChannelBitmap(console);
    SetCommandHeader(console, QStringLiteral("S"), 81, t, false);
    SendBoxCommand(console, 0);
    s.SetBusyState(console, false);
}
