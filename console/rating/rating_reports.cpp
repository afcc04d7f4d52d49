/*
 * Helpers the rating exports share. They build the heading lines from RecordHeading in text or
 * sheet form, pad fields to a fixed width counted in bytes, and finish the text or workbook write
 * through FinishExport.
 */
#include "rating/rating_reports.h"

#include "core/console.h"
#include "core/text_variables.h"
#include "exam/score_sheet_excel.h"
#include "platform/atomic_file.h"
#include "platform/spreadsheet.h"

// With no progress callback the returned function is empty, so a caller must test it before
// calling it. Otherwise the bar starts at 0, and each call reports its value against the same
// maximum.
std::function<void(int value)> ProgressSteps(const ExportFeedback &feedback, int maximum)
{
    if (!feedback.progress)
        return {};
    feedback.progress(0, maximum);
    return [progress = feedback.progress, maximum](int value) { progress(value, maximum); };
}

QStringList RatingTextHeading(const Console &console, const QString &fileName, const QDateTime &now)
{
    QStringList lines(8);
    lines << QString();
    // Each heading line lands at index row minus one; the entries no heading fills stay empty
    // lines.
    for (const HeadingLine &heading : RecordHeading(console, fileName, now))
        lines[heading.row - 1] = QStringLiteral("* ") + heading.text;
    return lines;
}

void PutRatingSheetHeading(const Console &console, SheetWorksheet &sheet, const QString &fileName,
                           const QDateTime &now)
{
    for (const HeadingLine &heading : RecordHeading(console, fileName, now))
        sheet.setText(heading.row, 1, heading.text);
}

QString FixedField(const AnsiCodec &codec, const QString &text, int width)
{
    // Width and length are counted in ANSI bytes: with width 6, "ab" gets four blanks, and a
    // longer text is first cut to width bytes with AnsiMid from its first position.
    const QString cut = codec.AnsiByteLength(text) > width ? codec.AnsiMid(text, 1, width) : text;
    return cut + QString(std::max(0, width - codec.AnsiByteLength(cut)), u' ');
}

int TrimmedTextBytes(const Console &console, const char *key)
{
    return console.codec.AnsiByteLength(console.texts.value(key).trimmed());
}

bool WriteRatingTextReport(Console &console, const QString &path, const QStringList &lines,
                           const ExportFeedback &feedback, int maximum)
{
    const bool written = writeFileAtomically(path, AnsiTextFile(console, lines), nullptr, false);
    FinishExport(console, feedback, written, "MStr_OpenFileFail", maximum);
    return written;
}

QString RatingSheetName(const QString &text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("Report") : text;
}

bool SaveRatingWorkbook(Console &console, const SheetWorkbook &book, const QString &path,
                        const ExportFeedback &feedback, int maximum)
{
    FinishExport(console, feedback, true, nullptr, maximum);
    if (book.save(path))
        return true;
    FailSpreadsheetExport(console, feedback, maximum);
    return false;
}
