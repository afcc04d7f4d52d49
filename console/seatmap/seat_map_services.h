#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// Operations of neighbouring subsystems that the seat map calls. Each member
// defaults to a stand-in that records the call ("Name(args)") in callLog and
// does the least the seat map relies on; the owning subsystem installs its
// real operation here, so the seat map's code never changes.
struct SeatMapServices {
    SeatMapServices();
    SeatMapServices(const SeatMapServices &) = delete;
    SeatMapServices &operator=(const SeatMapServices &) = delete;

    QStringList callLog;

    // Seat table: refresh the pending copies from the seat table.
    std::function<void()> SeatTableToPending;
    // Page views: recolour the active (booth) or inactive (stage-area)
    // seats by the choice in their combos.
    std::function<void()> ColorSeatsByBooth;
    std::function<void()> ColorIdleSeatsByBooth;

    // The console's colour picker (kind 1 allows custom colours); returns
    // the picked colour or -1 when nothing was picked.
    std::function<qint32(int kind)> SelectColorForm;
    // The standard colour dialog starting at a colour; -1 when cancelled.
    std::function<qint32(qint32 current)> ShowColorDialog;

    // Box pairing through the host: link tests of one seat's VOQ and ZYL
    // box, the host port's link mode, the end of a history line, the seat
    // setup sent to a box that linked, and the PC speaker.
    std::function<void(int seat, bool teacher)> TestBoxLink;
    std::function<void(int seat)> TestZylBoxLink;
    std::function<void(int mode, bool force)> SetLinkMode;
    std::function<void()> EndLogLine;
    std::function<void(int seat)> SendNetSeatSetup;
    std::function<void()> Beep;

    void record(const QString &call) { callLog.append(call); }
};
