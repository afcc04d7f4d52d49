#include "service_commands.h"

#include "core/console.h"
#include "core/message_box.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "hostlink/switch_lists.h"

void PairNextSeat(Console &console, int kind)
{
    const SeatMapState &seats = console.seats;
    for (int seat = 1; seat <= console.core.SeatCount && seat <= MaxSeats; ++seat) {
        bool rowOk = false;
        bool colOk = false;
        const int row = seats.SeatLocate[seat].Row.trimmed().toInt(&rowOk);
        const int col = seats.SeatLocate[seat].Col.trimmed().toInt(&colOk);
        if (!rowOk || !colOk || row != seats.PairLocateRow || col != seats.PairLocateCol + 1)
            continue;
        HostLinkServices &s = console.hostlink.services;
        if (!s.ConnectButtonVisible(console, kind, seat))
            return;
        if (kind == 1)
            s.A_ConnectButton_Click(console, seat);
        else if (kind == 2)
            s.M_ConnectButton_Click(console, seat);
        return;
    }
}

void SendSpeakerRoute(Console &console)
{
    const AdvanceOptions &o = console.options;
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
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        const auto &flag = console.seats.PendingFlag10[seat];
        if (console.seats.SeatInfo[seat].Active && flag.New && !flag.Committed)
            h.RecorderSeatIndex = seat;
    }
    HostLinkServices &s = h.services;
    CommandSequence sequence(console);
    s.SetBusyState(console, true);
    ClearCommandBuffer(console);
    ClearChannelMarks(console);
    const int teacher = GetTeacherChannel(console);
    if (s.TeacherSourceOn(console))
        MarkChannel(console, teacher);
    if (h.RecorderSeatIndex > 0) {
        MarkChannel(console, SeatAudioChannel(console, h.RecorderSeatIndex));
    } else {
        const int source = s.GetActiveSourceChannel(console, true);
        if (source >= 0)
            MarkChannel(console, source);
    }
    SetCommandHeader(console, QStringLiteral("S"), TeacherSeat, teacher, false);
    PackChannelBitmap(console);
    SendBoxCommand(console, 0);
    SelectRecorderSeat(console, h.RecorderSeatIndex);
    s.SetBusyState(console, false);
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
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        if (!console.hostlink.CallFlashFlags[seat])
            continue;
        SetCommandHeader(console, QStringLiteral("J"), seat, seat, true);
        SendBoxCommand(console, 0);
    }
    console.hostlink.services.StartCallFlashTimer(console, CallFlashInterval);
}

void StopCallFlash(Console &console)
{
    HostLinkServices &s = console.hostlink.services;
    s.StopCallFlashTimer(console);
    CommandSequence sequence(console);
    for (int seat = 1; seat <= MaxSeats; ++seat)
        if (console.hostlink.CallFlashFlags[seat])
            s.ClearBoxCall(console, seat);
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
    for (int channel = 1; channel <= MaxAudioChannel; ++channel) {
        const ChannelSetupRow &row = console.panel.ChannelSetup[channel];
        if (row.Enabled == 1 && row.Type != 1 && row.Type != 2 && row.Type != 3)
            MarkChannel(console, channel);
    }
    PackChannelBitmap(console);
    SendBoxCommand(console, 0);
}

void UpdateRecorderModule(Console &console)
{
    HostLinkState &h = console.hostlink;
    h.FirmwarePending = false;
    if (ShowMessage(console, console.texts.value("MStr_AskUpdateVoqPorg"), 68, console.texts.value("MStr_Message"),
                    true, false)
        != MsgOk)
        return;
    {
        CommandSequence sequence(console);
        ClearHostReceiveBuffer(console);
        ClearChannelMarks(console);
        SetBoxCommandBytes(console, QStringLiteral("N"), 'E', 'E', 0, true);
        SendBoxCommand(console, 0);
    }
    HostLinkServices &s = h.services;
    s.HideDownloadWindow(console);
    s.SetBusyState(console, true);
    s.ShowProgress(console, 0, RecorderUpdateSeconds);
    // The boxes rewrite their recorder module meanwhile; the window stays
    // alive and the bar shows the seconds passed.
    qint64 start = console.clock().tickCount();
    for (;;) {
        const qint64 now = console.clock().tickCount();
        if (now < start)
            start = now;
        const qint64 elapsed = now - start;
        if (elapsed >= RecorderUpdateSeconds * 1000)
            break;
        s.SetProgressValue(console, int(elapsed / 1000));
        console.WaitMs(100);
    }
    s.SetProgressValue(console, RecorderUpdateSeconds);
    s.CloseProgress(console);
    console.WaitMs(500);
    s.SetBusyState(console, false);
    s.ShowDownloadWindow(console);
}

void SetHubPower(Console &console, int on)
{
    CommandSequence sequence(console);
    ClearHostReceiveBuffer(console);
    ClearChannelMarks(console);
    SetBoxCommandBytes(console, QStringLiteral("V"), '0', on == 1 ? 'A' : 'B', 0, true);
    SendBoxCommand(console, 0);
}
