// The student-data buttons on the started console: the roll call taken,
// viewed, ended and offered again; the windows of items 2 to 6 and 8; the
// video-on-demand page in the browser.
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "modes_lab.h"
#include "records/roll_call_window.h"

#include "classes/class_state.h"
#include "classes/roll_call.h"
#include "classes/roll_call_forms.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/main_form.h"
#include "mainwin/status_bar.h"
#include "modes/function_modes.h"
#include "modes/modes_state.h"
#include "panel/console_panel_view.h"
#include "panel/panel_state.h"
#include "support/modal_windows.h"
#include "support/panel_input.h"
#include "support/qt_printers.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

class DataAdItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lab.start());
        c().core.CurrentFunction = 1;
        c().core.CurrentClass = QStringLiteral("3A");
        lab.frames();
    }
    Console &c() { return lab.console(); }
    bool itemOn(int item) { return c().panel.ItemButtonOn[1][size_t(item)]; }
    // The teacher's choice in the roll-call window the next press opens: a
    // type and kind (1 take the roll, 2 view only; 1 new, 3 spot check)
    // and Call; or Close when type is 0.
    void windowConfirms(int type, int kind)
    {
        choice = {type, kind};
    }
    // A press as the click hands it over.
    void press(int item, bool on)
    {
        if (!on)
            c().modes.DataAdButtonPressed = true;
        c().core.CurrentFunctionItem = on ? item : 0;
        const bool opened = workInModal<CallingEnterForm>(
            [&] { HandleDataAdButton(c(), item, on); },
            [&](CallingEnterForm &form) {
                if (choice.first == 0) {
                    form.CancelButton()->click();
                    return;
                }
                form.TypeOption(choice.first)->click();
                form.ItemOption(choice.second)->click();
                form.SetButton()->click();
            });
        rollCallWindows += opened ? 1 : 0;
    }
    ModesLab lab;
    std::pair<int, int> choice{0, 0};
    int rollCallWindows = 0;
};

TEST_F(DataAdItems, TheFirstRollCallOfAClassClearsTheAttendanceAndSelectsTheSeats)
{
    windowConfirms(1, 1);
    c().seats.SeatInfo[2].Selected = false;
    c().classes.SeatCallMark[3] = 2;
    c().mainwin.StatusPanelText[1] = QStringLiteral("  before");
    press(1, true);
    EXPECT_TRUE(itemOn(1));
    EXPECT_EQ(rollCallWindows, 1);
    EXPECT_EQ(c().classes.SeatCallMark[3], 0) << "the attendance is cleared";
    EXPECT_TRUE(c().classes.RollCallUnsaved);
    EXPECT_TRUE(c().seats.SeatInfo[2].Selected);
    EXPECT_TRUE(c().classes.RollCallRunning);
    EXPECT_TRUE(c().seats.controls.isLoaded(SeatControlSet::CallIcons));
    // The source panel offers the teacher's source alone.
    EXPECT_TRUE(c().panel.MusicButton[1].Visible);
    for (int b = 2; b <= 9; ++b)
        EXPECT_FALSE(c().panel.MusicButton[size_t(b)].Visible) << b;
    // The roll-call hint stands in the status bar's first panel.
    EXPECT_EQ(c().mainwin.StatusPanelText[1], QStringLiteral("  ") + StatusHintText(c(), 16));
    // The boxes' call keys are enabled last.
    const auto sent = lab.frames();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), frame("D0000"));
}

TEST_F(DataAdItems, LeavingTheFunctionEndsTheRollCallWithoutOfferingAnother)
{
    windowConfirms(1, 1);
    press(1, true);
    lab.frames();
    rollCallWindows = 0;
    c().modes.ItemModeClosing = true;
    HandleDataAdButton(c(), 1, false);
    c().modes.ItemModeClosing = false;
    EXPECT_FALSE(itemOn(1));
    EXPECT_EQ(rollCallWindows, 0);
    EXPECT_FALSE(c().seats.controls.isLoaded(SeatControlSet::CallIcons));
    // The next roll call of the class is a spot check.
    EXPECT_EQ(c().classes.RollCallKind, 3);
    const auto sent = lab.frames();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), frame("d0000"));
    EXPECT_FALSE(c().modes.DataAdButtonPressed);
}

TEST_F(DataAdItems, PressingTheLitButtonEvaluatesAndOffersTheNextRollCall)
{
    windowConfirms(1, 1);
    press(1, true);
    rollCallWindows = 0;
    // The spot check offered next does not clear the attendance.
    windowConfirms(1, 3);
    c().classes.Presence[2].BoxAnswer = BoxAnswered;
    press(1, false);
    EXPECT_EQ(c().classes.Presence[2].BoxAnswer, 0) << "the answers are evaluated";
    EXPECT_NE(c().classes.Presence[2].State, 0) << "and kept: the spot check clears nothing";
    EXPECT_EQ(rollCallWindows, 1);
    EXPECT_TRUE(itemOn(1));
    EXPECT_EQ(c().core.CurrentFunctionItem, 1);
    EXPECT_TRUE(c().classes.RollCallRunning);
    EXPECT_FALSE(c().modes.DataAdButtonPressed);
}

