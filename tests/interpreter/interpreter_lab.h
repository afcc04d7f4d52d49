#pragma once

#include "core/color_scheme.h"
#include "core/console.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "mainwin/main_form.h"
#include "panel/console_panel_view.h"
#include "seatmap/seat_settings_files.h"
#include "support/class_pick.h"
#include "support/desk_lab_start.h"
#include "support/fake_host_console.h"
#include "support/panel_input.h"
#include "support/run_events.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <numeric>

// A language lab of VOQ-KD boxes at seats 1 to 8 on the fake host, started
// as the program starts, with booths set on the booth page as the lab keeps
// them (TranRoom.Par); teacher Ann and her class 1A ("Student 1" to
// "Student 64") picked in the main window's selectors. Driven through the
// panel's buttons.
class InterpreterLab {
public:
    // Booth label of each booth seat (0 to 9).
    void start(const std::map<int, int> &booths, const std::function<void(AdvanceOptions &)> &adjust = {})
    {
        ASSERT_TRUE(lab.host.isReady());
        std::vector<int> boxes(8);
        std::iota(boxes.begin(), boxes.end(), 1);
        lab.writeLab(4, 2, boxes, [&](AdvanceOptions &o) {
            o.OptIgnorePassword = true;
            o.OptTextLang = 2;
            if (adjust)
                adjust(o);
        });
        for (const auto &[seat, label] : booths)
            c().settings.SeatBoothTable[size_t(seat)] = qint16(label + 1);
        ASSERT_TRUE(SaveTranRoom(c(), PageSaveForced));
        // The desks as printed: row 8 at the back, columns from the left.
        ASSERT_NO_FATAL_FAILURE(StartLabAtDesks(lab, 8, [](int seat) {
            return SeatLocateRow{QStringLiteral("8"), QString::number(seat)};
        }));
    }

    Console &c() { return lab.console(); }
    MainForm &main() { return *c().mainwin.MainWindow; }
    void clickFunction(int function) { ASSERT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Function, 0, function)); }
    void clickItem(int function, int item) { ASSERT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, function, item)); }
    bool itemLit(int function, int item)
    {
        return drawnPanelButton(c(), PanelWindow::Main, PanelFrameKind::Item, function, item).BackColor ==
               c().colors.ActiveButtonColor;
    }
    // A seat control as the seat map paints it: its caption when shown.
    QString shownCaption(SeatElement element, int seat)
    {
        const SeatControl &control = c().seats.controls.at(element, seat);
        return control.Visible ? control.Caption : QString();
    }

    FakeHostConsole lab;
};
