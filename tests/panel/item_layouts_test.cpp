// The item-button families on the slot grid: every family's order and
// conditions, the skip, below, guard and placed-hidden places, the limits
// of the grid, and both consoles drawing the same buttons.
#include "app/startup.h"
#include "core/advance_options.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "mainwin/mainwin_state.h"
#include "panel/button_panel.h"
#include "panel/item_families.h"
#include "panel/panel_fixture.h"
#include "panel/panel_state.h"
#include "texts/text_sets.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// One row of the parameterised layout test: name becomes the test-name suffix, family is the
// function number handed to LayoutItemButtons, and setUp changes options or runtime state on the
// console before the pass.
struct FamilyCase {
    const char *name;
    int family;
    std::function<void(PanelConsole &)> setUp;
    const char *expected; // describeFamily after LayoutItemButtons
};

// Sets each listed AdvanceOptions flag to true through its pointer-to-member; it never clears one,
// so each case counts on the all-clear start that clearLayoutOptions gives in the test body.
void on(std::initializer_list<bool AdvanceOptions::*> flags, PanelConsole &t)
{
    for (auto flag : flags)
        t->options.*flag = true;
}

using O = AdvanceOptions;

// Each expected string lists shown buttons as button@slot in slot order; a gap in the slot numbers
// is an empty slot, and a token in parentheses is a button placed at that slot but left hidden.
const FamilyCase FamilyCases[] = {
    {"SystemLevel3BoxType1NoOptions", 99, [](PanelConsole &) {}, "1@1 2@2 5@3 3@4 4@5 8@6"},
    {"SystemAdvancedBoxType6EveryOption", 99,
     [](PanelConsole &t) {
         // AdvancedRights with box type 6 and every option lets the system family use all 18 grid
         // slots in turn.
         t->mainwinState.AdvancedRights = true;
         t->options.OptBoxType = 6;
         on({&O::OptStudentDigRecorder, &O::OptTeacherDigRecorder, &O::OptStudentFixCcd, &O::OptPosMoveCcd,
             &O::OptStudentMoveCcd, &O::OptTranSys, &O::OptNetworkLink, &O::OptChTest},
            t);
     },
     "1@1 2@2 5@3 3@4 4@5 6@6 7@7 8@8 9@9 10@10 12@11 13@12 14@13 15@14 16@15 18@16 19@17 20@18"},
    {"SystemRecorderPagesBelowBoxType6", 99,
     [](PanelConsole &t) {
         // Box type 4 with the recorder puts pages 10, 11 and 17 at slots 7 to 9, after button 8
         // at 6.
         t->options.OptBoxType = 4;
         on({&O::OptStudentDigRecorder}, t);
     },
     "1@1 2@2 5@3 3@4 4@5 8@6 10@7 11@8 17@9"},

    {"NullWithoutBoxCodesStaysEmpty", 0,
     [](PanelConsole &t) {
         // Without giveBoxCode the null family places nothing, even with the intercom and teaching
         // options on.
         t->options.OptSpyTalk = true;
         t->options.OptNullModeTeaching = QStringLiteral("True");
     },
     ""},
    {"NullGuidanceTeachingSkipsASlotAndPlacesTwoHidden", 0,
     [](PanelConsole &t) {
         t.giveBoxCode();
         // Lowercase "true" gives the same teaching buttons as "True" in the other cases, so the
         // value is read without regard to case.
         t->options.OptNullModeTeaching = QStringLiteral("true");
     },
     "1@1 2@2 (3@4) (4@5)"},
    {"NullIntercomComesFirst", 0,
     [](PanelConsole &t) {
         t.giveBoxCode();
         // Intercom button 5 takes slot 1 and moves the rest down one: the skipped slot moves from
         // 3 to 4, and the hidden pair moves to 5 and 6.
         t->options.OptSpyTalk = true;
         t->options.OptNullModeTeaching = QStringLiteral("True");
     },
     "5@1 1@2 2@3 (3@5) (4@6)"},
    {"NullIntercomOnly", 0,
     [](PanelConsole &t) {
         t.giveBoxCode();
         t->options.OptSpyTalk = true;
     },
     "5@1"},

    {"DataAdEveryOption", 1,
     [](PanelConsole &t) {
         on({&O::OptCall, &O::OptAdd, &O::OptEmbody, &O::OptStudentDigRecorder, &O::OptVodSystem,
             &O::OptUsbControl},
            t);
     },
     "1@1 2@2 6@3 3@4 4@5 5@6 7@7 8@8"},
    {"DataAdRollCallSummaryWithoutPlus", 1,
     [](PanelConsole &t) {
         // Without OptAdd, button 2 is gone, and slot 3 stays empty before button 3 at 4.
         on({&O::OptCall, &O::OptEmbody, &O::OptStudentDigRecorder, &O::OptVodSystem, &O::OptUsbControl}, t);
     },
     "1@1 6@2 3@4 5@5 7@6 8@7"},
    {"DataAdTranscriptSummaryAlone", 1, [](PanelConsole &t) { on({&O::OptEmbody}, t); }, "5@1"},
    {"DataAdNoSummaries", 1, [](PanelConsole &t) { on({&O::OptCall, &O::OptAdd, &O::OptVodSystem}, t); },
     "1@1 2@2 7@3"},

    {"TuitionZylEveryOptionKeepsNineInView", 2,
     [](PanelConsole &t) {
         // Twelve options are on, yet only slots 1 to 9 are filled; the rest of the teaching
         // buttons are held back.
         on({&O::OptSpyTalk, &O::OptZylBox, &O::OptStudentOper, &O::OptDispTuitionEx, &O::OptTuitionTrl,
             &O::OptTuitionRandom, &O::OptTuitionRec, &O::OptStudentDigRecorder, &O::OptAssignPlay,
             &O::OptDigTapeRec, &O::OptRob, &O::OptNetworkLink},
            t);
     },
     "18@1 1@2 2@3 3@4 5@5 6@6 4@7 7@8 8@9"},
    {"TuitionWithoutZylAndCompanionHasNoVideoBroadcast", 2,
     [](PanelConsole &t) { on({&O::OptTuitionTrl, &O::OptTuitionRandom, &O::OptRob, &O::OptNetworkLink}, t); },
     "5@1 6@2 9@3 10@4"},
    {"TuitionCompanionReachesSlot13", 2,
     [](PanelConsole &t) {
         // PellarPresent is runtime state, not an option; with it the teaching family goes past
         // nine, up to slot 13.
         t->runtime.PellarPresent = true;
         on({&O::OptSpyTalk, &O::OptTuitionTrl, &O::OptTuitionRandom, &O::OptTuitionRec, &O::OptDigTapeRec,
             &O::OptRob, &O::OptStudentDigRecorder, &O::OptAssignPlay, &O::OptNetworkLink},
            t);
     },
     "18@1 1@2 11@3 12@4 13@5 14@6 15@7 16@8 17@9 5@10 6@11 4@12 8@13"},
    {"TuitionCompanionWithZylSkipsTheScreenButtons", 2,
     [](PanelConsole &t) {
         t->runtime.PellarPresent = true;
         on({&O::OptZylBox}, t);
     },
     "1@1 15@2 16@3 17@4"},

    {"ExerciseTwoBoxesPerChannel", 3, [](PanelConsole &t) { t->options.OptBoxNumber = 2; }, "3@1 4@2 5@3"},
    {"ExerciseTwoBoxesPerChannelWithZyl", 3,
     [](PanelConsole &t) {
         // OptBoxNumber 2 drops buttons 1 and 2 from the exercise family, leaving 3, 4 and 5.
         t->options.OptBoxNumber = 2;
         on({&O::OptZylBox, &O::OptSelfDefBlock}, t);
     },
     "7@1 3@2 4@3 5@4"},
    {"ExerciseEverything", 3,
     [](PanelConsole &t) {
         t->runtime.PellarPresent = true;
         on({&O::OptZylBox, &O::OptSelfDefBlock}, t);
     },
     "1@1 2@2 7@3 3@4 4@5 5@6 6@7"},

    {"BroadcastTwoBoxesZylRecorder", 4,
     [](PanelConsole &t) {
         t->options.OptBoxNumber = 2;
         on({&O::OptZylBox, &O::OptStudentDigRecorder}, t);
     },
     "2@1 3@2"},
    {"BroadcastGroupDefinitionFirst", 4, [](PanelConsole &t) { on({&O::OptZylBox}, t); }, "1@1 2@2"},

    {"FreeMusicVoiceTalk", 5,
     [](PanelConsole &t) {
         // Box type 5 with OptPellar shows only button 3.
         t->options.OptBoxType = 5;
         t->options.OptPellar = true;
     },
     "3@1"},
    {"FreeMusicAudioListWithZyl", 5, [](PanelConsole &t) { on({&O::OptZylBox, &O::OptPellar}, t); }, "1@1 2@2"},

    {"ExamZylAndCompanionHideTheVideoBroadcast", 6,
     [](PanelConsole &t) {
         t->runtime.PellarPresent = true;
         on({&O::OptZylBox, &O::OptStudentDigRecorder, &O::OptDigTapeRec}, t);
     },
     "11@1 12@2 13@3 9@4"},
    {"ExamRecorderWithoutOperateBox", 6,
     [](PanelConsole &t) { on({&O::OptStudentDigRecorder, &O::OptExamGraph}, t); },
     "2@1 3@2 4@3 5@4 7@5 8@6"},
    {"ExamGuardLeavesOutCassetteAndTeamScore", 6,
     [](PanelConsole &t) {
         // With every exam option on, buttons 6 and 9 do not appear, and button 10 fills slot 9.
         on({&O::OptSpyTalk, &O::OptZylBox, &O::OptExamGraph, &O::OptStudentDigRecorder, &O::OptAssignPlay,
             &O::OptDigTapeRec, &O::OptTeamScore},
            t);
     },
     "14@1 1@2 2@3 3@4 4@5 5@6 7@7 8@8 10@9"},
    {"ExamGuardLetsTeamScoreIn", 6, [](PanelConsole &t) { on({&O::OptDigTapeRec, &O::OptTeamScore}, t); },
     "2@1 3@2 4@3 9@4 6@5"},

    {"NetPhoneOneBoxPerChannel", 8, [](PanelConsole &) {}, "1@1 2@2 3@3"},
    {"NetPhoneSharedChannelShowsNothing", 8, [](PanelConsole &t) { t->options.OptBoxNumber = 3; }, ""},

    {"StuffMakeBoxType4WithRecorder", 9,
     [](PanelConsole &t) {
         t->options.OptBoxType = 4;
         on({&O::OptStudentDigRecorder}, t);
     },
     "3@1 1@2 2@3 5@4 6@5 7@6 9@7 10@8 8@9"},
    {"StuffMakeBoxType5WithCompanion", 9,
     [](PanelConsole &t) {
         // At box type 5, PellarPresent leaves only button 8; the next case, without it, keeps
         // five.
         t->options.OptBoxType = 5;
         t->runtime.PellarPresent = true;
         on({&O::OptStudentDigRecorder}, t);
     },
     "8@1"},
    {"StuffMakeBoxType5WithoutCompanion", 9,
     [](PanelConsole &t) {
         t->options.OptBoxType = 5;
         on({&O::OptStudentDigRecorder}, t);
     },
     "3@1 1@2 2@3 5@4 8@5"},
    {"StuffMakeBoxType3HidesTheUnplacedButtons", 9, [](PanelConsole &t) { t->options.OptBoxType = 3; },
     "3@1 1@2 2@3 8@4"},

    {"TranSysIntegratorWithVoiceTalk", 10, [](PanelConsole &t) { on({&O::OptTranVoice, &O::OptPellar}, t); },
     "2@1 4@2 5@3 8@4 6@5"},
    {"TranSysEveryOptionOff", 10, [](PanelConsole &) {}, "2@1 7@2 9@3 10@4"},
    {"TranSysZylAndAssignPlay", 10,
     [](PanelConsole &t) { on({&O::OptZylBox, &O::OptStudentDigRecorder, &O::OptAssignPlay}, t); },
     "1@1 2@2 7@3 3@4 9@5 10@6"},

    {"ConsoleFiveButtons", 11, [](PanelConsole &) {}, "1@1 2@2 3@3 4@4 5@5"},
};

