/*
 * Tests the seat and student lookups against tables filled by hand. The seat helper marks a seat
 * active and sets its roster student, its login student and its presence state. The lookups then
 * read these tables together with the class students, the seat name plates, the booth table and
 * the bonus table.
 */
#include "classes/class_state.h"
#include "classes/seat_lookups.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/student_seats.h"
#include "records/bonus_sheet.h"
#include "records/records_state.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"
#include "support/test_console.h"

#include <gtest/gtest.h>

namespace {

void seat(TestConsole &t, int n, qint16 rosterStudent, qint16 loginStudent = 0, quint8 presence = 0)
{
    // Only active rows are seen by the lookups; seat 4 below, never set, answers 0.
    SeatInfoRow &row = t->seats.SeatInfo[n];
    row.Active = true;
    row.SeatText = rosterStudent;
    row.StudentNo = loginStudent;
    t->classes.Presence[n].State = presence;
}

} // namespace

TEST(SeatLookups, LoginStudentWinsOverTheRoster)
{
    TestConsole t;
    // Seat 3 has roster student 9 but login student 7. Seat 5 has only roster student 9, and seat
    // 6 is in use with no student.
    seat(t, 3, 9, 7);
    seat(t, 5, 9);
    seat(t, 6, 0);
    EXPECT_EQ(FindSeatOfStudent(t.console(), 7), 3);
    // Seat 3 does not answer for 9 because its login student 7 replaces the roster one.
    EXPECT_EQ(FindSeatOfStudent(t.console(), 9), 5);
    EXPECT_EQ(FindSeatOfStudent(t.console(), 0), 6); // a seat in use without a student
    EXPECT_EQ(FindSeatOfStudent(t.console(), 11), 0);
    EXPECT_EQ(GetSeatStudentNo(t.console(), 3), 7);
    EXPECT_EQ(GetSeatStudentNo(t.console(), 4), 0);
    EXPECT_EQ(GetSeatStudentNo(t.console(), 0), 0);
    // Seat 0 and a seat beyond the table answer 0 rather than failing.
    EXPECT_EQ(GetSeatStudentNo(t.console(), 200), 0);
    // Two seats with the same student: the lower seat.
    seat(t, 2, 9);
    EXPECT_EQ(FindSeatOfStudent(t.console(), 9), 2);
}

TEST(SeatLookups, ClassCountAndLoginIds)
{
    TestConsole t;
    // With no current class the count is -1, not 0.
    EXPECT_EQ(CountClassStudents(t.console()), -1);
    t->core.CurrentClass = QStringLiteral("3A");
    for (int n = 1; n <= 30; ++n)
        t->classes.Students[n].Name = QStringLiteral("S%1").arg(n);
    // A name made only of blanks is not a student, so the count stays 30.
    t->classes.Students[31].Name = QStringLiteral("  ");
    t->classes.Students[2].Locate = QStringLiteral("1-2");
    EXPECT_EQ(CountClassStudents(t.console()), 30);
    t->options.OptRefLocate = true;
    // With OptRefLocate only students with a seat location count: just student 2.
    EXPECT_EQ(CountClassStudents(t.console()), 1);

    t->classes.Students[4].Note = QStringLiteral("A01");
    t->classes.Students[80].Note = QStringLiteral("b 2");
    EXPECT_EQ(FindStudentByLoginId(t.console(), QStringLiteral("A01")), 4);
    // Login ids match exactly, so a lower-case id is not found.
    EXPECT_EQ(FindStudentByLoginId(t.console(), QStringLiteral("a01")), 0);
    EXPECT_EQ(FindStudentByLoginId(t.console(), QStringLiteral("b 2")), 80);
    EXPECT_EQ(FindStudentByLoginId(t.console(), QStringLiteral("   ")), 0);
}

TEST(SeatLookups, PresenceCountsByKind)
{
    TestConsole t;
    const quint8 states[] = {0, 1, 1, 2, 3, 3, 4};
    for (int n = 1; n <= 7; ++n)
        seat(t, n, qint16(n), 0, states[n - 1]);
    t->classes.Presence[8].State = 1; // seat not in use
    // Seat 8 is not active, so its state 1 is not counted: kind 1 gives 2, from seats 2 and 3
    // only.
    EXPECT_EQ(CountPresentSeats(t.console(), 0), 4);
    EXPECT_EQ(CountPresentSeats(t.console(), 1), 2);
    EXPECT_EQ(CountPresentSeats(t.console(), 2), 1);
    EXPECT_EQ(CountPresentSeats(t.console(), 7), 0);

    // Without a class every absent seat counts.
    EXPECT_EQ(CountAbsentSeats(t.console(), 0), 3);
    EXPECT_EQ(CountAbsentSeats(t.console(), 3), 2);
    EXPECT_EQ(CountAbsentSeats(t.console(), 4), 1);
    EXPECT_EQ(CountAbsentSeats(t.console(), 1), 0);
    // With a class, an absent seat without a student name on its name plate
    // is not counted.
    BuildSeatGrid(t.console());
    // The grid and the seat face panel must exist before the name plate captions can be edited.
    LoadSeatFacePanel(t.console());
    t->core.CurrentClass = QStringLiteral("3A");
    t->seats.controls.edit(SeatElement::StdNameLabel, 5).Caption = QStringLiteral("Ann");
    t->seats.controls.edit(SeatElement::StdNameLabel, 6).Caption = QStringLiteral("  ");
    // Seats 5 and 6 are both in state 3, but only seat 5 has a name on its plate.
    EXPECT_EQ(CountAbsentSeats(t.console(), 3), 1);
    // Interpreter booths are left out only while the option excludes them.
    t->settings.SeatBoothTable[5] = 2;
    // A booth value alone changes nothing while the exclusion option is off.
    EXPECT_EQ(CountAbsentSeats(t.console(), 3), 1);
    t->options.OptExcludeTranSite = true;
    EXPECT_EQ(CountAbsentSeats(t.console(), 3), 0);
}

