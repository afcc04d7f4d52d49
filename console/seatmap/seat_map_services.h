#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class Console;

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

    // The link test of one seat's VOQ box (teacher False): sends the box
    // type's test frame, with the seat under test and reply mode 2.
    std::function<void(Console &console, int seat, bool teacher)> TestBoxLink;

    void record(const QString &call) { callLog.append(call); }
};
