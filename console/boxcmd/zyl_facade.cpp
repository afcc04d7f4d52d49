// The second box line: the ZYL operations by ZYL version, and the sequences
// of the facade's own that switch the link mode around their frames.
#include "boxcmd/boxcmd_state.h"
#include "boxcmd/connect_sub.h"
#include "boxcmd/neighbours.h"
#include "boxcmd/zyl_link.h"
#include "core/active_seats.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "hostlink/transmission_log.h"

namespace {

// ZYL commands that are also copied to the ZYL-NET port.
bool copiedToZylNet(quint8 command)
{
    return command == 0x11 || command == 0x15 || command == 0x16;
}

template <typename V1, typename V2>
void byVersion(Console &c, ZylOp op, V1 &&v1, V2 &&v2)
{
    // The sequence object lives until byVersion returns, around the hook and the chosen body.
    CommandSequence sequence(c);
    const ZylModule module = zylModuleFor(op, c.options.OptZylVer);
    // The optional hook sees each operation and its chosen module before the body runs.
    if (c.boxcmd.onZylDispatch)
        c.boxcmd.onZylDispatch(op, module);
    // A module other than V1 or V2 runs neither body.
    if (module == ZylModule::V1)
        v1();
    else if (module == ZylModule::V2)
        v2();
}

bool zylVersionSet(const Console &c)
{
    return c.options.OptZylVer == 1 || c.options.OptZylVer == 2;
}

} // namespace

namespace ConnectSub {

void SendZylFrame(Console &c, quint8 lead, quint8 command, quint8 data)
{
    byVersion(
        c, ZylOp::SendZylFrame, [&] { ConnectSub_ZylV1::SendZylFrame(c, lead, command, data); },
        [&] { ConnectSub_ZylV2::SendZylFrame(c, lead, command, data); });
    // The copy to ZYL-NET is sent whichever module ran, even if neither did.
    if (copiedToZylNet(command))
        ConnectSub_ZylV1::SendZylFrameToContextPc(c, lead, command, data);
}

void ApplyZylNullMode(Console &c)
{
    // Both bodies are empty, so only the sequence and the hook run.
    byVersion(c, ZylOp::ApplyZylNullMode, [] {}, [] {});
}

void InitZylBoxes(Console &c)
{
    byVersion(
        c, ZylOp::InitZylBoxes, [&] { ConnectSub_ZylV1::InitZylBoxes(c); },
        [&] { ConnectSub_ZylV2::InitZylBoxes(c); });
}

void TestZylBoxLink(Console &c, int seat)
{
    byVersion(
        c, ZylOp::TestZylBoxLink, [&] { ConnectSub_ZylV1::TestZylBoxLink(c, seat); },
        [&] { ConnectSub_ZylV2::TestZylBoxLink(c, seat); });
}

void ApplyZylTuition(Console &c)
{
    byVersion(
        c, ZylOp::ApplyZylTuition, [&] { ConnectSub_ZylV1::ApplyZylTuition(c); },
        [&] { ConnectSub_ZylV2::ApplyZylTuition(c); });
}

void ApplyZylBroadcast(Console &c)
{
    byVersion(
        c, ZylOp::ApplyZylBroadcast, [&] { ConnectSub_ZylV1::ApplyZylBroadcast(c); },
        [&] { ConnectSub_ZylV2::ApplyZylBroadcast(c); });
}

void ApplyZylSeats(Console &c, bool allFromUnselected, bool offOnly)
{
    // Both versions run the same per-seat procedure.
    const auto run = [&] { ConnectSub_ZylV1::ApplyZylSeats(c, allFromUnselected, offOnly); };
    byVersion(c, ZylOp::ApplyZylSeats, run, run);
}

void SendZylCallClear(Console &c, bool switchMode)
{
    // Only the V2 procedure exists, and it is used for both versions.
    const auto run = [&] { ConnectSub_ZylV2::SendZylCallClear(c, switchMode); };
    byVersion(c, ZylOp::SendZylCallClear, run, run);
}

void StopZylMode(Console &c, bool switchMode)
{
    byVersion(
        c, ZylOp::StopZylMode, [&] { ConnectSub_ZylV1::StopZylMode(c, switchMode); },
        [&] { ConnectSub_ZylV2::StopZylMode(c, switchMode); });
}

void SendZylIdle(Console &c)
{
    const auto run = [&] { ConnectSub_ZylV1::SendZylIdle(c); };
    byVersion(c, ZylOp::SendZylIdle, run, run);
}

void SendZylIdleV2(Console &c)
{
    const auto run = [&] { ConnectSub_ZylV2::SendZylIdleVideo(c); };
    byVersion(c, ZylOp::SendZylIdleV2, run, run);
}

void SendZylAllOff(Console &c)
{
    // The link switches to ZYL mode before the frame and back to VOQ mode after it, even when no
    // ZYL version is set and nothing is sent.
    SetLinkMode(c, ZylLinkMode, false);
    if (zylVersionSet(c))
        ConnectSub::SendZylFrame(c, ZylStartByte, 0x11, 0x00);
    SetLinkMode(c, VoqLinkMode, false);
}

void SetZylVideoMode(Console &c, bool on)
{
    // Returns without touching the link mode while the screen broadcast is locked or OptStPc is
    // set.
    if (c.core.ScreenBroadcastLock || c.options.OptStPc)
        return;
    SetLinkMode(c, ZylLinkMode, false);
    // Off sends the same command as SendZylAllOff.
    if (zylVersionSet(c))
        ConnectSub::SendZylFrame(c, ZylStartByte, on ? 0x21 : 0x11, 0x00);
    SetLinkMode(c, VoqLinkMode, false);
}

void ResetZylBoxes(Console &c)
{
    // Runs only with OptZylBox set. It calls the V1 stop directly, without the version dispatch,
    // and selects all active seats before the call clear.
    if (!c.options.OptZylBox)
        return;
    boxcmd::setBusy(c);
    SetLinkMode(c, ZylLinkMode, false);
    ConnectSub_ZylV1::StopZylMode(c, false);
    SelectAllActiveSeats(c);
    ConnectSub::SendZylCallClear(c, false);
    EndLogLine(c);
    SetLinkMode(c, VoqLinkMode, false);
    boxcmd::setReady(c);
}

} // namespace ConnectSub
