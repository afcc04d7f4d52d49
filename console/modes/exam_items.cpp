// The exam function's fourteen items: the screen broadcast, the exam
// dialogs and result windows, the question cycle, the tape deck and box
// operation windows, the companion program's commands and the intercom.
#include "modes/function_modes.h"

#include "boxcmd/connect_sub.h"
#include "core/advance_options.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/utilities.h"
#include "exam/exam_engine.h"
#include "exam/exam_results.h"
#include "modes/exam_question_cycle.h"
#include "modes/external_programs.h"
#include "modes/intercom.h"
#include "netbox/network_boxes.h"
#include "panel/item_marks.h"
#include "rating/console_recording.h"
#include "recorders/box_recorders.h"
#include "seatfaces/seat_views.h"
#include "seatmap/seat_releases.h"
#include "usbxfer/usb_transfer.h"

#include <array>

namespace {

enum ExamItem : int {
    ScreenBroadcastItem = 1,
    PreparationItem = 2,
    IssueItem = 3,
    GradeHomeworkItem = 8,
    CassetteItem = 9,
    BoxOperationItem = 10,
    BlackScreenItem = 11,
    QuizItem = 13,
    IntercomItem = 14,
    Items = 14,
};

void itemOff(Console &c, int item)
{
    MarkItemButton(c, ExamFunction, item, false);
}

void layoutDialog(Console &c)
{
    if (c.options.OptEarExam)
        ShowEarExamLayoutForm(c);
    else
        ShowExamLayoutForm(c);
}

void homeworkCollection(Console &c)
{
    if (c.options.OptBoxType >= 6)
        ShowSubmitWorkTcpIpForm(c);
    else
        ShowSubmitWorkForm(c);
}

using Window = void (*)(Console &);

// The modal windows of items 2 and 4 to 8 (0 where the item has none).
constexpr std::array<Window, GradeHomeworkItem + 1> ModalWindows{
    nullptr, nullptr, layoutDialog, nullptr, ShowSchoolReportForm, ShowGraphForm, ShowTeamScoreForm,
    homeworkCollection, ShowWorkRatingForm,
};

void modalItem(Console &c, int item)
{
    c.core.CurrentFunctionItem = item;
    ModalWindows[size_t(item)](c);
    c.core.CurrentFunctionItem = 0;
    itemOff(c, item);
    RestoreKeyFocus(c);
}

// Every seat that talks with the teacher (or, switching off, that the
// teacher listens to) lets go, redrawn in the exam view.
void releaseSeats(Console &c, PendingColumn<bool> SeatTablesState::*column, bool SeatInfoRow::*flag)
{
    ReleaseCommittedSeats(c, column, flag, DrawSeatsExam);
}

// Items 9 and 10: the tape deck and the box operation windows, modeless.
void recorderWindow(Console &c, int item, bool on)
{
    if (on) {
        releaseSeats(c, &SeatTablesState::PendingTalk, &SeatInfoRow::Talk);
        if (item == CassetteItem) {
            c.core.CurrentFunctionItem = CassetteItem;
            ShowTapeRecForm(c);
        } else {
            ShowAssignRecPlayForm(c);
        }
        return;
    }
    // The window's own unload calls back with off; unloading it again
    // does nothing.
    if (item == CassetteItem) {
        UnloadTapeRecForm(c);
        c.core.CurrentFunctionItem = 0;
    } else {
        UnloadAssignRecPlayForm(c);
    }
    releaseSeats(c, &SeatTablesState::PendingFlag10, &SeatInfoRow::ListenIn);
    ConnectSub::ResetAllRouting(c);
    ConnectSub::SetAnswerPadMode(c);
}

// Items 11 to 13: black screen, screen monitor, quiz.
void companionItem(Console &c, int item, bool on)
{
    static constexpr const char *Switches[] = {"/s", "/m", "/quiz"};
    if (!on) {
        StartCompanionCommand(c, {QStringLiteral("/stop")});
        return;
    }
    if (ItemButtonOn(c, ExamFunction, ScreenBroadcastItem)) {
        StartCompanionCommand(c, {QStringLiteral("/stop")});
        itemOff(c, ScreenBroadcastItem);
    }
    StartCompanionCommand(c, {QLatin1String(Switches[item - BlackScreenItem])});
}

void intercom(Console &c, bool on)
{
    RestoreKeyFocus(c);
    if (on)
        TurnListeningIntoTalk(c, DrawSeatsExam);
    else
        ConnectSub::ApplyMonitorSeats(c);
}

} // namespace

void HandleExamButton(Console &console, int item, bool on)
{
    if (item < 1 || item > Items)
        return;
    RestoreKeyFocus(console);
    MarkItemButton(console, ExamFunction, item, on);
    switch (item) {
    case ScreenBroadcastItem:
        RunScreenBroadcastItem(console, ExamFunction, item, on, ApplyScreenBroadcastExam);
        break;
    case IssueItem: RunExamQuestionCycle(console, on); break;
    case GradeHomeworkItem:
        // Grading opens only when switched on.
        if (on)
            modalItem(console, item);
        break;
    case CassetteItem:
    case BoxOperationItem: recorderWindow(console, item, on); break;
    case BlackScreenItem:
    case BlackScreenItem + 1:
    case QuizItem: companionItem(console, item, on); break;
    case IntercomItem: intercom(console, on); break;
    default: modalItem(console, item); break;
    }
}
