/*
 * Checks that ShowMessage refuses a second box while one is open: the responder, running while the
 * first box is up, asks for another and gets MsgBusy, and the open flag clears once the outer call
 * returns.
 */
#include "core/core_state.h"
#include "core/message_box.h"
#include "support/test_console.h"

#include <gtest/gtest.h>

TEST(ShowMessage, SecondBoxWhileOneIsOpenAnswersZero)
{
    TestConsole t;
    int nested = -1;
    t->messageResponder = [&](const MessageRequest &request) {
        EXPECT_TRUE(t->core.MessageBoxOpen);
        // Called from inside the responder, so the outer box is still marked open and this call
        // must not wait for an answer.
        nested = ShowMessage(t.console(), QStringLiteral("timer"), 64, request.caption);
        return int(MsgIgnore);
    };
    EXPECT_EQ(ShowMessage(t.console(), QStringLiteral("text"), 74, QStringLiteral("Information"), true, true),
              MsgIgnore);
    EXPECT_EQ(nested, MsgBusy);
    EXPECT_FALSE(t->core.MessageBoxOpen);
}
