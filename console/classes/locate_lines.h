#pragma once

#include <functional>
#include <vector>

class Console;

// The desk rows of the room and the seats along them, read from the
// seat-locate codes (desk row and desk column as printed on the desks).
// Each part reads as the whole number its text begins with, 0 when it
// begins with none ("?" and an empty part read 0).

int DeskRowOf(const Console &console, int seat);
int DeskColumnOf(const Console &console, int seat);

// The desk-row numbers in the order of discovery: grid columns from the
// left, each from the bottom row up, seats with a VOQ box code only; each
// number once. Entry 0 is line 1.
std::vector<int> BuildLocateLines(const Console &console);

// Seats by line (1 to the number of lines) and position along the line
// (from 1). Positions follow the distances of the desks on the grid, so the
// same position on neighbouring lines lies roughly side by side; a first
// desk starts after the empty places below it. Sized by the room, however
// many lines and positions it has.
class LocateMatrix {
public:
    explicit LocateMatrix(int lineCount = 0);

    int lineCount() const { return int(cells_.size()); }
    // The highest position holding a seat on any line.
    int positionCount() const { return positions_; }
    // The seat at a line and position; 0 for an empty or outside cell.
    int at(int line, int position) const;
    void put(int line, int position, int seat);

    // The seats line by line in a serpentine: line 1 from the first
    // position to the last, line 2 back, and so on.
    void walkLines(const std::function<void(int seat)> &visit) const;
    // Position by position, each over the lines in a serpentine.
    void walkPositions(const std::function<void(int seat)> &visit) const;

private:
    std::vector<std::vector<int>> cells_;
    int positions_ = 0;
};

LocateMatrix BuildLocateMatrix(const Console &console);