// Has no members; each instance runs the TEST_P body once for one FamilyCase.
class FamilyLayout : public ::testing::TestWithParam<FamilyCase> {};

} // namespace

TEST_P(FamilyLayout, PlacesTheButtonsTheOptionsAllow)
{
    PanelConsole t;
    // Clears the options the layouts read, so a case with an empty setUp, such as
    // TranSysEveryOptionOff, shows the layout with every option off.
    t.clearLayoutOptions();
    GetParam().setUp(t);
    LayoutItemButtons(t.console(), GetParam().family);
    EXPECT_EQ(describeFamily(t.console(), GetParam().family), QString::fromLatin1(GetParam().expected));

    // Every shown button was placed by the pass, at its slot's place, with
    // function button 1's size; a second pass changes nothing.
    const ItemFamilyButtons &family = t->panel.ItemFamilies[size_t(familyIndex(GetParam().family))];
    // Family buttons are indexed from 1 to ButtonCount inclusive; element 0 is not checked.
    for (int b = 1; b <= findItemFamily(GetParam().family)->ButtonCount; ++b) {
        const PanelButton &button = family.Buttons[size_t(b)];
        // Hidden buttons are skipped here, placed-hidden ones included, so only shown buttons must
        // match their slot's place.
        if (!button.Visible)
            continue;
        // ASSERT stops this test at the first shown button with no slot, since ButtonGrid[0] would
        // be a meaningless place to compare against.
        ASSERT_GE(button.Slot, 1) << b;
        EXPECT_EQ(button.Left, t->runtime.ButtonGrid[size_t(button.Slot)].Left) << b;
        EXPECT_EQ(button.Top, t->runtime.ButtonGrid[size_t(button.Slot)].Top) << b;
        // 660 by 540 twips is function button 1's size, as the note above says; every shown item
        // button is expected to share it.
        EXPECT_EQ(button.Width, 660);
        EXPECT_EQ(button.Height, 540);
    }
    const QString first = describeFamily(t.console(), GetParam().family);
    // A second pass over the state the first one left must give the same description.
    LayoutItemButtons(t.console(), GetParam().family);
    EXPECT_EQ(describeFamily(t.console(), GetParam().family), first);
}

