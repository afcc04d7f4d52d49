#pragma once

#include "classes/grouping_seats.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"
#include "seatmap/seat_table_ops.h"
#include "support/test_console.h"

#include <QString>
#include <QStringList>

#include <vector>

// A room of 64 or 80 seats for the grouping rules: the seat grid built, no
// seat in use until a test places desks, and a palette of 20 colours
// 0x010101 x row, all enabled.
class Room {
public:
    explicit Room(int seats = 64)
    {
        Console &c = console();
        c.core.SeatCount = seats;
        c.core.GridCols = seats == 80 ? 10 : 8;
        c.options.OptSiteNumber = quint8(seats);
        BuildSeatGrid(c);
        LoadSeatBackShapes(c);
        for (int row = 1; row <= 20; ++row)
            c.colors.GroupPalette[std::size_t(row)] = {paletteColour(row), true};
        for (int seat = 1; seat <= MaxSeats; ++seat) {
            c.seats.SeatInfo[seat] = SeatInfoRow{};
            c.seats.SeatInfo[seat].GroupColor = -1;
            c.seats.SeatInfo[seat].TeamColor = -1;
            c.seats.SeatLocate[seat] = {QStringLiteral("?"), QStringLiteral("?")};
        }
        c.colors.SeatNormalColor = Normal;
        SeatTableToPending(c);
        c.messageResponder = [this](const MessageRequest &request) {
            messages.append(request.text);
            return answer;
        };
    }

    static constexpr qint32 Normal = 0x00C0C0C0;
    static constexpr qint32 paletteColour(int row) { return 0x010101 * row; }

    Console &console() { return t.console(); }
    Console *operator->() { return &t.console(); }

    // A seat with a box (channel = seat number) at a desk, taking part.
    void desk(int seat, const QString &row, const QString &col)
    {
        Console &c = console();
        SeatInfoRow &info = c.seats.SeatInfo[seat];
        info.Active = true;
        info.Selected = true;
        info.SeatText = qint16(seat);
        c.seats.PendingSelect[seat] = {true, true};
        c.seats.BoxCodes[seat].Voq1 = QString::number(seat);
        c.seats.SeatLocate[seat] = {row, col};
    }
    void desk(int seat, int row, int col) { desk(seat, QString::number(row), QString::number(col)); }

    // Every seat at the desk of its grid place: desk row = grid row counted
    // from the bottom, desk column = grid column.
    void desksByGrid()
    {
        const int cols = console().core.GridCols;
        for (int seat = 1; seat <= console().core.SeatCount; ++seat)
            desk(seat, 8 - (seat - 1) / cols, (seat - 1) % cols + 1);
    }

    void enablePalette(int rows)
    {
        for (int row = 1; row <= 20; ++row)
            console().colors.GroupPalette[std::size_t(row)].InUse = row <= rows;
    }

    int number(GroupKind kind, int seat) { return grouping::numberOf(console(), kind, seat); }
    qint32 colour(GroupKind kind, int seat) { return grouping::colourCell(console(), kind, seat); }
    int team(int seat) { return number(GroupKind::ExerciseTeams, seat); }
    int group(int seat) { return number(GroupKind::BroadcastGroups, seat); }
    qint32 teamColour(int seat) { return colour(GroupKind::ExerciseTeams, seat); }
    qint32 groupColour(int seat) { return colour(GroupKind::BroadcastGroups, seat); }

    // The numbers of a kind as the seat map shows the seats: one line per
    // screen row from the top, "." for a seat not in use, numbers blank
    // separated.
    QStringList picture(GroupKind kind)
    {
        QStringList lines;
        const int cols = console().core.GridCols;
        for (int top = 0; top < console().core.SeatCount / cols; ++top) {
            QStringList cells;
            for (int col = 1; col <= cols; ++col) {
                const int seat = top * cols + col;
                cells << (console().seats.SeatInfo[seat].Active ? QString::number(number(kind, seat))
                                                                : QStringLiteral("."));
            }
            lines << cells.join(u' ');
        }
        return lines;
    }

    // Seats of a number, in seat order.
    std::vector<int> members(GroupKind kind, int n)
    {
        std::vector<int> seats;
        for (int seat = 1; seat <= console().core.SeatCount; ++seat) {
            if (number(kind, seat) == n)
                seats.push_back(seat);
        }
        return seats;
    }

    TestConsole t;
    QStringList messages;
    int answer = MsgOk;
};
