#include "seat_face_services.h"

// Fills both operations with defaults that add their call to callLog; the booth-list check answers
// false.
SeatFaceServices::SeatFaceServices()
{
    IsSeatInBoothList = [this](Console &, int seat) {
        record(QStringLiteral("IsSeatInBoothList(%1)").arg(seat));
        return false;
    };
    ShowSeatLinkState = [this](Console &, int seat) { record(QStringLiteral("ShowSeatLinkState(%1)").arg(seat)); };
}
