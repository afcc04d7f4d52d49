// The panel guards (recording before a switch, marked seats, the boxes'
// call key, box codes) and the record-quality list.
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/box_codes.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/seat_tables_state.h"
#include "exam/exam_state.h"
#include "interpreter/interpreter_state.h"
#include "interpreter/music_map.h"
#include "modes/modes_state.h"
#include "panel/button_panel.h"
#include "panel/panel_fixture.h"
#include "rating/console_recorder.h"
#include "rating/rating_state.h"
#include "rating/rec_quality.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"

#include <gtest/gtest.h>

namespace {

// Fixture whose responder records each question's text and style and returns answer, which starts
// at MsgOk. It also checks that every question offers Cancel and carries the "Information"
// caption.
class Guards : public ::testing::Test {
protected:
    Guards()
    {
        t->messageResponder = [this](const MessageRequest &r) {
            asked << r.text;
            styles << r.style;
            EXPECT_TRUE(r.showCancel);
            EXPECT_EQ(r.caption, QStringLiteral("Information"));
            return answer;
        };
    }

    PanelConsole t;
    QStringList asked;
    QList<int> styles;
    int answer = MsgOk;
};

} // namespace

TEST_F(Guards, RecordingRunningIsAskedAboutAndCancelKeepsTheFunction)
{
    // Recorder state 5 with an unsaved recording: Cancel on the first question makes
    // ConfirmModeChange return false, and no second question follows.
    t->rating.RecorderState = 5;
    t->rating.RecordingUnsaved = true;
    answer = MsgCancel;
    EXPECT_FALSE(ConfirmModeChange(t.console(), -1));
    EXPECT_EQ(asked, QStringList{QStringLiteral("Recording now! Interrupt it or not?")}) << "only the first question";
    EXPECT_EQ(styles, QList<int>{65});
    answer = MsgOk;
    // OK lets the change through, but RecordingUnsaved stays set.
    EXPECT_TRUE(ConfirmModeChange(t.console(), 2));
    EXPECT_TRUE(t->rating.RecordingUnsaved) << "stopping it is the caller's business";
}

TEST_F(Guards, AnUnsavedRecordingIsGivenUpOnce)
{
    // State 3 with an unsaved recording asks only the give-up question, style 68. Cancel keeps the
    // flag; OK clears it.
    t->rating.RecorderState = 3;
    t->rating.RecordingUnsaved = true;
    answer = MsgCancel;
    EXPECT_FALSE(ConfirmModeChange(t.console(), 3));
    EXPECT_TRUE(t->rating.RecordingUnsaved);
    answer = MsgOk;
    EXPECT_TRUE(ConfirmModeChange(t.console(), -1));
    EXPECT_FALSE(t->rating.RecordingUnsaved);
    EXPECT_EQ(asked.last(), QStringLiteral("Recording file not saved, give up or not?"));
    EXPECT_EQ(styles.last(), 68);
    asked.clear();
    // With the flag cleared, the next switch returns true without a question.
    EXPECT_TRUE(ConfirmModeChange(t.console(), -1));
    EXPECT_TRUE(asked.isEmpty()) << "a second switch asks nothing";
}

TEST_F(Guards, TheExternalRecorderAndABusyMessageBox)
{
    t->rating.RecorderState = 5;
    // With OptWinRecorder on, the running state asks nothing and the change goes through. With it
    // off again, a MsgBusy answer refuses the change.
    t->options.OptWinRecorder = true;
    EXPECT_TRUE(ConfirmModeChange(t.console(), 8));
    EXPECT_TRUE(asked.isEmpty()) << "the external recorder is not the console's";
    t->options.OptWinRecorder = false;
    answer = MsgBusy; // another message box is open
    EXPECT_FALSE(ConfirmModeChange(t.console(), 8));
}

TEST(PanelGuards, BoxCallKeyFollowsTheFunction)
{
    // Each case sets help mode, the current function and item, team assignment and the exam type,
    // and says whether the box call key is allowed.
    struct Case {
        bool helpMode;
        int function, item;
        bool assigning;
        int examType;
        bool allowed;
    };
    const Case cases[] = {
        {true, 1, 1, false, 1, true},   // roll call
        {true, 1, 2, false, 1, false},  // another student-data item
        {true, 1, 0, false, 1, false},
        {false, 1, 1, false, 1, true},  // roll call without help requests
        {false, 2, 0, false, 1, false}, // teaching without help requests
        {true, 2, 0, false, 1, true},
        {true, 0, 0, false, 1, true},
        {true, 3, 0, true, 1, false},   // teams being assigned
        {true, 8, 0, false, 1, false},  // in-class phone
        {false, 8, 0, false, 1, false},
        {true, 6, 0, false, 2, false},  // multiple choice
        {true, 6, 0, false, 1, true},
    };
    for (const Case &c : cases) {
        PanelConsole t;
        t->classes.BoxHelpMode = c.helpMode;
        t->core.CurrentFunction = c.function;
        t->core.CurrentFunctionItem = c.item;
        t->modes.ExerciseAssigning = c.assigning;
        t->exam.ExamType = quint8(c.examType);
        // The failure message prints the case's fields, so a failing row can be found.
        EXPECT_EQ(IsBoxCallAllowed(t.console()), c.allowed)
            << c.helpMode << " " << c.function << "/" << c.item << " " << c.assigning << " " << c.examType;
    }
}

