#include "interpreter/audio_routing.h"

#include "core/console.h"

void ResetSeatBoothMap(Console &console)
{
    console.interpreter.SeatBoothMap.fill(-1);
}