TEST_F(DataAdItems, AViewOnlyRollCallNeitherClearsNorSelects)
{
    // Viewing is offered once there are results.
    c().classes.RollCallUnsaved = true;
    windowConfirms(2, 1);
    c().seats.SeatInfo[2].Selected = false;
    c().classes.SeatCallMark[3] = 2;
    press(1, true);
    EXPECT_EQ(c().classes.SeatCallMark[3], 2) << "the attendance is kept";
    EXPECT_FALSE(c().seats.SeatInfo[2].Selected);
    EXPECT_TRUE(c().classes.RollCallRunning);
    EXPECT_TRUE(c().seats.controls.isLoaded(SeatControlSet::CallIcons));
    // Ending a viewed first roll call keeps its kind.
    press(1, false);
    EXPECT_EQ(c().classes.RollCallKind, 1);
}

TEST_F(DataAdItems, AWindowClosedWithoutOkReleasesTheItem)
{
    windowConfirms(0, 0);
    press(1, true);
    EXPECT_FALSE(itemOn(1));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    EXPECT_FALSE(c().classes.RollCallRunning);
    EXPECT_FALSE(c().classes.RollCallUnsaved);
}

TEST_F(DataAdItems, WindowItemsAreOffAgainWhenTheirWindowCloses)
{
    // The windows of the class records, the homework rating and the USB
    // lock: the item is on while its window is up.
    const std::pair<int, const char *> records[] = {{2, "AddScoreForm"},    {3, "CallEmbodyForm"},
                                                    {4, "AddEmbodyForm"},   {5, "ReportEmbodyForm"},
                                                    {6, "WorkRatingForm"},  {8, "UsbControlForm"}};
    for (const auto &record : records) {
        // Plain names: clang 14's lambdas cannot capture a structured binding.
        const int item = record.first;
        const char *const window = record.second;
        QString opened;
        int itemWhileUp = 0;
        bool markedWhileUp = false;
        c().core.CurrentFunctionItem = item;
        workInModal<QDialog>([&] { HandleDataAdButton(c(), item, true); },
                             [&](QDialog &form) {
                                 opened = form.objectName();
                                 itemWhileUp = c().core.CurrentFunctionItem;
                                 markedWhileUp = itemOn(item);
                                 form.reject();
                             });
        EXPECT_EQ(opened, QLatin1String(window)) << item;
        EXPECT_EQ(itemWhileUp, item);
        EXPECT_TRUE(markedWhileUp) << item;
        EXPECT_FALSE(itemOn(item)) << item;
        EXPECT_EQ(c().core.CurrentFunctionItem, 0) << item;
        EXPECT_TRUE(modalOpenedBy([&] { HandleDataAdButton(c(), item, false); }).isEmpty()) << "off only unmarks";
    }
}

TEST_F(DataAdItems, VideoOnDemandOpensTheTeachersPageInTheBrowser)
{
    c().core.CurrentTeacher = QStringLiteral(" Lee & Ann ");
    press(7, true);
    c().core.CurrentTeacher.clear();
    press(7, true);
    press(7, false);
    EXPECT_EQ(lab.app.launcher->started,
              QStringList({"xdg-open http://127.0.0.1/index.php?form_key=0&row_u_id=Lee%20%26%20Ann",
                           "xdg-open http://127.0.0.1/index.php?form_key=0&row_u_id="}));
    EXPECT_FALSE(itemOn(7));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
}

} // namespace

namespace {

// The instant roll call hides the Call button while student data runs;
// leaving the function gives it back, lit, unless the student PCs take the
// roll. The function button is clicked on the panel both times, and the
// public frame is read as the window draws it.
TEST(DataAdFunction, LeavingGivesTheCallButtonBackWithoutStudentPcs)
{
    struct Case {
        bool instantCall;
        bool studentPcs;
        bool shownBefore;
        bool shownAfter;
    };
    for (const Case test : {Case{true, false, true, true}, Case{true, true, false, false},
                            Case{false, false, false, false}}) {
        ModesLab lab;
        AdvanceOptions &o = lab.options();
        o.OptInstantCall = test.instantCall;
        o.OptStPc = test.studentPcs;
        o.OptStEar = true;
        ASSERT_TRUE(lab.start());
        Console &c = lab.console();
        const auto call = [&] { return drawnPanelButton(c, PanelWindow::Main, PanelFrameKind::Public, 0, PublicCall); };
        const auto clickDataAd = [&] {
            return pressPanelButton(*c.mainwin.MainWindow->ConsolePanel(), c, PanelWindow::Main,
                                    PanelFrameKind::Function, 0, 1);
        };
        const std::string which = "instant call " + std::to_string(test.instantCall) + ", student PCs " +
                                  std::to_string(test.studentPcs);
        EXPECT_EQ(call().Index != 0, test.shownBefore) << which;
        ASSERT_TRUE(clickDataAd());
        ASSERT_EQ(c.core.CurrentFunction, 1);
        EXPECT_EQ(call().Index, 0) << which;
        ASSERT_TRUE(clickDataAd());
        ASSERT_EQ(c.core.CurrentFunction, 0);
        EXPECT_EQ(call().Index != 0, test.shownAfter) << which;
        if (test.shownAfter) {
            EXPECT_EQ(call().BackColor, c.colors.ActiveButtonColor) << "paging on again";
            EXPECT_TRUE(c.classes.CallButtonOn);
        }
    }
}

} // namespace
