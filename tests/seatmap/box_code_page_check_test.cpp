// The box-code page as a new lab meets it on the started console: the seat
// allocation left with seats that have no box code leads to the page with
// the gaps painted, and nothing is asked before a code is typed (the
// page's check belongs to leaving it with edits). Once the teacher has
// typed and leaves the page incomplete, the check says so, and after OK the
// teacher types on in the box the check found empty.
#include "core/ask_form.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/msg_box_form.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "mainwin/main_form.h"
#include "panel/console_panel_view.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_map_widget.h"
#include "seatmap/seat_pages.h"
#include "seatmap/seat_settings_files.h"
#include "support/fake_host_console.h"
#include "support/key_input.h"
#include "support/modal_answerer.h"
#include "support/panel_input.h"
#include "support/run_events.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using E = SeatElement;
constexpr int SystemItems = 99;
// Three desks located up the first column, none with a box code yet.
constexpr int Walk[] = {57, 49, 41};

// A new lab's first start: the desks located, no box code, the settings
// opened at the start and the login given.
void startNewLab(FakeHostConsole &lab)
{
    lab.writeLab(4, 2, {});
    Console &c = lab.console();
    for (int seat : Walk)
        c.seats.SeatLocate[seat] = {QStringLiteral("1"), QString::number(seat)};
    ASSERT_TRUE(SaveSiteLocate(c, PageSaveForced));
    lab.app.login.answerWith([](AskForm &ask) {
        ask.PasswordText()->setText(QStringLiteral("quintel"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(ask.PasswordText(), &enter);
    });
    ASSERT_EQ(lab.start(), StartupResult::Running);
    c.mainwin.MainWindow->activateWindow();
    // Without box codes the console opens its settings at the start.
    ASSERT_EQ(c.core.CurrentFunction, SystemItems);
}

} // namespace

TEST(BoxCodePageCheck, NothingIsAskedBeforeACodeIsTypedAndAfterTheCheckTheFocusIsInTheEmptyBox)
{
    FakeHostConsole lab;
    ASSERT_NO_FATAL_FAILURE(startNewLab(lab));
    Console &c = lab.console();
    const int *walk = Walk;
    MainForm &main = *c.mainwin.MainWindow;
    const auto item = [&](int index) {
        ASSERT_TRUE(pressPanelButton(*main.ConsolePanel(), c, PanelWindow::Main, PanelFrameKind::Item, SystemItems, index));
        runEventsUntil([] { return false; }, 50);
    };

    // "Seat allocation" on and off: the seats without a code lead to the
    // box-code page, its gaps painted; nothing is asked.
    item(SeatAllocationPage);
    item(SeatAllocationPage);
    ASSERT_EQ(c.core.CurrentFunctionItem, BoxCodesPage);
    EXPECT_TRUE(lab.app.messages.isEmpty()) << lab.app.messages.join(QStringLiteral("; ")).toStdString();
    // The teacher, reading "Internal code for each box" as the way in,
    // presses it before typing anything: still nothing is asked.
    item(BoxCodesPage);
    EXPECT_TRUE(lab.app.messages.isEmpty()) << lab.app.messages.join(QStringLiteral("; ")).toStdString();
    if (c.core.CurrentFunctionItem != BoxCodesPage)
        item(BoxCodesPage);
    ASSERT_EQ(c.core.CurrentFunctionItem, BoxCodesPage);

    // A code for the first seat, Enter; then the page is left incomplete:
    // the check says so, OK keeps the teacher on the page, and the focus is
    // in the empty box.
    SeatMapWidget &map = *main.SeatMap();
    ASSERT_TRUE(runEventsUntil([&] { return QApplication::focusWidget() == map.childFor(E::A_CodeText1, walk[0]); }))
        << "the page's first box has the focus";
    typeKeys(QApplication::focusWidget(), QStringLiteral("5"));
    pressKey(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
    runEventsUntil([] { return false; }, 50);
    item(BoxCodesPage);
    ASSERT_EQ(lab.app.messages.size(), 1);
    EXPECT_EQ(lab.app.messages.last(), c.texts.value("MStr_BC_Void"));
    EXPECT_EQ(c.core.CurrentFunctionItem, BoxCodesPage) << "OK stays on the page";
    EXPECT_EQ(c.seats.controls.at(E::A_CodeText1, walk[0]).Caption, QStringLiteral("5"));
    EXPECT_TRUE(runEventsUntil([&] { return QApplication::focusWidget() == map.childFor(E::A_CodeText1, walk[1]); }))
        << "the focus is in the first empty box: "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
}

// A message the page raises while the teacher types slowly (a code on the
// teacher's channel, which may not be overridden: the question, OK, then
// the notice, OK): once it has gone the focus is in the box after the one
// that raised it, and the next code typed lands there.
TEST(BoxCodePageCheck, AfterAMessageOnThePageTheFocusIsInTheBoxAfter)
{
    FakeHostConsole lab;
    ASSERT_NO_FATAL_FAILURE(startNewLab(lab));
    Console &c = lab.console();
    const int *walk = Walk;
    InstallMessageBoxWindow(c); // the console's own box, answered by keys
    MainForm &main = *c.mainwin.MainWindow;
    ASSERT_TRUE(pressPanelButton(*main.ConsolePanel(), c, PanelWindow::Main, PanelFrameKind::Item, SystemItems,
                                 BoxCodesPage));
    SeatMapWidget &map = *main.SeatMap();
    ASSERT_TRUE(runEventsUntil([&] { return QApplication::focusWidget() == map.childFor(E::A_CodeText1, walk[0]); }));

    int messages = 0;
    ModalAnswerer<MsgBoxForm> teacher([&](MsgBoxForm &box) {
        ++messages;
        lab.app.clock().advance(1000); // read before answering
        pressKey(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Return, QStringLiteral("\r"));
        if (box.isVisible())
            box.close();
    });
    lab.app.clock().advance(1000);
    typeKeys(QApplication::focusWidget(), QStringLiteral("2"));
    lab.app.clock().advance(1000);
    pressKey(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
    lab.app.clock().advance(600); // the question comes once the typing pauses
    ASSERT_TRUE(runEventsUntil([&] { return messages == 2 && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(c.seats.controls.at(E::A_CodeText1, walk[0]).Caption.trimmed().isEmpty()) << "the channel refused";
    ASSERT_TRUE(runEventsUntil([&] { return QApplication::focusWidget() == map.childFor(E::A_CodeText1, walk[1]); }))
        << "the focus is in the box after: "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    lab.app.clock().advance(1000);
    typeKeys(QApplication::focusWidget(), QStringLiteral("6"));
    EXPECT_EQ(c.seats.controls.at(E::A_CodeText1, walk[1]).Caption, QStringLiteral("6"));
}
