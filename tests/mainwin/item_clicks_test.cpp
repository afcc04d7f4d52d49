// The item-button clicks of both consoles: direction, the item switched
// off first, what is checked or dropped before and redrawn after, and the
// item handlers called, seen by the buttons they mark on or off and the
// windows they open.
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "mainwin_fixture.h"
#include "rating/console_recorder.h"

#include "classes/class_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "interpreter/audio_routing.h"
#include "interpreter/exam_list_form.h"
#include "interpreter/interpreter_state.h"
#include "interpreter/music_connect_form.h"
#include "interpreter/music_map_form.h"
#include "mainwin/mainwin_state.h"
#include "modes/modes_state.h"
#include "panel/panel_state.h"
#include "rating/rating_state.h"
#include "recorders/box_recorder_window.h"
#include "recorders/recorders_state.h"
#include "seatmap/seat_pages.h"
#include "seatmap/seatmap_state.h"
#include "usbxfer/submit_work_form.h"

#include "support/modal_answerer.h"
#include "support/seat_faces_seen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ItemClicks : public ::testing::Test, protected MainWinFixture {
protected:
    // The audio list is a window of its own, which a main window would
    // own: without one, the test closes what it opened.
    void TearDown() override
    {
        UnloadMusicMapForm(console());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void setOn(int family, int item, bool on = true)
    {
        if (family == 0)
            console().modes.NullButtonOn[size_t(item)] = on;
        else if (family == SystemSettingsFunction)
            console().panel.SystemButtonOn[size_t(item)] = on;
        else
            console().panel.ItemButtonOn[size_t(family)][size_t(item)] = on;
    }
    bool isOn(int family, int item)
    {
        if (family == 0)
            return console().modes.NullButtonOn[size_t(item)];
        if (family == SystemSettingsFunction)
            return console().panel.SystemButtonOn[size_t(item)];
        return console().panel.ItemButtonOn[size_t(family)][size_t(item)];
    }
    // Redrawn since the mark: seat 1 shows a face again.
    void clearDrawn() { MarkSeatFacesUndrawn(console()); }
    bool redrawn() { return SeatFaceDrawn(console(), 1); }
    QStringList windowsOpened()
    {
        QStringList out;
        out.swap(windowsShown);
        return out;
    }
    // The built windows the handlers open come up and are closed at once.
    QStringList windowsShown;
    ModalAnswerer<ExamListForm> examList{[this](ExamListForm &window) {
        windowsShown << QStringLiteral("ShowExamListForm");
        window.reject();
    }};
    void click(int family, int item, ConsoleWindow window = ConsoleWindow::Main)
    {
        clearDrawn();
        ItemButton_Click(console(), window, family, item);
    }
};

struct ClickCase {
    const char *name;
    ConsoleWindow window;
    int family;
    int item;
    std::vector<int> onBefore; // item buttons of the family that are on
    int activeBefore;          // CurrentFunctionItem
    // The windows the handler opens; "ConfirmModeChange(f)" first where
    // the click asks about the console's unsaved recording.
    QStringList handlers;
    std::vector<std::pair<int, bool>> marks; // item buttons of the family after the click
    int activeAfter;
    bool redraws;
};

