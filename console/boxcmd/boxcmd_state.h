#pragma once

#include "boxcmd/dispatch_table.h"
#include "boxcmd/follow_ups.h"
#include "boxcmd/peer_link.h"

#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>

// The box command set's own run state.
struct BoxCmdState {
    // The last busy state sent to the boxes (host versions 1 and 2).
    bool BoxesBusy = false;
    // A seat click of the intercom option is pending (set by the seat views):
    // on box types 3, 4 and 6 Enter then runs the record-switch apply.
    bool RecordSwitchFlag = false;
    // The exam's video broadcast has switched the unselected seats' ZYL boxes.
    bool ExamZylSwitched = false;
    bool FreeMusicStarted = false;
    bool ExamModeStarted = false;
    bool TranSysStarted = false;
    // VOQ-KA answer poll: how long to wait for the end-of-poll mark.
    qint32 AnswerPollLimit = 0;
    // The interpreting seat of the teaching item "Interpretation translation".
    int SourceSeat = -1;

    // Distinct team numbers of the last team routing, in seat order.
    std::array<int, 41> TeamList{};
    int TeamListCount = 0;

    // Frames not sent because an argument did not fit, and commands refused
    // for unsafe input, with the reason (the latest only).
    static constexpr int MaxRefusals = 200;
    QStringList Refusals;

    // The seams up to the network boxes and to what follows a command.
    BoxPeerLink peerLink;
    BoxFollowUps followUps;

    // Tests watch which implementation the facade picked.
    std::function<void(BoxOp, BoxModel)> onDispatch;
    std::function<void(ZylOp, ZylModule)> onZylDispatch;
};
