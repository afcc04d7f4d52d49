/*
 * The modeless progress window of long batches and the functions that drive it through
 * DialogGlobals. ShowProgressWindow stores the range and replaces any open window. The form reads
 * those globals and disables the main window until it is destroyed. SetProgressWindowValue clamps
 * and stores the value even when no window is open, and StepProgressWindow adds one to it.
 * CloseProgressWindow destroys the window, which enables the main window again.
 */
#include "core/progress_form.h"

#include "core/console.h"
#include "core/main_window_lock.h"
#include "core/runtime_state.h"
#include "core/utilities.h"
#include "platform/twips.h"

#include <QLabel>
#include <QProgressBar>

ProgressForm::ProgressForm(Console &console)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), console_(console)
{
    const DialogGlobals &g = console.runtime.dialogs;
    setFont(LanguageFont(console));
    setCursor(Qt::WaitCursor);
    setFixedSize(twipsToPixels(4320), twipsToPixels(948));

    bar_ = new QProgressBar(this);
    bar_->setTextVisible(false);
    bar_->setGeometry(rectFromTwips(816, 312, 2592, 324));
    auto *low = new QLabel(QStringLiteral("0 %"), this);
    low->move(twipsToPixels(264), twipsToPixels(360));
    auto *high = new QLabel(QStringLiteral("100 %"), this);
    high->move(twipsToPixels(3564), twipsToPixels(360));

    CenterOnMainForm(console, this);
    SetFormZOrder(this);
    SetMainFormEnabled(console, false);
    // The range is set after the value, as the callers expect: a value
    // outside the previous range is kept once the range takes it in.
    bar_->setRange(qMin(g.ProgressMin, g.ProgressValue), qMax(g.ProgressMax, g.ProgressValue));
    bar_->setValue(g.ProgressValue);
    bar_->setRange(g.ProgressMin, g.ProgressMax);
}

ProgressForm::~ProgressForm()
{
    SetMainFormEnabled(console_, true);
}

void ShowProgressWindow(Console &console, int minimum, int maximum)
{
    DialogGlobals &g = console.runtime.dialogs;
    g.ProgressMin = minimum;
    g.ProgressMax = maximum;
    // The stepped count restarts from ProgressValue, so StepProgressWindow counts up from there.
    g.ProgressBarValue = g.ProgressValue;
    auto &window = console.runtime.progressWindow;
    // The old window is destroyed first, and its destructor enables the main window. If the new
    // window were assigned directly, it would disable the main window first and the old one's
    // destructor would then enable it again.
    window.reset();
    window = std::make_unique<ProgressForm>(console);
    window->show();
}

void SetProgressWindowValue(Console &console, int value)
{
    DialogGlobals &g = console.runtime.dialogs;
    // Example: range 0 to 100 and value 120 store 100.
    g.ProgressBarValue = qBound(g.ProgressMin, value, g.ProgressMax);
    if (ProgressForm *window = console.runtime.progressWindow.get())
        window->ProgBar()->setValue(g.ProgressBarValue);
}

void StepProgressWindow(Console &console)
{
    SetProgressWindowValue(console, console.runtime.dialogs.ProgressBarValue + 1);
}

void CloseProgressWindow(Console &console)
{
    console.runtime.progressWindow.reset();
}
