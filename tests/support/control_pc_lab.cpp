/*
 * Runs a control-PC lab for tests. start() writes a four-seat lab with channels 2 and 3 set,
 * starts the console, and drops the start's frames and messages. The click helpers then send real
 * mouse events to the panel, buttons and lists. frames() collects the fake host's frames as raw
 * bytes and clears its record each time.
 */
#include "boxcmd/channel_info_file.h"
#include "core/advance_options.h"
#include "core/settings_tables.h"
#include "support/control_pc_lab.h"

#include "boxcmd/source_table.h"
#include "core/main_windows_state.h"
#include "mainwin/main_form.h"
#include "mainwin/mouse_events.h"
#include "panel/button_panel.h"
#include "panel/console_panel_view.h"
#include "panel/panel_state.h"
#include "support/panel_input.h"
#include "support/run_events.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QWindow>

namespace {

constexpr int ControlPcSource = 2;

bool pressPanel(Console &c, PanelFrameKind kind, int family, int index)
{
    return pressPanelButton(*c.mainwin.MainWindow->ConsolePanel(), c, PanelWindow::Main, kind, family, index);
}

int controlPcButton(Console &c)
{
    // Buttons 1 to 9 are searched; 0 means no button has the control PC's source type, which
    // controlPcOn reports as off.
    for (int i = 1; i <= 9; ++i) {
        if (c.panel.SourceButtons[size_t(i)].SourceType == ControlPcSource)
            return i;
    }
    return 0;
}

} // namespace

bool ControlPcLab::start(const std::function<void(AdvanceOptions &)> &options)
{
    if (!lab.host.isReady())
        return false;
    lab.writeLab(4, 2, {1, 2, 3, 4}, options);
    auto &setup = c().settings.ChannelSetup;
    // The table is emptied first so only channels 2 and 3 carry a source: channel 2 gets type 1,
    // and channel 3 gets the control PC's type.
    setup.fill({});
    setup[2] = {1, 1};
    setup[3] = {1, ControlPcSource};
    SaveChannelInfo(c());
    if (lab.start() != StartupResult::Running)
        return false;
    // The start's own frames are drained for 200 ms and dropped, so a test's first frames() call
    // sees only what its actions caused.
    lab.framesWithin(200);
    app().messages.clear();
    return true;
}

bool ControlPcLab::clickFunction(int function)
{
    return pressPanel(c(), PanelFrameKind::Function, 0, function);
}

bool ControlPcLab::clickItem(int function, int item)
{
    return pressPanel(c(), PanelFrameKind::Item, function, item);
}

bool ControlPcLab::controlPcOn()
{
    const int button = controlPcButton(c());
    return button > 0 && MusicButtonOn(c(), button);
}

bool ControlPcLab::click(QAbstractButton *button)
{
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    mouseClick(button);
    return true;
}

void ControlPcLab::closeBox(QWidget *window)
{
    // A widget with a native window is closed through QWindow, as the window system's close box
    // does; otherwise the widget closes itself.
    if (QWindow *handle = window->windowHandle())
        handle->close();
    else
        window->close();
}

bool ControlPcLab::clickEntry(QListWidget *list, const QString &name)
{
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        if (item->text().trimmed() != name)
            continue;
        // Scrolling first brings the item into the viewport, so the centre of its rect takes the
        // press and release.
        list->scrollToItem(item);
        const QPoint at = list->visualItemRect(item).center();
        mousePress(list->viewport(), at);
        mouseRelease(list->viewport(), at);
        return true;
    }
    return false;
}

bool ControlPcLab::runUntil(const std::function<bool()> &done)
{
    return runEventsUntil(done, 1000);
}

std::vector<QByteArray> ControlPcLab::frames(size_t count)
{
    // The host is polled on each pass; a timeout is not reported, so fewer than count frames may
    // come back.
    runEventsUntil([&] {
        lab.host.collect();
        return lab.host.frames().size() >= count;
    }, 2000);
    std::vector<QByteArray> out;
    for (const auto &frame : lab.host.frames())
        out.push_back(frame.bytes);
    lab.host.clearFrames();
    return out;
}

std::vector<QByteArray> ControlPcLab::framesWithin(int ms)
{
    // The condition never holds, so the full ms runs with a collect on each pass; frames(0) then
    // returns at once with all that was gathered.
    runEventsUntil([&] {
        lab.host.collect();
        return false;
    }, ms);
    return frames(0);
}