const ClickCase ClickCases[] = {
    {"teaching 1 on switches the screen monitor off first", ConsoleWindow::Main, 2, 1, {12}, 16,
     {}, {{12, false}, {1, true}}, 16, true},
    {"teaching 1 off leaves 11 to 15 alone", ConsoleWindow::Main, 2, 1, {1, 12}, 0,
     {}, {{1, false}}, 0, true},
    {"teaching 16 while 3 is active", ConsoleWindow::Main, 2, 16, {3}, 3,
     {}, {{3, false}, {16, true}}, 16, true},
    {"teaching 6 again only goes off", ConsoleWindow::Main, 2, 6, {6}, 6, {}, {{6, false}}, 0, false},
    {"teaching 4 off asks about the recording", ConsoleWindow::Main, 2, 4, {4}, 0,
     {"ConfirmModeChange(2)"}, {{4, false}}, 0, false},
    {"teaching 18 toggles", ConsoleWindow::Main, 2, 18, {}, 5, {}, {{18, true}}, 5, false},
    {"monitoring 3 needs the pause", ConsoleWindow::Main, 0, 3, {1}, 1, {}, {}, 1, false},
    {"monitoring 3 with monitor and pause keeps 1", ConsoleWindow::Main, 0, 3, {1, 2}, 1,
     {}, {{3, true}}, 3, false},
    {"monitoring 4 off", ConsoleWindow::Main, 0, 4, {1, 2, 4}, 4, {}, {{4, false}}, 0, false},
    {"monitoring 5 toggles", ConsoleWindow::Main, 0, 5, {}, 1, {}, {{5, true}}, 1, false},
    {"broadcast 3 keeps the plan item", ConsoleWindow::Main, 4, 3, {1}, 1,
     {"AssignRecForm"}, {{1, true}, {3, true}}, 3, false},
    {"broadcast 2 toggles and redraws", ConsoleWindow::Main, 4, 2, {}, 1, {}, {{2, true}}, 1, true},
    {"free source 1 toggles on the main window", ConsoleWindow::Main, 5, 1, {}, 2, {}, {{1, true}}, 2, true},
    {"free source 1 is exclusive on the floating console", ConsoleWindow::HandBox, 5, 1, {}, 2,
     {}, {{1, true}}, 1, false},
    {"free source 2 keeps the broadcast", ConsoleWindow::Main, 5, 2, {1}, 1,
     {}, {{1, true}, {2, true}}, 2, false},
    {"exam 1 on switches 11 to 13 off first", ConsoleWindow::Main, 6, 1, {11, 13}, 0,
     {}, {{11, false}, {13, false}, {1, true}}, 0, true},
    {"exam 1 on the floating console switches 13 off after", ConsoleWindow::HandBox, 6, 1, {11, 13}, 0,
     {}, {{11, true}, {13, false}, {1, true}}, 0, true},
    {"exam 7 is exclusive on the main window", ConsoleWindow::Main, 6, 7, {3}, 3,
     {"ShowSubmitWorkForm"}, {{3, false}, {7, false}}, 0, true},
    {"exam 7 switches on as a toggle on the floating console", ConsoleWindow::HandBox, 6, 7, {3}, 3,
     {"ShowSubmitWorkForm"}, {{3, true}, {7, false}}, 0, false},
    {"exam 3 off is exclusive on the floating console", ConsoleWindow::HandBox, 6, 3, {3}, 3,
     {}, {{3, false}}, 0, false},
    {"exercise 5 off asks about the recording", ConsoleWindow::Main, 3, 5, {5}, 1,
     {"ConfirmModeChange(3)"}, {{5, false}}, 1, false},
    {"exercise 3 switches the chat off and clears the monitoring marks", ConsoleWindow::Main, 3, 3, {6}, 6,
     {}, {{6, false}, {3, true}}, 3, true},
    {"phone 3 off asks about the recording", ConsoleWindow::Main, 8, 3, {3}, 0,
     {"ConfirmModeChange(8)"}, {{3, false}}, 0, false},
    {"interpreter 12 sits in the console frame", ConsoleWindow::Main, 10, 12, {}, 0, {}, {{12, true}}, 12, false},
    {"interpreter 4 shows its window and ends", ConsoleWindow::Main, 10, 4, {7}, 7,
     {"ShowExamListForm"}, {{7, false}, {4, false}}, 0, true},
    {"console 2", ConsoleWindow::Main, 11, 2, {1}, 1,
     {}, {{1, false}, {2, true}}, 2, false},
};

} // namespace

