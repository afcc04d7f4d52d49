// The group and team dialogs: their logic from the console's state to the
// answers, and the real windows answering through their controls.
#include "grouping_fixture.h"

#include "classes/assign_number_form.h"
#include "classes/broadcast_group_form.h"
#include "classes/class_state.h"
#include "classes/exercise_team_form.h"
#include "classes/group_dialogs.h"
#include "classes/set_block_team_form.h"
#include "core/advance_options.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "core/settings_tables.h"
#include "mainwin/mainwin_state.h"
#include "modes/modes_state.h"
#include "settings/fixture_lines.h"
#include "texts/language_loading.h"
#include "texts/text_sets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace {

// A room with every seat-locate code set and the English texts.
class Dialogs : public ::testing::Test {
protected:
    // The language 2 texts are loaded and applied so window titles, option texts and messages
    // below compare against English strings.
    Dialogs()
    {
        room.desksByGrid();
        room->options.OptTextLang = 2;
        LoadLanguage(room.console(), 2);
        ApplyOptionTexts(room.console(), 2);
        ApplyMessageTexts(room.console(), 2);
    }

    // BlockTeamUsed is indexed by team size, so {4, 6} marks stored block plans for teams of 4 and
    // of 6.
    void storeBlockPlans(std::initializer_list<int> sizes)
    {
        for (int size : sizes)
            room->settings.BlockTeamUsed[std::size_t(size)] = true;
    }

    // Runs act on the modal window of type Form once it is up.
    template <typename Form>
    void whenShown(std::function<void(Form &)> act)
    {
        // The Show...Form calls block in their modal loop, so this zero timer must be queued
        // before them; it fires once the loop runs and the form is the active modal widget. A
        // failing ASSERT only leaves the lambda.
        QTimer::singleShot(0, [act] {
            // qobject_cast gives null when the active modal widget is not a Form, which the ASSERT
            // then reports.
            auto *form = qobject_cast<Form *>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            act(*form);
        });
    }

    Room room;
};

