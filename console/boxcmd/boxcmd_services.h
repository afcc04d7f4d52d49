#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Console;

// What the box command set calls in subsystems that are built elsewhere:
// the window utilities of the core, the seat map and its views, the main
// window's buttons and timers, the function modes, the exam engine and its
// results, the interpreter tables, the network boxes of the soft variant,
// the cameras. Each member is named as the operation is; by default it
// records the call in `calls` and does the least the box command set
// depends on. The real subsystems plug their functions in, so the command
// set's code never changes.
struct BoxCmdServices {
    BoxCmdServices();

    QStringList calls;
    void record(const QString &call) { calls.append(call); }

    // Core runtime: busy pointer, progress window, mouse cursor, focus,
    // external programs.
    std::function<void(Console &, bool busy)> SetBusyState;
    std::function<void(Console &, int minimum, int maximum)> ShowProgress;
    std::function<void(Console &)> StepProgress;
    std::function<void(Console &)> CloseProgress;
    std::function<void(Console &)> CenterMouseCursor;
    std::function<void(Console &)> LockMouseCursor;
    std::function<void(Console &)> UnlockMouseCursor;
    std::function<void(Console &)> RestoreKeyFocus;
    // Starts a program with its arguments (never through a shell), not awaited.
    std::function<void(Console &, const QString &program, const QStringList &arguments)> StartProgram;
    // The companion program's command tool was found at start-up.
    std::function<bool(Console &)> PellarPresent;

    // Seat map and seat faces.
    std::function<void(Console &, int seat, bool usePending)> DrawSeatsIdle;
    std::function<void(Console &, int seat, bool usePending)> DrawSeatsTuition;
    std::function<void(Console &, int seat, bool usePending)> DrawSeatsExam;
    std::function<void(Console &, int seat, bool usePending)> DrawSeatsTranSys;
    std::function<void(Console &, bool value)> SetClearExamAnswerFlag;
    // A marked seat background (BackColorShap) back to the normal colour.
    std::function<void(Console &, int seat)> UnmarkSeatShape;
    std::function<void(Console &)> SelectAllActiveSeats;
    // MainForm.MusicImage(seat).Visible.
    std::function<bool(Console &, int seat)> MusicImageVisible;

    // Main window: Enter/Undo buttons and timers.
    std::function<void(Console &)> DisableEnterButtons;
    std::function<void(Console &, bool enabled, int interval)> SetNetPhoneTimer;
    std::function<void(Console &, bool enabled, int interval)> SetForceGetTimer;

    // Function modes.
    std::function<void(Console &, bool reapply)> ApplyExerciseTeamPlan;
    std::function<void(Console &, int a, int b)> JoinCallGroup;
    std::function<void(Console &, int seat)> LeaveCallGroup;

    // Exam engine and results.
    std::function<void(Console &, int mode)> ShowExamCountdown;
    std::function<void(Console &)> ClearResponseLog;
    std::function<void(Console &)> EmptyExamHook;

    // Interpreter system.
    std::function<void(Console &)> ResetSeatBoothMap;

    // Network boxes (software voice on box type 5).
    std::function<void(Console &)> SendSourceIpTalk;
    std::function<void(Console &)> SendExerciseRouting;
    std::function<void(Console &, bool allOff)> SendJoinPracticeIpTalk;
    std::function<void(Console &, bool allOff)> ListenToSwitchedSeats;
    // The IP address a seat's network box reported when it linked.
    std::function<QString(Console &, int seat)> SeatIpAddress;

    // Cameras.
    std::function<bool(Console &)> VideoSpyOn;
    std::function<void(Console &, int function, int item, int mode)> SelectPreviewPicture;
};
