/*
 * Checks the desk-position and box-code setup pages, and answers small questions about the seat
 * tables. Each page check runs in stages: completeness, then duplicates, then row continuity for
 * desk positions. A stage paints offending caption boxes FaultColor and returns the first
 * non-valid code, so later stages run only on a page that passed the earlier ones. The other
 * functions read the stored tables, except TakeNextGroupColor, which moves the roster's palette
 * cursor and records the colour for a group.
 */
#include "seatmap/seat_checks.h"

#include "core/advance_options.h"
#include "core/class_roster.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"

namespace {

using E = SeatElement;

// Trimming makes a caption of spaces count as empty.
QString boxText(const Console &console, SeatElement element, int seat)
{
    return console.seats.controls.at(element, seat).Caption.trimmed();
}

void paint(Console &console, SeatElement element, int seat, qint32 color)
{
    console.seats.controls.edit(element, seat).BackColor = color;
}

int boxValue(const Console &console, SeatElement element, int seat)
{
    // Through textValue a blank or non-numeric caption reads 0, and "07" equals "7".
    return textValue(console.seats.controls.at(element, seat).Caption);
}

// Both parts of a two-part code given (each non-empty) with equal values.
bool samePair(const Console &console, SeatElement first, SeatElement second, int i, int j)
{
    // Only seat j's captions are tested for emptiness; the callers filter seat i before calling.
    return !boxText(console, first, j).isEmpty() && !boxText(console, second, j).isEmpty() &&
           boxValue(console, first, i) == boxValue(console, first, j) &&
           boxValue(console, second, i) == boxValue(console, second, j);
}

int siteLocateCompleteness(Console &console)
{
    // A fault does not end the loop, so every faulty seat is painted. The result keeps the fault
    // code.
    int result = SiteLocateValid;
    for (int seat = 1; seat <= console.core.SeatCount; ++seat) {
        paint(console, E::Desk_CodeText1, seat, SetupBoxColor);
        paint(console, E::Desk_CodeText2, seat, SetupBoxColor);
        const bool rowEmpty = boxText(console, E::Desk_CodeText1, seat).isEmpty();
        const bool colEmpty = boxText(console, E::Desk_CodeText2, seat).isEmpty();
        // A seat with both parts empty has no desk and is fine. With exactly one part filled, the
        // empty one is painted.
        if (!colEmpty && rowEmpty) {
            paint(console, E::Desk_CodeText1, seat, FaultColor);
            result = SiteLocateOnePartOnly;
        }
        if (colEmpty && !rowEmpty) {
            paint(console, E::Desk_CodeText2, seat, FaultColor);
            result = SiteLocateOnePartOnly;
        }
    }
    return result;
}

int siteLocateDuplicates(Console &console)
{
    int result = SiteLocateValid;
    const int count = console.core.SeatCount;
    for (int i = 1; i <= count; ++i) {
        const int row = boxValue(console, E::Desk_CodeText1, i);
        const int col = boxValue(console, E::Desk_CodeText2, i);
        // Seats with a 0 in either part are skipped. Each matching seat j is painted, and since
        // the loop visits every i, both members of a duplicate pair are painted.
        if (row == 0 || col == 0)
            continue;
        for (int j = 1; j <= count; ++j) {
            if (j != i && boxValue(console, E::Desk_CodeText1, j) == row &&
                boxValue(console, E::Desk_CodeText2, j) == col) {
                paint(console, E::Desk_CodeText1, j, FaultColor);
                paint(console, E::Desk_CodeText2, j, FaultColor);
                result = SiteLocateDuplicate;
            }
        }
    }
    return result;
}

// Every row must hold the columns 1, 2, 3 ... without a gap; the first row
// that does not gets the desks beyond its run marked.
int siteLocateContinuity(Console &console)
{
    const int count = console.core.SeatCount;
    for (int i = 1; i <= count; ++i) {
        // Example: row 2 holds columns 1, 2 and 4. seatsInRow is 3 but the run stops at 2, so the
        // desk in column 4 is painted and the check ends.
        const int row = boxValue(console, E::Desk_CodeText1, i);
        if (row == 0)
            continue;
        int seatsInRow = 0;
        for (int j = 1; j <= count; ++j)
            seatsInRow += boxValue(console, E::Desk_CodeText1, j) == row;
        int run = 0;
        // Each pass rescans all seats for column run + 1, and the loop stops at the first missing
        // column.
        for (bool found = true; found;) {
            found = false;
            for (int j = 1; j <= count && !found; ++j) {
                found = boxValue(console, E::Desk_CodeText1, j) == row &&
                        boxValue(console, E::Desk_CodeText2, j) == run + 1;
            }
            run += found;
        }
        if (seatsInRow == run)
            continue;
        for (int j = 1; j <= count; ++j) {
            if (boxValue(console, E::Desk_CodeText1, j) == row &&
                boxValue(console, E::Desk_CodeText2, j) > run) {
                paint(console, E::Desk_CodeText1, j, FaultColor);
                paint(console, E::Desk_CodeText2, j, FaultColor);
            }
        }
        // The first broken row ends the check, so later rows are neither tested nor painted.
        return SiteLocateNotContinuous;
    }
    return SiteLocateValid;
}

int boxCodeCompleteness(Console &console)
{
    int result = BoxCodesValid;
    const SeatControlModel &m = console.seats.controls;
    for (int seat = 1; seat <= console.core.SeatCount; ++seat) {
        // Every box is reset first, so only faults found in this run stay painted.
        for (SeatElement box : {E::A_CodeText1, E::A_CodeText2, E::M_CodeText1, E::M_CodeText2})
            paint(console, box, seat, SetupBoxColor);
        const bool a1 = !boxText(console, E::A_CodeText1, seat).isEmpty();
        const bool a2 = !boxText(console, E::A_CodeText2, seat).isEmpty();
        const bool m1 = !boxText(console, E::M_CodeText1, seat).isEmpty();
        const bool m2 = !boxText(console, E::M_CodeText2, seat).isEmpty();
        // Each rule is tested on its own, so one box may be painted by two rules. Visible A boxes
        // must be filled. The second A part is required only when OptBoxNumber exceeds 1. The M
        // parts must be both filled or both empty.
        const struct {
            bool faulty;
            SeatElement box;
        } rules[] = {
            {m.at(E::A_CodeText1, seat).Visible && !a1, E::A_CodeText1},
            {m.at(E::A_CodeText2, seat).Visible && !a2, E::A_CodeText2},
            {!a1 && a2, E::A_CodeText1},
            {console.options.OptBoxNumber > 1 && a1 && !a2, E::A_CodeText2},
            {!m1 && m2, E::M_CodeText1},
            {m1 && !m2, E::M_CodeText2},
        };
        for (const auto &rule : rules) {
            if (rule.faulty) {
                paint(console, rule.box, seat, FaultColor);
                result = BoxCodeIncomplete;
            }
        }
    }
    return result;
}

int boxCodeDuplicates(Console &console)
{
    const int count = console.core.SeatCount;
    const int boxesPerChannel = console.options.OptBoxNumber;
    int result = BoxCodesValid;
    // With one box per channel, only the first A part is compared, by value. With more, both parts
    // must match and the later seat's second part is painted. A value below 1 skips the A check
    // entirely.
    if (boxesPerChannel == 1) {
        for (int i = 1; i <= count; ++i) {
            if (boxText(console, E::A_CodeText1, i).isEmpty())
                continue;
            for (int j = 1; j <= count; ++j) {
                if (j != i && !boxText(console, E::A_CodeText1, j).isEmpty() &&
                    boxValue(console, E::A_CodeText1, j) == boxValue(console, E::A_CodeText1, i)) {
                    paint(console, E::A_CodeText1, j, FaultColor);
                    result = BoxCodeDuplicateVoq;
                }
            }
        }
    } else if (boxesPerChannel > 1) {
        for (int i = 1; i <= count; ++i) {
            if (boxText(console, E::A_CodeText1, i).isEmpty() && boxText(console, E::A_CodeText2, i).isEmpty())
                continue;
            for (int j = 1; j <= count; ++j) {
                if (j != i && samePair(console, E::A_CodeText1, E::A_CodeText2, i, j)) {
                    paint(console, E::A_CodeText2, j, FaultColor);
                    result = BoxCodeDuplicateVoqPair;
                }
            }
        }
    }
    // M-code duplicates are checked only once the A codes are clean.
    if (result != BoxCodesValid)
        return result;
    for (int i = 1; i <= count; ++i) {
        if (boxText(console, E::M_CodeText1, i).isEmpty() && boxText(console, E::M_CodeText2, i).isEmpty())
            continue;
        for (int j = 1; j <= count; ++j) {
            if (j != i && samePair(console, E::M_CodeText1, E::M_CodeText2, i, j)) {
                paint(console, E::M_CodeText1, j, FaultColor);
                paint(console, E::M_CodeText2, j, FaultColor);
                result = BoxCodeDuplicateZyl;
            }
        }
    }
    return result;
}

bool findDuplicateText(const Console &console, SeatElement element, int seat, int &other)
{
    const SeatControlModel &m = console.seats.controls;
    if (!m.exists(element, seat))
        return false;
    // Captions are compared exactly, not trimmed and not as numbers. Blank captions of other seats
    // never match, and other is written only when a match is found: the lowest such seat.
    const QString text = m.at(element, seat).Caption;
    for (int i = 1; i <= console.core.SeatCount; ++i) {
        if (i != seat && m.exists(element, i) && !m.at(element, i).Caption.trimmed().isEmpty() &&
            m.at(element, i).Caption == text) {
            other = i;
            return true;
        }
    }
    return false;
}

} // namespace

