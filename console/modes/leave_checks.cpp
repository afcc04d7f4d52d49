/*
 * Runs the checks made before leaving the current activity. It settles the settings page, offers
 * to abort a running exam and stops a running roll call. The settings page's result is returned
 * unless the user declines to abort the exam, which yields false.
 */
#include "modes/leave_checks.h"

#include "boxcmd/answer_collection.h"
#include "boxcmd/connect_sub.h"
#include "classes/classes.h"
#include "core/class_roster.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/text_variables.h"
#include "exam/exam_engine.h"
#include "exam/exam_state.h"
#include "seatmap/settings_seat_pages.h"

namespace {

constexpr int ExamFunction = 6;
constexpr int StyleQuestion = 68;

} // namespace

bool ConfirmSettingsPage(Console &console)
{
    bool result = SettleSettingsPage(console);

    ExamState &exam = console.exam;
    // An exam counts as running at run state 1 or at question stage 2 or more. OK resets these to
    // state 2 and stage 1, clears the answers and sends exam mode off to the network.
    if (console.core.CurrentFunction == ExamFunction && (exam.ExamRunState == 1 || exam.ExamIssueQuestion >= 2)) {
        const int answer = ShowMessage(console, console.texts.value("MStr_InterruptExam"), StyleQuestion,
                                       console.texts.value("MStr_Message"), true, false);
        if (answer == MsgOk) {
            exam.ExamRunState = 2;
            exam.ExamIssueQuestion = 1;
            ClearStudentAnswers(console);
            ConnectSub_VOQKD::SendNetExamMode(console, false);
        } else {
            result = false;
        }
    }

    ClassRoster &roster = console.roster;
    // Roll call is function 1, item 1. Once stopped it is evaluated, and only types other than 2
    // show the exit form.
    if (console.core.CurrentFunction == 1 && console.core.CurrentFunctionItem == 1 && roster.RollCallRunning) {
        roster.RollCallRunning = false;
        EvaluateRollCall(console);
        if (roster.RollCallType != 2)
            ShowCallingExitForm(console);
    }
    return result;
}
