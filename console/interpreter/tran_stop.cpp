/*
 * Returns the transfer window to idle after a run or on Stop. TranStopClick has two steps: a first
 * call only sets TransferStopRequested and greys Stop, while a call with the flag already set goes
 * straight to StopTranTransfer. When the USB state shows a run or a linked box, StopTranTransfer
 * first shows its stop steps. It waits the collect delay if a box is linked, then unlinks the
 * recorder left on the hub and waits the unlink delay. It then resets the link flags, the caption,
 * the buttons and the linked channel, and redraws.
 */
#include "interpreter/tran_transfer.h"

#include "boxcmd/box_recorder_frames.h"
#include "core/console.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "hostlink/hostlink_state.h"
#include "interpreter/tran_transfer_view.h"
#include "usbxfer/usb_link_cycle.h"
#include "usbxfer/usbxfer_state.h"

namespace {

// The window's title between runs.
constexpr const char *IdleCaption(TranRunKind kind)
{
    switch (kind) {
    case TranRunKind::VoiceToPc: return "MStr_TranSysItem(5)";
    case TranRunKind::RoomToPc: return "MStr_TranSysItem(9)";
    case TranRunKind::PcToVoice: return "MStr_TranSysItem(8)";
    }
    return "";
}

// The recorder the run left on the hub; every channel recorder when the
// run did not say which.
void unlinkLeftRecorder(Console &console)
{
    InterpreterState &tran = console.interpreter;
    // The collection unlinks through the box call, not through a channel call.
    if (tran.TranKind == TranRunKind::RoomToPc) {
        SendBoxUsbLink(console, 2, 0, 0);
        return;
    }
    // Only the channel the run linked is unlinked when ChannelRecorderDigit gives it a digit.
    // Otherwise each channel from 1 to TranChannelCount gets an unlink call.
    if (ChannelRecorderDigit(tran.TranLinkedChannel) != 0) {
        SendChannelUsbLink(console, 2, tran.TranLinkedChannel);
        return;
    }
    for (int channel = 1; channel <= TranChannelCount; ++channel)
        SendChannelUsbLink(console, 2, channel);
}

// A wait of the stop handling: on the delay bar, halved without the
// hardware, and without the window's events (nothing may enter the
// window meanwhile).
void stopWait(Console &console, int ms)
{
    const bool stopNever = false;
    TransferWindow window = TranTransfer(console);
    // With SimTransferRuns set, the wait is shortened through HalfWaitMs. The delay bar still
    // runs.
    WaitWithDelayBar(console, console.runtime.SimTransferRuns ? HalfWaitMs(ms) : ms, stopNever, &window, false);
}

} // namespace

void StopTranTransfer(Console &console)
{
    InterpreterState &tran = console.interpreter;
    TranTransferView &view = tran.TranView;
    UsbXferState &x = console.usbxfer;
    // Once the window is idle, a further call does nothing.
    if (!view.Running)
        return;
    if (x.UsbRunActive || x.UsbBoxLinked) {
        view.clearInHand();
        // Both buttons are dead during the waits, so the unlink cannot be interrupted by the user.
        view.StopEnabled = view.CloseEnabled = false;
        TranTransfer(console).showStopStep("MStr_BackupOk");
        const LinkDelays &delays = console.hostlink.Delays;
        if (x.UsbBoxLinked)
            stopWait(console, delays.UsbCollectDelay);
        TranTransfer(console).showStopStep("MStr_UsbOffLine");
        if (x.UsbRunActive) {
            unlinkLeftRecorder(console);
            stopWait(console, delays.UsbUnlinkDelay);
        }
    }
    view.Caption = console.texts.value(IdleCaption(tran.TranKind));
    view.Running = false;
    x.UsbRunActive = x.UsbBoxLinked = false;
    // StopRequested is set true, the flag that TranTransfer's window hands to the run's waits.
    x.StopRequested = true;
    // Zeroed so that a later stop does not unlink a channel of this run.
    tran.TranLinkedChannel = 0;
    view.StopEnabled = false;
    view.CloseEnabled = true;
    view.clearInHand();
    RedrawTranWindow(console);
}

void TranStopClick(Console &console)
{
    UsbXferState &x = console.usbxfer;
    // A call with the flag already set ends the run at once. The first call leaves the run to end
    // by itself after the channel in hand.
    if (x.TransferStopRequested) {
        StopTranTransfer(console);
        return;
    }
    x.TransferStopRequested = true;
    console.interpreter.TranView.StopEnabled = false;
    RedrawTranWindow(console);
}
