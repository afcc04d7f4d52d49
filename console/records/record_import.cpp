/*
 * Reads an exported roll-call, bonus or score text file into the first free file slot of the
 * family's AggregationTables. ImportRecord clears the slot, reads and splits the file, then walks
 * its lines in three phases: header lines up to the family's count, checked for teacher and class,
 * then a frame line of a lone "*", then data rows until the next frame line. Each data row goes to
 * a RecordReader bound to the family and slot, which adds marks, bonuses or scores as it reads. A
 * failing row undoes the totals; the slot is marked in use only after a full read.
 */
#include "core/core_state.h"
#include "records/record_import.h"
#include "records/record_text.h"

#include "classes/class_state.h"
#include "classes/seat_lookups.h"
#include "core/console.h"
#include "records/aggregation_totals.h"
#include "exam/exam_settings.h"
#include "platform/import_file.h"
#include "records/record_values.h"
#include "records/records_state.h"
#include "seatmap/seat_code_value.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

// How a kind's data rows give their student and value.
enum class RowShape { Tokens, Bracketed };

// One family's reading rules; ImportKinds is indexed by int(family), so its rows must stay in
// RecordFamily's order.
struct ImportKind {
    RecordFamily family;
    RowShape shape;
    bool scoreRange; // values outside 0 to 100 are passed over
};
constexpr ImportKind ImportKinds[] = {
    {RecordFamily::RollCall, RowShape::Tokens, false},
    {RecordFamily::Bonus, RowShape::Bracketed, false},
    {RecordFamily::Score, RowShape::Bracketed, true},
};

// The marks of a roll call by their code (1 present ... 4 left early).
constexpr char16_t RollCallMarks[] = {u'o', u'!', u'x', u'?'};

// A skipped row is passed over, a counted row adds to validRows, and a failed row ends the import.
enum class Row { Skipped, Counted, Failed };

