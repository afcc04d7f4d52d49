/*
 * Implements the recorder-window harness declared in the header. start writes a four-seat lab,
 * saves the seat desk codes and a channel setup, starts the console and shows the main window,
 * then drains the start-up frames and messages. The click helpers go through real mouse or key
 * input on the main window's console panel and the recorder windows. The timer helpers fire a
 * timeout directly. The reply helpers push frames from the fake host unit and poll the host port
 * until the console's state shows the frame was read. Every helper reaches the console through
 * c(), so start must have returned true before any of them is used.
 */
#include "recorder_window_lab.h"

#include "boxcmd/channel_info_file.h"
#include "core/advance_options.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "hostlink/receive_poll.h"
#include "mainwin/main_form.h"
#include "mainwin/mainwin_state.h"
#include "panel/panel_state.h"
#include "recorders/box_recorder_window.h"
#include "recorders/recorders_state.h"
#include "recorders/stuff_make_record_form.h"
#include "recorders/tape_rec_form.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_settings_files.h"
#include "support/class_pick.h"
#include "support/key_input.h"
#include "support/panel_input.h"
#include "support/run_events.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QMetaObject>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

bool RecorderWindowLab::start(const std::function<void(AdvanceOptions &)> &options)
{
    if (!lab.host.isReady())
        return false;
    // The caller's options run after the two defaults, so a test can turn OptDigTapeRec or
    // OptIgnorePassword back off.
    lab.writeLab(4, 3, {1, 2, 3, 4}, [&](AdvanceOptions &o) {
        o.OptDigTapeRec = true;
        o.OptIgnorePassword = true;
        if (options)
            options(o);
    });
    // Desk codes in one row number the seats' students 1 to 4.
    for (int seat : {1, 2, 3, 4})
        c().seats.SeatLocate[size_t(seat)] = {QStringLiteral("1"), QString::number(seat)};
    // The desk codes and channel setup are saved to their files before lab.start(), so the console
    // reads them at start-up.
    SaveSiteLocate(c(), 1);
    auto &setup = c().settings.ChannelSetup;
    // Clearing every entry first leaves only channels 2 and 12 set up, which gives the source
    // panel its teacher and CD buttons.
    setup.fill({});
    setup[2] = {1, 1};
    setup[12] = {1, 6};
    SaveChannelInfo(c());
    if (lab.start() != StartupResult::Running)
        return false;
    c().mainwin.MainWindow->show();
    // Draining the start-up frames and clearing the messages lets a test's first batch() or
    // message check see only what its own steps caused.
    lab.framesWithin(200);
    lab.app.messages.clear();
    return true;
}

namespace {

bool pressPanel(Console &c, PanelFrameKind kind, int family, int index)
{
    return pressPanelButton(*c.mainwin.MainWindow->ConsolePanel(), c, PanelWindow::Main, kind, family, index);
}

} // namespace

bool RecorderWindowLab::clickFunction(int function)
{
    return pressPanel(c(), PanelFrameKind::Function, 0, function);
}

bool RecorderWindowLab::clickItem(int function, int item)
{
    return pressPanel(c(), PanelFrameKind::Item, function, item);
}

bool RecorderWindowLab::clickSource(int sourceType)
{
    // Only source buttons 1 to 9 are searched, and the first one whose SourceType matches is
    // pressed; false when no set-up channel has that type.
    for (int i = 1; i <= 9; ++i) {
        if (c().panel.SourceButtons[size_t(i)].SourceType == sourceType)
            return pressPanel(c(), PanelFrameKind::Music, 0, i);
    }
    return false;
}

bool RecorderWindowLab::clickMOut()
{
    return pressPanel(c(), PanelFrameKind::Music, 0, SourceMOut);
}

TapeRecForm *RecorderWindowLab::tapeForm()
{
    return c().recorders.TapeRecWindow.get();
}

BoxRecorderWindow *RecorderWindowLab::boxForm()
{
    return c().recorders.BoxRecorder.Window.get();
}

StuffMakeRecordForm *RecorderWindowLab::stuffForm()
{
    return c().recorders.StuffRecorder.Window.get();
}

bool RecorderWindowLab::click(QAbstractButton *button)
{
    // A null, hidden or disabled button gets no click and returns false, so tests can assert on
    // the result.
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    clickWidget(button);
    return true;
}

bool RecorderWindowLab::clickTab(QTabWidget *tabs, int tab)
{
    if (!tabs)
        return false;
    // The click may close the window and delete the tab widget; the QPointer turns that case into
    // false instead of a read of a deleted object.
    QPointer<QTabWidget> alive(tabs);
    QTabBar *bar = tabs->tabBar();
    // The click lands in the centre of the tab's rectangle on the strip, as a user's would.
    clickWidget(bar, bar->tabRect(tab).center());
    return alive && tabs->currentIndex() == tab;
}

bool RecorderWindowLab::clickTab(int tab)
{
    // False when the tape window is not loaded.
    return tapeForm() && clickTab(tapeForm()->Tabs(), tab);
}

void RecorderWindowLab::choose(QComboBox *combo, const QString &entry)
{
    PickWithKeys(combo, entry);
}

void RecorderWindowLab::chooseStudent(const QString &entry)
{
    choose(tapeForm()->StudentCombo(), entry);
}

void RecorderWindowLab::tick(QTimer &timer)
{
    // Emits the timer's timeout once without waiting for its interval, so the connected slot runs
    // as a single tick.
    QMetaObject::invokeMethod(&timer, "timeout");
}

RecorderWindowLab::Frames RecorderWindowLab::batch()
{
    return lab.framesWithin(150);
}

void RecorderWindowLab::answer(const std::vector<int> &seats, char letter)
{
    // Every answer is sent before any is read. The loop below then polls until the last seat's
    // flag clears.
    for (int seat : seats)
        lab.host.send(FakeHostUnit::replyFrame(seat, QByteArray(1, letter)));
    // Read until the last answer has come in.
    const int last = seats.back();
    runEventsUntil([&] {
        PollHostPort(c());
        // An 'n' answer clears the seat's pending flag; 'O' and 'N' clear its busy flag. The wait
        // watches the matching one.
        return letter == 'n' ? !c().recorders.TapeSeatPending[size_t(last)]
                             : !c().recorders.TapeSeatBusy[size_t(last)];
    });
}

bool RecorderWindowLab::reply(int seat, const QByteArray &letterAndData, const std::function<bool()> &read)
{
    lab.host.send(FakeHostUnit::replyFrame(seat, letterAndData));
    return runEventsUntil([&] {
        PollHostPort(c());
        return read();
    });
}

void RecorderWindowLab::goBackTick()
{
    QMetaObject::invokeMethod(&tapeForm()->GoBackTimer(), "timeout");
}

void RecorderWindowLab::flashTick()
{
    QMetaObject::invokeMethod(&tapeForm()->FlashTimer(), "timeout");
}

void RecorderWindowLab::seatBlinkTick()
{
    // The seat blink is a named timer of the main window's state, not of the tape window.
    QMetaObject::invokeMethod(&c().mainwinState.timers[QStringLiteral("TapeOperTimer")], "timeout");
}

bool RecorderWindowLab::seatLabelShown(int seat)
{
    const SeatControlModel &controls = c().seats.controls;
    // Reads the Visible field of the seat's student-number label in the control model, not the
    // widget itself.
    return controls.at(SeatElement::StdNoLabel, seat).Visible;
}
