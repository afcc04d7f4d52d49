#include "usbxfer/submit_view.h"

#include "core/console.h"
#include "hostlink/hostlink_state.h"
#include "usbxfer/submit_work_form.h"
#include "usbxfer/usbxfer_state.h"

#include <algorithm>

namespace {

// The bar moves in steps of this many milliseconds.
constexpr int DelayBarStepMs = 50;

} // namespace

void RedrawSubmitWork(Console &console)
{
    if (SubmitWorkForm *window = console.usbxfer.SubmitWindow)
        window->redraw();
}

void PumpSubmitWork(Console &console)
{
    RedrawSubmitWork(console);
    console.WaitMs(0);
}

bool WaitWithSubmitDelayBar(Console &console, int ms, bool showBar)
{
    SubmitWorkView &view = console.usbxfer.SubmitView;
    if (showBar) {
        view.DelayDone = 0;
        view.DelayMax = std::max(ms, 1);
    }
    const qint64 start = console.clock().tickCount();
    bool stopped = false;
    for (;;) {
        const qint64 elapsed = console.clock().tickCount() - start;
        if (showBar && elapsed <= ms)
            view.DelayDone = int(elapsed);
        if (console.usbxfer.StopRequested) {
            stopped = true;
            break;
        }
        RedrawSubmitWork(console);
        if (elapsed >= ms)
            break;
        console.WaitMs(int(std::min<qint64>(DelayBarStepMs, ms - elapsed)));
    }
    if (showBar) {
        view.DelayDone = view.DelayMax;
        RedrawSubmitWork(console);
        view.DelayDone = 0;
        RedrawSubmitWork(console);
    }
    return stopped;
}

void ShowSubmitFileStep(Console &console, int student, const QString &stepText)
{
    if (console.hostlink.Delays.UsbStepTips != 1)
        return;
    console.usbxfer.SubmitView.Caption = console.texts.value("MStr_SiteNo") + QStringLiteral(" : ")
        + QString::number(student) + QStringLiteral("   ->   ") + stepText;
    RedrawSubmitWork(console);
}