QString trimBlanks(const QString &text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

bool isBlank(const QString &line)
{
    return trimBlanks(line).isEmpty();
}

// A header line: its first "*" has only blanks before it, and it holds a ":".
bool isHeaderLine(const QString &line)
{
    const qsizetype star = line.indexOf(u'*');
    return star >= 0 && isBlank(line.left(star)) && line.contains(u':');
}

bool isFrameLine(const QString &line)
{
    return trimBlanks(line) == QLatin1String("*");
}

QString nameToken(QString name)
{
    // Tabs are stripped from both ends of a name that has other text; spaces are left for the
    // later trimBlanks.
    if (isBlank(name))
        return name;
    while (name.startsWith(u'\t'))
        name.remove(0, 1);
    while (name.endsWith(u'\t'))
        name.chop(1);
    return name;
}

// The student number a token starts with, rounded; false beyond the
// 16-bit range the records were always read in.
bool studentNumber(const QString &token, int &number)
{
    const double value = LeadingNumber(token);
    // The range is checked before rounding so the conversion cannot overflow, and NaN fails every
    // comparison. Rounding is half-even: 12.5 gives 12, 13.5 gives 14, and 32767.6 passes the
    // first test but rounds to 32768 and is refused.
    if (!(value > -32769 && value < 32768))
        return false;
    const qint64 whole = RoundHalfEven(value);
    if (whole < -32768 || whole > 32767)
        return false;
    number = int(whole);
    return true;
}

class RecordReader {
public:
    RecordReader(Console &console, const ImportKind &kind, int slot)
        : console_(console), kind_(kind), slot_(slot), tables_(TablesOf(console, kind.family))
    {
    }

    Row readRow(const QString &line)
    {
        return kind_.shape == RowShape::Tokens ? rollCallRow(line) : bracketedRow(line);
    }

private:
    int seatCount() const { return std::clamp(console_.core.SeatCount, 0, MaxSeats); }

    // The student a row names: by name the lowest student number with that
    // name (0 when none has it), else its own number.
    std::optional<int> student(const QString &name, int number) const
    {
        // Only a row without a name uses its number. A negative number passes the row checks (they
        // test 0 and above the seat count), so here it fails the row and with it the whole import.
        if (isBlank(name)) {
            if (number < 0)
                return std::nullopt; // no such student: the row cannot be read
            return number;
        }
        const QString wanted = trimBlanks(name);
        // With a name the number is ignored; a name nobody has gives 0, and the row counts without
        // adding anything.
        for (int n = 1; n <= seatCount(); ++n)
            if (trimBlanks(console_.classes.Students[size_t(n)].Name) == wanted)
                return n;
        return 0;
    }

    Row rollCallRow(const QString &line)
    {
        QString t[5];
        int position = 1;
        bool atEnd = false;
        for (int i = 1; i <= 4; ++i)
            t[i] = ReadNextToken(line, position, atEnd);
        QString name, mark;
        // Three tokens read as number, name and mark; four as number, name, an ignored token and
        // mark; two as number and mark, so "7 o" marks student 7 with code 1.
        if (!t[2].isEmpty() && !t[3].isEmpty()) {
            name = t[2];
            mark = t[4].isEmpty() ? t[3] : t[4];
        } else if (!t[2].isEmpty()) {
            mark = t[2];
        }
        name = nameToken(name);
        int number = 0;
        if (!studentNumber(t[1], number))
            return Row::Failed;
        const auto code = std::find(std::begin(RollCallMarks), std::end(RollCallMarks),
                                    mark.size() == 1 ? mark[0].unicode() : u'\0');
        if (number == 0 || number > seatCount() || (isBlank(name) && isBlank(mark)) || code == std::end(RollCallMarks))
            return Row::Skipped;
        const std::optional<int> s = student(name, number);
        if (!s)
            return Row::Failed;
        if (*s > 0)
            AddRollCallMark(tables_, slot_, *s, int(code - std::begin(RollCallMarks)) + 1);
        return Row::Counted;
    }

    Row bracketedRow(const QString &line)
    {
        const qsizetype open = line.indexOf(u'[');
        const qsizetype close = line.indexOf(u']');
        // The first "]" must come after the first "["; the student number and name are the first
        // two tokens before the "[".
        if (open < 0 || close < open)
            return Row::Skipped;
        const QString before = line.left(open);
        int position = 1;
        bool atEnd = false;
        const QString first = ReadNextToken(before, position, atEnd);
        const QString name = nameToken(ReadNextToken(before, position, atEnd));
        const QString value = line.mid(open + 1, close - open - 1);
        int number = 0;
        if (!studentNumber(first, number))
            return Row::Failed;
        if (number == 0 || number > seatCount() || isBlank(value))
            return Row::Skipped;
        if (kind_.scoreRange && (RecordValue(value) < 0 || RecordValue(value) > 100))
            return Row::Skipped;
        const std::optional<int> s = student(name, number);
        if (!s)
            return Row::Failed;
        if (*s == 0)
            return Row::Counted;
        double amount = 0;
        // The value is parsed only for a student that was found, and text that does not parse
        // fails the whole import. For "5 [12.5]" the number is 5, the name blank and the value
        // text "12.5".
        if (!ReadRecordNumber(value, amount))
            return Row::Failed;
        if (kind_.family == RecordFamily::Score)
            AddScore(console_, slot_, *s, amount);
        else
            AddBonus(tables_, slot_, *s, amount);
        return Row::Counted;
    }

    Console &console_;
    const ImportKind &kind_;
    int slot_;
    AggregationTables &tables_;
};

QString orPublic(const QString &name)
{
    const QString trimmed = trimBlanks(name);
    // An empty teacher or class name of the console must appear in the header as "Public".
    return trimmed.isEmpty() ? QStringLiteral("Public") : trimmed;
}

// The file's lines, split at CR LF (a lone CR or LF ends a line as well).
QStringList recordLines(const Console &console, const QByteArray &bytes)
{
    // CR LF is tried first so it ends one line, not two; the bytes are decoded with the console's
    // codec.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return console.codec.toUnicode(bytes).split(lineEnd);
}

} // namespace

