#pragma once

#include <QtGlobal>

class Console;

// What follows a box command above the box command set: the seats redrawn
// in the view of the function (the seat map's views), the exam's countdown
// in the status bar, the camera preview after a source switch, the call
// groups of the in-class phone as calls are answered and hung up, and the
// exercise teams routed again. The console fills every entry when it is
// made, from the subsystems that answer it.
struct BoxFollowUps {
    void (*drawSeatsIdle)(Console &console, int seat, bool pending) = nullptr;
    void (*drawSeatsTuition)(Console &console, int seat, bool pending) = nullptr;
    void (*drawSeatsExam)(Console &console, int seat, bool pending) = nullptr;
    void (*drawSeatsTranSys)(Console &console, int seat, bool pending) = nullptr;
    void (*showExamCountdown)(Console &console, int mode, qint64 limit, qint64 ticks) = nullptr;
    void (*selectPreviewPicture)(Console &console, int function, int item, bool offerSource) = nullptr;
    void (*joinCallGroup)(Console &console, int a, int b) = nullptr;
    void (*leaveCallGroup)(Console &console, int seat) = nullptr;
    void (*applyExerciseTeamPlan)(Console &console, bool reapply) = nullptr;
};
