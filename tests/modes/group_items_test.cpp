// The items of group exercise, group broadcast, free source and the
// interpreter system on the started console (VOQ-KD boxes with ZYL boxes,
// host version 2): each item's on and off path (off also for an item that
// never ran), the windows they open, the companion tool's command lines,
// the frames where the boxes follow, and the interpreter's reshaped source
// panel.
#include "modes_lab.h"

#include "boxcmd/channel_info_file.h"
#include "boxcmd/connect_sub.h"
#include "boxcmd/source_table.h"
#include "classes/broadcast_group_form.h"
#include "classes/class_state.h"
#include "classes/exercise_team_form.h"
#include "core/advance_options.h"
#include "core/companion_program.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "interpreter/interpreter_state.h"
#include "interpreter/music_map_form.h"
#include "mainwin/mouse_events.h"
#include "modes/function_modes.h"
#include "modes/modes_state.h"
#include "netbox/music_adm_form.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"
#include "recorders/box_recorder_window.h"
#include "recorders/recorders_state.h"
#include "support/modal_answerer.h"
#include "support/qt_printers.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using Frames = std::vector<QByteArray>;

// A lab with four seats and their ZYL boxes, and a source panel of the
// teacher (channel 2), the control PC (3), a tape (9) and a music CD (12);
// the control PC's button is not shown.
class GroupItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        Console &c = lab.console();
        auto &setup = c.settings.ChannelSetup;
        setup.fill({});
        setup[2] = {1, 1};
        setup[3] = {1, 2};
        setup[9] = {1, 4};
        setup[12] = {1, 6};
        ASSERT_TRUE(SaveChannelInfo(c));
        lab.options().OptDispControlPc = false;
        ASSERT_TRUE(lab.start(4, true));
    }
    Console &c() { return lab.console(); }
    void enter(int function)
    {
        c().core.CurrentFunction = function;
        EnterItemMode(c(), function);
        ConnectSub::SetBoxBusy(c(), false);
        lab.frames();
        started().clear();
    }
    bool itemOn(int function, int item) { return c().panel.ItemButtonOn[size_t(function)][size_t(item)]; }
    QStringList &started() { return lab.app.launcher->started; }
    // The box-recorder window shown, by name; empty when none is.
    QString recorderWindow()
    {
        const BoxRecorderWindow *window = c().recorders.BoxRecorder.Window.get();
        return window && window->isVisible() ? window->objectName() : QString();
    }
    bool audioListShown()
    {
        const MusicMapForm *list = c().interpreter.MusicMapWindow;
        return list && list->isVisible();
    }
    void findCompanion()
    {
        c().runtime.PellarPresent = true;
        c().runtime.PellarProgram = QStringLiteral("Dravel");
    }
    // Which source buttons 1 to 4 show.
    std::vector<bool> sourcesShown()
    {
        std::vector<bool> shown;
        for (int b = 1; b <= 4; ++b)
            shown.push_back(c().panel.MusicButton[size_t(b)].Visible);
        return shown;
    }
    ModesLab lab;
    // The plan windows of the group functions' entries, confirmed: no
    // teams, vertical groups.
    ModalAnswerer<ExerciseTeamForm> teamPlan{[](ExerciseTeamForm &form) { mouseClick(form.SetButton()); }};
    ModalAnswerer<BroadcastGroupForm> groupPlan{[](BroadcastGroupForm &form) {
        mouseClickMark(form.TypeOption(1));
        mouseClick(form.SetButton());
    }};
};

using Handler = void (*)(Console &, int, bool);
void exercise(Console &c, int item, bool on) { HandleExerciseButton(c, item, on, 0); }
void broadcast(Console &c, int item, bool on) { HandleBroadcastButton(c, item, on, 0); }

struct OffCase {
    int function;
    Handler handler;
    int items;
};

} // namespace