// Skips leading spaces and reads an optional sign, then digits until a non-digit, or until the
// value reaches 1,000,000,000. " -12ab" gives -12, and "" or "x" give 0.
int textValue(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    qint64 value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9' && value < 1'000'000'000; ++i)
        value = value * 10 + (text[i].unicode() - u'0');
    return int(negative ? -value : value);
}

int CheckSiteLocatePage(Console &console)
{
    // A page that is not loaded passes unchecked.
    if (!console.seats.controls.isLoaded(SeatControlSet::DeskCodePanel))
        return SiteLocateValid;
    int result = siteLocateCompleteness(console);
    if (result != SiteLocateValid)
        return result;
    result = siteLocateDuplicates(console);
    if (result != SiteLocateValid)
        return result;
    // The continuity result is not returned early, so the clearing below still runs after a
    // continuity fault.
    result = siteLocateContinuity(console);
    // A seat without a desk position has no box either.
    for (int seat = 1; seat <= console.core.SeatCount; ++seat) {
        // A seat with neither desk part set gets its BoxCodes row reset to default values.
        if (boxText(console, E::Desk_CodeText1, seat).isEmpty() &&
            boxText(console, E::Desk_CodeText2, seat).isEmpty())
            console.seats.BoxCodes[seat] = BoxCodeRow{};
    }
    return result;
}

