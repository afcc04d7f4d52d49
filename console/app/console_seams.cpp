#include "core/console_seams.h"

#include "boxcmd/boxcmd_state.h"
#include "camera/camera_video.h"
#include "core/console.h"
#include "exam/seat_answers.h"
#include "modes/call_groups.h"
#include "modes/function_modes.h"
#include "netbox/network_boxes.h"
#include "seatmap/seat_views.h"

namespace {

// The box command set reaches the network boxes, and has the seat map, the
// exam, the camera and the modes follow up on its commands.
void fillBoxCommandSeams(Console &console)
{
    BoxPeerLink &peers = console.boxcmd.peerLink;
    peers.sendSourceIpTalk = &SendSourceIpTalk;
    peers.sendExerciseRouting = &SendExerciseRouting;
    peers.sendJoinPracticeIpTalk = &SendJoinPracticeIpTalk;
    peers.listenToSwitchedSeats = &ListenToSwitchedSeats;
    peers.seatIpAddress = &SeatIpAddress;
    peers.showSeatLinkState = &ShowSeatLinkState;
    peers.sendPeerControl = &SendPeerControl;

    BoxFollowUps &after = console.boxcmd.followUps;
    after.drawSeatsIdle = &DrawSeatsIdle;
    after.drawSeatsTuition = &DrawSeatsTuition;
    after.drawSeatsExam = &DrawSeatsExam;
    after.drawSeatsTranSys = &DrawSeatsTranSys;
    after.showExamCountdown = &ShowExamCountdown;
    after.selectPreviewPicture = &SelectPreviewPicture;
    after.joinCallGroup = &JoinCallGroup;
    after.leaveCallGroup = &LeaveCallGroup;
    after.applyExerciseTeamPlan = &ApplyExerciseTeamPlan;
}

} // namespace

// Each seam's entries, from the folders that answer them.
void FillConsoleSeams(Console &console)
{
    fillBoxCommandSeams(console);
}
