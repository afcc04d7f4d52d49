#pragma once

#include "seatmap/seat_controls.h"

class Console;

// The system-settings pages drawn on the seat map (CurrentFunction 99 and
// the page's item number).
enum SystemPage : int {
    BoxCodesPage = 3,
    BoxLinkagePage = 4,
    SeatAllocationPage = 5,
    SeparationLinePage = 6,
    SeatNumberPage = 7,
    VideoChannelPage = 12,
    BoothPage = 14,
    StageAreaPage = 15,
    HubPage = 17,
    IpPage = 19,
};

// PC numbers: one letter and a number 1 to 99 per seat with a box.
int PcNoKeyPress(Console &console, int seat, int key);
void PcNoLostFocus(Console &console, int seat);

// Video channels 1 to 80.
int VideoChannelKeyPress(Console &console, int seat, int key);
void VideoChannelLostFocus(Console &console, int seat);

// Booths (active seats) and stage areas (places without a box): a choice
// is checked as soon as it is made; a booth or area belongs to one seat.
void TranRoomCombo_Click(Console &console, int seat);
void TranRoomComboLostFocus(Console &console, int seat);

// The audio channel of a place without a box, on the stage-area page.
int FilterStageCodeKey(Console &console, int seat, int key);
void CheckStageCode(Console &console, int seat);

// Last byte (1 to 255) of each seat's network box address.
int IpKeyPress(Console &console, int seat, int key);
void IpLostFocus(Console &console, int seat);

// The seat map widget's entry points for the setup boxes: they pick the
// handler of the element (and of the page shown).
void SeatSetupGotFocus(Console &console, SeatElement element, int seat);
int SeatSetupKeyPress(Console &console, SeatElement element, int seat, int key);
void SeatSetupLostFocus(Console &console, SeatElement element, int seat);
