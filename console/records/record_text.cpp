/*
 * Builds the five text files (roll-call record, bonus record and the three aggregation totals) as
 * line lists and writes them. Each kind pairs a header list, commonHeader plus its own lines, with
 * a column set measured by TextTable, and layOut joins them with one row per student, calling
 * studentDone after each row. The Export functions hand writeRecord a maker that reads the console
 * clock and the class's last student number; writeRecord drives the progress bar through that same
 * studentDone and replaces the file atomically. Widths depend on the current class's names, so a
 * table is measured before any row is made.
 */
#include "records/record_text.h"

#include "classes/class_lists.h"
#include "classes/class_state.h"
#include "classes/seat_lookups.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/student_seats.h"
#include "core/text_variables.h"
#include "exam/exam_settings.h"
#include "platform/atomic_file.h"
#include "records/aggregation_totals.h"
#include "records/class_records.h"
#include "records/record_values.h"
#include "records/records_state.h"

#include <algorithm>
#include <span>

namespace {

// A column of a file and how wide it is, in bytes: the larger of the head
// (plus headExtra) and minimum, at least as wide as every name for the
// name column, then margin more; or a fixed width.
struct RecordColumn {
    // A text key, looked up and trimmed before it is measured and written.
    const char *head;
    int headExtra = 0;
    int minimum = 0;
    int margin = 3;
    bool names = false;
    // When above 0 it is the whole width, margin included, whatever the head's length.
    int fixed = 0;
};

// No overrides: the head's bytes plus the default margin of 3.
constexpr RecordColumn NumberColumn{"MStr_SiteNo"};
constexpr RecordColumn NameColumn{"MStr_Name", 0, 0, 3, true};
// A 6-byte head gives max(6 + 0, 8) + 3 = 11 bytes, so an eight-digit school number still keeps
// three blanks after it.
constexpr RecordColumn SchoolNoColumn{"MStr_StudentNo", 0, 8};

// A student without a mark has only the first three fields, so his row stops after the school
// number.
constexpr RecordColumn RollCallColumns[] = {
    NumberColumn, NameColumn, SchoolNoColumn, {"MStr_Attend"}, {"MStr_Late"}, {"MStr_NoAttend"}, {"MStr_Escape"},
};
// The score column is at least 6 bytes plus 5, room for "[" + six places + "]"; the memo column is
// fixed at MemoBytes.
constexpr RecordColumn BonusRecordColumns[] = {
    NumberColumn, NameColumn, SchoolNoColumn, {"MStr_Score", 0, 6, 5}, {"MStr_Memo", 0, 0, 0, false, 39},
};
// Each score column is its head plus 3, at least 6, then the margin of 3: a 10-byte head gives 16
// bytes.
constexpr RecordColumn ScoreTotalsColumns[] = {
    NumberColumn,
    NameColumn,
    SchoolNoColumn,
    {"MStr_QuaduateScore", 3, 6},
    {"MStr_ExtraAddScore", 3, 6},
    {"MStr_TotalScore", 3, 6},
};
constexpr RecordColumn BonusTotalsColumns[] = {
    NumberColumn, NameColumn, SchoolNoColumn, {"MStr_ExtraAddScore", 3, 8},
};

// The memo column of a bonus record.
constexpr int MemoBytes = 39;
// The roll-call marks by their code, 1 to 4.
constexpr const char *RollCallMarks[] = {"o", "!", "x", "?"};
// In the order of RollCallMarks: index k - 1 counts mark code k.
constexpr const char *RollCallCountLabels[] = {"MStr_AttendPeople", "MStr_LatePeople", "MStr_NoAttendPeople",
                                               "MStr_EscapePeople"};

QString trimmedText(const Console &console, const char *key)
{
    return console.texts.value(key).trimmed();
}

QString rightAligned(const QString &text, int width)
{
    return text.rightJustified(width, u' ');
}

// A total written blank when it is exactly "0".
QString unlessZero(const QString &total, int width)
{
    // Only the exact text "0" is blanked; "0.0" or " 0" is written as it stands.
    return total == QLatin1String("0") ? QString() : rightAligned(total, width);
}

class TextTable {
public:
    // Measures every column once here; the table keeps a reference to the console's codec, so it
    // must not outlive the console.
    TextTable(const Console &console, std::span<const RecordColumn> columns) : codec_(console.codec)
    {
        int longestName = 0;
        // The name column fits the longest trimmed name among students 1 to SeatCount (clamped to
        // 0..MaxSeats), whatever lastStudent a caller later passes to layOut.
        for (int n = 1; n <= std::clamp(console.core.SeatCount, 0, MaxSeats); ++n)
            longestName = std::max(longestName, bytes(console.classes.Students[size_t(n)].Name.trimmed()));
        for (const RecordColumn &c : columns) {
            const QString head = trimmedText(console, c.head);
            heads_.append(head);
            int width = std::max(bytes(head) + c.headExtra, c.minimum);
            if (c.names)
                width = std::max(width, longestName);
            // A fixed width replaces the whole computation; otherwise the margin is added after
            // the name check, so even the longest name is followed by margin blanks.
            widths_.append(c.fixed > 0 ? c.fixed : width + c.margin);
        }
    }

