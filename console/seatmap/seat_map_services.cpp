#include "seat_map_services.h"

#include "core/console.h"

SeatMapServices::SeatMapServices()
{
    SeatTableToPending = [this] { record(QStringLiteral("SeatTableToPending()")); };
    ColorSeatsByBooth = [this] { record(QStringLiteral("ColorSeatsByBooth()")); };
    ColorIdleSeatsByBooth = [this] { record(QStringLiteral("ColorIdleSeatsByBooth()")); };
    SelectColorForm = [this](int kind) {
        record(QStringLiteral("SelectColorForm(%1)").arg(kind));
        return qint32(-1);
    };
    ShowColorDialog = [this](qint32 current) {
        record(QStringLiteral("ShowColorDialog(%1)").arg(current));
        return qint32(-1);
    };
    TestBoxLink = [this](Console &console, int seat, bool teacher) {
        record(QStringLiteral("TestBoxLink(%1,%2)").arg(seat).arg(teacher ? -1 : 0));
        console.hostlink.LinkTestSeat = teacher ? TeacherSeat : seat;
        console.hostlink.ExpectedReplyMode = 2;
    };
}