// Every item switched off without having run goes off and opens nothing;
// only the windows of the items that keep one are unloaded.
TEST_F(GroupItems, EveryOffPathIsSafeForAnItemThatNeverRan)
{
    const OffCase cases[] = {{3, exercise, 7}, {4, broadcast, 3}, {5, HandleFreeMusicButton, 3},
                             {10, HandleTranSysButton, 10}};
    // (Neither a recorder window nor the audio list opens.)
    for (size_t k = 0; k < std::size(cases); ++k) {
        const OffCase &test = cases[k];
        enter(test.function);
        const SeatInfoTable before = c().seats.SeatInfo;
        for (int item = 1; item <= test.items; ++item) {
            c().panel.ItemButtonOn[size_t(test.function)][size_t(item)] = true;
            test.handler(c(), item, false);
            EXPECT_FALSE(itemOn(test.function, item)) << test.function << " item " << item;
        }
        EXPECT_EQ(recorderWindow(), QString()) << test.function;
        EXPECT_FALSE(audioListShown());
        for (int seat = 1; seat <= 4; ++seat) {
            EXPECT_EQ(c().seats.SeatInfo[seat].TeamNo, before[seat].TeamNo);
            EXPECT_EQ(c().seats.SeatInfo[seat].Screen, before[seat].Screen);
        }
        EXPECT_TRUE(started().isEmpty()) << "no companion program: nothing is started";
    }
}

// Monitoring (3) and joining (4) off withdraw their links on the boxes even
// when they never ran; on, the links wait for Enter.
TEST_F(GroupItems, ExerciseMonitoringAndJoiningWithdrawWhenSwitchedOff)
{
    enter(3);
    for (int item : {3, 4}) {
        HandleExerciseButton(c(), item, true, 0);
        EXPECT_TRUE(itemOn(3, item));
        EXPECT_TRUE(lab.frames().empty()) << "on: nothing before Enter";
        HandleExerciseButton(c(), item, false, 0);
        const Frames off = lab.frames();
        ASSERT_FALSE(off.empty()) << item;
        EXPECT_EQ(off.front(), frame("l0000")) << "the withdrawal, between busy and free";
        EXPECT_EQ(off.back(), frame("L0000"));
    }
}

// The companion tool's commands: the chat and the screen broadcasts of the
// three functions, as program and arguments.
TEST_F(GroupItems, CompanionCommandsOfTheChatAndTheScreenBroadcasts)
{
    findCompanion();
    struct Case {
        int function;
        Handler handler;
        int item;
        QStringList on;
        QStringList off;
    };
    const Case cases[] = {
        {3, exercise, 6, {"Dravel /gc"}, {"Dravel /stop"}},
        {3, exercise, 7, {"Dravel /sbf"}, {"Dravel /stop"}},
        {4, broadcast, 2, {"Dravel /sbf"}, {"Dravel /stop"}},
        {5, HandleFreeMusicButton, 1, {"Dravel /sbf"}, {"Dravel /stop"}},
    };
    for (const Case &test : cases) {
        enter(test.function);
        test.handler(c(), test.item, true);
        EXPECT_EQ(started(), test.on) << test.function << " item " << test.item;
        EXPECT_TRUE(itemOn(test.function, test.item));
        started().clear();
        test.handler(c(), test.item, false);
        EXPECT_EQ(started(), test.off) << test.function << " item " << test.item;
        for (int seat = 1; seat <= 4; ++seat)
            EXPECT_FALSE(c().seats.SeatInfo[seat].Screen) << "the program broadcasts, not the boxes";
    }
}

// Group broadcast's screen broadcast without the companion commits the
// screen flags itself: only the students there get the new flag, the ZYL
// switch goes to the changed seats, and every seat's pending flag becomes
// its table flag.
TEST_F(GroupItems, GroupBroadcastScreenBroadcastCommitsWithoutEnter)
{
    enter(4);
    c().classes.RollCallTaken = true;
    c().classes.Presence[1].State = 1;
    c().classes.Presence[2].State = 2;
    c().classes.Presence[3].State = 3;
    c().classes.Presence[4].State = 3;
    c().seats.PendingFlag7[4].New = true; // pending from before, not yet committed
    HandleBroadcastButton(c(), 2, true, 0);
    const bool screens[] = {false, true, true, false, true};
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_EQ(c().seats.SeatInfo[seat].Screen, screens[seat]) << seat;
        EXPECT_EQ(c().seats.PendingFlag7[seat].Committed, screens[seat]) << seat;
    }
    const Frames on = lab.frames();
    EXPECT_FALSE(on.empty()) << "the ZYL boxes of the changed seats are switched";
    EXPECT_FALSE(c().mainwin.EnterButtonEnabled) << "nothing waits for Enter";
    HandleBroadcastButton(c(), 2, false, 0);
    for (int seat : {1, 2})
        EXPECT_FALSE(c().seats.SeatInfo[seat].Screen) << seat;
    EXPECT_TRUE(c().seats.SeatInfo[4].Screen) << "an absent seat keeps its flag";
}