TEST_F(ItemClicks, PatternsOfEveryFamily)
{
    console().classes.BoxHelpMode = true;
    QStringList notices;
    for (const ClickCase &c : ClickCases) {
        SCOPED_TRACE(c.name);
        console().panel.ItemButtonOn = {};
        console().modes.NullButtonOn = {};
        console().seats.PendingFlag10[4].Committed = console().seats.PendingFlag11[4].Committed = true;
        for (int item : c.onBefore)
            setOn(c.family, item);
        console().core.CurrentFunction = c.family;
        console().core.CurrentFunctionItem = c.activeBefore;
        // An unsaved recording: the clicks that guard it ask about it.
        console().rating.RecordingUnsaved = true;
        messages.clear();
        // The collection window opens modally; the teacher closes it.
        ModalAnswerer<SubmitWorkForm> collection;
        click(c.family, c.item, c.window);
        QStringList reached = windowsOpened();
        if (collection.shown() > 0)
            reached << QStringLiteral("ShowSubmitWorkForm");
        BoxRecorderWindow *recorder = console().recorders.BoxRecorder.Window.get();
        if (recorder && recorder->isVisible())
            reached << QLatin1String(BoxRec_Kind(console())->windowName);
        if (messages.removeAll(text("MStr_AbandonRecData")) > 0)
            reached.prepend(QStringLiteral("ConfirmModeChange(%1)").arg(c.family));
        notices << messages;
        EXPECT_EQ(reached, c.handlers);
        for (const auto &[item, on] : c.marks)
            EXPECT_EQ(isOn(c.family, item), on) << "item " << item;
        EXPECT_EQ(console().core.CurrentFunctionItem, c.activeAfter);
        EXPECT_EQ(redrawn(), c.redraws);
        if (c.family == 5 && c.item == 2) { // the audio list shows
            const MusicMapForm *list = console().interpreter.MusicMapWindow;
            EXPECT_TRUE(list && list->isVisible());
        }
        if (c.family == 3 && c.item == 3) { // the monitoring and join marks cleared
            EXPECT_FALSE(console().seats.PendingFlag10[4].Committed);
            EXPECT_FALSE(console().seats.PendingFlag11[4].Committed);
        }
        // The recorder window goes with its item before the next case.
        if (recorder)
            recorder->close();
    }
    // Only the content view's own notice.
    EXPECT_EQ(notices, QStringList{text("MStr_StudentViewContextPc")});
}

TEST_F(ItemClicks, RefusalsChangeNothing)
{
    console().core.CurrentFunction = 2;
    console().classes.BoxHelpMode = false;
    click(2, 9);
    EXPECT_EQ(messages, QStringList{text("MStr_OpenHelpFunction")});
    EXPECT_TRUE(windowsOpened().isEmpty());

    messages.clear();
    console().core.CurrentFunction = 0;
    click(0, 2);
    EXPECT_EQ(messages, QStringList{text("MStr_BeforeRunScreenSpy")});
    EXPECT_TRUE(windowsOpened().isEmpty());

    // A settings page with unsaved hub places that the teacher keeps open
    // refuses a teaching item.
    messages.clear();
    console().core.CurrentFunction = 2;
    console().settings.HubPosTable[3].Edit = QStringLiteral("2-1");
    console().seatmap.ChangedSettingsPage = ChangedPageHubs;
    answer = 0;
    click(2, 5);
    EXPECT_TRUE(windowsOpened().isEmpty());
    EXPECT_EQ(console().core.CurrentFunctionItem, 0);
}

TEST_F(ItemClicks, AnExclusiveTeachingItemDropsThePendingSelection)
{
    console().core.CurrentFunction = 2;
    mark(7);
    console().mainwin.UndoButtonEnabled = console().mainwin.EnterButtonEnabled = true;
    click(2, 8);
    EXPECT_FALSE(console().mainwin.UndoButtonEnabled);
    EXPECT_EQ(fill(7), Normal) << "Undo gave the seat its colour back";
    EXPECT_TRUE(console().panel.ItemButtonOn[2][8]) << "the cassette item switched on";
}

TEST_F(ItemClicks, StudentDataOffMarksTheButtonPressed)
{
    console().core.CurrentFunction = 1;
    setOn(1, 3);
    click(1, 3);
    EXPECT_TRUE(console().modes.DataAdButtonPressed);
    EXPECT_FALSE(console().panel.ItemButtonOn[1][3]) << "the item switched off";
}