    // The fields filled to their widths; a row may end before its last columns.
    QString row(const QStringList &fields) const
    {
        QString line;
        // Fields past the last column are dropped; fewer fields simply end the line early.
        for (qsizetype i = 0; i < fields.size() && i < widths_.size(); ++i) {
            // A field exactly its column's width gets no blank after it; a wider one gets a single
            // blank.
            const int pad = widths_[i] - bytes(fields[i]);
            line += fields[i] + QString(pad >= 0 ? pad : 1, u' ');
        }
        return line;
    }
    QString heads() const { return row(heads_); }

private:
    // Every width and field length is counted in bytes of the ANSI code page, so a character
    // stored in two bytes counts twice.
    int bytes(const QString &text) const { return codec_.AnsiByteLength(text); }

    const AnsiCodec &codec_;
    QStringList heads_;
    QList<int> widths_;
};

// The first three fields of every row: number, name and school number.
QStringList studentFields(const Console &console, int student)
{
    // Students is indexed by the student number itself, from 1. The number is right-aligned in 3
    // places: 7 becomes "  7".
    const StudentRow &s = console.classes.Students[size_t(student)];
    return {rightAligned(QString::number(student), 3), s.Name.trimmed(), s.Note.trimmed()};
}

// The whole file: the header lines at their line numbers, two empty lines,
// heads, rule and the framed rows.
QStringList layOut(const Console &console, const QList<RecordHeaderLine> &header, const TextTable &table,
                   int lastStudent, const std::function<QStringList(int)> &fields,
                   const std::function<void(int)> &studentDone)
{
    // The header block ends with the empty line after the class at least.
    int lastRow = 9;
    // Any kind line past row 9 extends the block: the roll-call counts on rows 10 to 13 give
    // lastRow 13.
    for (const RecordHeaderLine &line : header)
        lastRow = std::max(lastRow, line.row);
    QStringList lines(lastRow + 2);
    for (const RecordHeaderLine &line : header)
        lines[line.row - 1] = (line.listed ? QStringLiteral("  ") : QStringLiteral("* ")) + line.text;
    const QString heads = table.heads();
    // The rule has as many "-" as the heads line has bytes; then the lone "  *" opening the data
    // area, closed by the one after the rows.
    lines << heads << QString(console.codec.AnsiByteLength(heads), u'-') << QStringLiteral("  *");
    // Rows run 1 to lastStudent clamped to 0..MaxSeats; a lastStudent of 0 or less leaves nothing
    // between the two stars.
    for (int n = 1; n <= std::clamp(lastStudent, 0, MaxSeats); ++n) {
        lines << table.row(fields(n));
        if (studentDone)
            studentDone(n);
    }
    lines << QStringLiteral("  *");
    return lines;
}

QList<RecordHeaderLine> commonHeader(const Console &console, const QString &fileName, const QDateTime &now)
{
    QList<RecordHeaderLine> lines;
    // RecordHeading is given the name without ".txt": a file saved as "Week1.txt" carries "Week1".
    for (const HeadingLine &h : RecordHeading(console, RecordNameOfFile(fileName), now))
        lines.append({h.row, h.text});
    return lines;
}

QString formulaLine(const Console &console, RecordTarget target)
{
    const ScoreFormulas &f = console.records.Formulas;
    const TextVariables &t = console.texts;
    // Op1 3 writes " x ", any other value " / ". Only the label is trimmed; the score heads are
    // used as stored. The text file closes the bracket with " )", the sheet with " ) ".
    QString line = trimmedText(console, "MStr_Formula") + QStringLiteral(" : ( ") + t.value("MStr_QuaduateScore")
                   + (f.Op1 == 3 ? QStringLiteral(" x ") : QStringLiteral(" / ")) + f.Value1
                   + (target == RecordTarget::TextFile ? QStringLiteral(" )") : QStringLiteral(" ) "));
    if (Formula2Active(f))
        line += (f.Op2 == 1 ? QStringLiteral(" + ") : QStringLiteral(" - ")) + f.Value2;
    return line + QStringLiteral(" + ") + t.value("MStr_ExtraAddScore");
}

bool writeRecord(Console &console, const QString &path, const ExportFeedback &feedback,
                 const std::function<QStringList(const std::function<void(int)> &)> &makeLines)
{
    // The progress maximum is SeatCount, while the rows run to whatever lastStudent the maker was
    // given.
    const int maximum = console.core.SeatCount;
    const auto progress = [&](int value) {
        if (feedback.progress)
            feedback.progress(value, maximum);
    };
    // Resets the bar before the lines are made; each studentDone call then moves it to that
    // student's number.
    progress(0);
    const QStringList lines = makeLines(progress);
    // The whole text is built first and written in one atomic replace, so a failure leaves the old
    // file as it was.
    const bool written = writeFileAtomically(path, AnsiTextFile(console, lines), nullptr, false);
    // FinishExport reports the outcome, with the "MStr_OpenFileFail" text when nothing was
    // written.
    FinishExport(console, feedback, written, "MStr_OpenFileFail", maximum);
    return written;
}

} // namespace

