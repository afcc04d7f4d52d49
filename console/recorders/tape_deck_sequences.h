#pragma once

class Console;

// The whole exchange of the tape window with the boxes' decks: six
// operations, each a fixed run of deck senders (box_recorder_frames.h).
enum class DeckOperation {
    RewindAll,  // k0A, m, k0I / k0K
    RecordAll,  // k0A, m, k0X, k0G / k0g
    StopAll,    // k0A, M
    PlaySeat,   // k0A, m, k0X, then the seat's play
    RewindSeat, // k0A, m, k0X, then the seat's rewind
    StopSeat,   // M, then the seat's stop
};

// Sends one operation on a side (1 A, else B) for a seat (the seat's
// frames go out only for a seat of the lab).
void SendDeckSequence(Console &console, DeckOperation operation, int side, int seat = 0);
