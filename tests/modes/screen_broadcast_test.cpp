// Class screen broadcast without the companion program: one procedure for
// the five functions, differing in the eligible seats, the release of a
// remote-controlled seat and the item under which Enter commits.
#include "modes_lab.h"

#include "classes/class_state.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "modes/function_modes.h"

#include <gtest/gtest.h>

namespace {

struct Member {
    const char *name;
    void (*apply)(Console &, bool);
    int function;
    bool selectedOnly;
    bool releasesRemoteControl;
};

const Member Members[] = {
    {"teaching", ApplyScreenBroadcastTuition, 2, true, true},
    {"group exercise", ApplyScreenBroadcastExercise, 3, false, true},
    {"exam", ApplyScreenBroadcastExam, 6, false, false},
    {"interpreter", ApplyScreenBroadcastTranSys, 10, false, false},
    {"free source", ApplyScreenBroadcastFree, 5, false, false},
};

class ScreenBroadcast : public ::testing::TestWithParam<Member> {
protected:
    void SetUp() override { ASSERT_TRUE(lab.start(5)); }
    Console &c() { return lab.console(); }
    ModesLab lab;
};

TEST_P(ScreenBroadcast, MarksTheEligibleSeatsAndCommitsThem)
{
    const Member &m = GetParam();
    Console &con = c();
    con.core.CurrentFunction = m.function;
    SeatTablesState &s = con.seats;
    // Seat 1 selected, 2 not selected, 3 selected but absent after a roll
    // call, 4 selected and late, 5 taken out; seat 4's student is under
    // remote control.
    for (int seat = 1; seat <= 5; ++seat) {
        s.SeatInfo[seat].Selected = seat != 2;
        s.PendingSelect[seat] = {seat != 2, seat != 2};
    }
    s.SeatInfo[5].Active = false;
    con.classes.RollCallTaken = true;
    con.classes.Presence[1].State = 1;
    con.classes.Presence[2].State = 1;
    con.classes.Presence[3].State = 3;
    con.classes.Presence[4].State = 2;
    s.PendingFlag8[4] = {true, true};
    s.SeatInfo[4].RemoteControl = true;
    con.core.CurrentFunctionItem = 9;

    m.apply(con, true);
    EXPECT_TRUE(s.PendingFlag7[1].New) << m.name;
    EXPECT_EQ(s.PendingFlag7[2].New, !m.selectedOnly) << m.name;
    EXPECT_FALSE(s.PendingFlag7[3].New) << "absent seats keep their flag: " << m.name;
    EXPECT_TRUE(s.PendingFlag7[4].New) << m.name;
    EXPECT_FALSE(s.PendingFlag7[5].New) << m.name;
    EXPECT_EQ(s.PendingFlag8[4].Committed, !m.releasesRemoteControl) << m.name;
    EXPECT_EQ(s.SeatInfo[4].RemoteControl, !m.releasesRemoteControl) << m.name;
    EXPECT_EQ(con.core.CurrentFunctionItem, 9) << "the item is restored: " << m.name;
    EXPECT_TRUE(s.SeatInfo[1].Screen) << "committed by Enter: " << m.name;
    EXPECT_EQ(s.SeatInfo[2].Screen, !m.selectedOnly) << m.name;
    // Enter takes back the marks of the seats it committed; a seat left out
    // is never marked.
    if (m.selectedOnly) {
        EXPECT_NE(s.controls.at(SeatElement::BackColorShap, 2).Tag, QLatin1String("*")) << m.name;
    }

    m.apply(con, false);
    EXPECT_FALSE(s.PendingFlag7[1].New) << m.name;
    EXPECT_FALSE(s.SeatInfo[1].Screen) << m.name;
}

INSTANTIATE_TEST_SUITE_P(FiveFunctions, ScreenBroadcast, ::testing::ValuesIn(Members),
                         [](const ::testing::TestParamInfo<Member> &info) {
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace
