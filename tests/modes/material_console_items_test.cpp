// The material-making and console items on the started console: which
// window each material item opens by box type, the recording window's on
// and off, and the companion program's commands of the console items
// pressed on the main window's buttons.
#include "modes_lab.h"

#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "modes/function_modes.h"
#include "panel/console_panel_view.h"
#include "panel/panel_state.h"
#include "recorders/recorders_state.h"
#include "recorders/stuff_make_record_form.h"
#include "support/modal_windows.h"
#include "support/panel_input.h"
#include "support/qt_printers.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class MaterialItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lab.start());
        c().core.CurrentFunction = 9;
        EnterItemMode(c(), 9);
        lab.frames();
    }
    Console &c() { return lab.console(); }
    bool itemOn(int item) { return c().panel.ItemButtonOn[9][size_t(item)]; }
    ModesLab lab;
};

} // namespace

TEST_F(MaterialItems, EachItemOpensItsWindowForTheBoxType)
{
    struct Case {
        int boxType;
        int item;
        // The object name of a built window, the Show call of one not built
        // yet; "" when nothing opens.
        const char *window;
    };
    const Case cases[] = {
        {4, 2, "StuffMakeLoadForm"}, {6, 2, "StuffMakeLoadTcpIpForm"}, {4, 3, "LockAdmForm"},
        {4, 4, "BoxDoctorForm"},         {4, 5, "ABForm"},                     {4, 6, "AccSetupForm"},
        {6, 6, ""},                      {4, 7, "AccDownloadForm"},                  {6, 7, ""},
        {4, 8, "AccPracticeForm"},       {6, 8, "AccPracticeForm"},        {4, 9, "AccTurnInForm"},  
        {3, 9, ""},
    };
    for (const Case &k : cases) {
        c().options.OptBoxType = quint8(k.boxType);
        c().core.CurrentFunctionItem = k.item;
        const QString opened = modalOpenedBy([&] { HandleStuffMakeButton(c(), k.item, true); });
        EXPECT_EQ(opened, QLatin1String(k.window)) << k.boxType << " " << k.item;
        EXPECT_FALSE(itemOn(k.item)) << k.item;
        EXPECT_EQ(c().core.CurrentFunctionItem, 0) << k.item;
    }
    c().core.CurrentFunctionItem = 10;
    EXPECT_EQ(modalOpenedBy([&] { HandleStuffMakeButton(c(), 10, true); }), QStringLiteral("WorkRatingForm"));
    EXPECT_FALSE(itemOn(10));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    // Off opens nothing.
    for (int item = 2; item <= 10; ++item)
        EXPECT_TRUE(modalOpenedBy([&] { HandleStuffMakeButton(c(), item, false); }).isEmpty()) << item;
}

TEST_F(MaterialItems, TheRecordingWindowStaysOpenUntilSwitchedOffOrTheFunctionIsLeft)
{
    HandleStuffMakeButton(c(), 1, true);
    EXPECT_TRUE(itemOn(1));
    EXPECT_EQ(c().core.CurrentFunctionItem, 1);
    ASSERT_TRUE(c().recorders.StuffRecorder.Window);
    EXPECT_TRUE(c().recorders.StuffRecorder.Window->isVisible());
    EXPECT_TRUE(modalOpenedBy([&] { CloseItemMode(c(), 9); }).isEmpty()) << "leaving opens nothing";
    EXPECT_FALSE(itemOn(1));
    EXPECT_FALSE(c().recorders.StuffRecorder.Window) << "the window goes with its item";
}

namespace {

class ConsoleItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lab.start());
        // The companion program found: the console items are laid out.
        c().runtime.PellarPresent = true;
        c().runtime.PellarProgram = QStringLiteral("Dravel");
        c().core.CurrentFunction = 11;
        EnterItemMode(c(), 11);
    }
    Console &c() { return lab.console(); }
    // The main window's click on a console item (the lab's panel does not
    // lay the family out).
    void press(int item) { ItemButton_Click(c(), ConsoleWindow::Main, 11, item); }
    QStringList &started() { return lab.app.launcher->started; }
    ModesLab lab;
};

} // namespace

