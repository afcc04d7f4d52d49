// Seat codes as the roster, the grid and the import give them: trimmed,
// upper-cased, brought into their normal form and looked up on the seat map.
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "seatmap/check_seat_code.h"
#include "seatmap/seatmap_state.h"
#include "support/test_console.h"

#include <gtest/gtest.h>

namespace {

struct SeatCodeCase {
    const char *typed;
    const char *normal;
    int answer;
};

class SeatCodes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Seat 3 sits at desk 1-2 with PC number B5, seat 4 at 10-8 with E8;
        // seat 5 at 2-2 with C7 has no box.
        place(3, "1", "2", "B5", "7");
        place(4, " 10 ", "8", "E8", "9");
        place(5, "2", "2", "C7", " ");
    }
    void place(int seat, const char *row, const char *col, const char *pcNo, const char *voq)
    {
        t->seats.SeatLocate[seat] = {QString::fromLatin1(row), QString::fromLatin1(col)};
        t->seatmap.PcNo[seat] = QString::fromLatin1(pcNo);
        t->seats.BoxCodes[seat].Voq1 = QString::fromLatin1(voq);
    }
    void check(const SeatCodeCase &c, bool forceLetter)
    {
        QString code = QString::fromUtf8(c.typed);
        EXPECT_EQ(CheckSeatCode(t.console(), code, forceLetter), c.answer) << c.typed;
        EXPECT_EQ(code, QString::fromUtf8(c.normal)) << c.typed;
        EXPECT_EQ(t->classes.CellValueAccepted, c.answer == SeatCodeFound) << c.typed;
    }
    TestConsole t;
};

} // namespace

TEST_F(SeatCodes, RowColumnFormNamesADeskWithABox)
{
    const SeatCodeCase cases[] = {
        {" 1-2 ", "1-2", 1},   {"01-02", "1-2", 1},  {"10-8", "10-8", 1}, {"2-2", "2-2", 3},
        {"3-3", "3-3", 3},     {"99-99", "99-99", 3}, {"1-2-3", "1-2-3", 2}, {"100-1", "100-1", 2},
        {"1-100", "1-100", 2}, {"0-5", "0-5", 2},    {"-12", "-12", 2},   {"12-", "12-", 2},
        {"12", "12", 2},       {"a1-2", "A1-2", 2},  {"", "", 2},         {"   ", "", 2},
        {"1-", "1-", 2},       {"001-02", "001-02", 2},
    };
    for (const SeatCodeCase &c : cases)
        check(c, false);
}

TEST_F(SeatCodes, LetterFormByOptionOrForced)
{
    const SeatCodeCase cases[] = {
        {" b05 ", "B5", 1}, {"e8", "E8", 1}, {"C7", "C7", 3}, {"Z99", "Z99", 3}, {"B0", "B0", 2},
        {"B100", "B100", 2}, {"5B", "5B", 2}, {"BB5", "BB5", 2}, {"B", "B", 2}, {"B-5", "B-5", 2},
        {"1-2", "1-2", 2},
    };
    for (const SeatCodeCase &c : cases)
        check(c, true);

    // Students placed by PC number: the options choose the letter form.
    t->options.OptPcNoLimit = true;
    for (const SeatCodeCase &c : cases)
        check(c, false);
    // Seat-locate codes required: the row-column form again.
    t->options.OptRefLocate = true;
    check({"b05", "B05", 2}, false);
    check({"1-2", "1-2", 1}, false);
}

TEST_F(SeatCodes, SeatsAboveTheSeatCountAreNotLookedAt)
{
    place(70, "7", "7", "G7", "70");
    check({"7-7", "7-7", 3}, false);
    t->core.SeatCount = 80;
    check({"7-7", "7-7", 1}, false);
}
