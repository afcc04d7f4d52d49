// Entering and leaving the functions on the started console (VOQ-KD boxes,
// host version 2, the cassette option, which has the boxes take the
// function modes), against the fake host unit: the frames of each entry and
// exit byte for byte, in order.
#include "modes_lab.h"

#include "boxcmd/connect_sub.h"
#include "boxcmd/source_table.h"
#include "classes/broadcast_group_form.h"
#include "classes/classes.h"
#include "classes/exercise_team_form.h"
#include "classes/group_seat_forms.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "exam/exam_results.h"
#include "exam/results_state.h"
#include "interpreter/audio_routing.h"
#include "interpreter/interpreter_state.h"
#include "interpreter/music_map_form.h"
#include "modes/function_modes.h"
#include "modes/modes_state.h"
#include "panel/panel_state.h"
#include "recorders/box_recorders.h"
#include "recorders/recorders_state.h"
#include "recorders/tape_rec_form.h"
#include "support/modal_answerer.h"
#include "support/qt_printers.h"

#include "mainwin/mouse_events.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Frames in the order sent, as one byte stream: a short frame ("H" with
// one digit) would otherwise be split wrongly.
QByteArray sent(std::initializer_list<QByteArray> frames)
{
    QByteArray bytes;
    for (const QByteArray &f : frames)
        bytes += f;
    return bytes;
}

// A routing frame: letter, two arguments, the nine bitmap bytes of host
// version 2 (the given first byte, then zeros), CR.
QByteArray routed(const char *letterAndDigits, char firstBitmapByte = 0)
{
    QByteArray bitmap(9, '\0');
    bitmap[0] = firstBitmapByte;
    return QByteArray(letterAndDigits) + bitmap + '\r';
}

const QByteArray busy = frame("l0000");
const QByteArray free_ = frame("L0000");
const QByteArray batch = frame("z0000");
const QByteArray batchEnd = frame("y0000");
const QByteArray functionModeOn = frame("P0100");  // "P" 1: function mode, also the idle recorder path
const QByteArray recordersQuiet = frame("P0200");  // "P" 2
const QByteArray playCodes = frame("P0J00") + frame("P0E00");
// ResetAllRouting on VOQ-KD: no source, the source mode reset.
const QByteArray resetRouting = busy + routed("F0000") + frame("T0000") + frame("H8100") + free_;
// ApplyMonitorSeats with nobody listened to: the sources and the teacher
// route sent again.
const QByteArray monitorSeats = busy + batch + routed("F0000") + routed("S8102") + free_ + batchEnd;
// The interpreter function started on the boxes: no booth ("H" 0), the
// recorders' codes, the teacher routed (channel 2), the booth recorders.
const QByteArray boothCount = QByteArray("H0\0" "00\r", 6);
const QByteArray tranSysStart = busy + batch + frame("G0000") + frame("t8100") + frame("P0B00") + boothCount +
                                playCodes + routed("F0000", 0x04) + routed("S8102", 0x04) + frame("t8100") +
                                frame("P0B00") + batchEnd + free_;

class FunctionEntryExit : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(lab.start()); }
    Console &c() { return lab.console(); }
    // The boxes free and nothing pending, as after a finished switch.
    void idle()
    {
        ConnectSub::SetBoxBusy(c(), false);
        lab.frames();
    }
    QByteArray bytes()
    {
        QByteArray all;
        for (const QByteArray &f : lab.frames())
            all += f;
        return all;
    }
    bool enter(int function)
    {
        c().core.CurrentFunction = function;
        idle();
        return EnterItemMode(c(), function);
    }
    void close(int function)
    {
        c().core.CurrentFunction = function;
        idle();
        CloseItemMode(c(), function);
    }
    ModesLab lab;
};

struct EntryCase {
    int function;
    QByteArray entry;
};