// The name lambda turns each case's name into the test name, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Panel, FamilyLayout, ::testing::ValuesIn(FamilyCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SlotGrid, SlotsLieInThreeColumnsAndSixRows)
{
    PanelConsole t;
    const auto &grid = t->runtime.ButtonGrid;
    struct Expect {
        int slot, left, top;
    };
    // Slots run three to a row: column lefts are 156, 1014 and 1872, and row tops are 132, 768,
    // 1392, 2016, 2640 and 3264; slot 14 is row 5, middle column.
    for (const Expect &e : {Expect{1, 156, 132}, Expect{3, 1872, 132}, Expect{4, 156, 768}, Expect{7, 156, 1392},
                            Expect{10, 156, 2016}, Expect{14, 1014, 2640}, Expect{18, 1872, 3264}}) {
        EXPECT_EQ(grid[size_t(e.slot)].Left, e.left) << e.slot;
        EXPECT_EQ(grid[size_t(e.slot)].Top, e.top) << e.slot;
    }
    // Slot 0 is not a grid place and keeps a zero left.
    EXPECT_EQ(grid[0].Left, 0);
}

TEST(SlotGrid, CounterVariants)
{
    // A fresh counter's first NextSlot gives slot 1.
    SlotCounter c;
    EXPECT_EQ(c.take(NextSlot), 1);
    EXPECT_EQ(c.take(BelowCurrent), 4); // below slot 1, counter stays
    EXPECT_EQ(c.take(NextSlot), 2);
    // After slot 2, SkipOne leaves 3 empty and takes 4.
    EXPECT_EQ(c.take(SkipOne), 4);
    EXPECT_EQ(c.take(AfterSummary), 5); // after the summary at 4
    // PlacedHidden combines with NextSlot and does not change the slot taken.
    EXPECT_EQ(c.take(NextSlot | PlacedHidden), 6);
    for (int i = 7; i <= 9; ++i)
        EXPECT_EQ(c.take(GuardNine), i);
    // Once slot 9 is taken, GuardNine returns 0 and does not move the counter.
    EXPECT_EQ(c.take(GuardNine), 0) << "no tenth slot behind the guard";
    // The refused GuardNine did not advance the counter, so NextSlot goes on from 9 to 10.
    EXPECT_EQ(c.take(NextSlot), 10);
}