// The windows of the items that open one: modeless ones unloaded by their
// off path, the maintenance window modal (its item goes off with it).
TEST_F(GroupItems, ItemsThatOpenWindows)
{
    enter(4);
    HandleBroadcastButton(c(), 3, true, 0);
    EXPECT_EQ(recorderWindow(), QStringLiteral("AssignRecForm"));
    HandleBroadcastButton(c(), 3, false, 0);
    EXPECT_EQ(recorderWindow(), QString());

    enter(5);
    c().core.CurrentFunctionItem = 2;
    HandleFreeMusicButton(c(), 2, true);
    EXPECT_TRUE(audioListShown());
    EXPECT_TRUE(itemOn(5, 2));
    c().core.CurrentFunctionItem = 3;
    ModalAnswerer<MusicAdmForm> maintenance([](MusicAdmForm &form) { form.ExitButton()->click(); });
    HandleFreeMusicButton(c(), 3, true);
    EXPECT_EQ(maintenance.shown(), 1);
    EXPECT_FALSE(itemOn(5, 3));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    EXPECT_TRUE(itemOn(5, 2)) << "the audio list stays open";
    HandleFreeMusicButton(c(), 3, false);
    EXPECT_EQ(maintenance.shown(), 1) << "off is the mark only";
    EXPECT_TRUE(audioListShown());
    // The audio list's item off closes it.
    c().core.CurrentFunctionItem = 2;
    HandleFreeMusicButton(c(), 2, false);
    EXPECT_FALSE(audioListShown());
    EXPECT_FALSE(itemOn(5, 2));
}

// Team definition with discrete listening ends with the teams monitored.
TEST_F(GroupItems, TeamDefinitionWithDiscreteListeningStartsMonitoring)
{
    c().options.OptSpyTalk = true;
    enter(3);
    teamPlan.answerWith([](ExerciseTeamForm &form) {
        mouseClickMark(form.TypeOption(1));
        mouseClick(form.SetButton());
    });
    c().core.CurrentFunctionItem = 2;
    HandleExerciseButton(c(), 2, true, 0);
    EXPECT_EQ(teamPlan.shown(), 2) << "the entry's window, then the item's";
    EXPECT_EQ(c().modes.ExercisePlan, 1);
    EXPECT_FALSE(itemOn(3, 2));
    EXPECT_TRUE(itemOn(3, 3));
    EXPECT_EQ(c().core.CurrentFunctionItem, 3);
}

// The interpreter's one-shot items show their window while they are the
// current item and end at once; the transfers turn the sources off.
TEST_F(GroupItems, InterpreterOneShotItemsShowTheirWindowAndEnd)
{
    enter(10);
    struct Case {
        int item;
        const char *window;
        bool sourcesOff;
    };
    const Case cases[] = {{4, "ShowExamListForm", false},  {5, "ShowVoiceToPcForm", true},
                          {6, "ShowVoiceRatingForm", false}, {8, "ShowPcToVoiceForm", true},
                          {9, "ShowRoomToPcForm", false},    {10, "ShowRoomRatingForm", false}};
    // The windows that are built come up and are closed at once.
    QStringList shown;
    ModalAnswerer<QDialog> modal([&](QDialog &window) {
        shown << QStringLiteral("Show") + window.objectName();
        window.reject();
    });
    for (const Case &test : cases) {
        MarkSourceButton(c(), 1, true);
        c().panel.MOutButtonOn = true;
        HandleTranSysButton(c(), test.item, true);
        EXPECT_EQ(shown, QStringList{QLatin1String(test.window)});
        shown.clear();
        EXPECT_FALSE(itemOn(10, test.item));
        EXPECT_EQ(c().core.CurrentFunctionItem, 0);
        EXPECT_EQ(c().panel.MusicButtonOn[1], !test.sourcesOff) << test.item;
        EXPECT_EQ(c().panel.MOutButtonOn, !test.sourcesOff) << test.item;
        HandleTranSysButton(c(), test.item, false);
        EXPECT_TRUE(shown.isEmpty()) << "off does nothing more";
    }
}