TEST_F(FunctionEntryExit, EachEntrySendsItsFramesInOrder)
{
    const std::vector<EntryCase> cases = {
        // The teacher's source unmarked (framed busy), the boxes idle.
        {0, busy + free_ + frame("P0200")},
        {1, functionModeOn},
        // Teaching: its start codes, the teacher unmarked, the function
        // mode, then the recorders' idle path.
        {2, sent({playCodes, busy, free_, functionModeOn, functionModeOn})},
        // Group exercise and group broadcast ask for their plan (below).
        {5, sent({busy, batch, routed("F0000"), free_, busy, routed("S8102", 0x04), free_, batchEnd, busy, batch,
                  frame("G0000"), QByteArray("H0\x02" "00\r", 6), routed("F0000", 0x04), routed("S8102", 0x04), playCodes,
                  batchEnd, functionModeOn, free_})},
        {6, sent({busy, free_, frame("C9900"), frame("g0000"), frame("i0000"), frame("P0L00"), frame("P0E00"),
                  frame("X0000"), functionModeOn, functionModeOn})},
        {8, sent({frame("K0A00"), frame("P0A00")})},
        // Material making: the recorders' codes "P" 0J and 0E.
        {9, playCodes},
        {10, tranSysStart},
        {11, QByteArray()},
    };
    for (const EntryCase &test : cases) {
        EXPECT_TRUE(enter(test.function)) << test.function;
        EXPECT_EQ(bytes().toHex(' ').toStdString(), test.entry.toHex(' ').toStdString()) << "entry of " << test.function;
    }
}

TEST_F(FunctionEntryExit, EachExitQuietsTheBoxesWithItsFramesInOrder)
{
    // Functions 5, 6, 8 and 10 stop on the boxes only what they started.
    for (int started : {5, 6, 8, 10})
        enter(started);
    // Every exit first clears the source buttons, which resets every route.
    const std::vector<EntryCase> cases = {
        {0, sent({resetRouting, recordersQuiet})},
        // The roll call's end: call keys off, the sources' mask.
        {1, sent({resetRouting, recordersQuiet, frame("d0000"), busy, routed("F0000"), free_})},
        // The call flash ends, remote control (2), interpretation (5), box
        // operation (7), demonstration, guidance and intercom (16 to 18)
        // each leave their routing, then the teacher's talk and "P" 0B.
        {2, sent({resetRouting, recordersQuiet, frame("K0B00"), frame("M0000"), monitorSeats, resetRouting,
                  resetRouting, monitorSeats, monitorSeats, monitorSeats, frame("t8100"), frame("P0B00")})},
        {3, sent({resetRouting, recordersQuiet, resetRouting})},
        {4, sent({resetRouting, recordersQuiet})},
        {5, sent({resetRouting, recordersQuiet, frame("h0000"), frame("g0000"), frame("i0000")})},
        {6, sent({resetRouting, recordersQuiet, frame("C9900"), frame("g0000"), frame("i0000"), frame("c0000")})},
        {8, sent({resetRouting, recordersQuiet, frame("K0B00")})},
        {9, sent({resetRouting, recordersQuiet})},
        // The speaking assignment's end sends the booth count and restarts
        // the booths, also while the function is left; the playback's end
        // resets the routing without a restart.
        {10, sent({resetRouting, recordersQuiet, resetRouting, batch + boothCount + batchEnd, tranSysStart,
                   resetRouting, frame("t8100"), frame("P0N00"), frame("h0000"), frame("g0000"), frame("i0000")})},
        {11, sent({resetRouting, recordersQuiet})},
    };
    for (const EntryCase &test : cases) {
        close(test.function);
        EXPECT_EQ(bytes().toHex(' ').toStdString(), test.entry.toHex(' ').toStdString()) << "exit of " << test.function;
        EXPECT_FALSE(c().modes.ItemModeClosing);
    }
}

TEST_F(FunctionEntryExit, TeachingLeftWithTheVoiceTalkSendsNoTeacherRelease)
{
    c().options.OptPellar = true;
    close(2);
    const QByteArray all = bytes();
    EXPECT_FALSE(all.contains(frame("t8100")));
    EXPECT_FALSE(all.contains(frame("P0B00")));
    EXPECT_TRUE(all.startsWith(resetRouting + recordersQuiet));
}