TEST_F(ConsoleItems, EachItemStartsItsCommandAndASecondPressStopsIt)
{
    const std::pair<int, const char *> commands[] = {
        {1, "Dravel /rcmd"}, {2, "Dravel /webc"}, {3, "Dravel /appc"}, {4, "Dravel /rcmd /shutdown"}, {5, "Dravel /fc"},
    };
    for (const auto &[item, command] : commands) {
        started().clear();
        press(item);
        EXPECT_EQ(started().last(), QLatin1String(command)) << item;
        EXPECT_TRUE(c().panel.ItemButtonOn[11][size_t(item)]) << "lit while its action runs";
        EXPECT_EQ(c().core.CurrentFunctionItem, item);
    }
    // Another item stops the running action first.
    started().clear();
    press(2);
    EXPECT_EQ(started(), QStringList({"Dravel /stop", "Dravel /webc"}));
    EXPECT_FALSE(c().panel.ItemButtonOn[11][5]);
    // The lit item pressed again stops its action.
    started().clear();
    press(2);
    EXPECT_EQ(started(), QStringList{"Dravel /stop"});
    EXPECT_FALSE(c().panel.ItemButtonOn[11][2]);
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
}

TEST_F(ConsoleItems, LeavingTheFunctionStopsTheProgramOncePerItem)
{
    press(3);
    started().clear();
    CloseItemMode(c(), 11);
    // Once for the quieting of the switch, then once per item.
    EXPECT_EQ(started(), QStringList(6, QStringLiteral("Dravel /stop")));
    EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    for (int item = 1; item <= 5; ++item)
        EXPECT_FALSE(c().panel.ItemButtonOn[11][size_t(item)]) << item;
}

namespace {

// The companion program installed where the start-up looks for it, and
// nowhere else: the console finds it there and starts its command tool
// from that place, with the item's switches as arguments; a tool that does
// not start is reported with its place.
TEST(CompanionProgram, ItsCommandsStartFromWhereItWasFound)
{
    ModesLab lab;
    lab.options().OptZdbSystem = true;
    lab.app.writeFile(QStringLiteral("C/Program Files/Pellar System/Pellar System/Dravel.exe"), "tool");
    ASSERT_TRUE(lab.start());
    Console &c = lab.console();
    ASSERT_TRUE(c.runtime.PellarPresent);
    const QString tool = lab.app.folder() + QStringLiteral("/C/Program Files/Pellar System/Pellar System/Dravel.exe");
    QStringList &started = lab.app.launcher->started;

    ASSERT_TRUE(pressPanelButton(*c.mainwin.MainWindow->ConsolePanel(), c, PanelWindow::Main,
                                 PanelFrameKind::Function, 0, 11));
    ASSERT_EQ(c.core.CurrentFunction, 11);
    started.clear();
    ASSERT_TRUE(pressPanelButton(*c.mainwin.MainWindow->ConsolePanel(), c, PanelWindow::Main, PanelFrameKind::Item,
                                 11, 4));
    EXPECT_EQ(started, QStringList{tool + QStringLiteral(" /rcmd /shutdown")});
    EXPECT_TRUE(lab.app.messages.isEmpty());

    lab.app.launcher->startsDetached = false;
    started.clear();
    ASSERT_TRUE(pressPanelButton(*c.mainwin.MainWindow->ConsolePanel(), c, PanelWindow::Main, PanelFrameKind::Item,
                                 11, 1));
    EXPECT_EQ(started, QStringList({tool + QStringLiteral(" /stop"), tool + QStringLiteral(" /rcmd")}));
    EXPECT_EQ(lab.app.messages, QStringList(2, tool + QStringLiteral("\r\nOpen file failure.")));
}

} // namespace
