// The teacher's voice talk in team practice, free source and the exam, on
// network boxes with the voice-talk control.
#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "exam/exam_state.h"
#include "modes/modes_state.h"
#include "panel/button_panel.h"
#include "panel/panel_fixture.h"
#include "panel/panel_state.h"
#include "support/recording_kelvo.h"

#include <gtest/gtest.h>

namespace {

class VoiceTalk : public ::testing::Test {
protected:
    VoiceTalk()
    {
        t->options.OptBoxType = 5;
        t->options.OptPellar = true;
    }
    // The voice control's calls, in order.
    QStringList talkCalls()
    {
        QStringList calls;
        calls.swap(*kelvo);
        return calls;
    }
    PanelConsole t;
    std::shared_ptr<QStringList> kelvo = InstallRecordingKelvo(t.console());
};

} // namespace

TEST_F(VoiceTalk, TeamPracticeLeavesMonitoringAndJoinFirst)
{
    t->core.CurrentFunction = 3;
    t->panel.ItemButtonOn[3][3] = true;
    t->panel.ItemButtonOn[3][4] = true;
    SelectSourceTeam(t.console(), 4); // any button: the press is the teacher's talk
    // Join (4) and monitoring (3) switched off through their buttons first:
    // the joined terminals and the listening end.
    EXPECT_EQ(talkCalls(), (QStringList{"Start"}));
    EXPECT_FALSE(t->panel.ItemButtonOn[3][3] || t->panel.ItemButtonOn[3][4]);
    EXPECT_TRUE(t->panel.MusicButtonOn[1]);
    EXPECT_FALSE(t->panel.MusicButtonOn[4]);
    // Off: the terminals go, the talk control keeps running.
    SelectSourceTeam(t.console(), 1);
    EXPECT_EQ(talkCalls(), QStringList());
    EXPECT_FALSE(t->panel.MusicButtonOn[1]);
}

TEST_F(VoiceTalk, FreeSourceStopsTheTalkWhenSwitchedOff)
{
    t->core.CurrentFunction = 5;
    SelectSourceFree(t.console(), 1);
    EXPECT_EQ(talkCalls(), QStringList{"Start"});
    SelectSourceFree(t.console(), 1);
    EXPECT_EQ(talkCalls(), QStringList{"Stop"}) << "no terminal was listed to be removed";
}

TEST_F(VoiceTalk, ExamEndsTheSeatsTalkAndKeepsTheFloatingConsoleUnmarked)
{
    t->core.CurrentFunction = 6;
    t->seats.PendingTalk[7] = {true, false};
    t->seats.SeatInfo[7].Active = true;
    t->exam.ClearExamAnswerFlag = true;
    SelectSourceExam(t.console(), 1);
    EXPECT_FALSE(t->seats.PendingTalk[7].New);
    EXPECT_FALSE(t->exam.ClearExamAnswerFlag);
    // The running talk stops and starts again (the online terminals are
    // told to stop their own talk: tests/netbox).
    EXPECT_EQ(talkCalls(), (QStringList{"Stop", "Start"}));
    // The floating console's mark, set by an earlier routing, stays as it
    // was: the exam switches the main window's mark only.
    t->panel.HandBoxMusicButtonOn[1] = true;
    SelectSourceExam(t.console(), 1);
    EXPECT_FALSE(t->panel.MusicButtonOn[1]);
    EXPECT_TRUE(t->panel.HandBoxMusicButtonOn[1]);
}

TEST_F(VoiceTalk, WithoutTheControlTheSourcesAreRouted)
{
    t->options.OptPellar = false;
    t->core.CurrentFunction = 3;
    t->panel.SourceButtonCount = 2;
    t->panel.SourceButtonSlots[2] = {true, 2, 3};
    // Teams of two in force; seat 1 is in team 5 for now.
    t->modes.ExercisePlan = 1;
    t->modes.ExerciseTeamSize = 2;
    t->seats.SeatInfo[1].TeamNo = 5;
    SelectSourceTeam(t.console(), 2);
    EXPECT_TRUE(t->panel.MusicButtonOn[2]) << "every button is a switch of its own in team practice";
    EXPECT_TRUE(kelvo->isEmpty());
    EXPECT_EQ(t->seats.SeatInfo[1].TeamNo, 5);
    // Switched off, the teams are formed afresh by the plan in force.
    SelectSourceTeam(t.console(), 2);
    EXPECT_FALSE(t->panel.MusicButtonOn[2]);
    EXPECT_NE(t->seats.SeatInfo[1].TeamNo, 5);
    EXPECT_EQ(t->modes.ExercisePlan, 1);
}
