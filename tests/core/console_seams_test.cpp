// A made console is whole: the parts of subsystem states that lower layers
// read are the owners' own, and every seam a lower layer calls through is
// filled.
#include "classes/class_state.h"
#include "core/class_roster.h"
#include "core/console_window_state.h"
#include "mainwin/mainwin_state.h"
#include "modes/modes_state.h"
#include "support/test_console.h"

#include <gtest/gtest.h>

TEST(ConsoleSeams, AStatePartIsTheOwnersOwnState)
{
    TestConsole c;
    EXPECT_EQ(&c->roster, static_cast<ClassRoster *>(&c->classes));
    c->roster.Students[7].Name = QStringLiteral("Lin");
    c->roster.BoxHelpMode = false;
    c->classes.RollCallKind = 3;
    EXPECT_EQ(c->classes.Students[7].Name, QStringLiteral("Lin"));
    EXPECT_FALSE(c->classes.BoxHelpMode);
    EXPECT_EQ(c->roster.RollCallKind, 3);
}

TEST(ConsoleSeams, EveryRequestOfTheLayersBelowTheWindowsIsFilled)
{
    TestConsole c;
    const ConsoleRequests &r = c->requests;
    const std::pair<const char *, bool> entries[] = {
        {"refresh", r.refresh != nullptr},
        {"focusKeys", r.focusKeys != nullptr},
        {"frameMouseMove", r.frameMouseMove != nullptr},
        {"statusText", r.statusText != nullptr},
        {"statusHint", r.statusHint != nullptr},
        {"mainKeyDown", r.mainKeyDown != nullptr},
        {"mainKeyPress", r.mainKeyPress != nullptr},
        {"mainKeyUp", r.mainKeyUp != nullptr},
        {"pressButton", r.pressButton != nullptr},
        {"enterClick", r.enterClick != nullptr},
        {"undoClick", r.undoClick != nullptr},
        {"itemButton", r.itemButton != nullptr},
        {"moutClick", r.moutClick != nullptr},
        {"previewKeys", r.previewKeys != nullptr},
        {"previewKeyDown", r.previewKeyDown != nullptr},
        {"windowTexts", r.windowTexts != nullptr},
        {"settingsConsole", r.settingsConsole != nullptr},
        {"mainCaption", r.mainCaption != nullptr},
        {"statusBarFont", r.statusBarFont != nullptr},
        {"fillTeacherCombos", r.fillTeacherCombos != nullptr},
    };
    for (const auto &[name, filled] : entries)
        EXPECT_TRUE(filled) << name;
}

TEST(ConsoleSeams, TheWindowsAndModesFlagsAreTheirOwnersStates)
{
    TestConsole c;
    EXPECT_EQ(&c->windowState, static_cast<ConsoleWindowState *>(&c->mainwinState));
    EXPECT_EQ(&c->modeFlags, static_cast<ModeFlags *>(&c->modes));
    c->windowState.VideoSpyOn = true;
    c->modes.BroadcastPlan = 2;
    EXPECT_TRUE(c->mainwinState.VideoSpyOn);
    EXPECT_EQ(c->modeFlags.BroadcastPlan, 2);
}