// The group functions with one box per channel ask for their plan through
// their plan item: the window comes up, and its answer decides the entry.
TEST_F(FunctionEntryExit, TheGroupEntriesAskForThePlanInItsWindow)
{
    // Group exercise without stored teams: "exclude assignment" is
    // preselected and confirmed, which forms no team and resets the routing;
    // the boxes' call keys stay off while the window is up.
    ModalAnswerer<ExerciseTeamForm> teamPlan([](ExerciseTeamForm &form) {
        EXPECT_TRUE(form.TypeOption(0)->isChecked());
        mouseClick(form.SetButton());
    });
    EXPECT_TRUE(enter(3));
    EXPECT_EQ(teamPlan.shown(), 1);
    EXPECT_EQ(bytes().toHex(' ').toStdString(),
              sent({frame("d0000"), resetRouting, frame("D0000"), functionModeOn, functionModeOn}).toHex(' ').toStdString());
    EXPECT_EQ(c().modes.ExercisePlan, 0);
    EXPECT_FALSE(c().panel.ItemButtonOn[3][2]) << "the plan item goes off again";

    // Group broadcast, vertical groups: the routing goes back to the teacher
    // (the mask and the teacher's switch on the teacher's channel), then the
    // broadcast starts with the teacher's source.
    ModalAnswerer<BroadcastGroupForm> groupPlan([](BroadcastGroupForm &form) {
        EXPECT_FALSE(form.SetButton()->isEnabled()) << "no pattern in force";
        mouseClickMark(form.TypeOption(1));
        mouseClick(form.SetButton());
    });
    EXPECT_TRUE(enter(4));
    EXPECT_EQ(groupPlan.shown(), 1);
    EXPECT_EQ(bytes().toHex(' ').toStdString(),
              sent({functionModeOn, resetRouting, batch, busy, routed("F0000", 0x04), routed("S8102", 0x04), free_,
                    batchEnd, frame("P0L00"), frame("P0E00"), busy, batch, routed("F0000", 0x04),
                    free_, busy, routed("S8102", 0x04), free_, batchEnd})
                  .toHex(' ').toStdString());
    EXPECT_EQ(c().modes.BroadcastPlan, 1);
}

// A cancelled plan window refuses the entry, from a fresh start and again
// after another window's OK left its answer behind.
TEST_F(FunctionEntryExit, ACancelledPlanRefusesTheEntryWithTheStepsDoneLeftDone)
{
    ModalAnswerer<BroadcastGroupForm> groupPlan([](BroadcastGroupForm &form) { mouseClick(form.CancelButton()); });
    ModalAnswerer<ExerciseTeamForm> teamPlan([](ExerciseTeamForm &form) { mouseClick(form.CancelButton()); });
    for (const bool afterAnotherOk : {false, true}) {
        if (afterAnotherOk) {
            ModalAnswerer<AskSelfPeopleForm> other([](AskSelfPeopleForm &form) {
                form.NumberCombo()->setFocus();
                QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                QApplication::sendEvent(form.NumberCombo(), &down);
                mouseClick(form.SetButton());
            });
            ShowAskSelfPeopleForm(c());
            ASSERT_EQ(c().runtime.dialogs.DialogResult, 1);
        }
        // Group broadcast: the boxes already took the function mode.
        EXPECT_FALSE(enter(4)) << afterAnotherOk;
        EXPECT_EQ(bytes(), functionModeOn);
        EXPECT_EQ(c().modes.BroadcastPlan, 0);
        EXPECT_EQ(c().core.CurrentFunctionItem, 0);
        EXPECT_FALSE(c().panel.ItemButtonOn[4][1]);

        // Group exercise: the plans were reset and the recorders still go
        // idle; the call keys went off for the window and came back.
        c().modes.ExercisePlan = 3;
        EXPECT_FALSE(enter(3)) << afterAnotherOk;
        EXPECT_EQ(bytes(), sent({frame("d0000"), frame("D0000"), functionModeOn}));
        EXPECT_EQ(c().modes.ExercisePlan, -1) << "no plan yet";
        EXPECT_TRUE(c().seats.controls.isLoaded(SeatControlSet::ExerciseIcons));
    }
    EXPECT_EQ(groupPlan.shown(), 2);
    EXPECT_EQ(teamPlan.shown(), 2);
}

