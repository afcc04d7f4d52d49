#pragma once

#include <QtGlobal>

#include <vector>

class Console;

// The unified collection of boxes with a display: the console announces
// the paper, the students key every answer on their boxes, and at the end
// the console fetches each box's answers seat by seat.

// Starts the collection while the exam is idle, ends it (with the fetch)
// while it runs.
void ToggleUnifiedExam(Console &console);

// Active seats 1 to 80 that are neither absent nor gone.
std::vector<int> SeatsToFetch(const Console &console);

// The fetch as a state machine, driven by a timer: it asks one seat after
// the other ("N" "C" seat) and looks at the answer bytes the reply
// interpreter counts. A seat that sends nothing within 500 ms, or stops
// sending for 500 ms before all its answers arrived, is coloured light red
// and left; a seat that sent all is coloured light green.
class UnifiedFetch {
public:
    static constexpr qint64 SilenceMs = 500;

    explicit UnifiedFetch(Console &console);

    int seatCount() const { return int(seats_.size()); }
    int progress() const { return progress_; }
    // The seat being asked, 0 before the start and after the end.
    int askedSeat() const { return asked_; }
    bool finished() const { return finished_; }

    // Announces the questions to fetch, takes the replies and asks the
    // first seat.
    void start();
    // One look at the seat asked; moves on when it is done.
    void step();
    void cancel();

private:
    void askNext();

    Console &console_;
    std::vector<int> seats_;
    size_t next_ = 0;
    int progress_ = 0;
    int asked_ = 0;
    int lastCount_ = 0;
    qint64 lastArrival_ = 0;
    bool finished_ = false;
};