TEST(SlotGrid, NoOptionSetLeavesTheGrid)
{
    // Random option sets over every flag the layouts read: each family
    // stays within the grid, the standard ones within a standard frame; only
    // teaching (with the companion program) and the system family go beyond.
    PanelConsole t;
    // A fixed seed makes the 4000 rounds the same on every run.
    std::mt19937 random(16);
    AdvanceOptions &o = t->options;
    bool *flags[] = {&o.OptStEar, &o.OptNetPhone, &o.OptCallCenter, &o.OptAnonExam, &o.OptEarExam,
                     &o.OptStudentDigRecorder, &o.OptTeacherDigRecorder, &o.OptTranSys, &o.OptTranVoice,
                     &o.OptPellar, &o.OptSpyTalk, &o.OptZylBox, &o.OptStudentFixCcd, &o.OptPosMoveCcd,
                     &o.OptStudentMoveCcd, &o.OptNetworkLink, &o.OptChTest, &o.OptCall, &o.OptAdd, &o.OptEmbody,
                     &o.OptVodSystem, &o.OptUsbControl, &o.OptStudentOper, &o.OptDispTuitionEx, &o.OptTuitionTrl,
                     &o.OptTuitionRandom, &o.OptTuitionRec, &o.OptAssignPlay, &o.OptDigTapeRec, &o.OptRob,
                     &o.OptSelfDefBlock, &o.OptExamGraph, &o.OptTeamScore};
    // Given once up front, so the null family can place buttons in every round.
    t.giveBoxCode();
    // Zero-initialised, so a family that never places a button stays at 0.
    std::array<int, ItemFamilyCount> highest{};
    for (int round = 0; round < 4000; ++round) {
        for (bool *flag : flags)
            *flag = random() % 4 != 0; // mostly on: the crowded cases matter
        // Box type 1 to 6, and one or two boxes per channel, cover the values the cases above use.
        o.OptBoxType = quint8(1 + random() % 6);
        o.OptBoxNumber = quint8(1 + random() % 2);
        o.OptNullModeTeaching = random() % 2 ? QStringLiteral("True") : QStringLiteral("False");
        t->runtime.PellarPresent = random() % 2;
        t->mainwinState.AdvancedRights = random() % 2;
        // Each round lays out every family against the same random options and records the highest
        // slot reached.
        for (const ItemFamily &family : itemFamilies()) {
            LayoutItemButtons(t.console(), family.Function);
            const int index = familyIndex(family.Function);
            highest[size_t(index)] = std::max(highest[size_t(index)], t->panel.ItemFamilies[size_t(index)].HighestSlot);
        }
    }
    for (int f = 0; f < ItemFamilyCount; ++f) {
        // The system family may reach 18 and teaching (index 2) 13; every other family must stay
        // within nine slots.
        const int limit = f == SystemFamilyIndex ? 18 : f == 2 ? 13 : 9;
        EXPECT_LE(highest[size_t(f)], limit) << f;
    }
    // Checking equality, not just the bound, shows the random sets do reach the crowded teaching
    // and system layouts.
    EXPECT_EQ(highest[2], 13) << "teaching reaches slot 13";
    EXPECT_EQ(highest[SystemFamilyIndex], 18);
    EXPECT_EQ(highest[7], 0) << "the digital recorder family is never laid out";
}

