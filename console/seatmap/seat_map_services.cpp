#include "seat_map_services.h"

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
    TestBoxLink = [this](int seat, bool teacher) {
        record(QStringLiteral("TestBoxLink(%1,%2)").arg(seat).arg(teacher ? -1 : 0));
    };
    TestZylBoxLink = [this](int seat) { record(QStringLiteral("TestZylBoxLink(%1)").arg(seat)); };
    SetLinkMode = [this](int mode, bool force) {
        record(QStringLiteral("SetLinkMode(%1,%2)").arg(mode).arg(force ? -1 : 0));
    };
    EndLogLine = [this] { record(QStringLiteral("EndLogLine()")); };
    SendNetSeatSetup = [this](int seat) { record(QStringLiteral("SendNetSeatSetup(%1)").arg(seat)); };
    Beep = [this] { record(QStringLiteral("Beep()")); };
}
