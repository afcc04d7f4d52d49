/*
 * Decides whether the main window may close, and what unsaved work to ask about first.
 * FindPendingWork asks each subsystem whether it holds unsaved work and gives one flag per kind.
 * PendingWorkText turns those flags into a numbered question. ConfirmExitPending shows that
 * question and QueryUnloadMainForm runs its checks before it. ConsoleBusy reads the same busy
 * state that AreaButtonSub sets during its camera wait.
 */
#include "mainwin/pending_work.h"

#include "classes/roll_call.h"
#include "classes/seat_lookups.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/text_variables.h"
#include "exam/exam_state.h"
#include "mainwin/mainwin_state.h"
#include "rating/console_recording.h"
#include "rating/rating_state.h"
#include "rating/voice_rating.h"
#include "records/bonus_sheet.h"
#include "records/class_records.h"

namespace {

// Item i of the question, read from the text variable MStr_DataAdItem(i) with the spaces around it
// trimmed.
QString dataAdItem(const Console &console, int i)
{
    return console.texts.value(QStringLiteral("MStr_DataAdItem(%1)").arg(i)).trimmed();
}

} // namespace

bool ConsoleBusy(const Console &console)
{
    return console.mainwinState.MainBusyPointer || console.mainwinState.HandBoxBusyPointer || !console.core.UiIdle;
}

PendingWork FindPendingWork(Console &console)
{
    const AdvanceOptions &opt = console.options;
    PendingWork work;
    work.rollCall = opt.OptCall && RollCallUnsaved(console);
    work.bonus = opt.OptAdd && HasBonusEntries(console);
    // Collected answers count only while the quiz stands at question 1.
    work.examScore = console.exam.ExamQuestionsCollected > 0 && console.exam.ExamIssueQuestion == 1;
    work.rollCallFiles = opt.OptEmbody && AnyRollCallFileInUse(console);
    work.bonusFiles = opt.OptEmbody && AnyBonusFileInUse(console);
    work.scoreFiles = opt.OptEmbody && AnyScoreFileInUse(console);
    work.rating = RatingUnsaved(console);
    // The booth scores live in memory only: asked for until a report holds
    // them as they stand.
    const bool boothScores = BoothScoresPending(console);
    // Room decides which of the two is set, so at most one of boothRating and roomRating is true.
    work.boothRating = boothScores && !console.rating.Voice.Room;
    work.roomRating = boothScores && console.rating.Voice.Room;
    return work;
}

// Items follow the order of the PendingWork fields, numbered from 1 with the number right-aligned
// to width 2. With rollCall and rating set, the text is the heading, CRLF, then CRLF " 1. " item
// 1, then CRLF " 2. " item 6. This leaves an empty line under the heading.
QString PendingWorkText(const Console &console, const PendingWork &work)
{
    QStringList items;
    if (work.rollCall)
        items << dataAdItem(console, 1);
    if (work.bonus)
        items << dataAdItem(console, 2);
    if (work.examScore)
        items << console.texts.value("MStr_ExamScore");
    if (work.rollCallFiles)
        items << dataAdItem(console, 3);
    if (work.bonusFiles)
        items << dataAdItem(console, 4);
    if (work.scoreFiles)
        items << dataAdItem(console, 5);
    if (work.rating)
        items << dataAdItem(console, 6);
    // Each named as the window that holds them.
    if (work.boothRating)
        items << console.texts.value("MStr_TranSysItem(6)").trimmed();
    if (work.roomRating)
        items << console.texts.value("MStr_TranSysItem(10)").trimmed();
    // An empty result is what ConfirmExitPending takes to mean nothing is pending.
    if (items.isEmpty())
        return QString();

    const QString crlf = QStringLiteral("\r\n");
    QString text = console.texts.value("MStr_AbandonListData") + crlf;
    for (int i = 0; i < items.size(); ++i)
        text += crlf + QStringLiteral("%1. ").arg(i + 1, 2) + items.at(i);
    return text;
}

QString BuildPendingWorkText(Console &console)
{
    return PendingWorkText(console, FindPendingWork(console));
}

bool ConfirmExitPending(Console &console)
{
    const QString text = BuildPendingWorkText(console);
    if (text.isEmpty())
        return true;
    // The close goes ahead only when the answer is MsgOk; any other answer keeps the window open.
    return ShowMessage(console, text, 68, console.texts.value("MStr_Message"), true, false) == MsgOk;
}

// The order matters. A busy console refuses before anything else, and an end request skips every
// question. The hardware check comes before the pending-work question.
bool QueryUnloadMainForm(Console &console)
{
    if (ConsoleBusy(console))
        return false;
    // Nobody is there to answer a question when the program is told to end.
    if (console.core.EndRequested)
        return true;
    // With OptSkipHardware set, a running function does not block the close, which goes straight
    // to the pending-work question.
    if (!console.options.OptSkipHardware && console.core.CurrentFunction != 0) {
        ShowMessage(console, console.texts.value("MStr_PleaseCancelAllFunction"), 64,
                    console.texts.value("MStr_Message"));
        return false;
    }
    return ConfirmExitPending(console);
}
