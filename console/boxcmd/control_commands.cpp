// Reset, start-up, shutdown, batch brackets, link test, call keys, earphone
// source, box modes and the companion tool.
#include "boxcmd/box_recorder_frames.h"
#include "boxcmd/box_traits.h"
#include "boxcmd/boxcmd_state.h"
#include "boxcmd/connect_sub.h"
#include "boxcmd/engines.h"
#include "boxcmd/frames.h"
#include "boxcmd/neighbours.h"
#include "boxcmd/pellar_command.h"
#include "boxcmd/service_commands.h"
#include "core/advance_options.h"
#include "core/class_roster.h"
#include "core/console.h"
#include "core/console_window_state.h"
#include "core/core_state.h"
#include "hostlink/command_frame.h"
#include "hostlink/hostlink_state.h"

namespace boxcmd {

void ResetAllRouting(Console &c, BoxModel m)
{
    // Nothing happens until a host frame has been sent. The flag is cleared at the end, so a
    // second call does nothing until it is set again.
    if (!c.hostlink.HostFrameSent)
        return;
    // KA sends 'F' with every channel mark cleared, in short form in one-box demo mode. Other
    // models send 'F', then 'T', and reset the source mode through the dispatch.
    if (m == BoxModel::KA) {
        SetCommandHeader(c, QStringLiteral("F"), 0, 0, true);
        ClearChannelMarks(c);
        PackChannelBitmap(c);
        if (c.options.OptOneBoxDemo)
            SendShortBoxCommand(c, 0);
        else
            SendBoxCommand(c, 0);
        SendSpeakerRoute(c);
    } else {
        sendUnmarkedOrShort(c, 'F', 0, 0);
        SendSpeakerRoute(c);
        sendUnmarkedOrShort(c, 'T', 0, 0);
        ConnectSub::ResetSourceMode(c);
    }
    c.hostlink.HostFrameSent = false;
}

void SendBoxStartup(Console &c, BoxModel m)
{
    // KA sends one batch with the 'F' reset, the speaker route and forced stops of free music,
    // exam and net phone. The net phone stop goes through the dispatch, which also disarms its
    // timer.
    if (m == BoxModel::KA) {
        ConnectSub::BeginRouteBatch(c);
        sendUnmarkedOrShort(c, 'F', 0, 0);
        SendSpeakerRoute(c);
        StopFreeMusicMode(c, BoxModel::KA, true);
        StopExamMode(c, BoxModel::KA, true);
        ConnectSub::StopNetPhoneMode(c, true);
        ConnectSub::EndRouteBatch(c);
        c.hostlink.HostFrameSent = false;
        return;
    }
    SendAllBoxesStop(c);
    // The reset must go out even right after program start.
    c.hostlink.HostFrameSent = true;
    // Passing KD takes ResetAllRouting's non-KA branch whatever m is.
    ResetAllRouting(c, BoxModel::KD);
    ConnectSub::SetBoxCallEnable(c, c.roster.BoxHelpMode);
    c.hostlink.HostFrameSent = false;
    sendUnmarkedOrShort(c, 'P', 2, 0);
}

void SendBoxShutdown(Console &c, BoxModel m)
{
    if (m == BoxModel::KA) {
        sendUnmarkedOrShort(c, 'F', 0, 0);
        SendSpeakerRoute(c);
    } else {
        sendUnmarkedOrShort(c, 'T', 0, 0);
    }
}

void BeginRouteBatch(Console &c, BoxModel)
{
    // 'z' opens and 'y' closes a routing batch, and callers pair them around routing frames.
    sendCleared(c, 'z', 0, 0);
}

void EndRouteBatch(Console &c, BoxModel)
{
    sendCleared(c, 'y', 0, 0);
}

void SendRouteIdle(Console &c, BoxModel m)
{
    // The idle letter differs by model and comes from the box traits.
    sendCleared(c, boxTraits(c, m).routeIdleLetter, 0, 0);
}

void StartAnswerCollect(Console &c, BoxModel)
{
    sendCleared(c, 'G', 0, 0);
}

void StopAnswerCollect(Console &c, BoxModel)
{
    sendCleared(c, 'g', 0, 0);
}

void TestBoxLink(Console &c, BoxModel m, int seat, bool teacher)
{
    const bool ka = m == BoxModel::KA;
    int listener = TeacherSeat;
    int channel = 0;
    // KA boxes get channel 0. Other models get the teacher channel or the seat's own channel, and
    // a seat without one is logged and skipped. Example: on KD, seat 7 with channel 15 gives
    // header W 7 15 and reply code 2.
    if (teacher) {
        if (!ka)
            channel = teacherChannel(c);
    } else {
        listener = seat;
        if (!ka) {
            const auto own = seatChannel(c, seat);
            if (!own) {
                logSkip(c, QStringLiteral("W %1: no box code").arg(seat));
                return;
            }
            channel = *own;
        }
    }
    const int reply = teacher ? 1 : 2;
    // listener must lie in 0 to 99 and channel must not exceed 99; anything else is logged and not
    // sent.
    if (listener < 0 || listener > 99 || channel > 99) {
        logSkip(c, QStringLiteral("W %1 %2").arg(listener).arg(channel));
        return;
    }
    // LinkTestSeat is recorded before the frame goes out.
    c.hostlink.LinkTestSeat = listener;
    SetCommandHeader(c, QStringLiteral("W"), listener, channel, true);
    if (c.options.OptOneBoxDemo)
        SendShortBoxCommand(c, reply);
    else
        SendBoxCommand(c, reply);
}

void EndBoxLinkTest(Console &c, BoxModel)
{
    sendUnmarkedOrShort(c, 'w', 0, 0);
}

void SetBoxCallEnable(Console &c, BoxModel m, bool on)
{
    // The demonstration box takes the same frame for both states.
    if (m == BoxModel::Card && c.options.OptOneBoxDemo) {
        sendThreeBytes(c, 'D', '0', '0');
        return;
    }
    // Outside demo mode, 'D' is sent for on and 'd' for off.
    sendUnmarked(c, on ? 'D' : 'd', 0, 0);
}

void ClearBoxCall(Console &c, BoxModel m, int seat)
{
    if (m == BoxModel::Card && c.options.OptOneBoxDemo) {
        sendThreeBytes(c, 'q', '0', '0');
        return;
    }
    sendUnmarked(c, 'q', seat, 0);
}

void SetTeacherEarSource(Console &c, BoxModel, int source)
{
    // Index 0 is a placeholder; a source outside 1 to 3 returns before the table is read.
    static constexpr char letters[] = {0, 'A', 'B', 'b'};
    if (source < 1 || source > 3)
        return;
    sendUnmarked(c, letters[source], TeacherSeat, 0);
}

void SetEarSourceLevel(Console &c, BoxModel, int level)
{
    sendUnmarked(c, 'V', level, 0);
}

void QueryBoxCallMode(Console &c, BoxModel, int seat)
{
    sendUnmarked(c, 'N', seat, 0, 8);
}

void SendItemModeToBoxes(Console &c, BoxModel, int mode)
{
    sendUnmarked(c, 'P', mode, 0);
}

void SetBoxBusy(Console &c, BoxModel, bool busy)
{
    sendUnmarked(c, busy ? 'l' : 'L', 0, 0);
}

void ResetSourceMode(Console &c, BoxModel)
{
    sendUnmarkedOrShort(c, 'H', TeacherSeat, 0);
}

void StartBoxPlayback(Console &c, BoxModel)
{
    // Nothing goes out while the current class name is empty or only whitespace.
    if (c.core.CurrentClass.trimmed().isEmpty())
        return;
    sendUnmarked(c, 'N', 4, 0);
}

void StopBoxPlayback(Console &c, BoxModel)
{
    if (c.core.CurrentClass.trimmed().isEmpty())
        return;
    sendUnmarked(c, 'N', 3, 0);
}

void StartTuitionMode(Console &c, BoxModel)
{
    // Tuition and broadcast differ only in the third byte of the first P frame, and both end with
    // the same E frame.
    ClearCommandBuffer(c);
    sendBytes(c, 'P', '0', 'J', 0, false);
    sendBytes(c, 'P', '0', 'E', 0, false);
}

void StartBroadcastMode(Console &c, BoxModel)
{
    ClearCommandBuffer(c);
    sendBytes(c, 'P', '0', 'L', 0, false);
    sendBytes(c, 'P', '0', 'E', 0, false);
}

void RunPellarCommand(Console &c, BoxModel m)
{
    // Soft boxes use the peer link. Other models get the routing block and, with video spy on, a
    // new preview selection for the current function and item. The companion tool starts in both
    // cases.
    if (m == BoxModel::Soft) {
        c.boxcmd.peerLink.sendSourceIpTalk(c);
    } else {
        RoutingBlock(c, m);
        if (c.windowState.VideoSpyOn)
            c.boxcmd.followUps.selectPreviewPicture(c, currentFunction(c), currentItem(c), false);
    }
    StartPellarTool(c);
}

} // namespace boxcmd
