#include "seat_face_services.h"

#include "core/console.h"

SeatFaceServices::SeatFaceServices()
{
    IsSeatInBoothList = [this](Console &, int seat) {
        record(QStringLiteral("IsSeatInBoothList(%1)").arg(seat));
        return false;
    };
    ShowSeatLinkState = [this](Console &, int seat) { record(QStringLiteral("ShowSeatLinkState(%1)").arg(seat)); };
    ShowSeatFace59To103 = [this](Console &, int seat, int state) {
        record(QStringLiteral("ShowSeatFace%1(%2)").arg(state).arg(seat));
    };
    FormatSiteLocate = [this](Console &console, int seat) {
        record(QStringLiteral("FormatSiteLocate(%1)").arg(seat));
        const SeatLocateRow &code = console.seats.SeatLocate[seat];
        return code.Row.trimmed().rightJustified(2, u' ') + u'-' + code.Col.trimmed().leftJustified(2, u' ');
    };
}