TEST(ItemFrames, TheTeachingFrameScrollsToItsLastRow)
{
    PanelConsole t;
    t.clearLayoutOptions();
    // Shows the teaching frame with reset true before the layout, so the frame has its standard
    // height of 170.
    ShowItemFrame(t.console(), 2, true);
    LayoutItemButtons(t.console(), 2);
    EXPECT_EQ(ItemFrameContentHeight(t.console(), PanelWindow::Main, 2), 170) << "three rows fit";
    t->runtime.PellarPresent = true;
    on({&O::OptSpyTalk, &O::OptTuitionTrl, &O::OptTuitionRandom, &O::OptTuitionRec, &O::OptDigTapeRec}, t);
    LayoutItemButtons(t.console(), 2);
    // Slot 13 is in row 5: 2640 + 540 twips and a margin of 96 below.
    EXPECT_EQ(ItemFrameContentHeight(t.console(), PanelWindow::Main, 2), 273);
    ShowItemFrame(t.console(), 99, true);
    LayoutItemButtons(t.console(), 99);
    // Six rows end at 3264 + 540 + 96 = 3900 twips, 325 at that scale, under the 350 frame, so the
    // frame's height is what is expected.
    EXPECT_EQ(ItemFrameContentHeight(t.console(), PanelWindow::Main, 99), 350) << "the system frame holds six rows";
}

