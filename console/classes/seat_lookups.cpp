/*
 * Counting and look-up helpers over the class and seat tables, plus a check of a typed score and a
 * blank-separated token reader. The seat counts walk seats 1 to the clipped SeatCount, skip
 * inactive seats and read each seat's attendance state from the class presence table. With a class
 * loaded, a seat counts as a person only when its name plate has text.
 */
#include "classes/seat_lookups.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/student_seats.h"

namespace {

// Attendance not taken, present or late: neither absent nor left early.
bool attends(int state)
{
    return state <= 2;
}

bool classLoaded(const Console &console)
{
    return !console.core.CurrentClass.trimmed().isEmpty();
}

// Rows of the student table the look-ups may read: the seat count, within
// the table whatever the seat count holds.
int studentRows(const Console &console)
{
    return qBound(0, console.core.SeatCount2, MaxSeats);
}

int seatRows(const Console &console)
{
    return qBound(0, console.core.SeatCount, MaxSeats);
}

// The caption of the seat's name plate on the seat map.
QString nameLabelText(const Console &console, int seat)
{
    const SeatControlModel &controls = console.seats.controls;
    return controls.exists(SeatElement::StdNameLabel, seat) ? controls.at(SeatElement::StdNameLabel, seat).Caption
                                                            : QString();
}

// With a class loaded, a seat counts as a person only with a name on its
// plate: the empty seats of a 64-seat room are neither present nor absent.
bool holdsPerson(const Console &console, int seat)
{
    return !classLoaded(console) || !nameLabelText(console, seat).trimmed().isEmpty();
}

// The number formed by the leading decimal digits, 0 when there are none.
int leadingNumber(const QString &part)
{
    int value = 0;
    for (const QChar c : part) {
        // isDigit also accepts non-ASCII digits; the '9' bound keeps only ASCII ones. "12a" gives
        // 12.
        if (!c.isDigit() || c.unicode() > '9')
            break;
        value = value * 10 + (c.unicode() - '0');
        if (value > 100000)
            break; // only three integer characters get this far; keep it bounded
    }
    return value;
}

} // namespace

int CountClassStudents(Console &console)
{
    // -1 tells "no class" apart from a class with no students.
    if (!classLoaded(console))
        return -1;
    int count = 0;
    for (int n = 1; n <= studentRows(console); ++n) {
        const StudentRow &student = console.classes.Students[n];
        // With OptRefLocate a student counts by seat code, otherwise by name.
        const QString &field = console.options.OptRefLocate ? student.Locate : student.Name;
        if (!field.trimmed().isEmpty())
            ++count;
    }
    return count;
}

int CountPresentSeats(Console &console, int kind)
{
    int count = 0;
    for (int seat = 1; seat <= seatRows(console); ++seat) {
        if (!console.seats.SeatInfo[seat].Active || !holdsPerson(console, seat))
            continue;
        const int state = console.classes.Presence[seat].State;
        // Kind 0 counts every attending state, 1 and 2 only their own state; any other kind counts
        // nothing.
        if ((kind == 0 && attends(state)) || (kind == 1 && state == 1) || (kind == 2 && state == 2))
            ++count;
    }
    return count;
}

bool CountsForMonitoringCycle(Console &console, int seat)
{
    // The bounds check comes before the tables are indexed.
    if (!isSeatNumber(seat) || seat > seatRows(console))
        return false;
    const SeatInfoRow &row = console.seats.SeatInfo[seat];
    // Unlike CountPresentSeats, the name plate is not consulted; the seat needs an assigned
    // student.
    return row.Active && attends(console.classes.Presence[seat].State) && SeatStudentOf(row) > 0;
}

int CountMonitoringCycleSeats(Console &console)
{
    int count = 0;
    for (int seat = 1; seat <= seatRows(console); ++seat)
        count += CountsForMonitoringCycle(console, seat) ? 1 : 0;
    return count;
}

