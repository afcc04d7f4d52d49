#include "usbxfer/download_view.h"

#include "core/console.h"
#include "hostlink/hostlink_state.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/download_tables.h"
#include "usbxfer/load_window.h"
#include "usbxfer/usb_link_cycle.h"
#include "usbxfer/usbxfer_state.h"

#include <algorithm>

namespace {

class DownloadDelayBar : public UsbDelayBar {
public:
    explicit DownloadDelayBar(Console &console) : console_(console) {}
    void setDelayBar(int value, int maximum) override { ShowDownloadDelayBar(console_, value, maximum); }

private:
    Console &console_;
};

} // namespace

void RedrawDownload(Console &console)
{
    if (LoadWindow *window = ActiveLoad(console).Window)
        window->redraw();
}

void ShowDownloadDelayBar(Console &console, int value, int maximum)
{
    DownloadView &view = ActiveLoad(console).View;
    view.DelayMax = std::max(maximum, 1);
    view.DelayDone = value;
    RedrawDownload(console);
}

void ShowDownloadBoxStarting(Console &console, int box, int files)
{
    DownloadView &view = ActiveLoad(console).View;
    view.FilesDone = 0;
    view.FilesMax = qMax(1, files);
    ++view.BoxesDone;
    const TextVariables &t = console.texts;
    view.BoxTip = box == 0 ? QLatin1Char(' ') + t.value("MStr_Teacher") + QLatin1Char(' ')
                           : QLatin1Char(' ') + t.value("MStr_SiteNo") + QStringLiteral(" : ")
                                 + QString::number(box) + QLatin1Char(' ');
    RedrawDownload(console);
}

void PumpDownload(Console &console)
{
    RedrawDownload(console);
    console.WaitMs(0);
}

bool WaitWithDownloadDelayBar(Console &console, int ms, bool showBar)
{
    DownloadDelayBar bar(console);
    return WaitWithDelayBar(console, ms, console.usbxfer.LoadStopRequested, showBar ? &bar : nullptr);
}

void ShowDownloadFileStep(Console &console, int student, const char *stepTextKey)
{
    if (console.hostlink.Delays.UsbStepTips != 1)
        return;
    ActiveLoad(console).View.Caption = console.texts.value("MStr_SiteNo") + QStringLiteral(" : ")
                                    + QString::number(student) + QStringLiteral("   ->   ")
                                    + console.texts.value(stepTextKey);
    RedrawDownload(console);
}