TEST(PanelGuards, MarkedSeatsAndBoxCodes)
{
    PanelConsole t;
    BuildSeatGrid(t.console());
    LoadSeatBackShapes(t.console());
    // On a fresh grid no seat has a box code.
    EXPECT_FALSE(HasAnyBoxCode(t.console()));
    // Spaces around a digit still count as a code; an all-blank Voq2 does not, nor does a Zyl1
    // code.
    t->seats.BoxCodes[64].Voq2 = QStringLiteral(" 7 ");
    EXPECT_TRUE(HasAnyBoxCode(t.console())) << "the second VOQ part counts";
    t->seats.BoxCodes[64].Voq2 = QStringLiteral("  ");
    t->seats.BoxCodes[64].Zyl1 = QStringLiteral("3");
    EXPECT_FALSE(HasAnyBoxCode(t.console())) << "blanks and ZYL codes do not";
    // Seat 70 lies past this grid's seat count, so its Voq1 is not seen, while seat 64 is within
    // it.
    t->seats.BoxCodes[70].Voq1 = QStringLiteral("70");
    EXPECT_FALSE(HasAnyBoxCode(t.console())) << "beyond the seat count";

    // Seats 3, 5 and 9 are tagged, but only 3 and 9 are active, so the count is 2.
    for (int seat : {3, 5, 9})
        t->seats.controls.edit(SeatElement::BackColorShap, seat).Tag = QStringLiteral("*");
    t->seats.SeatInfo[3].Active = true;
    t->seats.SeatInfo[9].Active = true;
    EXPECT_EQ(CountMarkedSeats(t.console()), 2) << "an inactive marked seat is not counted";

    t->options.OptPcNoLimit = true;
    EXPECT_TRUE(GetPcNoLimit(t.console()));
    t->interpreter.MusicMapTexts[2] = QStringLiteral("CD 3");
    // ClearAudioListText empties the music map texts, checked here on entry 2.
    ClearAudioListText(t.console());
    EXPECT_EQ(t->interpreter.MusicMapTexts[2], QString());
}

TEST(RecQualityList, BetterQualityLeavesSixEntries)
{
    PanelConsole t;
    // With OptBetterRec off, all 16 entries are enabled and each Number equals its index. Index 0
    // is not checked.
    t->options.OptBetterRec = false;
    BuildRecQualityList(t.console());
    const auto &table = t->panel.RecQualityTable;
    for (int n = 1; n <= 16; ++n) {
        EXPECT_TRUE(table[size_t(n)].Enabled) << n;
        EXPECT_EQ(table[size_t(n)].Number, n);
    }
    EXPECT_EQ(table[1].Text, QStringLiteral("  8000 Hz ,  8 Bit , Monotony ,   8 kb/sec"));
    EXPECT_EQ(table[16].Text, QStringLiteral(" 44100 Hz , 16 Bit , Stereo   , 172 kb/sec"));

    // With better quality on, only entries 7, 8, 11, 12, 15 and 16 stay enabled.
    t->options.OptBetterRec = true;
    BuildRecQualityList(t.console());
    QList<int> offered;
    for (int n = 1; n <= 16; ++n)
        if (table[size_t(n)].Enabled)
            offered << n;
    EXPECT_EQ(offered, (QList<int>{7, 8, 11, 12, 15, 16}));
}

TEST(RecQualityList, AnUnavailableChoiceFallsBackToEntryTwelve)
{
    struct Case {
        int stored;
        bool better;
        int quality, rate, bits, channels;
    };
    // Each case gives the stored choice, the better flag and the quality, rate, bits and channels
    // expected after the build. A stored 3 is not offered with better quality, and 0 and 17 lie
    // outside 1 to 16, so all three become entry 12: 22050 Hz, 16 bits, 2 channels.
    const Case cases[] = {
        {3, true, 12, 22050, 16, 2},  // 8000 Hz is not offered any more
        {15, true, 15, 44100, 16, 1}, // kept
        {9, false, 9, 22050, 8, 1},
        {1, false, 1, 8000, 8, 1},
        {0, false, 12, 22050, 16, 2}, // no entry at all
        {17, true, 12, 22050, 16, 2},
    };
    for (const Case &c : cases) {
        PanelConsole t;
        t->options.OptRecQuality = quint8(c.stored);
        t->options.OptBetterRec = c.better;
        BuildRecQualityList(t.console());
        EXPECT_EQ(t->options.OptRecQuality, c.quality) << c.stored;
        EXPECT_EQ(t->rating.RecSampleRate, c.rate) << c.stored;
        EXPECT_EQ(t->rating.RecBitsPerSample, c.bits) << c.stored;
        EXPECT_EQ(t->rating.RecChannels, c.channels) << c.stored;
    }
    // Switching the better quality off again does not bring the old choice back.
    PanelConsole t;
    // The first build, with better quality on, rewrites 3 to 12. The later build with it off
    // therefore finds 12 stored.
    t->options.OptRecQuality = 3;
    t->options.OptBetterRec = true;
    BuildRecQualityList(t.console());
    t->options.OptBetterRec = false;
    BuildRecQualityList(t.console());
    EXPECT_EQ(t->options.OptRecQuality, 12);
}
