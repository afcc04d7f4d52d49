#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>

class Console;

// What the host link calls in subsystems that are built elsewhere: the box
// command set, the seat map and faces, the main window, the button panel,
// the function modes, classes and roll call, exams, recorders, audio
// routing, cameras and the look-ups. Each member is named as the operation
// is; by default it records the call in `calls` and does the least the
// host link depends on. installHostLinkServices-style functions of the real
// subsystems replace the members, so the host link's code never changes.
struct HostLinkServices {
    HostLinkServices();

    // The stand-ins' call log; it keeps the latest calls only, so a long run
    // on stand-ins does not grow without bound.
    QStringList calls;
    static constexpr int MaxRecordedCalls = 1000;
    void record(const QString &call)
    {
        if (calls.size() >= MaxRecordedCalls)
            calls.removeFirst();
        calls.append(call);
    }

    // Box command set.
    std::function<void(Console &, int seat)> ClearBoxCall;
    std::function<void(Console &, int caller, int called)> HandlePhoneDial;
    std::function<void(Console &, int seat)> HandlePhoneAnswer;
    std::function<void(Console &, int seat)> HandlePhoneHangUp;
    std::function<void(Console &, int seat)> ResetPhoneSeat;
    std::function<void(Console &, int seat, int key)> HandleRecorderReply;
    std::function<void(Console &, int seat)> ResendSeatRouting;
    std::function<void(Console &, int seat)> SendNetSeatSetup;

    // Seat map and seat faces.
    std::function<void(Console &, int seat)> QueueHelpRequest;
    std::function<void(Console &, int seat, bool usePending)> DrawSeatsTuition;
    std::function<void(Console &, int seat, bool usePending)> DrawSeatsFreeMusic;
    std::function<void(Console &, int seat)> A_ConnectButton_Click;
    std::function<void(Console &, int seat)> M_ConnectButton_Click;
    // Whether the seat's VOQ (kind 1) or ZYL (kind 2) pairing button shows.
    std::function<bool(Console &, int kind, int seat)> ConnectButtonVisible;
    std::function<int(Console &, bool previous)> FindSeatByFlag7;
    std::function<void(Console &, int seat, bool called)> ShowSeatCallLayout;
    // The seat's back shape marked ("*") for the next Enter.
    std::function<void(Console &, int seat)> MarkSeatChosen;

    // Main window: its marks, answer boxes, buttons and timers.
    std::function<void(Console &)> EnterButton_Click;
    // The "linked" mark on the teacher's box (audio-source link window), a
    // seat's VOQ box (A_Image) or ZYL box (M_Image); tooltip as shown.
    std::function<void(Console &, const QString &tooltip)> ShowTeacherLinked;
    std::function<void(Console &, int seat, const QString &tooltip)> ShowSeatLinked;
    std::function<void(Console &, int seat, const QString &tooltip)> ShowZylLinked;
    // The roll-call mark (Call_Image) of a seat, shown with its tooltip.
    std::function<void(Console &, int seat, const QString &tooltip)> ShowCallMark;
    // A seat's exam answer box: text, background, tooltip.
    std::function<void(Console &, int seat, const QString &text, QColor color, const QString &tooltip)>
        SetExamAnswerBox;
    // The box-code label of the box-call test (ReadA_CodeText1).
    std::function<void(Console &, int seat, const QString &text, QColor color, const QString &tooltip)>
        SetBoxCallResult;
    // Teaching button 9 (rush answer) released on both consoles.
    std::function<void(Console &)> ReleaseRushAnswerButton;
    // Whether stage-area button A (1) or B (2) is on.
    std::function<bool(Console &, int area)> AreaButtonOn;
    std::function<void(Console &, int interval)> StartCallFlashTimer;
    std::function<void(Console &)> StopCallFlashTimer;
    std::function<void(Console &)> MusicConnect_VoqButton_Click;

    // Window utilities and small dialogs.
    std::function<void(Console &, bool busy)> SetBusyState;
    std::function<void(Console &, int minimum, int maximum)> ShowProgress;
    std::function<void(Console &, int value)> SetProgressValue;
    std::function<void(Console &)> CloseProgress;
    std::function<void(Console &, int times)> BeepTimes;
    std::function<QString(Console &, int seconds)> FormatSecondsHms;

    // Button panel and function modes.
    std::function<bool(Console &)> HasAnyBoxCode;
    std::function<bool(Console &)> IsBoxCallAllowed;
    std::function<int(Console &, bool skipTeacher)> GetActiveSourceChannel;
    std::function<bool(Console &)> TeacherSourceOn;

    // Classes, roll call and look-ups.
    std::function<bool(Console &, int seat)> MarkSeatPresent;
    std::function<bool(Console &, int student, int seat)> IsStudentSeatedElsewhere;
    std::function<int(Console &, int student)> FindSeatOfStudent;
    std::function<int(Console &, const QString &loginId)> FindStudentByLoginId;
    std::function<int(Console &, int seat)> GetSeatStudentNo;

    // Exams.
    std::function<QString(Console &, const QString &key)> NormalizeAnswerKey;

    // Recorder windows.
    std::function<void(Console &, const QString &position)> TeacherRecShowPosition;
    std::function<void(Console &, const QString &length, const QString &tag)> TeacherRecShowLength;
    std::function<void(Console &, int seconds)> TeacherRecSegmentReady;
    std::function<void(Console &)> TeacherRec_StopButton_Click;
    std::function<void(Console &, const QString &length)> StuffMakeRecordShowLength;
    std::function<void(Console &, const QString &entry)> AssignRecPlayAddFull;
    std::function<void(Console &, const QString &entry)> StuffMakeRecordAddFull;
    // The material download window (serial or TCP) that asked for the
    // recorder-module update hides and shows again around it.
    std::function<void(Console &)> HideDownloadWindow;
    std::function<void(Console &)> ShowDownloadWindow;

    // Cameras.
    std::function<void(Console &, bool flag)> MoveCcd_RefreshButtonImg;
};
