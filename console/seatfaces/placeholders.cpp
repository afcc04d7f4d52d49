/*
 * Draws nothing for states 59 to 103; each call only logs ShowSeatFace plus the state number for
 * the seat.
 */
#include "seatfaces/seat_faces.h"

#include "core/placeholder_log.h"

void ShowSeatFace59To103(Console &c, int seat, int state)
{
    const QByteArray name = "ShowSeatFace" + QByteArray::number(state);
    RecordPlaceholder(c, 11, name.constData(), seat);
}
