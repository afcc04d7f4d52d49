#pragma once

class Console;

// The amplifier frame "S" 0 a with an empty bitmap, when an amplifier and
// its channel are configured.
void SendSpeakerRoute(Console &console);
// Routes the teacher's box to the seat the teacher has just started to
// listen in on (its RecorderSeatIndex), with the teacher's channel while
// the teacher's source is on.
void RouteRecorderSeat(Console &console);
