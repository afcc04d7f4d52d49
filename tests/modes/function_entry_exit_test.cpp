// Entering and leaving the functions on the started console (VOQ-KD boxes,
// host version 2, the cassette option, which has the boxes take the
// function modes), against the fake host unit: the frames of each entry and
// exit byte for byte, in order.
#include "modes_lab.h"

#include "boxcmd/connect_sub.h"
#include "exam/exam_results.h"
#include "exam/results_state.h"
#include "modes/function_modes.h"
#include "modes/modes_state.h"
#include "panel/panel_state.h"
#include "recorders/recorders_state.h"
#include "seatmap/seatmap_state.h"
#include "support/qt_printers.h"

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

class FunctionEntryExit : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(lab.start()); }
    Console &c() { return lab.console(); }
    // The boxes free and nothing pending, as after a finished switch.
    void idle()
    {
        ConnectSub::SetBoxBusy(c(), false);
        lab.frames();
        c().placeholders.clear();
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
        // Group exercise with one box per channel and no stored teams: the
        // plan of item 2 is asked (and confirmed here).
        {3, sent({functionModeOn, functionModeOn})},
        // Group broadcast offers every source but the teacher's.
        {4, sent({functionModeOn, frame("P0L00"), frame("P0E00"), busy, batch, routed("F0000", 0x04), free_, busy,
                  routed("S8102", 0x04), free_, batchEnd})},
        {5, sent({busy, batch, routed("F0000"), free_, busy, routed("S8102", 0x04), free_, batchEnd, busy, batch,
                  frame("G0000"), QByteArray("H0\x02" "00\r", 6), routed("F0000", 0x04), routed("S8102", 0x04), playCodes,
                  batchEnd, functionModeOn, free_})},
        {6, sent({busy, free_, frame("C9900"), frame("g0000"), frame("i0000"), frame("P0L00"), frame("P0E00"),
                  frame("X0000"), functionModeOn, functionModeOn})},
        {8, sent({frame("K0A00"), frame("P0A00")})},
        // Material making: the recorders' codes "P" 0J and 0E.
        {9, playCodes},
        {10, sent({busy, batch, frame("G0000"), frame("t8100"), frame("P0B00"), QByteArray("H0\0" "00\r", 6),
                   playCodes, routed("F0000", 0x04), routed("S8102", 0x04), frame("t8100"), frame("P0B00"),
                   batchEnd, free_})},
        {11, QByteArray()},
    };
    for (const EntryCase &test : cases) {
        c().runtime.dialogs.DialogResult = 1;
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
        {10, sent({resetRouting, recordersQuiet, frame("t8100"), frame("P0N00"), frame("h0000"), frame("g0000"),
                   frame("i0000")})},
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

TEST_F(FunctionEntryExit, ACancelledPlanRefusesTheEntryWithTheStepsDoneLeftDone)
{
    // Group broadcast: the boxes already took the function mode.
    c().runtime.dialogs.DialogResult = 2;
    EXPECT_FALSE(enter(4));
    EXPECT_EQ(bytes(), functionModeOn);
    // The plan is asked for by clicking the first broadcast item, whose
    // handler opens the plan window.
    EXPECT_EQ(c().placeholders.callsOf(QStringLiteral("HandleBroadcastButton")),
              QStringList{"HandleBroadcastButton(1, true, 0)"});
    EXPECT_EQ(c().core.CurrentFunctionItem, 1);

    // Group exercise: the plans were reset and the recorders still go idle.
    c().runtime.dialogs.DialogResult = 2;
    c().modes.ExercisePlan = 3;
    EXPECT_FALSE(enter(3));
    EXPECT_EQ(bytes(), functionModeOn);
    EXPECT_EQ(c().modes.ExercisePlan, -1);
    EXPECT_TRUE(c().seats.controls.isLoaded(SeatControlSet::ExerciseIcons));
}

TEST_F(FunctionEntryExit, TheStartUpEntersNoFunctionBeforeTheHostPortOpens)
{
    // With box codes and the cassette option the source buttons are laid
    // out for the teacher alone; the "P" 2 frame reached no box yet.
    const QStringList &start = lab.startupPlaceholders;
    const PanelState &panel = c().panel;
    ASSERT_GE(panel.SourceButtonCount, 2);
    EXPECT_TRUE(panel.MusicButton[1].Visible) << "the teacher's source";
    EXPECT_FALSE(panel.MusicButton[1].ToolTip.isEmpty());
    for (int b = 2; b <= 9; ++b)
        EXPECT_FALSE(panel.MusicButton[size_t(b)].Visible) << b;
    EXPECT_FALSE(start.contains(QStringLiteral("EnterItemMode(0)")));
    EXPECT_EQ(c().recorders.TeacherRecSegment, 1);
    EXPECT_EQ(c().recorders.TeacherRecState, 3);
}

TEST_F(FunctionEntryExit, NoneModeSendsNothingWithoutTheCassetteOption)
{
    c().options.OptClassicTapeRec = false;
    EXPECT_TRUE(enter(0));
    EXPECT_TRUE(bytes().isEmpty());
    EXPECT_TRUE(c().placeholders.calls().isEmpty()) << "the source buttons stay as they are";
}

// The item handlers of the families that CloseItemMode switches off, in the
// order of its table (the families built later are still placeholders).
TEST_F(FunctionEntryExit, TheExitTableCallsTheOffHandlersInOrder)
{
    const auto calls = [&](const char *name) { return c().placeholders.callsOf(QLatin1String(name)); };
    close(3);
    EXPECT_EQ(calls("HandleExerciseButton"), QStringList{"HandleExerciseButton(5, false, 0)"});
    close(4);
    EXPECT_EQ(calls("HandleBroadcastButton"),
              QStringList({"HandleBroadcastButton(1, false, 1)", "HandleBroadcastButton(2, false, 1)",
                           "HandleBroadcastButton(3, false, 1)"}));
    close(5);
    EXPECT_EQ(calls("HandleFreeMusicButton"),
              QStringList({"HandleFreeMusicButton(1, false)", "HandleFreeMusicButton(2, false)",
                           "HandleFreeMusicButton(3, false)"}));
    ToggleOneStatisticsForm(c());
    ASSERT_TRUE(c().results.OneStatisticsOpen);
    c().placeholders.clear();
    c().panel.MusicButtonOn[2] = true;
    close(6);
    EXPECT_FALSE(c().results.OneStatisticsOpen) << "the live exam window closes with the exam";
    EXPECT_FALSE(c().panel.MusicButtonOn[2]) << "the source buttons are cleared";
    EXPECT_EQ(c().placeholders.calls().mid(0, 2), QStringList({"UnloadTapeRecForm", "UnloadAssignRecPlayForm"}));
    // The phone's recording program goes off; every material item goes
    // off, the recording window unloaded.
    c().panel.ItemButtonOn[8][3] = true;
    close(8);
    EXPECT_FALSE(c().panel.ItemButtonOn[8][3]);
    for (int item = 1; item <= 10; ++item)
        c().panel.ItemButtonOn[9][size_t(item)] = true;
    close(9);
    for (int item = 1; item <= 10; ++item)
        EXPECT_FALSE(c().panel.ItemButtonOn[9][size_t(item)]) << item;
    EXPECT_EQ(calls("UnloadStuffMakeRecordForm"), QStringList{"UnloadStuffMakeRecordForm"});
    close(10);
    QStringList tranSys;
    for (int item = 1; item <= 10; ++item)
        tranSys << QStringLiteral("HandleTranSysButton(%1, false)").arg(item);
    EXPECT_EQ(calls("HandleTranSysButton"), tranSys);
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
    const auto stops = [&] { return int(lab.app.launcher->started.count(QStringLiteral("Dravel /stop"))); };
    close(4);
    EXPECT_EQ(stops(), 1);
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
