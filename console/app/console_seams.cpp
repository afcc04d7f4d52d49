/*
 * Fills the Console's three seams, which are tables of function pointers. Through them the host
 * link, the box command set and the core layers call into the windows, modes, exam and network
 * code without depending on them. Each filler only assigns members of the Console, and each
 * touches a different member, so their order among themselves does not matter. Calling
 * FillConsoleSeams again rewrites the same entries.
 */
#include "core/console_seams.h"

#include "boxcmd/box_replies.h"
#include "boxcmd/boxcmd_state.h"
#include "camera/camera_video.h"
#include "classes/roll_call.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "exam/answer_replies.h"
#include "exam/exam_results.h"
#include "exam/seat_answers.h"
#include "hostlink/hostlink_state.h"
#include "interpreter/audio_routing.h"
#include "mainwin/key_handling.h"
#include "mainwin/main_window.h"
#include "mainwin/panel_presses.h"
#include "mainwin/public_button_clicks.h"
#include "mainwin/seat_mouse.h"
#include "mainwin/status_bar.h"
#include "mainwin/teacher_class_change.h"
#include "modes/box_keys.h"
#include "modes/call_groups.h"
#include "modes/function_modes.h"
#include "netbox/network_boxes.h"
#include "netbox/voice_link.h"
#include "panel/button_panel.h"
#include "recorders/recorder_replies.h"
#include "seatfaces/seat_views.h"
#include "seatmap/box_pairing.h"

namespace {

// The host link hands each reply to the subsystem that owns it.
void fillHostReplySeam(Console &console)
{
    // The whole ReplyDispatch is built and assigned at once, so it replaces any earlier table
    // instead of merging with it. A field not named here takes its default or value-initialized
    // state. The designators must follow ReplyDispatch's declaration order, which C++20 requires
    // for designated initializers.
    console.hostlink.replies = ReplyDispatch{
        .instantRollCall = ClaimInstantRollCall,
        .phoneKeys = ClaimPhoneKeys,
        .teacherLinkTest = HandleTeacherLinkReply,
        .seatLinkTest = HandleSeatLinkReply,
        .zylLinkTest = HandleZylLinkReply,
        .freeSourceKey = HandleFreeSourceReply,
        .typeOneExamKey = HandleTypeOneExamKeyReply,
        .examKeys = HandleExamKeysReply,
        .boxCallTest = HandleBoxCallTestReply,
        .teacherRecorderTime = HandleTeacherRecorderTimeReply,
        .materialRecorderTime = HandleMaterialRecorderTimeReply,
        .cameraSeatPick = HandleCameraSeatPickReply,
        .interpreterRecorderKey = HandleInterpreterRecorderReply,
        .studentLogin = HandleStudentLoginReply,
        .storageFull = HandleStorageFullReply,
        .unifiedAnswers = HandleUnifiedAnswersReply,
        .deckAnswer = HandleDeckAnswer,
        .callKey = HandleBoxCallKey,
        .pickFreeSource = PickFreeSource,
        .dropFreeSource = DropFreeSource,
        .pollEnd = FlushLiveQuestionStats,
    };
}

// The box command set reaches the network boxes, and has the seat faces, the
// exam, the camera and the modes follow up on its commands.
void fillBoxCommandSeams(Console &console)
{
    // These are the sends to the network boxes and the seat lookups the box command set needs. The
    // talk-destination and voice entries are taken from ConnectSub_VOQKDSoft, so they are written
    // with its qualified names.
    BoxPeerLink &peers = console.boxcmd.peerLink;
    peers.sendSourceIpTalk = &SendSourceIpTalk;
    peers.sendExerciseRouting = &SendExerciseRouting;
    peers.sendJoinPracticeIpTalk = &SendJoinPracticeIpTalk;
    peers.listenToSwitchedSeats = &ListenToSwitchedSeats;
    peers.seatIpAddress = &SeatIpAddress;
    peers.showSeatLinkState = &ShowSeatLinkState;
    peers.sendPeerControl = &SendPeerControl;
    peers.addTalkDestination = &ConnectSub_VOQKDSoft::AddTalkDestination;
    peers.removeTalkDestination = &ConnectSub_VOQKDSoft::RemoveTalkDestination;
    peers.removeAllTalkDestinations = &ConnectSub_VOQKDSoft::RemoveAllTalkDestinations;
    peers.startVoiceTalk = &ConnectSub_VOQKDSoft::StartVoiceTalk;
    peers.stopVoiceTalk = &ConnectSub_VOQKDSoft::StopVoiceTalk;

    // These are the calls the box command set makes after its commands. They redraw the seats in
    // the idle, tuition, exam or TranSys face, show the exam countdown, pick the preview picture,
    // join or leave a call group and apply the exercise team plan.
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

// What the layers below the console windows ask of them: the windows and
// the modes answer.
void fillConsoleRequests(Console &console)
{
    // The requests gather the window-level handlers: keys, the frame's mouse, panel and item
    // buttons, the status bar, captions and combos. This lets lower code forward a key or ask for
    // a redraw through the Console alone.
    ConsoleRequests &requests = console.requests;
    // RefreshConsoleWindows is the same redraw that ConsoleApp's settle hook runs after each
    // event.
    requests.refresh = &RefreshConsoleWindows;
    requests.focusKeys = &FocusConsoleKeys;
    requests.frameMouseMove = &ConsoleFrame_MouseMove;
    requests.statusText = &ShowStatusText;
    requests.statusHint = &ShowStatusHint;
    requests.mainKeyDown = &MainForm_KeyDown;
    requests.mainKeyPress = &MainForm_KeyPress;
    requests.mainKeyUp = &MainForm_KeyUp;
    requests.pressButton = &PressPanelButton;
    requests.enterClick = &EnterButton_Click;
    requests.undoClick = &UndoButton_Click;
    requests.itemButton = &HandleItemButton;
    requests.moutClick = &MOutButton_Click;
    requests.previewKeys = &PreviewConsoleKeys;
    requests.previewKeyDown = &PreviewConsoleKeyDown;
    requests.windowTexts = &ShowWindowTexts;
    requests.settingsConsole = &ShowSettingsConsole;
    requests.mainCaption = &ShowMainCaption;
    requests.statusBarFont = &SetStatusBarFont;
    requests.fillTeacherCombos = &FillTeacherCombos;
    requests.systemItemsShown = &SystemItemsShown;
    requests.sourcesChanged = &RebuildSourceButtons;
    requests.itemClick = &ItemButton_Click;
    requests.videoSpyClick = &VideoSpyButton_Click;
    requests.statusBarTips = &SetStatusBarTips;
    requests.seatUnderCursor = &ShowSeatUnderCursor;
}

} // namespace

// Each seam's entries, from the folders that answer them.
void FillConsoleSeams(Console &console)
{
    // Every seam is filled here in one call, so none is left half set when the function returns.
    fillHostReplySeam(console);
    fillBoxCommandSeams(console);
    fillConsoleRequests(console);
}