TEST(ItemFrames, ShowItemFrameSizesTheActiveConsoleOnly)
{
    PanelConsole t;
    ShowItemFrame(t.console(), 99, true);
    const ConsoleWindowPanel &main = t->panel.window(PanelWindow::Main);
    for (int f = 0; f < ItemFamilyCount; ++f) {
        const PanelFrame &frame = main.ItemFrame[size_t(f)];
        // Only the requested family's frame is visible, yet every frame is given the same place:
        // system at 350 high, the others at 170.
        EXPECT_EQ(frame.Visible, f == SystemFamilyIndex) << f;
        EXPECT_EQ(QRect(frame.Left, frame.Top, frame.Width, frame.Height),
                  QRect(792, 362, 224, f == SystemFamilyIndex ? 350 : 170))
            << f;
    }
    // Copied before the call so the HandBox places can be compared afterwards.
    const ConsoleWindowPanel handBoxBefore = t->panel.window(PanelWindow::HandBox);
    // With site number 80, the checks below expect the next call to act on the HandBox window and
    // leave Main alone.
    t->options.OptSiteNumber = 80;
    const ConsoleWindowPanel mainBefore = t->panel.window(PanelWindow::Main);
    ShowItemFrame(t.console(), 3, true);
    for (int f = 0; f < ItemFamilyCount; ++f) {
        EXPECT_EQ(t->panel.window(PanelWindow::Main).ItemFrame[size_t(f)].Visible, mainBefore.ItemFrame[size_t(f)].Visible);
        const PanelFrame &frame = t->panel.window(PanelWindow::HandBox).ItemFrame[size_t(f)];
        EXPECT_EQ(frame.Visible, f == 3) << f;
        EXPECT_EQ(frame.Left, handBoxBefore.ItemFrame[size_t(f)].Left) << "the floating console keeps its places";
    }
    // Without reset only the frame is shown.
    ShowItemFrame(t.console(), 5, false);
    // With reset false, frame 3 stays visible next to frame 5.
    EXPECT_TRUE(t->panel.window(PanelWindow::HandBox).ItemFrame[3].Visible);
    EXPECT_TRUE(t->panel.window(PanelWindow::HandBox).ItemFrame[5].Visible);
}

TEST(ItemFrames, DigitalRecorderFamilyIsNeverLaidOut)
{
    PanelConsole t;
    const ItemFamilyButtons before = t->panel.ItemFamilies[7];
    LayoutItemButtons(t.console(), 7);
    // An unknown function number, 42, must not touch family 7 either.
    LayoutItemButtons(t.console(), 42);
    for (int b = 1; b <= 9; ++b) {
        EXPECT_EQ(t->panel.ItemFamilies[7].Buttons[size_t(b)].Visible, before.Buttons[size_t(b)].Visible);
        // Slot 0 on every button shows no pass ever placed them.
        EXPECT_EQ(t->panel.ItemFamilies[7].Buttons[size_t(b)].Slot, 0);
    }
}

