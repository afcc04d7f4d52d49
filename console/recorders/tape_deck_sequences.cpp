/*
 * Sends each deck operation as a fixed run of up to four deck frame senders. The operation is
 * looked up in a table, and its steps are sent in order, with None filling the unused slots. One
 * CommandSequence spans the whole run.
 */
#include "recorders/tape_deck_sequences.h"

#include "boxcmd/box_recorder_frames.h"
#include "hostlink/command_frame.h"

#include <array>

namespace {

// One call of a deck sender.
enum class DeckStep : quint8 { None, StopAll, ModeOn, ModeOff, SelectFirst, RewindAll, RecordAll, PlaySeat, RewindSeat, StopSeat };

// An operation and its steps in send order.
struct DeckSequence {
    DeckOperation operation;
    std::array<DeckStep, 4> steps;
};

using D = DeckStep;

// For example, StopSeat sends the mode-on frame and then the seat's stop, while RecordAll uses all
// four slots.
constexpr std::array DeckSequences{
    DeckSequence{DeckOperation::RewindAll, {D::StopAll, D::ModeOff, D::RewindAll, D::None}},
    DeckSequence{DeckOperation::RecordAll, {D::StopAll, D::ModeOff, D::SelectFirst, D::RecordAll}},
    DeckSequence{DeckOperation::StopAll, {D::StopAll, D::ModeOn, D::None, D::None}},
    DeckSequence{DeckOperation::PlaySeat, {D::StopAll, D::ModeOff, D::SelectFirst, D::PlaySeat}},
    DeckSequence{DeckOperation::RewindSeat, {D::StopAll, D::ModeOff, D::SelectFirst, D::RewindSeat}},
    DeckSequence{DeckOperation::StopSeat, {D::ModeOn, D::StopSeat, D::None, D::None}},
};

// Side goes only to the senders that take one, and seat only to the per-seat ones. SelectFirst
// always selects 1. None sends nothing.
void sendStep(Console &console, DeckStep step, int side, int seat)
{
    switch (step) {
    case D::None: break;
    case D::StopAll: SendDeckStopAll(console); break;
    case D::ModeOn: SendDeckBoxMode(console, true); break;
    case D::ModeOff: SendDeckBoxMode(console, false); break;
    case D::SelectFirst: SendDeckSelect(console, 1); break;
    case D::RewindAll: SendDeckRewindAll(console, side); break;
    case D::RecordAll: SendDeckRecordAll(console, side); break;
    case D::PlaySeat: SendDeckPlaySeat(console, side, seat); break;
    case D::RewindSeat: SendDeckRewindSeat(console, side, seat); break;
    case D::StopSeat: SendDeckStopSeat(console, seat); break;
    }
}

} // namespace

void SendDeckSequence(Console &console, DeckOperation operation, int side, int seat)
{
    // The waits between the frames pump events; a handler that sends
    // meanwhile gets the buffer back as it left it.
    CommandSequence guard(console);
    // Scans the whole table. Each operation has one entry, so one run is sent, and an operation
    // missing from the table sends nothing.
    for (const DeckSequence &sequence : DeckSequences) {
        if (sequence.operation != operation)
            continue;
        for (DeckStep step : sequence.steps)
            sendStep(console, step, side, seat);
    }
}
