#include "core/console_seams.h"

#include "boxcmd/box_replies.h"
#include "camera/camera_video.h"
#include "classes/roll_call.h"
#include "core/console.h"
#include "exam/answer_replies.h"
#include "exam/exam_results.h"
#include "hostlink/hostlink_state.h"
#include "interpreter/audio_routing.h"
#include "mainwin/public_button_clicks.h"
#include "modes/box_keys.h"
#include "recorders/recorder_replies.h"
#include "seatmap/box_pairing.h"

// Each seam's entries, from the folders that answer them.
void FillConsoleSeams(Console &console)
{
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
