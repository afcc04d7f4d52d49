/*
 * Produces the rating reports of both windows, as text lines or as a spreadsheet workbook.
 * columns() picks the report's columns by kind. rowCells() turns one booth of one segment into
 * cell strings. forEachRow() walks every segment of the list and every booth, calling a row
 * callback per booth with cells, a block callback after each segment, and a progress step per
 * booth. The text and workbook builders supply their own callbacks, and the two Export functions
 * add the progress maximum and the writing or saving.
 */
#include "rating/voice_rating_report.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/text_variables.h"
#include "exam/score_sheet_excel.h"
#include "platform/spreadsheet.h"
#include "rating/rating_reports.h"
#include "rating/rating_state.h"

#include <vector>

namespace {

// The sheet row holding the column heads; the heading block lies above it.
constexpr int TitleRow = 11;
// The fixed width of the name column in the text report, in bytes.
constexpr int NameColumnBytes = 23;
// The positions of the homework, the tenth written as "0".
constexpr int RoomPositions = 10;

// The columns of a report, left to right: its head's text key, the least
// width of its values before the three blanks that follow.
struct ReportColumn {
    const char *key;
    int leastBytes;
};
constexpr ReportColumn SegmentColumn{"MStr_SegNo", 6};
constexpr ReportColumn BoothColumn{"MStr_SimpleIK", 8};
constexpr ReportColumn NameColumn{"MStr_Name", 0};
constexpr ReportColumn ScoreColumn{"MStr_Score", 6};

// Widths of the sheet's columns by language (1 Chinese, 2 English); the
// others keep the spreadsheet's own.
struct LanguageWidths {
    int language;
    double voice[4];
    double room[3];
};
constexpr LanguageWidths ColumnWidths[] = {
    {1, {10, 12, 22, 10}, {10, 12, 10}},
    {2, {22, 14, 22, 14}, {22, 14, 14}},
};

std::vector<ReportColumn> columns(BoothKind kind)
{
    if (kind == BoothKind::Voice)
        return {SegmentColumn, BoothColumn, NameColumn, ScoreColumn};
    return {SegmentColumn, BoothColumn, ScoreColumn};
}

// The name column is always 23 bytes. Any other column takes the larger of its least width and its
// trimmed head's byte length, plus three blanks: a score head of 4 bytes gives max(6, 4) + 3 = 9.
int columnBytes(const Console &c, const ReportColumn &column)
{
    if (column.leastBytes == 0)
        return NameColumnBytes;
    return std::max(column.leastBytes, TrimmedTextBytes(c, column.key)) + 3;
}

int boothsPerSegment(BoothKind kind)
{
    // Voice reports cover booths 1 to 6 only, never the audio source or the teacher.
    return kind == BoothKind::Voice ? 6 : RoomPositions;
}

// A row of a segment block: the booth's cells, or none for a position the
// homework list does not hold.
QStringList rowCells(const Console &c, BoothKind kind, int segment, int booth)
{
    const VoiceRatingData &v = c.rating.Voice;
    // A room position the transfer list does not flag yields no row; a voice booth always yields
    // one.
    if (kind == BoothKind::Room && !v.List.Flags[size_t(booth)])
        return {};
    const qint16 score = VoiceScore(c, booth, segment);
    // The segment is written in brackets with two digits, so 3 gives "[03]". Taking the booth
    // modulo 10 writes position 10 as "0" and leaves 1 to 9 as they are.
    QStringList cells{QStringLiteral("[%1]").arg(segment, 2, 10, QLatin1Char('0')),
                      QString::number(booth % RoomPositions)};
    if (kind == BoothKind::Voice)
        cells << v.Table[size_t(booth)][size_t(segment)].toText().trimmed();
    // Any negative code, not rated or missing, leaves the score cell empty.
    cells << (score < 0 ? QString() : ScoreBoxText(score));
    return cells;
}

// Runs row for every booth of every segment of the list, and block after
// each segment.
void forEachRow(const Console &c, BoothKind kind, const std::function<void(const QStringList &cells)> &row,
                const std::function<void()> &block, const std::function<void(int value)> &step)
{
    const SegmentRange range = VoiceRatingSegmentRange(c);
    int value = 0;
    // The lower bound in the condition also stops an empty range {0, 0}, so no block is written at
    // all.
    for (int segment = range.first; segment >= 1 && segment <= range.last; ++segment) {
        for (int booth = 1; booth <= boothsPerSegment(kind); ++booth) {
            // The step counts every booth, including room positions without a row, so it reaches
            // exactly BoothReportSteps.
            if (step)
                step(++value);
            const QStringList cells = rowCells(c, kind, segment, booth);
            if (!cells.isEmpty())
                row(cells);
        }
        block();
    }
}

} // namespace

