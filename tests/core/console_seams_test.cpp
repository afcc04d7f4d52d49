// A made console is whole: the parts of subsystem states that lower layers
// read are the owners' own, and every seam a lower layer calls through is
// filled.
#include "camera/camera_state.h"
#include "classes/class_state.h"
#include "core/class_roster.h"
#include "hostlink/hostlink_state.h"
#include "support/test_console.h"

#include <gtest/gtest.h>

#include <vector>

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

TEST(ConsoleSeams, TheHostLinkHandsEveryReplyOn)
{
    TestConsole c;
    const ReplyDispatch &d = c->hostlink.replies;
    const auto setEach = [](auto... entry) { return std::vector<bool>{(entry != nullptr)...}; };
    const std::vector<bool> set = setEach(
        d.instantRollCall, d.phoneKeys, d.teacherLinkTest, d.seatLinkTest, d.zylLinkTest, d.freeSourceKey,
        d.typeOneExamKey, d.examKeys, d.boxCallTest, d.teacherRecorderTime, d.materialRecorderTime, d.cameraSeatPick,
        d.interpreterRecorderKey, d.studentLogin, d.storageFull, d.unifiedAnswers, d.deckAnswer, d.callKey,
        d.pickFreeSource, d.dropFreeSource, d.pollEnd);
    EXPECT_EQ(set, std::vector<bool>(21, true));
    EXPECT_EQ(&c->callKeyMode, static_cast<CallKeyMode *>(&c->camera));
}
