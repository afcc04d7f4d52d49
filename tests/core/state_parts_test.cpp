// The parts of subsystem states that lower layers read, as a made console
// hands them out, are the owners' own state: a write through one is seen
// through the other.
#include "classes/class_state.h"
#include "core/class_roster.h"
#include "support/test_console.h"

#include <gtest/gtest.h>

TEST(StateParts, AStatePartIsTheOwnersOwnState)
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
