#pragma once

#include "core/console.h"
#include "core/seat_tables_state.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"
#include "seatmap/seatmap_state.h"
#include "support/test_console.h"

#include <QStringList>

#include <ostream>

// A seat map of 64 seats with its grid built and the common face sets
// loaded; every seat has a box code (so a reset activates it).
struct SeatMapFixture {
    TestConsole t;

    SeatMapFixture()
    {
        Console &c = t.console();
        c.core.SeatCount = 64;
        c.core.GridCols = 8;
        c.options.OptSiteNumber = 64;
        BuildSeatGrid(c);
        LoadSeatBackShapes(c);
        LoadSeatFacePanel(c);
        for (int seat = 1; seat <= 80; ++seat)
            c.seats.BoxCodes[seat].Voq1 = QString::number(seat);
        c.texts.set(QStringLiteral("MStr_Message"), QStringLiteral("Information"));
        clearLog();
    }

    Console &console() { return t.console(); }
    SeatTablesState &seats() { return t->seats; }
    SeatMapState &seatmap() { return t->seatmap; }
    SeatControlModel &controls() { return t->seats.controls; }

    void activate(std::initializer_list<int> seatNumbers)
    {
        for (int seat : seatNumbers) {
            SeatInfoRow &row = t->seats.SeatInfo[seat];
            row = SeatInfoRow{};
            row.Active = true;
            row.Selected = true;
            row.RecState = 3;
            row.GroupColor = -1;
            row.TeamColor = -1;
        }
    }
    void activateAll()
    {
        for (int seat = 1; seat <= t->core.SeatCount; ++seat)
            activate({seat});
    }

    // The seats drawn since the last clearLog(), as "ShowSeatOperLayout(seat,state)"
    // in seat order.
    QStringList drawn()
    {
        QStringList seats;
        for (int seat = 1; seat <= 80; ++seat) {
            const int state = t->seatmap.DisplayState[seat];
            if (state != NotDrawn)
                seats << QStringLiteral("ShowSeatOperLayout(%1,%2)").arg(seat).arg(state);
        }
        return seats;
    }
    void clearLog()
    {
        t->seatmap.DisplayState.fill(NotDrawn);
    }
    static constexpr int NotDrawn = -1;

    qint32 fill(int seat) { return t->seats.controls.at(SeatElement::BackColorShap, seat).BackColor; }
    QString tag(int seat) { return t->seats.controls.at(SeatElement::BackColorShap, seat).Tag; }
};