TEST_F(ItemClicks, JoiningTheMonitoredTeamOrCallGroup)
{
    // Team 4 is monitored at seat 10; the teacher goes from monitoring (3)
    // to joining (4): the team is selected as if dragged over seat 10, and
    // the join is committed at once.
    Console &c = console();
    c.core.CurrentFunction = 3;
    c.modes.ExercisePlan = 1;
    c.seats.SeatInfo[10].TeamNo = 4;
    c.seats.PendingFlag10[10].Committed = true;
    c.core.CurrentFunctionItem = 3;
    click(3, 4);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(c.panel.ItemButtonOn[3][4]);
    EXPECT_TRUE(c.seats.SeatInfo[10].Joined);

    // From another item (the chat) there is no join; the exclusive click
    // clears the monitoring and join marks.
    click(3, 4);
    ASSERT_FALSE(c.panel.ItemButtonOn[3][4]);
    c.seats.PendingFlag10[10].Committed = true;
    c.core.CurrentFunctionItem = 6;
    click(3, 4);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(c.seats.SeatInfo[10].Joined);
    EXPECT_FALSE(c.seats.PendingFlag10[10].Committed);

    // The phone: from item 1 to item 2 with the call group of the seat.
    c.core.CurrentFunction = 8;
    c.seats.SeatInfo[10].GroupNo = 2;
    c.seats.PendingFlag10[10].Committed = true;
    c.core.CurrentFunctionItem = 1;
    click(8, 2);
    // The join item is on: the group of the monitored seat is joined.
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(c.panel.ItemButtonOn[8][2]);
    // No seat monitored: no join.
    messages.clear();
    c.seats.PendingFlag10[10].Committed = false;
    c.core.CurrentFunctionItem = 1;
    click(8, 2);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ItemClicks, SystemItemsRedirectToTheBoxCodePage)
{
    Console &c = console();
    c.core.CurrentFunction = SystemSettingsFunction;
    // A seat with a desk position but no box code.
    c.seats.SeatLocate[9] = {QStringLiteral("2"), QStringLiteral("1")};
    c.seats.BoxCodes[9] = {};
    c.core.CurrentFunctionItem = SeatAllocationPage;
    setOn(SystemSettingsFunction, SeatAllocationPage);
    click(SystemSettingsFunction, 8);
    // The allocation page closed and the box-code page opened in its place.
    EXPECT_FALSE(c.panel.SystemButtonOn[SeatAllocationPage]);
    EXPECT_TRUE(c.panel.SystemButtonOn[BoxCodesPage]);
    EXPECT_FALSE(c.panel.SystemButtonOn[8]);
    EXPECT_EQ(c.core.CurrentFunctionItem, int(BoxCodesPage));
    // Nothing typed there yet: leaving it asks nothing.
    EXPECT_EQ(c.seatmap.ChangedSettingsPage, int(ChangedPageNone));
    EXPECT_TRUE(c.core.UiIdle);
    EXPECT_EQ(c.runtime.ConsoleReady, true);

    // Closing the allocation page itself opens the box-code page too.
    c.seatmap.ChangedSettingsPage = 0;
    c.panel.SystemButtonOn = {};
    c.core.CurrentFunctionItem = SeatAllocationPage;
    setOn(SystemSettingsFunction, SeatAllocationPage);
    click(SystemSettingsFunction, SeatAllocationPage);
    EXPECT_FALSE(c.panel.SystemButtonOn[SeatAllocationPage]);
    EXPECT_TRUE(c.panel.SystemButtonOn[BoxCodesPage]);
    EXPECT_EQ(c.core.CurrentFunctionItem, int(BoxCodesPage));
    EXPECT_EQ(c.seatmap.ChangedSettingsPage, int(ChangedPageNone));
}

TEST_F(ItemClicks, SystemItemsWaitForTheConsole)
{
    Console &c = console();
    c.core.CurrentFunction = SystemSettingsFunction;
    ModalAnswerer<MusicConnectForm> linkage;
    c.core.UiIdle = false;
    click(SystemSettingsFunction, 2);
    EXPECT_EQ(linkage.shown(), 0);
    c.core.UiIdle = true;
    c.mainwinState.HandBoxBusyPointer = true;
    click(SystemSettingsFunction, 2, ConsoleWindow::HandBox);
    EXPECT_EQ(linkage.shown(), 0) << "the floating console's hourglass drops the click";
    c.mainwinState.HandBoxBusyPointer = false;
    click(SystemSettingsFunction, 2, ConsoleWindow::HandBox);
    EXPECT_EQ(linkage.shown(), 1) << "item 2 opens its window";
    EXPECT_FALSE(c.panel.SystemButtonOn[2]) << "a window's item is off once the window is gone";
    EXPECT_EQ(c.core.CurrentFunctionItem, 0) << "an item that did not open leaves none active";
    EXPECT_FALSE(c.mainwinState.HandBoxBusyPointer);
}