void pickEntry(QComboBox *combo, int index)
{
    // setCurrentIndex alone does not emit activated, the signal a user's pick sends, so it is
    // emitted by hand.
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

void press(QWidget *widget, int key)
{
    // sendEvent delivers the key press synchronously to the widget, before press returns.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

TEST_F(Dialogs, BroadcastGroupLayoutByLanguageAndCustomOption)
{
    struct Case {
        int language;
        bool custom;
        int left, width, height, okTop;
        std::array<int, 5> tops;
    };
    // Each row gives language, custom option, option left and width, form height, OK top and five
    // option tops. Only the custom flag moves heights: 2604 without, 2880 with, OK at 1680 versus
    // 1968; language 1 narrows the width to 1000 and language 0 puts the left at 0.
    for (const Case &c : {Case{2, false, 626, 2360, 2604, 1680, {1248, 264, 588, 912, 0}},
                          Case{2, true, 626, 2360, 2880, 1968, {1248, 264, 588, 912, 1236}},
                          Case{1, true, 816, 1000, 2880, 1968, {1248, 264, 588, 912, 1236}},
                          Case{0, false, 0, 2360, 2604, 1680, {1248, 264, 588, 912, 0}}}) {
        room->options.OptTextLang = quint8(c.language);
        room->options.OptBgSelf = c.custom;
        const BroadcastGroupDialog d = LoadBroadcastGroupDialog(room.console());
        EXPECT_EQ(d.optionLeft, c.left) << c.language;
        EXPECT_EQ(d.optionWidth, c.width) << c.language;
        EXPECT_EQ(d.formHeight, c.height) << c.custom;
        // The frame is 1248 shorter than the form in every case, e.g. 2880 - 1248 = 1632.
        EXPECT_EQ(d.frameHeight, c.height - 1248);
        EXPECT_EQ(d.buttonTop, c.okTop);
        EXPECT_EQ(d.optionTop, c.tops);
        // Option 0 is never shown and option 4 only with the custom option; its top is 0 while
        // hidden.
        EXPECT_EQ(d.optionVisible, (std::array<bool, 5>{false, true, true, true, c.custom}));
    }
}

TEST_F(Dialogs, BroadcastGroupWaitsForAPatternWhenNoneIsInForce)
{
    // With no pattern in force, loading presets a Cancel answer (DialogResult 2, choice -1),
    // clears the hint seat, and blanks status panels 2 to 4 while the others keep their text.
    room->modes.BroadcastPlan = 0;
    room->runtime.dialogs.DialogResult = 0;
    room->classes.BroadcastPlanChoice = 3;
    room->mainwinState.HintSeat = 12;
    room->mainwin.StatusPanelText.fill(QStringLiteral("hint"));
    BroadcastGroupDialog d = LoadBroadcastGroupDialog(room.console());
    EXPECT_EQ(room->runtime.dialogs.DialogResult, 2);
    EXPECT_EQ(room->classes.BroadcastPlanChoice, -1);
    EXPECT_EQ(room->mainwinState.HintSeat, -1);
    EXPECT_EQ(room->mainwin.StatusPanelText,
              (std::array<QString, 7>{"hint", "hint", "", "", "", "hint", "hint"}));
    EXPECT_EQ(d.selected, 0);
    // Nothing is selected, so OK waits for a pattern click; confirming then stores the clicked
    // pattern and DialogResult 1.
    EXPECT_FALSE(d.okEnabled);
    EXPECT_TRUE(d.patternsEnabled);
    ClickBroadcastGroupOption(d, 2);
    EXPECT_TRUE(d.okEnabled);
    ConfirmBroadcastGroupDialog(room.console(), d);
    EXPECT_EQ(room->classes.BroadcastPlanChoice, 2);
    EXPECT_EQ(room->runtime.dialogs.DialogResult, 1);

    // The pattern in force is preselected and can be confirmed even when
    // a seat lacks its code.
    room->modes.BroadcastPlan = 3;
    // A "?" column code on seat 5 does not block confirming the plan in force, but the other
    // patterns become locked.
    room->seats.SeatLocate[5].Col = QStringLiteral("?");
    d = LoadBroadcastGroupDialog(room.console());
    EXPECT_EQ(d.selected, 3);
    EXPECT_TRUE(d.okEnabled);
    EXPECT_FALSE(d.patternsEnabled);
}

TEST_F(Dialogs, ExerciseTeamPreselectsThePlanInForceWithoutChangingIt)
{
    // Loading preselects the plan and size in force but writes no choice, so ExercisePlanChoice
    // stays -1 and DialogResult 2 until an answer.
    room->modes.ExercisePlan = 2;
    room->modes.ExerciseTeamSize = 6;
    ExerciseTeamDialog d = LoadExerciseTeamDialog(room.console());
    EXPECT_EQ(d.selected, 2);
    EXPECT_EQ(d.size, "6");
    EXPECT_EQ(d.sizes, (QStringList{"0", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(room->classes.ExercisePlanChoice, -1);
    EXPECT_EQ(room->runtime.dialogs.DialogResult, 2);

    // A block plan in force without any stored plan shows as none, with no
    // size; the plan in force stays until an answer changes it.
    room->modes.ExercisePlan = 3;
    room->modes.ExerciseTeamSize = 4;
    d = LoadExerciseTeamDialog(room.console());
    EXPECT_FALSE(d.optionVisible[3]);
    EXPECT_EQ(d.selected, 0);
    EXPECT_TRUE(d.size.isEmpty());
    EXPECT_EQ(room->modes.ExercisePlan, 3);
    EXPECT_EQ(room->modes.ExerciseTeamSize, 4);

    // Once size 4 is stored, the same plan in force shows with its size.
    storeBlockPlans({4});
    d = LoadExerciseTeamDialog(room.console());
    EXPECT_TRUE(d.optionVisible[3]);
    EXPECT_EQ(d.selected, 3);
    EXPECT_EQ(d.size, "4");
}

TEST_F(Dialogs, ExerciseTeamLayoutByTheOptionsShown)
{
    struct Case {
        bool block, custom;
        int form, frame, buttons, blockTop;
    };
    // Rows are block plan stored, custom option, then form height, frame height, button top and
    // the block option's top. One extra option adds 350 to the form and 330 to the frame and
    // buttons; with both, the frame reaches 2748. The custom option moves the block option from
    // 1920 to 2256 and puts "0" first in the size list.
    for (const Case &c : {Case{false, false, 4406, 2056, 3456, 1920}, Case{true, false, 4756, 2386, 3786, 1920},
                          Case{false, true, 4756, 2386, 3786, 2256}, Case{true, true, 4836, 2748, 4200, 2256}}) {
        // Cleared on each round so that only size 6 decides whether the block option shows.
        room->settings.BlockTeamUsed.fill(false);
        room->settings.BlockTeamUsed[6] = c.block;
        room->options.OptEtSelf = c.custom;
        const ExerciseTeamDialog d = LoadExerciseTeamDialog(room.console());
        EXPECT_EQ(d.formHeight, c.form) << c.block << c.custom;
        EXPECT_EQ(d.frameHeight, c.frame) << c.block << c.custom;
        EXPECT_EQ(d.buttonTop, c.buttons) << c.block << c.custom;
        EXPECT_EQ(d.optionTop[3], c.blockTop) << c.block << c.custom;
        EXPECT_EQ(d.optionVisible[5], c.custom);
        EXPECT_EQ(d.sizes.first(), c.custom ? "0" : "2");
    }
}

TEST_F(Dialogs, ExerciseTeamSizeFollowsThePatternAndThePatternTheSize)
{
    ExerciseTeamDialog d = LoadExerciseTeamDialog(room.console());
    ASSERT_EQ(d.selected, 0);
    // Option 4 with no size fills in 4; option 0 empties the size.
    ClickExerciseTeamOption(room.console(), d, 4);
    EXPECT_EQ(d.size, "4") << "random with no size takes 4";
    ClickExerciseTeamOption(room.console(), d, 0);
    EXPECT_TRUE(d.size.isEmpty()) << "exclusion has no size";

    // A size picked from the box clears the pattern and disables OK until a pattern is chosen,
    // which then keeps that size.
    FocusExerciseTeamSize(d);
    ClickExerciseTeamSize(room.console(), d, QStringLiteral("3"));
    EXPECT_EQ(d.selected, -1) << "a size asks for a pattern";
    EXPECT_FALSE(d.okEnabled);
    ClickExerciseTeamOption(room.console(), d, 1);
    EXPECT_TRUE(d.okEnabled);
    EXPECT_EQ(d.size, "3");

    // Size "0" selects custom teams (5); choosing pattern 2 then turns the size into 4, and an
    // empty size returns to exclusion (0).
    ClickExerciseTeamSize(room.console(), d, QStringLiteral("0"));
    EXPECT_EQ(d.selected, 5) << "size 0 is custom teams";
    ClickExerciseTeamOption(room.console(), d, 2);
    EXPECT_EQ(d.size, "4");
    ClickExerciseTeamSize(room.console(), d, QString());
    EXPECT_EQ(d.selected, 0);
}

TEST_F(Dialogs, ExerciseTeamBlockJumpsToTheSmallestStoredSize)
{
    // Choosing the block plan takes the smallest stored size, 6; a stored size picked earlier, 8,
    // is kept.
    storeBlockPlans({6, 8});
    ExerciseTeamDialog d = LoadExerciseTeamDialog(room.console());
    ClickExerciseTeamOption(room.console(), d, 3);
    EXPECT_EQ(d.size, "6");
    ClickExerciseTeamOption(room.console(), d, 1);
    FocusExerciseTeamSize(d);
    ClickExerciseTeamSize(room.console(), d, QStringLiteral("8"));
    ClickExerciseTeamOption(room.console(), d, 3);
    EXPECT_EQ(d.size, "8") << "a stored size stays";

    FocusExerciseTeamSize(d);
    // Size 5 has no stored plan: the size goes back to 8 and an information message names the
    // missing size.
    ClickExerciseTeamSize(room.console(), d, QStringLiteral("5"));
    EXPECT_EQ(d.size, "8") << "the size before is put back";
    EXPECT_EQ(room.messages, QStringList{"Information 5 persons team block don't found."});

    // With no plan stored at all (the option is then hidden), choosing it
    // says so and keeps the size.
    room->settings.BlockTeamUsed.fill(false);
    room.messages.clear();
    ClickExerciseTeamOption(room.console(), d, 3);
    EXPECT_EQ(d.size, "8");
    EXPECT_EQ(room.messages, QStringList{"Information team block don't Create"});
}

TEST_F(Dialogs, ExerciseTeamAnswers)
{
    struct Case {
        int option;
        QString size;
        int plan, teamSize;
    };
    // Each row is option, size text, then the expected plan and team size; an empty size answers
    // -1 while "0" answers 0.
    for (const Case &c : {Case{5, QString(), 5, -1}, Case{5, QStringLiteral("0"), 5, 0},
                          Case{4, QStringLiteral("7"), 4, 7}, Case{0, QString(), 0, -1}}) {
        ExerciseTeamDialog d = LoadExerciseTeamDialog(room.console());
        d.selected = c.option;
        d.size = c.size;
        ConfirmExerciseTeamDialog(room.console(), d);
        EXPECT_EQ(room->classes.ExercisePlanChoice, c.plan);
        EXPECT_EQ(room->classes.ExerciseTeamSizeChoice, c.teamSize);
        EXPECT_EQ(room->runtime.dialogs.DialogResult, 1);
    }
}

TEST_F(Dialogs, ExerciseTeamWithoutSeatCodesOffersOnlyThePlanInForce)
{
    room->modes.ExercisePlan = 1;
    room->modes.ExerciseTeamSize = 4;
    // One seat with a "?" row code locks the size and options to the plan in force, yet OK stays
    // enabled; the size shows empty although 4 is in force.
    room->seats.SeatLocate[9].Row = QStringLiteral("?");
    const ExerciseTeamDialog d = LoadExerciseTeamDialog(room.console());
    EXPECT_EQ(d.selected, 1);
    EXPECT_TRUE(d.size.isEmpty());
    EXPECT_FALSE(d.sizeEnabled);
    EXPECT_FALSE(d.optionsEnabled);
    EXPECT_TRUE(d.okEnabled);
}

namespace {

// Expected file image: for each of 20 plans a used flag, then two numbers per seat; plan 6 holds
// seat % 7 and 0x00FF00, the others 0 and -1.
QByteArray blockFile(int seats, const std::set<int> &used)
{
    FixtureLines f;
    for (int plan = 1; plan <= 20; ++plan) {
        f.flag(used.count(plan) != 0);
        for (int seat = 1; seat <= seats; ++seat)
            f.num(plan == 6 ? seat % 7 : 0).num(plan == 6 ? 0x00FF00 : -1);
    }
    return f.bytes();
}

} // namespace

TEST_F(Dialogs, SetBlockTeamClearsOnlyTheSizeShown)
{
    storeBlockPlans({4, 6});
    for (int seat = 1; seat <= 64; ++seat)
        room->settings.BlockTeamLayout[6][seat] = {SettingsCell::number(seat % 7), SettingsCell::number(0x00FF00)};
    room->classes.ExerciseTeamSizeChoice = 6;
    SetBlockTeamDialog d = LoadSetBlockTeamDialog(room.console());
    // Loading presets -1, so closing with Cancel answers no size.
    EXPECT_EQ(room->classes.ExerciseTeamSizeChoice, -1) << "Cancel answers -1";
    EXPECT_EQ(d.sizes, (QStringList{" 4", " 6"}));
    EXPECT_EQ(d.selected, 0);
    EXPECT_TRUE(d.clearEnabled);
    // Clear removes only the entry shown, size 4, and rewrites the parameter file at once.
    ClearSetBlockTeamPlan(room.console(), d);
    EXPECT_FALSE(d.clearEnabled);
    EXPECT_FALSE(room->settings.BlockTeamUsed[4]);
    EXPECT_TRUE(room->settings.BlockTeamUsed[6]);
    EXPECT_EQ(room.t.readFile(QStringLiteral("ParFile/SelfDefBlockTeam.Par")), blockFile(64, {6}));

    // Moving to entry 1, size 6, enables Clear again.
    ClickSetBlockTeamSize(room.console(), d, 1);
    EXPECT_TRUE(d.clearEnabled);
    ClearSetBlockTeamPlan(room.console(), d);
    // The plan's seats stay in the file but count as no plan.
    EXPECT_EQ(room.t.readFile(QStringLiteral("ParFile/SelfDefBlockTeam.Par")), blockFile(64, {}));
    // OK after both clears still answers the size shown, 6.
    ConfirmSetBlockTeamDialog(room.console(), d);
    EXPECT_EQ(room->classes.ExerciseTeamSizeChoice, 6);
}

TEST_F(Dialogs, SetBlockTeamUndoesAPendingSelection)
{
    // Loading undoes a pending seat selection: New returns to true and Undo is disabled.
    room->seats.PendingSelect[5].New = false;
    room->mainwin.EnterButtonEnabled = true;
    room->mainwin.UndoButtonEnabled = true;
    LoadSetBlockTeamDialog(room.console());
    EXPECT_TRUE(room->seats.PendingSelect[5].New);
    EXPECT_FALSE(room->mainwin.UndoButtonEnabled);
}

TEST_F(Dialogs, AssignOffersNewOrAnExistingNumber)
{
    // With no groups made the list holds only the new-number entry; OK on it answers number 1,
    // marks it new and raises BroadcastGroupsMade to 1.
    AssignDialog d = LoadAssignDialog(room.console(), AssignKind::BroadcastGroup);
    EXPECT_EQ(d.numbers, QStringList{" New No."});
    EXPECT_FALSE(room->runtime.dialogs.DialogConfirmed);
    ConfirmAssignDialog(room.console(), d);
    EXPECT_EQ(room->classes.BgAssignChoice.Number, 1);
    EXPECT_TRUE(room->classes.BgAssignChoice.IsNew);
    EXPECT_EQ(room->classes.BroadcastGroupsMade, 1);
    EXPECT_TRUE(room->runtime.dialogs.DialogConfirmed);

    // Three teams made add entries 1 to 3; index 2 answers existing number 2, and the count stays
    // 3.
    room->classes.ExerciseTeamsMade = 3;
    room->options.OptTextLang = 3;
    d = LoadAssignDialog(room.console(), AssignKind::ExerciseTeam);
    EXPECT_EQ(d.numbers, (QStringList{" New No.", " 1", " 2", " 3"}));
    // Language 3 places; the loop then checks that languages 1 and 4 share one place and 2 has its
    // own.
    EXPECT_EQ(d.listLabelLeft, 192);
    EXPECT_EQ(d.numberComboLeft, 2412);
    d.selected = 2;
    ConfirmAssignDialog(room.console(), d);
    EXPECT_EQ(room->classes.EtAssignChoice.Number, 2);
    EXPECT_FALSE(room->classes.EtAssignChoice.IsNew);
    EXPECT_EQ(room->classes.ExerciseTeamsMade, 3);

    struct Place {
        int language, label, combo;
    };
    for (const Place &p : {Place{1, 792, 2100}, Place{2, 392, 2212}, Place{4, 792, 2100}}) {
        room->options.OptTextLang = quint8(p.language);
        d = LoadAssignDialog(room.console(), AssignKind::ExerciseTeam);
        EXPECT_EQ(d.listLabelLeft, p.label) << p.language;
        EXPECT_EQ(d.numberComboLeft, p.combo) << p.language;
    }
}

TEST_F(Dialogs, TheBroadcastWindowEnablesOkOnAPatternClick)
{
    // Through the real window, with the custom option on: option 4 shows, option 0 stays hidden,
    // and OK is enabled by the pattern click.
    room->modes.BroadcastPlan = 0;
    room->options.OptBgSelf = true;
    whenShown<BroadcastGroupForm>([](BroadcastGroupForm &form) {
        EXPECT_EQ(form.windowTitle(), "Group definition");
        EXPECT_FALSE(form.TypeOption(0)->isVisible());
        EXPECT_TRUE(form.TypeOption(4)->isVisible());
        EXPECT_FALSE(form.SetButton()->isEnabled());
        EXPECT_EQ(form.focusWidget(), form.TempText());
        form.TypeOption(4)->click();
        EXPECT_TRUE(form.SetButton()->isEnabled());
        form.SetButton()->click();
    });
    ShowBroadcastGroupForm(room.console());
    EXPECT_EQ(room->classes.BroadcastPlanChoice, 4);
    EXPECT_EQ(room->runtime.dialogs.DialogResult, 1);

    // Cancel answers -1 with DialogResult 2.
    whenShown<BroadcastGroupForm>([](BroadcastGroupForm &form) { form.CancelButton()->click(); });
    ShowBroadcastGroupForm(room.console());
    EXPECT_EQ(room->classes.BroadcastPlanChoice, -1);
    EXPECT_EQ(room->runtime.dialogs.DialogResult, 2);
}

TEST_F(Dialogs, TheTeamWindowAnswersWhatItsControlsShow)
{
    // In the window the block option sets the combo to 6, picking "0" checks the custom option,
    // and option 1 then sets 4, which OK answers.
    storeBlockPlans({6});
    room->options.OptEtSelf = true;
    whenShown<ExerciseTeamForm>([](ExerciseTeamForm &form) {
        EXPECT_EQ(form.windowTitle(), "Team definition");
        EXPECT_TRUE(form.TypeOption(0)->isChecked());
        EXPECT_EQ(form.TypeOption(0)->text(), " Exclude assignment ");
        form.TypeOption(3)->click();
        EXPECT_EQ(form.NumberCombo()->currentText(), "6");
        pickEntry(form.NumberCombo(), form.NumberCombo()->findText("0"));
        EXPECT_TRUE(form.TypeOption(5)->isChecked());
        form.TypeOption(1)->click();
        EXPECT_EQ(form.NumberCombo()->currentText(), "4");
        form.SetButton()->click();
    });
    ShowExerciseTeamForm(room.console());
    EXPECT_EQ(room->classes.ExercisePlanChoice, 1);
    EXPECT_EQ(room->classes.ExerciseTeamSizeChoice, 4);
    EXPECT_EQ(room->modes.ExercisePlan, 0) << "the plan changes through the grouping action only";
}

TEST_F(Dialogs, TheBlockSizeWindowClearsAndAnswers)
{
    storeBlockPlans({6});
    // Clear starts disabled on entry 0 and enables on entry 1.
    whenShown<SetBlockTeamForm>([](SetBlockTeamForm &form) {
        EXPECT_FALSE(form.ClearButton()->isEnabled());
        pickEntry(form.NumberCombo(), 1);
        ASSERT_TRUE(form.ClearButton()->isEnabled());
        form.ClearButton()->click();
        EXPECT_FALSE(form.ClearButton()->isEnabled());
        EXPECT_TRUE(form.isVisible()) << "Clear leaves the window open";
        form.SetButton()->click();
    });
    ShowSetBlockTeamForm(room.console());
    EXPECT_EQ(room->classes.ExerciseTeamSizeChoice, 6);
    // The shown size 6 is still answered although Clear removed its stored plan.
    EXPECT_FALSE(room->settings.BlockTeamUsed[6]);
}

TEST_F(Dialogs, TheAssignWindowsAnswerEnterAndEsc)
{
    whenShown<BgAssignForm>([](BgAssignForm &form) {
        EXPECT_EQ(form.windowTitle(), "Group number set up");
        // Esc cancels: the call returns false and no group is made.
        press(form.TempText(), Qt::Key_Escape);
    });
    EXPECT_FALSE(ShowBgAssignForm(room.console()));
    EXPECT_EQ(room->classes.BroadcastGroupsMade, 0);

    // Return in the combo confirms the new-number entry, making group 1.
    whenShown<BgAssignForm>([](BgAssignForm &form) { press(form.NoCombo(), Qt::Key_Return); });
    EXPECT_TRUE(ShowBgAssignForm(room.console()));
    EXPECT_EQ(room->classes.BroadcastGroupsMade, 1);
    EXPECT_TRUE(room->classes.BgAssignChoice.IsNew);

    room->classes.ExerciseTeamsMade = 2;
    whenShown<EtAssignForm>([](EtAssignForm &form) {
        EXPECT_EQ(form.windowTitle(), "Team number set up");
        // Entry 2 is existing team 2, since entry 0 is the new-number entry.
        pickEntry(form.NoCombo(), 2);
        form.SetButton()->click();
    });
    EXPECT_TRUE(ShowEtAssignForm(room.console()));
    EXPECT_EQ(room->classes.EtAssignChoice.Number, 2);
    EXPECT_FALSE(room->classes.EtAssignChoice.IsNew);
}
