#pragma once

#include <QString>

#include <array>

class Console;

// The live single-question window's figures: how many of the answers shown
// in the seats' answer boxes name each option, each option's share of all
// named options, and the options of the standard answer now out.

inline constexpr int LiveOptionRows = 9;

struct LiveQuestionStats {
    int options = 5; // rows shown: 9 with OptMaxAnswer, else 5
    std::array<int, LiveOptionRows + 1> counts{};     // options 1 to 9
    std::array<QString, LiveOptionRows + 1> shares{}; // "0.0 %"
};

// Counts every option character in the visible answer boxes of seats 1 to
// SeatCount2 (the box's text for single choice, its tooltip of chosen
// options for multiple choice); shares among the options shown.
LiveQuestionStats CountLiveAnswers(const Console &console);

// While a question is out: the options of its standard answer, read from
// the summary in status-bar panel 4 up to the first ")" or "?".
std::array<bool, LiveOptionRows + 1> LiveStandardMarks(const Console &console);

// The window's saved place in twips, kept to the 16-bit range it is
// stored in.
int LivePositionTwips(int twips);