int RollCallMarkOf(Console &console, int student)
{
    const int seat = FindSeatOfStudent(console, student);
    // A student whose seat lookup gives a number above 0 takes that seat's presence state; without
    // one, OptSchoolNoCall makes him absent (3), otherwise unmarked.
    const int state = seat > 0 ? console.classes.Presence[size_t(seat)].State : console.options.OptSchoolNoCall ? 3 : 0;
    // Any state outside 1 to 4 reads as no mark, 0.
    return state >= 1 && state <= 4 ? state : 0;
}

QString RecordNameOfFile(const QString &fileName)
{
    // Matched in any case and removed once: "Week1.TXT" gives "Week1", "a.txt.txt" gives "a.txt".
    return fileName.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ? fileName.chopped(4) : fileName;
}

QList<RecordHeaderLine> RollCallRecordHeader(Console &console, const QString &fileName, const QDateTime &now,
                                             RecordTarget target)
{
    // Codes 1 and 2 are counted among present seats, codes 3 and 4 among absent seats, in the
    // order of RollCallMarks.
    const int counts[] = {CountPresentSeats(console, 1), CountPresentSeats(console, 2), CountAbsentSeats(console, 3),
                          CountAbsentSeats(console, 4)};
    // The sheet puts one more blank after the colon.
    const QString separator = target == RecordTarget::TextFile ? QStringLiteral(" : ") : QStringLiteral(" :  ");
    QList<RecordHeaderLine> lines = commonHeader(console, fileName, now);
    // Rows 10 to 13, each "( mark ) " + label + separator + count, e.g. "( x ) " for the absent
    // count.
    for (int k = 0; k < 4; ++k)
        lines.append({10 + k, QStringLiteral("( %1 ) ").arg(QLatin1String(RollCallMarks[k]))
                                  + trimmedText(console, RollCallCountLabels[k]) + separator
                                  + QString::number(counts[k])});
    return lines;
}

QList<RecordHeaderLine> BonusRecordHeader(const Console &console, const QString &fileName, const QDateTime &now)
{
    return commonHeader(console, fileName, now);
}

QList<RecordHeaderLine> TotalsHeader(const Console &console, RecordFamily family, const QString &fileName,
                                     const QDateTime &now, RecordTarget target)
{
    QList<RecordHeaderLine> lines = commonHeader(console, fileName, now);
    int row = 10;
    // Score adds an optional formula line, the total range and the average, then leaves one row
    // empty: with the formula active they fill rows 10 to 12, row 13 stays empty and the file
    // count lands on row 14.
    if (family == RecordFamily::Score) {
        const RecordsState &r = console.records;
        const TextVariables &t = console.texts;
        if (Formula1Active(r.Formulas))
            lines.append({row++, formulaLine(console, target)});
        lines.append({row++, t.value("MStr_TotalScoreArea") + QStringLiteral(" : ") + r.ScoreTotalLow
                                 + QStringLiteral(" - ") + r.ScoreTotalHigh});
        lines.append({row++, t.value("MStr_AverageScore") + QStringLiteral(" : ") + r.ScoreTotalAverage});
        ++row;
    }
    const QStringList files = ListedFileNames(console, family);
    // The count, then each listed name on its own row: three files after a count on row 14 sit on
    // rows 15 to 17, making lastRow 17.
    lines.append({row++, LabelledValue(console, "MStr_FileTotal", QString::number(files.size()))});
    for (const QString &name : files)
        lines.append({row++, name, true});
    return lines;
}

