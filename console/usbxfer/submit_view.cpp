#include "usbxfer/submit_view.h"

#include "core/console.h"
#include "hostlink/hostlink_state.h"
#include "usbxfer/submit_work_form.h"
#include "usbxfer/usb_link_cycle.h"
#include "usbxfer/usbxfer_state.h"

#include <algorithm>

namespace {

// The collection window's wait bar (DelayBar).
class SubmitDelayBar : public UsbDelayBar {
public:
    explicit SubmitDelayBar(Console &console) : console_(console) {}
    void setDelayBar(int value, int maximum) override { ShowSubmitDelayBar(console_, value, maximum); }

private:
    Console &console_;
};

} // namespace

void RedrawSubmitWork(Console &console)
{
    if (SubmitWorkForm *window = console.usbxfer.SubmitWindow)
        window->redraw();
}

void ShowSubmitDelayBar(Console &console, int value, int maximum)
{
    SubmitWorkView &view = console.usbxfer.SubmitView;
    view.DelayMax = std::max(maximum, 1);
    view.DelayDone = value;
    RedrawSubmitWork(console);
}

void ShowSubmitBoxStarting(Console &console, int student)
{
    SubmitWorkView &view = console.usbxfer.SubmitView;
    view.FilesDone = 0;
    ++view.BoxesDone;
    view.BoxTip = QLatin1Char(' ') + console.texts.value("MStr_SiteNo") + QStringLiteral(" : ")
        + QString::number(student) + QLatin1Char(' ');
    RedrawSubmitWork(console);
}

void PumpSubmitWork(Console &console)
{
    RedrawSubmitWork(console);
    console.WaitMs(0);
}

bool WaitWithSubmitDelayBar(Console &console, int ms, bool showBar)
{
    SubmitDelayBar bar(console);
    return WaitWithDelayBar(console, ms, console.usbxfer.StopRequested, showBar ? &bar : nullptr);
}

void ShowSubmitFileStep(Console &console, int student, const QString &stepText)
{
    if (console.hostlink.Delays.UsbStepTips != 1)
        return;
    console.usbxfer.SubmitView.Caption = console.texts.value("MStr_SiteNo") + QStringLiteral(" : ")
        + QString::number(student) + QStringLiteral("   ->   ") + stepText;
    RedrawSubmitWork(console);
}