TEST(ItemFrames, HiddenButtonsKeepTheirLastPlace)
{
    PanelConsole t;
    t.clearLayoutOptions();
    on({&O::OptZylBox}, t);
    LayoutItemButtons(t.console(), 3);
    // With OptZylBox on, video button 7 sits at slot 2.
    EXPECT_EQ(describeFamily(t.console(), 3), QStringLiteral("2@1 7@2 3@3 4@4 5@5"));
    t->options.OptZylBox = false;
    LayoutItemButtons(t.console(), 3);
    const PanelButton &video = t->panel.ItemFamilies[3].Buttons[7];
    EXPECT_FALSE(video.Visible);
    // Slot 2 is left 1014, top 132; the hiding pass keeps these rather than clearing them.
    EXPECT_EQ(video.Left, 1014);
    EXPECT_EQ(video.Top, 132);
}

TEST(ItemFrames, StateQueriesReadTheItemButtons)
{
    PanelConsole t;
    struct Query {
        bool (*query)(const Console &);
        int function, item;
    };
    for (const Query &q : {Query{IsExerciseSpyOn, 3, 3}, Query{IsExerciseJoinOn, 3, 4}, Query{IsNetPhoneSpyOn, 8, 1},
                           Query{IsNetPhoneJoinOn, 8, 2}}) {
        EXPECT_FALSE(q.query(t.console()));
        // Each query reads ItemButtonOn[function][item]; the flag is cleared after the check so
        // the next query starts from false.
        t->panel.ItemButtonOn[size_t(q.function)][size_t(q.item)] = true;
        EXPECT_TRUE(q.query(t.console()));
        t->panel.ItemButtonOn[size_t(q.function)][size_t(q.item)] = false;
    }
}

TEST(ItemTips, EveryButtonTakesItsFamilysTextHiddenOnesToo)
{
    PanelConsole t;
    t.clearLayoutOptions();
    LayoutItemButtons(t.console(), 2);
    // Tips are set on every button of every family, whether or not the last layout showed it.
    SetItemButtonTips(t.console());
    const auto &teaching = t->panel.ItemFamilies[2].Buttons;
    EXPECT_FALSE(teaching[15].Visible);
    EXPECT_EQ(teaching[15].ToolTip, QStringLiteral(" Net movie "));
    // Button 10 has no built-in text and keeps an empty tip.
    EXPECT_EQ(teaching[10].ToolTip, QString()) << "no built-in text for the web link";
    EXPECT_EQ(t->panel.ItemFamilies[SystemFamilyIndex].Buttons[20].ToolTip, QStringLiteral(" IP publish "));
    EXPECT_EQ(t->panel.ItemFamilies[4].Buttons[2].ToolTip, QStringLiteral(" Video broadcast"));
    EXPECT_EQ(t->panel.ItemFamilies[9].Buttons[4].ToolTip, QStringLiteral(" Box Detecting "));
    EXPECT_EQ(t->panel.ItemFamilies[11].Buttons[5].ToolTip, QStringLiteral(" File delivers "));
    // The digital recorder's button 4 by its option.
    EXPECT_EQ(t->panel.ItemFamilies[7].Buttons[4].ToolTip, QStringLiteral(" MP3 operation "));
    // OptDigRecGroupTip switches the text chosen for recorder button 4 on the next
    // SetItemButtonTips call.
    t->options.OptDigRecGroupTip = true;
    SetItemButtonTips(t.console());
    EXPECT_EQ(t->panel.ItemFamilies[7].Buttons[4].ToolTip, QStringLiteral(" Group definition "));

    // A language change reaches every button of the model both consoles draw.
    ApplyMessageTexts(t.console(), 1);
    // ApplyMessageTexts alone leaves the tips as they were; SetItemButtonTips must run again to
    // pick up the new texts.
    SetItemButtonTips(t.console());
    EXPECT_EQ(teaching[15].ToolTip, t->texts.item("MStr_TuitionItem", 15));
    EXPECT_NE(teaching[15].ToolTip, QStringLiteral(" Net movie "));

    // teaching is a reference into the model, so it sees the single tip this call sets.
    SetTuitionButtonTip(t.console(), 10, QStringLiteral(" Our lab "));
    EXPECT_EQ(teaching[10].ToolTip, QStringLiteral(" Our lab "));
}