ImportResult ImportRecord(Console &console, RecordFamily family, const QString &folder, const QString &fileName)
{
    AggregationTables &t = TablesOf(console, family);
    const int slot = FirstFreeSlot(t);
    // Slot 0 means every slot is taken; nothing is read.
    if (slot == 0)
        return ImportFailed;
    // Exported records name themselves without their ".txt".
    if (SlotOfFile(t, fileName) != 0 || SlotOfFile(t, RecordNameOfFile(fileName)) != 0)
        return AlreadyImported;
    // The slot's per-file values are cleared before reading, so nothing from an earlier file in
    // the slot stays.
    t.PerFile[size_t(slot)].fill(0);

    const ImportFile file = ReadImportFile(folder + u'/' + fileName, MaxRecordFileBytes);
    switch (file.result) {
    case ImportFileRead::Done: break;
    case ImportFileRead::NotRegular: return NoRegularFile;
    case ImportFileRead::TooLarge: return FileTooLarge;
    case ImportFileRead::Unreadable: return ImportFailed;
    }
    const QStringList lines = recordLines(console, file.bytes);

    const int headerLines = FamilyOf(family).headerLines;
    const ImportKind &kind = ImportKinds[int(family)];
    // Whatever a failing file added is taken back with it.
    const auto totalsBefore = t.Totals;
    const auto fail = [&](ImportResult result) {
        t.Totals = totalsBefore;
        if (family == RecordFamily::Score)
            ComputeScoreStatistics(console);
        return result;
    };

    enum class Phase { Header, DataStart, Data, Done } phase = Phase::Header;
    QStringList header;
    int validRows = 0;
    RecordReader reader(console, kind, slot);
    for (const QString &line : lines) {
        if (isBlank(line))
            continue;
        if (phase == Phase::Header) {
            if (!isHeaderLine(line))
                continue;
            // Lines before the header that are not header lines are passed over; each header keeps
            // the trimmed text after its first ":".
            header.append(trimBlanks(line.mid(line.indexOf(u':') + 1)));
            if (header.size() < headerLines)
                continue;
            // value(3) and value(4) are the fourth and fifth header texts, empty when the family
            // has fewer header lines.
            if (header.value(3) != orPublic(console.core.CurrentTeacher))
                return TeacherDiffers;
            if (header.value(4) != orPublic(console.core.CurrentClass))
                return ClassDiffers;
            phase = Phase::DataStart;
        } else if (phase == Phase::DataStart) {
            if (isFrameLine(line))
                phase = Phase::Data;
        } else {
            if (isFrameLine(line)) {
                phase = Phase::Done;
                break;
            }
            const Row row = reader.readRow(line);
            if (row == Row::Failed)
                return fail(ImportFailed);
            if (row == Row::Counted)
                ++validRows;
        }
    }
    // A file that ends while data rows are still being read is still imported; only a missing
    // header or opening frame fails here.
    if (phase == Phase::Header)
        return ImportFailed;
    if (phase == Phase::DataStart)
        return NoDataArea;

    if (family == RecordFamily::Score)
        ComputeScoreStatistics(console);
    RecordFileSlot &f = t.Files[size_t(slot)];
    // The slot is taken only here, so after any failure FirstFreeSlot offers it again.
    f.InUse = true;
    f.Header = header;
    f.ValidRows = validRows;
    return Imported;
}

int FirstFreeSlot(const AggregationTables &tables)
{
    for (int slot = 1; slot <= RecordFileSlots; ++slot)
        if (!tables.Files[size_t(slot)].InUse)
            return slot;
    return 0;
}

const char *ImportResultMessageKey(ImportResult result)
{
    switch (result) {
    case Imported: break;
    case ImportFailed: return "MStr_ImportFail";
    case AlreadyImported: return "MStr_DuplexImport";
    case TeacherDiffers: return "MStr_TeacherNameNoAccord";
    case ClassDiffers: return "MStr_ClassNameNoAccord";
    case NoDataArea: return "MStr_NoFindStudentInfo";
    case NoRegularFile: return "MStr_ImportNotRegular";
    case FileTooLarge: return "MStr_ImportTooLarge";
    }
    return nullptr;
}
