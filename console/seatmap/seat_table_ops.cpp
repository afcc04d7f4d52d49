/*
 * Rebuilds the seat table and moves values between it and its pending copies. ResetSeatTable gives
 * rows 1 to the clamped seat count their reset values and activates seats that have box codes. It
 * then hands off to exactly one of three paths: the roster binding, the student-number mode or the
 * automatic numbering. SeatTableToPending makes both columns of every pending copy equal to the
 * table. PendingToSeatTable writes the edited column back, after first clearing flags that an
 * unselected seat may not keep.
 */
#include "seatmap/seat_table_ops.h"

#include "core/advance_options.h"
#include "core/class_roster.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "seatmap/check_seat_code.h"
#include "seatmap/pending_columns.h"
#include "seatmap/seat_code_value.h"
#include "seatmap/seat_numbering.h"

namespace {

constexpr int TeachingFunction = 2;

int seatCount(const Console &console)
{
    // Clamping keeps every loop below within the arrays: a SeatCount above MaxSeats stops at
    // MaxSeats, and a negative count gives an empty loop.
    return qBound(0, console.core.SeatCount, MaxSeats);
}

// The reset values: column 1 False, 5 True, 20 stopped, the colours and the
// integers of columns 21 and 23 -1, everything else 0, False or empty.
SeatInfoRow resetRow()
{
    SeatInfoRow row;
    row.Selected = true;
    row.GroupColor = -1;
    row.TeamColor = -1;
    row.RecState = 3;
    row.Reserved21 = -1;
    row.SourceChannel = -1;
    return row;
}

// With OptBoxNumber 1 only the first VOQ code has to read as a nonzero number; otherwise both
// must. For example, Voq1 "5" and Voq2 "0" activate the seat only under option 1.
bool hasBoxCode(const Console &console, int seat)
{
    const BoxCodeRow &codes = console.seats.BoxCodes[seat];
    if (console.options.OptBoxNumber == 1)
        return LeadingNumber(codes.Voq1) != 0.0;
    return LeadingNumber(codes.Voq1) != 0.0 && LeadingNumber(codes.Voq2) != 0.0;
}

// Setting both columns to the same value means the copy holds no edit waiting for Enter or Undo.
// T(value) converts the table cell's type to the copy's.
template <typename T, typename V>
void syncCopy(PendingValue<T> &copy, V value)
{
    copy.New = T(value);
    copy.Committed = T(value);
}

} // namespace

void ResetSeatTable(Console &console)
{
    const int count = seatCount(console);
    SeatInfoTable &table = console.seats.SeatInfo;
    for (int seat = 1; seat <= count; ++seat)
        table[seat] = resetRow();
    // Activation reads only BoxCodes, so the rows reset in the loop above keep everything else at
    // its reset value.
    for (int seat = 1; seat <= count; ++seat) {
        if (hasBoxCode(console, seat))
            table[seat].Active = true;
    }

    // A class name made only of spaces counts as no class.
    const bool classChosen = !console.core.CurrentClass.trimmed().isEmpty();
    // The roster binding wins over the student-number mode. Both return early, so NumberSeats runs
    // only when neither applies.
    if (classChosen && console.options.OptRefLocate) {
        BindRosterBySeatCode(console);
        return;
    }
    if (classChosen && console.options.OptSchoolNoCall) {
        // Seats become active one by one as students check in.
        DeactivateAllSeats(console);
        return;
    }
    NumberSeats(console, console.options.OptSiteArrange);
}

void BindRosterBySeatCode(Console &console)
{
    const int count = seatCount(console);
    SeatInfoTable &table = console.seats.SeatInfo;
    for (int student = 1; student <= count; ++student) {
        QString code = console.roster.Students[student].Locate.trimmed();
        if (code.isEmpty())
            continue;
        if (CheckSeatCode(console, code, false) != SeatCodeFound)
            continue;
        // The seat code is split at its first dash into row and column: "3-12" gives a = 3 and b =
        // 12. A code without a dash is skipped.
        const qsizetype dash = code.indexOf(QLatin1Char('-'));
        if (dash < 0)
            continue;
        const int a = LeadingWholeNumber(code.left(dash));
        const int b = LeadingWholeNumber(code.mid(dash + 1));
        // The loop does not stop at the first match, so every active seat whose locate reads 3 and
        // 12 gets the student. A later student with the same code overwrites an earlier one.
        for (int seat = 1; seat <= count; ++seat) {
            const SeatLocateRow &locate = console.seats.SeatLocate[seat];
            if (table[seat].Active && LeadingNumber(locate.Row) == a && LeadingNumber(locate.Col) == b) {
                table[seat].SeatText = qint16(student);
                table[seat].StudentNo = qint16(student);
            }
        }
    }
    // Reset rows start with SeatText and StudentNo at 0, so this catches exactly the active seats
    // no student was bound to.
    for (int seat = 1; seat <= count; ++seat) {
        if (table[seat].Active && table[seat].SeatText == 0 && table[seat].StudentNo == 0)
            table[seat].Active = false;
    }
}

void DeactivateAllSeats(Console &console)
{
    for (int seat = 1; seat <= seatCount(console); ++seat)
        console.seats.SeatInfo[seat].Active = false;
}

void SeatTableToPending(Console &console)
{
    SeatTablesState &s = console.seats;
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        // Each link pairs a copy column of SeatTablesState with its cell in SeatInfoRow, so one
        // lambda covers every pending column.
        forEachPendingColumn([&](const auto &link) { syncCopy((s.*link.copy)[seat], s.SeatInfo[seat].*link.cell); });
    }
}

void PendingToSeatTable(Console &console)
{
    SeatTablesState &s = console.seats;
    const bool teaching = console.core.CurrentFunction == TeachingFunction;
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        // The clearing has to come before the copy loop so that the cleared New values reach the
        // table in the same pass.
        if (!s.PendingSelect[seat].New) {
            if (teaching) {
                s.PendingTalk[seat].New = false;
                s.PendingFlag7[seat].New = false;
            }
            s.PendingFlag8[seat].New = false;
            s.PendingFlag25[seat].New = false;
        }
        forEachPendingColumn([&](const auto &link) { s.SeatInfo[seat].*link.cell = (s.*link.copy)[seat].New; });
    }
}

void SaveTalkFlags(Console &console)
{
    SeatTablesState &s = console.seats;
    // The loop runs to MaxSeats rather than the seat count, so seats past the current grid are
    // snapshotted as well.
    s.SavedTalkFlags.fill(false);
    for (int seat = 1; seat <= MaxSeats; ++seat)
        s.SavedTalkFlags[seat] = s.PendingTalk[seat].Committed;
}

void ResetSeatTeams(Console &console)
{
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        SeatInfoRow &row = console.seats.SeatInfo[seat];
        row.GroupNo = 0;
        // -1 is the same "no colour" value resetRow uses.
        row.GroupColor = -1;
        row.TeamNo = 0;
        row.TeamColor = -1;
    }
}

void ClearGroupPickState(Console &console)
{
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        // Table and both copy columns are set to 0, which SeatFacts reads as FactPickIdle.
        syncCopy(console.seats.GroupState[seat], 0);
        console.seats.SeatInfo[seat].GroupState = 0;
    }
}
