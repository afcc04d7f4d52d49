// The parts of subsystem states that lower layers read, as a made console
// hands them out, are the owners' own state: a write through one is seen
// through the other.
#include "classes/class_state.h"
#include "core/class_roster.h"
#include "core/console_window_state.h"
#include "exam/exam_state.h"
#include "interpreter/interpreter_state.h"
#include "mainwin/mainwin_state.h"
#include "modes/modes_state.h"
#include "options/options_state.h"
#include "panel/panel_state.h"
#include "recorders/recorders_state.h"
#include "seatmap/seatmap_state.h"
#include "support/test_console.h"

#include <gtest/gtest.h>

// Each address check views the owner through the part's type, so equal addresses mean one object
// under two names; every later write is then read back through the other name.
TEST(StateParts, AStatePartIsTheOwnersOwnState)
{
    TestConsole c;
    // Comparing addresses rather than values rules out a part that is only a copy of the owner's
    // state.
    EXPECT_EQ(&c->roster, static_cast<ClassRoster *>(&c->classes));
    c->roster.Students[7].Name = QStringLiteral("Lin");
    c->roster.BoxHelpMode = false;
    c->classes.RollCallKind = 3;
    // Reads through the owner what was written through the part, and the check after this one
    // reads the other way round.
    EXPECT_EQ(c->classes.Students[7].Name, QStringLiteral("Lin"));
    EXPECT_FALSE(c->classes.BoxHelpMode);
    EXPECT_EQ(c->roster.RollCallKind, 3);
}

TEST(StateParts, TheBoxCommandPartsAreTheirOwnersState)
{
    TestConsole c;
    // One address check for each part this console hands out for box commands, each paired with
    // the owner state it must be.
    EXPECT_EQ(&c->sourceTable, static_cast<SourceTable *>(&c->panel));
    EXPECT_EQ(&c->answerCollection, static_cast<AnswerCollection *>(&c->exam));
    EXPECT_EQ(&c->modeBoxTables, static_cast<ModeBoxTables *>(&c->modes));
    EXPECT_EQ(&c->recorderRun, static_cast<RecorderRun *>(&c->recorders));
    EXPECT_EQ(&c->boothMap, static_cast<BoothMap *>(&c->interpreter));

    // The owners' defaults hold in their parts.
    EXPECT_EQ(c->answerCollection.ExamType, SingleChoice);
    // These values are read through the parts but set by the owners' defaults, so a part set up on
    // its own would fail them.
    EXPECT_EQ(c->answerCollection.ExamRunState, 2);
    EXPECT_EQ(c->recorderRun.TeacherRecState, 3);
    // Seat and phone entries default to -1, checked at indexes 81 and 80.
    EXPECT_EQ(c->boothMap.SeatBoothMap[81], -1);
    EXPECT_EQ(c->modeBoxTables.PhoneSeatTable[80].DialTick, -1);

    // Writes go through the parts and are read back through the owners.
    c->sourceTable.ActiveSourceButton = 4;
    c->modeBoxTables.SpyCycle[2] = 12;
    c->recorderRun.OperSeat = 9;
    c->boothMap.ExamineeSegment = 3;
    c->answerCollection.ForceGetTicks = 7;
    EXPECT_EQ(c->panel.ActiveSourceButton, 4);
    EXPECT_EQ(c->modes.SpyCycle[2], 12);
    EXPECT_EQ(c->recorders.OperSeat, 9);
    EXPECT_EQ(c->interpreter.ExamineeSegment, 3);
    EXPECT_EQ(c->exam.ForceGetTicks, 7);
}

TEST(StateParts, TheColourPickIsTheOptionsState)
{
    TestConsole c;
    EXPECT_EQ(&c->colorPick, static_cast<ColorPick *>(&c->optionDialogs));
    // PickedColor defaults to -1, seen here through the part.
    EXPECT_EQ(c->colorPick.PickedColor, -1);
    c->colorPick.ColorPickKind = 1;
    // Written through the owner and read through the part, the colour value comes back unchanged.
    c->optionDialogs.PickedColor = 0x112233;
    EXPECT_EQ(c->optionDialogs.ColorPickKind, 1);
    EXPECT_EQ(c->colorPick.PickedColor, 0x112233);
}

TEST(StateParts, TheWindowsAndModesFlagsAreTheirOwnersState)
{
    TestConsole c;
    // Two different owners each give one part; both are checked by address before the crossed
    // writes.
    EXPECT_EQ(&c->windowState, static_cast<ConsoleWindowState *>(&c->mainwinState));
    EXPECT_EQ(&c->modeFlags, static_cast<ModeFlags *>(&c->modes));
    c->windowState.VideoSpyOn = true;
    c->modes.BroadcastPlan = 2;
    EXPECT_TRUE(c->mainwinState.VideoSpyOn);
    EXPECT_EQ(c->modeFlags.BroadcastPlan, 2);
}

TEST(StateParts, TheSeatAreasAreTheSeatMapsState)
{
    TestConsole c;
    EXPECT_EQ(&c->seatAreas, static_cast<SeatAreas *>(&c->seatmap));
    // The table entry goes in through the seat map and the label through the part, so both
    // directions are checked at index 5.
    c->seatmap.SeatAreaTable[5] = 2;
    c->seatAreas.SeatAreaLabel[5] = QStringLiteral("12");
    EXPECT_EQ(c->seatAreas.SeatAreaTable[5], 2);
    EXPECT_EQ(c->seatmap.SeatAreaLabel[5], QStringLiteral("12"));
}
