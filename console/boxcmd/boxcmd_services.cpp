/*
 * Fills each BoxCmdServices hook with a default that leaves a trace: most only append a call
 * string to the services' calls list, so the order of operations can be read back. Queries answer
 * false or an empty string, and two defaults also change console state. Every default reaches the
 * list through the console passed in, c.boxcmd.services, not through this.
 */
#include "boxcmd/boxcmd_services.h"

#include "core/console.h"

namespace {

// Builds a hook that records the name alone, or name(a,b) with each argument turned to text by
// QVariant; recorder<int, int>("ShowProgress") called with 0 and 10 records "ShowProgress(0,10)".
template <typename... Args>
auto recorder(const QString &name)
{
    return [name](Console &c, Args... args) {
        QStringList parts;
        (parts.append(QVariant::fromValue(args).toString()), ...);
        c.boxcmd.services.record(parts.isEmpty() ? name : name + QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')'));
    };
}

} // namespace

BoxCmdServices::BoxCmdServices()
{
    // Spells the flag as busy or ready instead of the true or false a recorder hook would write.
    SetBusyState = [](Console &c, bool busy) {
        c.boxcmd.services.record(QStringLiteral("SetBusyState(%1)").arg(busy ? QStringLiteral("busy") : QStringLiteral("ready")));
    };
    ShowProgress = recorder<int, int>(QStringLiteral("ShowProgress"));
    StepProgress = recorder<>(QStringLiteral("StepProgress"));
    CloseProgress = recorder<>(QStringLiteral("CloseProgress"));
    CenterMouseCursor = recorder<>(QStringLiteral("CenterMouseCursor"));
    LockMouseCursor = recorder<>(QStringLiteral("LockMouseCursor"));
    UnlockMouseCursor = recorder<>(QStringLiteral("UnlockMouseCursor"));
    RestoreKeyFocus = recorder<>(QStringLiteral("RestoreKeyFocus"));
    // Program and arguments are joined with single spaces only for the record; nothing is started.
    StartProgram = [](Console &c, const QString &program, const QStringList &arguments) {
        c.boxcmd.services.record(QStringLiteral("StartProgram(%1 %2)").arg(program, arguments.join(QLatin1Char(' '))));
    };
    // These query defaults answer as if the companion tool, the music image, a seat's address and
    // the camera spy were absent.
    PellarPresent = [](Console &) { return false; };

    DrawSeatsIdle = recorder<int, bool>(QStringLiteral("DrawSeatsIdle"));
    DrawSeatsTuition = recorder<int, bool>(QStringLiteral("DrawSeatsTuition"));
    DrawSeatsExam = recorder<int, bool>(QStringLiteral("DrawSeatsExam"));
    DrawSeatsTranSys = recorder<int, bool>(QStringLiteral("DrawSeatsTranSys"));
    SetClearExamAnswerFlag = recorder<bool>(QStringLiteral("SetClearExamAnswerFlag"));
    UnmarkSeatShape = recorder<int>(QStringLiteral("UnmarkSeatShape"));
    // Besides recording, marks every active seat from 1 to MaxSeats selected and sets both
    // pending-select fields, so callers see a real selection.
    SelectAllActiveSeats = [](Console &c) {
        c.boxcmd.services.record(QStringLiteral("SelectAllActiveSeats"));
        for (int seat = 1; seat <= MaxSeats; ++seat)
            if (c.seats.SeatInfo[seat].Active) {
                c.seats.SeatInfo[seat].Selected = true;
                c.seats.PendingSelect[seat] = {true, true};
            }
    };
    MusicImageVisible = [](Console &, int) { return false; };

    DisableEnterButtons = recorder<>(QStringLiteral("DisableEnterButtons"));
    SetNetPhoneTimer = recorder<bool, int>(QStringLiteral("SetNetPhoneTimer"));
    SetForceGetTimer = recorder<bool, int>(QStringLiteral("SetForceGetTimer"));

    ApplyExerciseTeamPlan = recorder<bool>(QStringLiteral("ApplyExerciseTeamPlan"));
    JoinCallGroup = recorder<int, int>(QStringLiteral("JoinCallGroup"));
    LeaveCallGroup = recorder<int>(QStringLiteral("LeaveCallGroup"));

    ShowExamCountdown = recorder<int>(QStringLiteral("ShowExamCountdown"));
    ClearResponseLog = recorder<>(QStringLiteral("ClearResponseLog"));
    EmptyExamHook = recorder<>(QStringLiteral("EmptyExamHook"));

    // Also fills every SeatBoothMap entry with -1.
    ResetSeatBoothMap = [](Console &c) {
        c.boxcmd.services.record(QStringLiteral("ResetSeatBoothMap"));
        c.interpreter.SeatBoothMap.fill(-1);
    };

    SendSourceIpTalk = recorder<>(QStringLiteral("SendSourceIpTalk"));
    SendExerciseRouting = recorder<>(QStringLiteral("SendExerciseRouting"));
    SendJoinPracticeIpTalk = recorder<bool>(QStringLiteral("SendJoinPracticeIpTalk"));
    ListenToSwitchedSeats = recorder<bool>(QStringLiteral("ListenToSwitchedSeats"));
    SeatIpAddress = [](Console &, int) { return QString(); };

    VideoSpyOn = [](Console &) { return false; };
    SelectPreviewPicture = recorder<int, int, int>(QStringLiteral("SelectPreviewPicture"));
}