int CheckBoxCodePage(Console &console)
{
    if (!console.seats.controls.isLoaded(SeatControlSet::BoxCodePanel))
        return BoxCodesValid;
    const int result = boxCodeCompleteness(console);
    if (result != BoxCodesValid)
        return result;
    return boxCodeDuplicates(console);
}

int CheckSiteLocateCodes(const Console &console)
{
    for (int seat = 1; seat <= console.core.SeatCount; ++seat) {
        const SeatLocateRow &code = console.seats.SeatLocate[seat];
        // One "?" in a stored row or column part decides the answer at once.
        if (code.Row.trimmed() == u"?" || code.Col.trimmed() == u"?")
            return 2;
    }
    return 1;
}

bool AllBoxCodesHaveSeats(const Console &console)
{
    for (int seat = 1; seat <= console.core.SeatCount; ++seat) {
        const SeatLocateRow &code = console.seats.SeatLocate[seat];
        // A seat with both position parts but no first box code makes this false.
        if (!code.Row.trimmed().isEmpty() && !code.Col.trimmed().isEmpty() &&
            console.seats.BoxCodes[seat].Voq1.trimmed().isEmpty())
            return false;
    }
    return true;
}

int CheckBoxCodesComplete(const Console &console)
{
    const int count = console.core.SeatCount;
    bool anyCode = false;
    // Two passes give two answers. When no seat has a box code at all, 6 comes back before the
    // second pass. A seat with a row but no code gives 2; unlike AllBoxCodesHaveSeats, the column
    // is not needed.
    for (int seat = 1; seat <= count && !anyCode; ++seat)
        anyCode = !console.seats.BoxCodes[seat].Voq1.trimmed().isEmpty();
    if (!anyCode)
        return 6;
    for (int seat = 1; seat <= count; ++seat) {
        if (!console.seats.SeatLocate[seat].Row.trimmed().isEmpty() &&
            console.seats.BoxCodes[seat].Voq1.trimmed().isEmpty())
            return 2;
    }
    return 1;
}

