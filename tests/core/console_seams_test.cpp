// A made console has every seam a lower layer calls through filled.
#include "boxcmd/boxcmd_state.h"
#include "camera/camera_state.h"
#include "core/console_requests.h"
#include "hostlink/hostlink_state.h"
#include "support/test_console.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ConsoleSeams, TheHostLinkHandsEveryReplyOn)
{
    TestConsole c;
    const ReplyDispatch &d = c->hostlink.replies;
    // Maps each reply entry to whether it is set, keeping the order of the argument list. A
    // failing comparison then shows which position is empty.
    const auto setEach = [](auto... entry) { return std::vector<bool>{(entry != nullptr)...}; };
    const std::vector<bool> set = setEach(
        d.instantRollCall, d.phoneKeys, d.teacherLinkTest, d.seatLinkTest, d.zylLinkTest, d.freeSourceKey,
        d.typeOneExamKey, d.examKeys, d.boxCallTest, d.teacherRecorderTime, d.materialRecorderTime, d.cameraSeatPick,
        d.interpreterRecorderKey, d.studentLogin, d.storageFull, d.unifiedAnswers, d.deckAnswer, d.callKey,
        d.pickFreeSource, d.dropFreeSource, d.pollEnd);
    // All 21 entries listed above must be set.
    EXPECT_EQ(set, std::vector<bool>(21, true));
    // Matching addresses show that the console's call key mode is its camera part, seen through
    // its CallKeyMode base.
    EXPECT_EQ(&c->callKeyMode, static_cast<CallKeyMode *>(&c->camera));
}

TEST(ConsoleSeams, EveryBoxCommandSeamEntryIsFilled)
{
    TestConsole c;
    // Each peer link entry is checked in a boolean context, so an unset entry fails its own check.
    const BoxPeerLink &peers = c->boxcmd.peerLink;
    EXPECT_TRUE(peers.sendSourceIpTalk);
    EXPECT_TRUE(peers.sendExerciseRouting);
    EXPECT_TRUE(peers.sendJoinPracticeIpTalk);
    EXPECT_TRUE(peers.listenToSwitchedSeats);
    EXPECT_TRUE(peers.seatIpAddress);
    EXPECT_TRUE(peers.showSeatLinkState);
    EXPECT_TRUE(peers.sendPeerControl);
    EXPECT_TRUE(peers.addTalkDestination);
    EXPECT_TRUE(peers.removeTalkDestination);
    EXPECT_TRUE(peers.removeAllTalkDestinations);
    EXPECT_TRUE(peers.startVoiceTalk);
    EXPECT_TRUE(peers.stopVoiceTalk);

    // The follow-up actions run after box commands, including redrawing the seats for each mode
    // and applying the exercise team plan.
    const BoxFollowUps &after = c->boxcmd.followUps;
    EXPECT_TRUE(after.drawSeatsIdle);
    EXPECT_TRUE(after.drawSeatsTuition);
    EXPECT_TRUE(after.drawSeatsExam);
    EXPECT_TRUE(after.drawSeatsTranSys);
    EXPECT_TRUE(after.showExamCountdown);
    EXPECT_TRUE(after.selectPreviewPicture);
    EXPECT_TRUE(after.joinCallGroup);
    EXPECT_TRUE(after.leaveCallGroup);
    EXPECT_TRUE(after.applyExerciseTeamPlan);
}

TEST(ConsoleSeams, EveryRequestOfTheLayersBelowTheWindowsIsFilled)
{
    TestConsole c;
    const ConsoleRequests &r = c->requests;
    // Pairing each entry's name with its check lets a failure report the name of the empty entry.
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
        {"systemItemsShown", r.systemItemsShown != nullptr},
        {"sourcesChanged", r.sourcesChanged != nullptr},
        {"itemClick", r.itemClick != nullptr},
        {"videoSpyClick", r.videoSpyClick != nullptr},
        {"statusBarTips", r.statusBarTips != nullptr},
        {"seatUnderCursor", r.seatUnderCursor != nullptr},
    };
    for (const auto &[name, filled] : entries)
        EXPECT_TRUE(filled) << name;
}