TEST(SeatLookups, CheckScoreText)
{
    struct Case {
        const char *typed;
        int maximum;
        bool valid;
        const char *rewritten;
    };
    // A valid score is rewritten as a sign and a right-aligned value with one decimal, as "+ 12.0"
    // or "-  3.5". An empty text, "." and 0.0 are valid but left empty. The magnitude may reach
    // the maximum, so -100 passes and -100.5 fails. Inner blanks are dropped ("1 2" reads 12), and
    // a trailing letter is dropped ("1x" reads 1). Two decimals, a second point, a trailing minus
    // or a sign alone are invalid.
    for (const Case &c : {Case{"100", 100, true, "+100.0"}, Case{"12", 100, true, "+ 12.0"},
                          Case{"-3.5", 100, true, "-  3.5"}, Case{" 7 ", 100, true, "+  7.0"},
                          Case{"", 100, true, ""}, Case{".", 100, true, ""}, Case{"0.0", 100, true, ""},
                          Case{"-100", 100, true, "-100.0"}, Case{"150", 200, true, "+150.0"},
                          Case{"1 2", 100, true, "+ 12.0"}, Case{"100.5", 100, false, ""},
                          Case{"1000", 200, false, ""}, Case{"12.34", 100, false, ""},
                          Case{"1.2.3", 100, false, ""}, Case{"5-", 100, false, ""},
                          Case{"+", 100, false, ""}, Case{"-100.5", 100, false, ""},
                          Case{"+-1", 100, false, ""}, Case{"1x", 100, true, "+  1.0"}}) {
        QString text = QLatin1String(c.typed);
        EXPECT_EQ(CheckScoreText(text, c.maximum), c.valid) << c.typed;
        EXPECT_EQ(text, QLatin1String(c.rewritten)) << c.typed;
    }
}

TEST(SeatLookups, ReadNextTokenWalksBlankSeparatedTokens)
{
    const QString line = QStringLiteral("ab  cd");
    int position = 1;
    bool atEnd = true;
    // Positions are 1-based. After "ab", position 4 lies just past the blank that ended the token.
    EXPECT_EQ(ReadNextToken(line, position, atEnd), QStringLiteral("ab"));
    EXPECT_EQ(position, 4);
    EXPECT_FALSE(atEnd);
    EXPECT_EQ(ReadNextToken(line, position, atEnd), QStringLiteral("cd"));
    // The token reached the end of the line, so position is one past its last character and atEnd
    // is set.
    EXPECT_EQ(position, 7);
    EXPECT_TRUE(atEnd);
    // Reading past the end gives an empty token and clears atEnd.
    EXPECT_EQ(ReadNextToken(line, position, atEnd), QString());
    EXPECT_FALSE(atEnd);

    // A blank as the last character ends the line with the token; tabs are token characters.
    const QString tail = QStringLiteral("x\ty ");
    position = 1;
    // The tab stays inside the token; only a blank separates tokens.
    EXPECT_EQ(ReadNextToken(tail, position, atEnd), QStringLiteral("x\ty"));
    EXPECT_TRUE(atEnd);
    position = 1;
    // A line of blanks gives an empty token with atEnd false.
    EXPECT_EQ(ReadNextToken(QStringLiteral("   "), position, atEnd), QString());
    EXPECT_FALSE(atEnd);
}

TEST(SeatLookups, BonusEntries)
{
    TestConsole t;
    EXPECT_FALSE(HasBonusEntries(t.console()));
    // Only the students of the 64 seats count, and a blank score is none.
    t->records.BonusTable[65].Score = QStringLiteral("   5.0");
    t->records.BonusTable[3].Score = QStringLiteral("      ");
    EXPECT_FALSE(HasBonusEntries(t.console()));
    // The last seat's entry, 64, is still counted.
    t->records.BonusTable[64].Score = QStringLiteral("  -1.5");
    EXPECT_TRUE(HasBonusEntries(t.console()));
}
