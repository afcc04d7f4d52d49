/*
 * Puts every seat's booth choice back to -1, the floor, the same fill the BoothMap constructor
 * does.
 */
#include "boxcmd/booth_map.h"

#include "core/console.h"

void ResetSeatBoothMap(Console &console)
{
    console.boothMap.SeatBoothMap.fill(-1);
}
