#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Console;

// Operations of neighbouring subsystems that the seat faces call. Each
// member defaults to a stand-in that records the call ("Name(args)") in
// callLog and does the least the faces rely on; the owning subsystem
// installs its real operation here, so the faces' code never changes.
struct SeatFaceServices {
    SeatFaceServices();
    SeatFaceServices(const SeatFaceServices &) = delete;
    SeatFaceServices &operator=(const SeatFaceServices &) = delete;

    QStringList callLog;

    // Interpreter system: whether the seat's student is in a booth list of
    // the running interpretation (the faces then show "?"). The stand-in
    // knows no booth list and answers false.
    std::function<bool(Console &, int seat)> IsSeatInBoothList;
    // Network boxes: colours the seat labels by the seat's network link.
    std::function<void(Console &, int seat)> ShowSeatLinkState;

    void record(const QString &call) { callLog.append(call); }
};