// The speaking assignment leaves only the teacher's source; its end
// restarts the interpreter on the boxes with the booths and gives the
// buttons back as they were (the control PC stays hidden).
TEST_F(GroupItems, SpeakingAssignmentKeepsTheTeachersSourceAndRestartsTheBooths)
{
    enter(10);
    const std::vector<bool> before = sourcesShown();
    ASSERT_EQ(before, (std::vector<bool>{true, false, true, true}));
    c().seats.PendingTalk[2] = {true, true};
    c().seats.SeatInfo[2].Talk = true;
    MarkSourceButton(c(), 3, true);
    HandleTranSysButton(c(), 2, true);
    EXPECT_TRUE(c().modes.PhoneTalkFlag);
    EXPECT_EQ(sourcesShown(), (std::vector<bool>{true, false, false, false}));
    EXPECT_FALSE(c().panel.MusicButtonOn[3]);
    EXPECT_FALSE(c().seats.SeatInfo[2].Talk) << "all talk ends";
    lab.frames();

    HandleTranSysButton(c(), 2, false);
    EXPECT_FALSE(c().modes.PhoneTalkFlag);
    EXPECT_EQ(sourcesShown(), before);
    const Frames off = lab.frames();
    ASSERT_FALSE(off.empty());
    EXPECT_NE(std::find(off.begin(), off.end(), frame("G0000")), off.end()) << "the interpreter restarted";

    // Left with the function: the booths restart, the buttons stay hidden
    // for the next function's layout.
    HandleTranSysButton(c(), 2, true);
    lab.frames();
    c().modes.ItemModeClosing = true;
    HandleTranSysButton(c(), 2, false);
    c().modes.ItemModeClosing = false;
    EXPECT_EQ(sourcesShown(), (std::vector<bool>{true, false, false, false}));
    const Frames closing = lab.frames();
    EXPECT_NE(std::find(closing.begin(), closing.end(), frame("G0000")), closing.end());
}

// Playing back one student's work moves the earphone and amplifier buttons
// beside the teacher's; its end stops the operated seat's recorder and
// gives the panel back.
TEST_F(GroupItems, AssignmentPlayReshapesThePanelAndStopsTheOperatedSeat)
{
    c().options.OptSpeaker = true;
    enter(10);
    const std::vector<bool> before = sourcesShown();
    PanelState &p = c().panel;
    HandleTranSysButton(c(), 3, true);
    EXPECT_EQ(recorderWindow(), QStringLiteral("AssignPlayForm"));
    EXPECT_EQ(sourcesShown(), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(p.MOutButton.Visible);
    EXPECT_EQ(p.MOutButton.Left, c().runtime.ButtonGrid[2].Left);
    EXPECT_EQ(p.SpeakerButton.Left, c().runtime.ButtonGrid[3].Left);
    EXPECT_FALSE(p.SpeakerButton.Visible) << "the students' headphones are not on the amplifier";
    EXPECT_EQ(c().recorders.OperSeat, -1);

    // The window operated seat 3, which was playing.
    c().recorders.OperSeat = 3;
    c().seats.SeatInfo[3].RecState = 4;
    c().seats.SeatRecState[3] = {4, 4};
    p.MOutButtonOn = true;
    HandleTranSysButton(c(), 3, false);
    EXPECT_EQ(recorderWindow(), QString());
    EXPECT_EQ(c().seats.SeatInfo[3].RecState, 3);
    EXPECT_EQ(c().seats.SeatRecState[3].New, 3);
    EXPECT_EQ(c().seats.SeatRecState[3].Committed, 3);
    EXPECT_EQ(c().recorders.OperSeat, -1);
    EXPECT_EQ(sourcesShown(), before);
    EXPECT_FALSE(p.MOutButtonOn);
    EXPECT_TRUE(p.SpeakerButton.Visible) << "the amplifier is there";

    // Off without a seat operated changes no recorder state.
    c().seats.SeatInfo[3].RecState = 5;
    HandleTranSysButton(c(), 3, true);
    HandleTranSysButton(c(), 3, false);
    EXPECT_EQ(c().seats.SeatInfo[3].RecState, 5);
}

// Monitoring on sends nothing (the seat is picked on the map); off ends the
// listening of the monitored seat.
TEST_F(GroupItems, InterpreterMonitoringEndsTheListening)
{
    enter(10);
    HandleTranSysButton(c(), 7, true);
    EXPECT_TRUE(lab.frames().empty());
    c().seats.PendingFlag10[2] = {true, true};
    c().seats.SeatInfo[2].ListenIn = true;
    HandleTranSysButton(c(), 7, false);
    EXPECT_FALSE(c().seats.SeatInfo[2].ListenIn);
    EXPECT_FALSE(c().seats.PendingFlag10[2].New || c().seats.PendingFlag10[2].Committed);
    EXPECT_FALSE(lab.frames().empty()) << "the teacher's earphone goes back";
}