TEST_F(FunctionEntryExit, TheStartUpEntersNoFunctionBeforeTheHostPortOpens)
{
    // With box codes and the cassette option the source buttons are laid
    // out for the teacher alone; the "P" 2 frame reached no box yet.
    const PanelState &panel = c().panel;
    ASSERT_GE(panel.SourceButtonCount, 2);
    EXPECT_TRUE(panel.MusicButton[1].Visible) << "the teacher's source";
    EXPECT_FALSE(panel.MusicButton[1].ToolTip.isEmpty());
    for (int b = 2; b <= 9; ++b)
        EXPECT_FALSE(panel.MusicButton[size_t(b)].Visible) << b;
    EXPECT_EQ(c().recorders.TeacherRecSegment, 1);
    EXPECT_EQ(c().recorders.TeacherRecState, 3);
}

TEST_F(FunctionEntryExit, NoneModeSendsNothingWithoutTheCassetteOption)
{
    c().options.OptClassicTapeRec = false;
    const auto shownSources = [&] {
        QList<bool> shown;
        for (int b = 1; b <= 9; ++b)
            shown << c().panel.MusicButton[size_t(b)].Visible;
        return shown;
    };
    const QList<bool> before = shownSources();
    EXPECT_TRUE(enter(0));
    EXPECT_TRUE(bytes().isEmpty());
    EXPECT_EQ(shownSources(), before) << "the source buttons stay as they are";
}

// The item handlers that CloseItemMode switches off, whether they ran or
// not: their marks end up off and the windows they keep go.
TEST_F(FunctionEntryExit, TheExitTableCallsTheOffHandlersInOrder)
{
    const auto markAll = [&](int function, int items) {
        for (int item = 1; item <= items; ++item)
            c().panel.ItemButtonOn[size_t(function)][size_t(item)] = true;
    };
    const auto allOff = [&](int function, int items) {
        for (int item = 1; item <= items; ++item) {
            if (c().panel.ItemButtonOn[size_t(function)][size_t(item)])
                return false;
        }
        return true;
    };
    markAll(3, 7);
    c().panel.ItemFamilies[3].Buttons[2].Enabled = false;
    close(3);
    EXPECT_TRUE(allOff(3, 7));
    EXPECT_TRUE(c().panel.ItemFamilies[3].Buttons[2].Enabled);
    // Group broadcast: items 2 and 3 run their off paths, item 1 only goes
    // off and leaves the groups alone.
    markAll(4, 3);
    c().seats.SeatInfo[2].GroupNo = 3;
    ShowAssignRecForm(c());
    close(4);
    EXPECT_TRUE(allOff(4, 3));
    EXPECT_FALSE(c().recorders.BoxRecorder.Window) << "the record window closes with its item";
    EXPECT_EQ(c().seats.SeatInfo[2].GroupNo, 3);
    // Free source: every item goes off, the audio list closes.
    markAll(5, 3);
    ShowMusicMapForm(c());
    ASSERT_TRUE(c().interpreter.MusicMapWindow && c().interpreter.MusicMapWindow->isVisible());
    close(5);
    EXPECT_TRUE(allOff(5, 3));
    EXPECT_FALSE(c().interpreter.MusicMapWindow && c().interpreter.MusicMapWindow->isVisible());
    ToggleOneStatisticsForm(c());
    ASSERT_TRUE(c().results.OneStatisticsOpen);
    ShowTapeRecForm(c());
    ShowAssignRecPlayForm(c());
    c().panel.MusicButtonOn[2] = true;
    close(6);
    EXPECT_FALSE(c().results.OneStatisticsOpen) << "the live exam window closes with the exam";
    EXPECT_FALSE(c().panel.MusicButtonOn[2]) << "the source buttons are cleared";
    EXPECT_FALSE(c().recorders.TapeRecWindow) << "the tape window closes with the exam";
    EXPECT_FALSE(c().recorders.BoxRecorder.Window) << "the box window closes with the exam";
    // The phone's recording program goes off; every material item goes
    // off, the recording window unloaded.
    c().panel.ItemButtonOn[8][3] = true;
    close(8);
    EXPECT_FALSE(c().panel.ItemButtonOn[8][3]);
    for (int item = 1; item <= 10; ++item)
        c().panel.ItemButtonOn[9][size_t(item)] = true;
    ShowStuffMakeRecordForm(c());
    close(9);
    for (int item = 1; item <= 10; ++item)
        EXPECT_FALSE(c().panel.ItemButtonOn[9][size_t(item)]) << item;
    EXPECT_FALSE(c().recorders.StuffRecorder.Window) << "the recording window closes with its item";
    markAll(10, 10);
    ShowAssignPlayForm(c());
    close(10);
    EXPECT_TRUE(allOff(10, 10));
    EXPECT_FALSE(c().recorders.BoxRecorder.Window) << "the playback window closes with its item";
    EXPECT_EQ(c().options.OptExcludeTranSite, c().runtime.SavedExcludeTranSite);

    // The items of the families built here end up off.
    for (int item = 1; item <= 18; ++item)
        c().panel.ItemButtonOn[2][size_t(item)] = true;
    close(2);
    for (int item = 1; item <= 18; ++item)
        EXPECT_EQ(c().panel.ItemButtonOn[2][size_t(item)], item == 15) << "teaching item " << item;
    c().modes.NullButtonOn[1] = true;
    close(0);
    EXPECT_FALSE(c().modes.NullButtonOn[1]);
}

