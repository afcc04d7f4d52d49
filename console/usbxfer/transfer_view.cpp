/*
 * These are the methods of TransferWindow, the run's handle on its window. Each one changes the
 * shared TransferProgress and then calls the window's redraw function.
 */
#include "usbxfer/transfer_view.h"

#include "core/console.h"
#include "core/text_variables.h"
#include "hostlink/hostlink_state.h"

#include <algorithm>

// The maximum is kept at 1 or more; value is stored as given.
void TransferWindow::setDelayBar(int value, int maximum)
{
    progress_.DelayMax = std::max(maximum, 1);
    progress_.DelayDone = value;
    redraw();
}

// The method is const yet changes the progress through the progress_ reference. FilesMax keeps its
// old value when files is not given, and a given count below 1 becomes 1.
void TransferWindow::showBoxStarting(int box, std::optional<int> files) const
{
    TransferProgress &view = progress_;
    view.FilesDone = 0;
    if (files)
        view.FilesMax = std::max(1, *files);
    ++view.BoxesDone;
    const TextVariables &t = console_.texts;
    view.BoxTip = box == 0 ? QLatin1Char(' ') + t.value("MStr_Teacher") + QLatin1Char(' ')
                           : QLatin1Char(' ') + t.value("MStr_SiteNo") + QStringLiteral(" : ")
                                 + QString::number(box) + QLatin1Char(' ');
    redraw();
}

// WaitMs(0) lets the window's pending events run without waiting.
void TransferWindow::pump() const
{
    redraw();
    console_.WaitMs(0);
}

bool TransferWindow::waitWithDelayBar(int ms, bool showBar)
{
    return WaitWithDelayBar(console_, ms, stop_, showBar ? this : nullptr);
}

void TransferWindow::showFileStep(int student, const QString &stepText) const
{
    // Only a UsbStepTips value of exactly 1 turns the step captions on.
    if (console_.hostlink.Delays.UsbStepTips != 1)
        return;
    progress_.Caption = console_.texts.value("MStr_SiteNo") + QStringLiteral(" : ") + QString::number(student)
                        + QStringLiteral("   ->   ") + stepText;
    redraw();
}

void TransferWindow::showStopStep(const char *stepTextKey) const
{
    if (console_.hostlink.Delays.UsbStepTips != 1)
        return;
    const TextVariables &t = console_.texts;
    progress_.Caption =
        t.value("MStr_DigRecItem(2)") + QStringLiteral("   ->   ") + t.value(QLatin1String(stepTextKey));
    redraw();
}
