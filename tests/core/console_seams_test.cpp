// A made console is whole: the parts of subsystem states that lower layers
// read are the owners' own, and every seam a lower layer calls through is
// filled.
#include "classes/class_state.h"
#include "core/class_roster.h"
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
