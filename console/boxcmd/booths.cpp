/*
 * Maps seats to booths through the settings booth table, and reads the examinee list to name a
 * seat's examinee or to test whether its student is listed. SeatBooth turns a stored list position
 * into a booth label. SeatExamineeName and IsSeatInBoothList both take the segment as
 * ExamineeSegment + 1 and look only at booths 1 to 6.
 */
#include "boxcmd/booths.h"

#include "boxcmd/booth_map.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"

namespace {

constexpr int InterpreterFunction = 10;
// The booth page stores a seat's choice as a list position: 1 to 10 are the
// labels "0" to "9", below 1 no booth.
constexpr int FirstBoothPosition = 1;
constexpr int LastBoothPosition = 10;

} // namespace

SettingsCell &ExamineeCell(Console &console, int channel, int segment)
{
    return console.settings.ExamineeList[size_t(channel)][size_t(segment)];
}

int SeatBooth(const Console &console, int seat)
{
    if (seat < 1 || seat > MaxSeats)
        return -1;
    const int position = console.settings.SeatBoothTable[size_t(seat)];
    if (position < FirstBoothPosition || position > LastBoothPosition)
        return -1;
    // A stored position of 4 gives booth label 3; a position of 0 or 11 gives -1.
    return position - 1;
}

QString MakeExamineeEntry(int studentNo, const QString &name)
{
    return QString::number(studentNo).rightJustified(2, u' ') + QStringLiteral(".  ") + name.trimmed();
}

int ExamineeStudentNo(const QString &entry)
{
    const qsizetype dot = entry.indexOf(u'.');
    // A dot in the first place is also refused, so ".5" gives 0.
    if (dot < 1)
        return 0;
    const QString before = entry.left(dot).trimmed();
    int number = 0;
    for (const QChar ch : before) {
        // Reading stops at the first non-digit, and stops too once the number passes 9999:
        // "123456." gives 12345.
        if (!ch.isDigit() || number > 9999)
            break;
        number = number * 10 + ch.digitValue();
    }
    return number;
}

QString SeatExamineeName(const Console &console, int seat)
{
    const int booth = SeatBooth(console, seat);
    const int segment = console.boothMap.ExamineeSegment + 1;
    if (!console.options.OptTranVoice || booth < FirstListedBooth || booth > LastListedBooth || segment < 1
        || segment > TranSegmentCount)
        return {};
    // The booth label indexes the list row directly, so label 3 reads row 3 in the chosen segment.
    return GetBoothLabelText(console.settings.ExamineeList[size_t(booth)][size_t(segment)].toText());
}

bool IsSeatInBoothList(Console &console, int seat)
{
    if (console.core.CurrentFunction != InterpreterFunction || !console.options.OptTranVoice)
        return false;
    if (seat < 1 || seat > MaxSeats)
        return false;
    const SeatInfoRow &row = console.seats.SeatInfo[size_t(seat)];
    // StudentNo is used when set; otherwise the seat's SeatText value stands for the student.
    const int student = row.StudentNo > 0 ? row.StudentNo : row.SeatText;
    // A seat without a student is in no list, whatever a blank entry says.
    if (student <= 0)
        return false;
    const int segment = console.boothMap.ExamineeSegment + 1;
    if (segment < 1 || segment > TranSegmentCount)
        return false;
    for (int booth = FirstListedBooth; booth <= LastListedBooth; ++booth) {
        // A channel whose enabled flag in cell 0 is off is skipped, even if its segment cell names
        // this student.
        if (!ExamineeCell(console, booth, 0).toFlag())
            continue;
        if (ExamineeStudentNo(ExamineeCell(console, booth, segment).toText()) == student)
            return true;
    }
    return false;
}
