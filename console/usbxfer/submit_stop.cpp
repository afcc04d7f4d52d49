/*
 * Ends a collection in one of two ways, both built on stopCollection. The window stop switches off
 * only the box in hand and halves the waits in the demonstration. The forced stop switches every
 * box off. ForceSubmitStop chooses between them by box type, and SubmitStopClick turns a first
 * press into a request and a second press into a stop.
 */
#include "usbxfer/submit_stop.h"

#include "boxcmd/box_recorder_frames.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/text_variables.h"
#include "hostlink/hostlink_state.h"
#include "usbxfer/submit_view.h"
#include "usbxfer/usb_link_cycle.h"
#include "usbxfer/usbxfer_state.h"

namespace {

// How the two forms of the stop differ.
struct StopKind {
    bool roundInCaption; // "R <repeat>    " before the caption
    bool demoHalves;     // the demonstration halves the waits
    bool unlinkAll;      // switch every box off, not only the one in hand
};

constexpr StopKind WindowStop{true, true, false};
constexpr StopKind ForcedStopAllBoxes{false, false, true};

void stepCaption(Console &console, const StopKind &kind, const char *stepKey)
{
    // Step captions appear only when UsbStepTips is exactly 1.
    if (console.hostlink.Delays.UsbStepTips != 1)
        return;
    const TextVariables &t = console.texts;
    QString caption = t.value("MStr_DigRecItem(2)") + QStringLiteral("   ->   ") + t.value(QLatin1String(stepKey));
    if (kind.roundInCaption)
        caption = QStringLiteral("R %1    ").arg(console.usbxfer.SubmitRound + 1) + caption;
    ActiveCollection(console.usbxfer).SubmitView.Caption = caption;
    RedrawSubmitWork(console);
}

void stopCollection(Console &console, const StopKind &kind)
{
    UsbXferState &x = console.usbxfer;
    // There is nothing to stop unless a repeat is scanning, so a second stop does nothing.
    if (!ActiveCollection(x).ScanFlag)
        return;
    SubmitWorkView &view = ActiveCollection(x).SubmitView;
    // The waits and the unlink run only while a box run or link is live. Otherwise the window just
    // returns to idle.
    if (x.UsbRunActive || x.UsbBoxLinked) {
        view.clearInHand();
        view.StopEnabled = false;
        view.CloseEnabled = false;
        const LinkDelays &delays = console.hostlink.Delays;
        const bool halve = kind.demoHalves && console.options.OptSkipHardwareCopy;
        // Each wait drives the delay bar. During a window stop in the demonstration, it waits
        // HalfWaitMs of the delay instead.
        const auto wait = [&](int ms) { SubmitTransfer(console).waitWithDelayBar(halve ? HalfWaitMs(ms) : ms, true); };
        stepCaption(console, kind, "MStr_OneStudentExportOk");
        if (x.UsbBoxLinked)
            wait(delays.UsbCollectDelay);
        stepCaption(console, kind, "MStr_UsbOffLine");
        if (x.UsbRunActive) {
            // With unlinkAll the range sent is 0 to 0; otherwise both range ends are
            // SubmitScanSeatCount.
            if (kind.unlinkAll)
                SendBoxUsbLink(console, 2, 0, 0);
            else
                SendBoxUsbLink(console, 2, x.SubmitScanSeatCount, x.SubmitScanSeatCount);
            wait(delays.UsbUnlinkDelay);
        }
    }
    view.Caption = console.texts.value(ActiveSubmitKind(x).IdleCaptionKey);
    ActiveCollection(x).ScanFlag = x.UsbRunActive = x.UsbBoxLinked = false;
    // StopRequested is the flag the run watches as its stopFlag, so the run ends after this.
    x.StopRequested = true;
    view.clearInHand();
    view.ChoiceEnabled = true;
    view.StopEnabled = false;
    view.CloseEnabled = true;
    RedrawSubmitWork(console);
}

} // namespace

void StopScanSub(Console &console)
{
    stopCollection(console, WindowStop);
}

void Tog_StopScanSub(Console &console)
{
    stopCollection(console, ForcedStopAllBoxes);
}

void ForceSubmitStop(Console &console)
{
    // Box types up to 3 and the demonstration use the window stop; higher types switch every box
    // off.
    if (console.options.OptBoxType <= 3 || console.options.OptSkipHardwareCopy)
        StopScanSub(console);
    else
        Tog_StopScanSub(console);
}

void SubmitStopClick(Console &console)
{
    UsbXferState &x = console.usbxfer;
    // A second press while a request is pending forces the stop at once. The first press only
    // records the request and greys Stop, and the run's stopPressed reads a greyed Stop as a stop.
    if (x.TransferStopRequested) {
        ForceSubmitStop(console);
        return;
    }
    x.TransferStopRequested = true;
    ActiveCollection(x).SubmitView.StopEnabled = false;
    RedrawSubmitWork(console);
}