QString FormatSiteLocate(const Console &console, int seat)
{
    // With row "3" and column "7" this gives " 3-7 ". Longer parts are kept whole, not cut to two
    // characters.
    if (!isSeatNumber(seat))
        return QStringLiteral("  -  ");
    const SeatLocateRow &code = console.seats.SeatLocate[seat];
    return code.Row.trimmed().rightJustified(2, u' ') + u'-' + code.Col.trimmed().leftJustified(2, u' ');
}

int NextPaletteRowInUse(const Console &console, int after)
{
    const auto &palette = console.colors.GroupPalette;
    const auto scan = [&](int from) {
        for (int row = from; row <= 20; ++row) {
            if (palette[std::size_t(row)].InUse)
                return row;
        }
        return 0;
    };
    // The scan runs from after + 1 to 20, then wraps to row 1. The clamp keeps the start in 1..21,
    // so after 20 gives an empty first scan and an immediate wrap. If no row is in use, the result
    // is 0.
    const int row = scan(std::clamp(after + 1, 1, 21));
    return row != 0 ? row : scan(1);
}

qint32 TakeNextGroupColor(Console &console, int group)
{
    int &last = console.roster.LastPaletteIndex;
    const int row = NextPaletteRowInUse(console, last);
    // Without a palette colour in use the group gets the seat colour instead
    // of waiting for one for ever.
    const qint32 color = row ? console.colors.GroupPalette[std::size_t(row)].Color : console.colors.SeatNormalColor;
    // The cursor stores 0 when nothing was found, so the next call scans from row 1.
    last = row;
    if (group >= 1) {
        std::vector<qint32> &recorded = console.roster.GroupColors;
        // GroupColors grows to hold the group, and a group below 1 is not recorded.
        if (group >= int(recorded.size()))
            recorded.resize(std::size_t(group) + 1);
        recorded[std::size_t(group)] = color;
    }
    return color;
}

int CountUnassignedSeats(const Console &console)
{
    int count = 0;
    for (int seat = 1; seat <= console.core.SeatCount; ++seat)
        count += console.seats.SeatInfo[seat].Active && console.seats.GroupState[seat].New != 2;
    return count;
}

int CountSelectableSeats(const Console &console)
{
    int count = 0;
    for (int seat = 1; seat <= console.core.SeatCount; ++seat) {
        const SeatInfoRow &row = console.seats.SeatInfo[seat];
        const int presence = console.roster.Presence[seat].State;
        // Only active, selected seats count; presence states 3 and 4 are left out.
        count += row.Active && row.Selected && presence != 3 && presence != 4;
    }
    return count;
}

int OldestHelpSeat(const Console &console)
{
    // The oldest request is the queue entry whose Arrival is 1. An empty queue, or no such entry,
    // gives 0.
    if (console.seats.HelpQueueCount <= 0)
        return 0;
    for (int row = 1; row <= HelpQueueCapacity; ++row) {
        if (console.seats.HelpQueue[row].Arrival == 1)
            return console.seats.HelpQueue[row].Seat;
    }
    return 0;
}

bool FindDuplicatePcNo(const Console &console, int seat, int &other)
{
    return findDuplicateText(console, SeatElement::PcNoText, seat, other);
}

bool FindDuplicateVideoChannel(const Console &console, int seat, int &other)
{
    return findDuplicateText(console, SeatElement::VideoChannelText, seat, other);
}
