#pragma once

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"
#include "seatmap/seatmap_state.h"
#include "support/seat_faces_seen.h"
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
        markUndrawn();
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

    // The seats a face was drawn on since the last markUndrawn(), as
    // "seat N shows S" in seat order: S the display state whose face the
    // seat shows ("a|b" where several states draw that face).
    QStringList drawn()
    {
        QStringList seats;
        for (int seat = 1; seat <= MaxSeats; ++seat) {
            QStringList states;
            for (int state : SeatFaceStates(t.console(), seat))
                states << QString::number(state);
            if (!states.isEmpty())
                seats << QStringLiteral("seat %1 shows %2").arg(seat).arg(states.join(u'|'));
        }
        return seats;
    }
    void markUndrawn() { MarkSeatFacesUndrawn(t.console()); }

    qint32 fill(int seat) { return t->seats.controls.at(SeatElement::BackColorShap, seat).BackColor; }
    QString tag(int seat) { return t->seats.controls.at(SeatElement::BackColorShap, seat).Tag; }
};