int CountAbsentSeats(Console &console, int kind)
{
    int count = 0;
    for (int seat = 1; seat <= seatRows(console); ++seat) {
        if (!console.seats.SeatInfo[seat].Active)
            continue;
        // With OptExcludeTranSite, seats whose booth table entry is 1 or more are left out.
        if (console.options.OptExcludeTranSite && console.settings.SeatBoothTable[size_t(seat)] >= 1)
            continue;
        const int state = console.classes.Presence[seat].State;
        const bool absentCounts = state == 3 && holdsPerson(console, seat);
        // Left early (4) counts for kinds 0 and 4; absent (3) counts for kinds 0 and 3, and only
        // on a seat holding a person.
        if ((kind == 0 && (state == 4 || absentCounts)) || (kind == 3 && absentCounts)
            || (kind == 4 && state == 4))
            ++count;
    }
    return count;
}

int FindStudentByLoginId(Console &console, const QString &id)
{
    if (id.trimmed().isEmpty())
        return 0;
    // All MaxSeats rows are searched regardless of the seat count; the note must match exactly,
    // untrimmed, and the first match wins.
    for (int n = 1; n <= MaxSeats; ++n) {
        if (console.classes.Students[n].Note == id)
            return n;
    }
    return 0;
}

bool CheckScoreText(QString &text, int maximum)
{
    text = text.trimmed();
    if (text.isEmpty())
        return true;

    QString integerPart;
    QString decimalPart;
    QChar sign;
    int points = 0;
    bool seenDigit = false;
    bool invalid = false;
    // A sign is allowed once, before any digit or dot; blanks are dropped; any other character,
    // letters included, goes to the part before or after the dot.
    for (const QChar c : std::as_const(text)) {
        if (c == QLatin1Char('.')) {
            ++points;
        } else if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
            if (!sign.isNull() || points > 0 || seenDigit) {
                invalid = true;
                break;
            }
            sign = c;
        } else if (c == QLatin1Char(' ')) {
            continue;
        } else {
            seenDigit = seenDigit || c.isDigit();
            (points == 0 ? integerPart : decimalPart) += c;
        }
    }
    if (!invalid) {
        // Rejected: a lone sign, more than one decimal character, more than one dot or more than
        // three integer characters.
        invalid = (!sign.isNull() && integerPart.isEmpty() && decimalPart.isEmpty())
                  || decimalPart.size() > 1 || points > 1 || integerPart.size() > 3;
    }
    if (invalid) {
        text.clear();
        return false;
    }

    const bool negative = sign == QLatin1Char('-');
    const int whole = leadingNumber(integerPart);
    const int tenth = leadingNumber(decimalPart);
    // Example: "-12.5" gives whole 12, tenth 5 and -125 tenths; accepted values run from -100.0 up
    // to maximum.
    const int tenths = (whole * 10 + tenth) * (negative ? -1 : 1);
    if (tenths > maximum * 10 || tenths < -1000) {
        text.clear();
        return false;
    }
    // A zero score is valid but leaves the text empty.
    if (tenths == 0) {
        text.clear();
        return true;
    }
    // Three places for the whole part and one decimal: "12.5" becomes "+ 12.5", "-7" becomes "-
    // 7.0".
    text = QString(negative ? QLatin1Char('-') : QLatin1Char('+'))
           + QStringLiteral("%1").arg(whole, 3) + QLatin1Char('.') + QString::number(tenth);
    return true;
}

QString ReadNextToken(const QString &line, int &position, bool &atEnd)
{
    atEnd = false;
    // position counts from 1; past the end or on a blank line the result is empty with atEnd
    // false.
    if (position > line.size() || line.trimmed().isEmpty())
        return QString();
    QString token;
    for (int i = qMax(position, 1); i <= line.size(); ++i) {
        const QChar c = line.at(i - 1);
        if (c != QLatin1Char(' ')) {
            token += c;
            continue;
        }
        if (token.isEmpty())
            continue;
        // Example: "ab cd" from 1 returns "ab" with position 4; from 4 it returns "cd" with
        // position 6 and atEnd true.
        position = i + 1;
        atEnd = i == line.size();
        return token;
    }
    // At the end the token gathered so far is returned, empty when only blanks were left.
    position = line.size() + 1;
    atEnd = true;
    return token;
}