int BoothReportSteps(const Console &c, BoothKind kind)
{
    // The product matches what forEachRow steps through: segments 2 to 4 in the voice window give
    // 3 × 6 = 18.
    return VoiceRatingSegmentRange(c).count() * boothsPerSegment(kind);
}

QStringList BoothRatingTextLines(const Console &c, BoothKind kind, const QString &fileName, const QDateTime &now,
                                 const std::function<void(int value)> &step)
{
    const std::vector<ReportColumn> cols = columns(kind);
    std::vector<int> widths;
    for (const ReportColumn &column : cols)
        widths.push_back(columnBytes(c, column));
    const auto line = [&](const QStringList &cells) {
        QString text;
        for (size_t i = 0; i < cols.size(); ++i)
            text += FixedField(c.codec, cells.at(qsizetype(i)), widths[i]);
        return text;
    };

    QStringList heads;
    for (const ReportColumn &column : cols)
        heads << c.texts.value(column.key).trimmed();
    const QString prefix = QStringLiteral("* ");
    QStringList lines = RatingTextHeading(c, fileName, now);
    lines << QString() << QString();
    const QString head = line(heads);
    // The dash rule takes the head's byte length, not its character count, so it stays as wide as
    // the head when the head holds double-byte text. The "* " line that follows opens the rows,
    // and the same line closes each segment block.
    lines << head << QString(c.codec.AnsiByteLength(head), u'-') << prefix;
    forEachRow(
        c, kind, [&](const QStringList &cells) { lines << line(cells); }, [&] { lines << prefix; }, step);
    return lines;
}

SheetWorkbook BoothRatingWorkbook(const Console &c, BoothKind kind, const QString &fileName, const QDateTime &now,
                                  bool colour, const std::function<void(int value)> &step)
{
    const std::vector<ReportColumn> cols = columns(kind);
    const int last = int(cols.size());
    SheetWorkbook book;
    SheetWorksheet &ws = book.addWorksheet(RatingSheetName(c.texts.value("MStr_TranSysItem(6)")));
    PutRatingSheetHeading(c, ws, fileName, now);
    // The fill covers the heading block, rows 2 to 9, across the report's columns.
    if (colour)
        ws.setFill(2, 1, 9, last, SheetPaletteColor(SheetHeadingPalette));
    for (int column = 1; column <= last; ++column)
        ws.setText(TitleRow, column, c.texts.value(cols[size_t(column - 1)].key).trimmed());
    if (colour)
        ws.setFill(TitleRow, 1, TitleRow, last, SheetPaletteColor(SheetColumnHeadPalette));
    ws.setAlign(TitleRow, 1, TitleRow, last, SheetAlign::Center);
    ws.setFontName(TitleRow, 1, TitleRow, last, QStringLiteral("Courier New"));
    // A language with no entry in the table leaves the sheet's column widths as they are.
    for (const LanguageWidths &lw : ColumnWidths)
        if (lw.language == c.options.OptTextLang)
            for (int column = 1; column <= last; ++column)
                ws.setColumnWidth(column, kind == BoothKind::Voice ? lw.voice[column - 1] : lw.room[column - 1]);

    // Each row callback advances before writing. The block callback skips one row, leaving a blank
    // row between segments.
    int row = TitleRow;
    forEachRow(
        c, kind,
        [&](const QStringList &cells) {
            ++row;
            // Every value is text, the score as the text report shows it
            // (" 85"); an empty one leaves its cell without a value.
            for (int column = 1; column <= last; ++column) {
                if (!cells.at(column - 1).isEmpty())
                    ws.setText(row, column, cells.at(column - 1));
            }
            // Only the segment and booth cells are centred.
            ws.setAlign(row, 1, row, 2, SheetAlign::Center);
        },
        [&] { ++row; }, step);
    return book;
}

bool ExportBoothRatingText(Console &c, BoothKind kind, const QString &path, const QString &fileName,
                           const QDateTime &now, const ExportFeedback &feedback)
{
    // The maximum is computed first so the progress feedback can scale its steps while the report
    // is built.
    const int maximum = BoothReportSteps(c, kind);
    const QStringList lines = BoothRatingTextLines(c, kind, fileName, now, ProgressSteps(feedback, maximum));
    return WriteRatingTextReport(c, path, lines, feedback, maximum);
}

bool ExportBoothRatingExcel(Console &c, BoothKind kind, const QString &path, const QString &fileName,
                            const QDateTime &now, bool colour, const ExportFeedback &feedback)
{
    const int maximum = BoothReportSteps(c, kind);
    const SheetWorkbook book = BoothRatingWorkbook(c, kind, fileName, now, colour, ProgressSteps(feedback, maximum));
    return SaveRatingWorkbook(c, book, path, feedback, maximum);
}
