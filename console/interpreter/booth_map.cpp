/*
 * Resets SeatBoothMap by filling every entry with -1.
 */
#include "interpreter/audio_routing.h"

#include "core/console.h"
#include "interpreter/interpreter_state.h"

void ResetSeatBoothMap(Console &console)
{
    console.interpreter.SeatBoothMap.fill(-1);
}