TEST_F(FunctionEntryExit, WithTheCompanionProgramEveryExitStopsItOnceAndTheItemsOncePerItem)
{
    c().runtime.PellarPresent = true;
    c().runtime.PellarProgram = QStringLiteral("Dravel");
    const auto stops = [&] { return int(lab.app.launcher->started.count(QStringLiteral("Dravel /stop"))); };
    // Group broadcast: step 3 and the screen broadcast's off path (2).
    close(4);
    EXPECT_EQ(stops(), 2);
    // Group exercise: step 3 only; its recording program is the console's.
    lab.app.launcher->started.clear();
    close(3);
    EXPECT_EQ(stops(), 1);
    // Free source: step 3 and its screen broadcast (1).
    lab.app.launcher->started.clear();
    close(5);
    EXPECT_EQ(stops(), 2);
    // Teaching: step 3, the screen broadcast (1) and items 11 to 14; never
    // the net movie's command.
    lab.app.launcher->started.clear();
    close(2);
    EXPECT_EQ(stops(), 6);
    EXPECT_EQ(lab.app.launcher->started.size(), 6);
    lab.app.launcher->started.clear();
    close(11);
    EXPECT_EQ(stops(), 6);
    EXPECT_EQ(lab.app.launcher->started.size(), 6);
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
}

TEST_F(FunctionEntryExit, ClearSeatFlagSetsTouchTheirOwnColumnOnly)
{
    for (int seat = 1; seat <= 4; ++seat) {
        c().seats.SeatInfo[seat].ListenIn = true;
        c().seats.SeatInfo[seat].Joined = true;
        c().seats.PendingFlag10[seat] = {true, true};
        c().seats.PendingFlag11[seat] = {true, true};
    }
    ClearSeatFlagSetA(c());
    EXPECT_FALSE(c().seats.SeatInfo[3].ListenIn);
    EXPECT_FALSE(c().seats.PendingFlag10[3].New || c().seats.PendingFlag10[3].Committed);
    EXPECT_TRUE(c().seats.SeatInfo[3].Joined);
    ClearSeatFlagSetB(c());
    EXPECT_FALSE(c().seats.SeatInfo[3].Joined);
    EXPECT_FALSE(c().seats.PendingFlag11[3].New || c().seats.PendingFlag11[3].Committed);
}

} // namespace