QStringList RollCallRecordLines(Console &console, const QString &fileName, const QDateTime &now, int lastStudent,
                                const std::function<void(int)> &studentDone)
{
    const TextTable table(console, RollCallColumns);
    return layOut(
        console, RollCallRecordHeader(console, fileName, now, RecordTarget::TextFile), table, lastStudent,
        [&](int n) {
            QStringList fields = studentFields(console, n);
            const int mark = RollCallMarkOf(console, n);
            // An unmarked student gets no mark fields; a marked one gets four, with " o", " !", "
            // x" or " ?" only in the column of his code.
            if (mark > 0) {
                for (int k = 1; k <= 4; ++k)
                    fields << (k == mark ? QLatin1Char(' ') + QLatin1String(RollCallMarks[k - 1]) : QString());
            }
            return fields;
        },
        studentDone);
}

QStringList BonusRecordLines(Console &console, const QString &fileName, const QDateTime &now, int lastStudent,
                             const std::function<void(int)> &studentDone)
{
    const TextTable table(console, BonusRecordColumns);
    return layOut(
        console, BonusRecordHeader(console, fileName, now), table, lastStudent,
        [&](int n) {
            // BonusTable is indexed by student number like Students. The score goes between "["
            // and "]" right-aligned in six places, "[  -3.5]", and the memo is taken from its
            // first byte, at most MemoBytes of them.
            const BonusEntry &b = console.records.BonusTable[size_t(n)];
            // A pasted memo past its column is cut there, at a character.
            return studentFields(console, n)
                   << QLatin1Char('[') + rightAligned(b.Score.trimmed(), 6) + QLatin1Char(']')
                   << console.codec.AnsiMid(b.Memo.trimmed(), 1, MemoBytes);
        },
        studentDone);
}

QStringList TotalsLines(Console &console, RecordFamily family, const QString &fileName, const QDateTime &now,
                        int lastStudent, const std::function<void(int)> &studentDone)
{
    using Columns = std::span<const RecordColumn>;
    // Roll-call totals reuse the record's own columns; score and bonus totals have their own.
    const Columns columns = family == RecordFamily::RollCall ? Columns(RollCallColumns)
                            : family == RecordFamily::Score  ? Columns(ScoreTotalsColumns)
                                                             : Columns(BonusTotalsColumns);
    const TextTable table(console, columns);
    const AggregationTables &t = TablesOf(console, family);
    return layOut(
        console, TotalsHeader(console, family, fileName, now, RecordTarget::TextFile), table, lastStudent,
        [&](int n) {
            QStringList fields = studentFields(console, n);
            const auto &totals = t.Totals[size_t(n)];
            switch (family) {
            case RecordFamily::RollCall:
                for (int k = 1; k <= 4; ++k)
                    fields << unlessZero(totals[size_t(k)], 3);
                break;
            case RecordFamily::Score:
                // The total is left blank when the first score rounds half-even to 0: "0.5" gives
                // 0 and a blank, "1.5" gives 2 and the total is written.
                fields << unlessZero(totals[1], 6) << unlessZero(totals[2], 6)
                       << (RoundHalfEven(RecordValue(totals[1])) == 0 ? QString() : rightAligned(totals[3], 8));
                break;
            // One total, right-aligned in 8 places.
            case RecordFamily::Bonus: fields << unlessZero(totals[1], 8); break;
            }
            return fields;
        },
        studentDone);
}

bool ExportRollCallText(Console &console, const QString &path, const QString &fileName,
                        const ExportFeedback &feedback)
{
    // Each export stamps the file with the console clock's current time and writes students 1 to
    // the class's last student number.
    return writeRecord(console, path, feedback, [&](const std::function<void(int)> &progress) {
        return RollCallRecordLines(console, fileName, console.clock().currentDateTime(),
                                   LastStudentNoInClass(console), progress);
    });
}

bool ExportBonusText(Console &console, const QString &path, const QString &fileName, const ExportFeedback &feedback)
{
    return writeRecord(console, path, feedback, [&](const std::function<void(int)> &progress) {
        return BonusRecordLines(console, fileName, console.clock().currentDateTime(), LastStudentNoInClass(console),
                                progress);
    });
}

bool ExportTotalsText(Console &console, RecordFamily family, const QString &path, const QString &fileName,
                      const ExportFeedback &feedback)
{
    return writeRecord(console, path, feedback, [&](const std::function<void(int)> &progress) {
        return TotalsLines(console, family, fileName, console.clock().currentDateTime(),
                           LastStudentNoInClass(console), progress);
    });
}
