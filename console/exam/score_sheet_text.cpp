/*
 * Renders the score sheet grid as fixed-width text lines and writes them to a file. Field widths
 * are counted in bytes of the ANSI code page through AnsiByteLength. widths() sizes each field
 * from its head label and from the longest value it must hold. ScoreSheetTextLines then uses those
 * widths for the heads, the standard answers and every student line. ExportScoreSheetText reports
 * progress per student, encodes the lines with AnsiTextFile, writes them through
 * writeFileAtomically and ends with FinishExport.
 */
#include "exam/score_sheet_text.h"

#include "classes/class_state.h"
#include "classes/classes.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "exam/exam_state.h"
#include "exam/report_grid.h"
#include "exam/score_sheet.h"
#include "platform/settings_text.h"

#include <algorithm>

namespace {

// The text filled with blanks to width bytes; a wider text stays whole.
void appendFilled(QString &line, const AnsiCodec &codec, const QString &text, int width)
{
    // Padding adds one blank per missing byte, so a character that takes two bytes in the code
    // page uses two columns. For example, a 5-byte text in an 8-byte field gets 3 blanks.
    line += text;
    const int blanks = width - codec.AnsiByteLength(text);
    if (blanks > 0)
        line.resize(line.size() + blanks, u' ');
}

// The same for the text without the blanks at either end.
void appendTrimmedFilled(QString &line, const AnsiCodec &codec, const QString &text, int width)
{
    // This is the common case: an empty text, or one with no blank at either end, needs no
    // trimming or copy.
    if (text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace()))
        return appendFilled(line, codec, text, width);
    // The trimmed view is turned into a string only when blanks really have to be dropped.
    const QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.size() != text.size())
        return appendFilled(line, codec, trimmed.toString(), width);
    appendFilled(line, codec, text, width);
}

QString rightAligned(const QString &text, int width)
{
    // Longer text is not cut, so a value wider than width keeps every character.
    return text.rightJustified(width, u' ');
}

// Field widths in bytes. Each is at least one byte wider than its widest
// value, so fields never run together and the importer still finds the
// number, the name and the bracketed score. Question columns keep their
// width of 2 (single choice) or 6: two-digit question numbers then fill
// their column, as the record has always been written.
struct Widths {
    // All widths are in ANSI bytes. They are filled by widths() and added up to get the line
    // width.
    int number = 0, name = 0, schoolNo = 0, score = 0, right = 0, question = 0;
};

Widths widths(const Console &console, const ReportGrid &sheet, int lastStudent)
{
    const AnsiCodec &codec = console.codec;
    const TextVariables &t = console.texts;
    const auto bytes = [&](const QString &s) { return codec.AnsiByteLength(s); };
    Widths w;
    // The name width starts at the head label and grows to the longest name in every grid row
    // after row 0, not only up to lastStudent.
    int longestName = bytes(t.value("MStr_Name").trimmed());
    for (int r = 1; r < sheet.rows(); ++r)
        longestName = std::max(longestName, bytes(sheet.text(r, SheetNameColumn).trimmed()));
    int longestSchoolNo = 0;
    int longestRight = 0;
    for (int r = 1; r <= lastStudent; ++r) {
        longestSchoolNo = std::max(longestSchoolNo, bytes(console.classes.Students[r].Note.trimmed()));
        // Right counts are measured after right-alignment to 3, so this is at least 3 bytes.
        longestRight = std::max(longestRight, bytes(rightAligned(sheet.text(r, SheetRightColumn), 3)));
    }
    // The field is at least 4 bytes: a seat number right-aligned to 3 plus one blank.
    w.number = std::max(bytes(t.value("MStr_SiteNo").trimmed()) + 3, 4);
    w.name = longestName + 3;
    // The field is the larger of (the label, but at least 8) plus 3, and the longest note plus 1.
    // A 6-byte label and a 12-byte note give max(11, 13) = 13.
    w.schoolNo = std::max({std::max(bytes(t.value("MStr_StudentNo").trimmed()), 8) + 3, longestSchoolNo + 1});
    // A bracketed score such as "[ 85]" is 5 bytes, so 6 leaves one blank after it. A longer label
    // widens the field by 5.
    w.score = std::max(bytes(t.value("MStr_Score").trimmed()) + 5, 6);
    w.right = std::max(bytes(t.value("MStr_AnswerOkNumber").trimmed()) + 3, longestRight + 1);
    const int questions = std::clamp(console.exam.ExamQuestionsCollected, 0, MaxExamQuestions);
    // Only a question count with more digits than the base width can widen this. 12 questions give
    // "12", 2 bytes, so the single-choice width stays 2.
    w.question = std::max(console.exam.ExamType == SingleChoice ? 2 : 6, int(QString::number(questions).size()));
    return w;
}

QString standardAnswer(const Console &console, int question)
{
    const ExamState &exam = console.exam;
    // Single choice returns the one slot. Multiple choice concatenates the non-blank option slots
    // without the lead blanks the workbook adds.
    if (exam.ExamType == SingleChoice)
        return exam.StdAnswers[size_t(question)].trimmed();
    QString joined;
    for (int k = 1; k <= OptionsPerQuestion; ++k)
        joined += exam.StdAnswers[size_t(MultiAnswerSlot(question, k))].trimmed();
    return joined;
}

} // namespace

QStringList ScoreSheetTextLines(const Console &console, const ReportGrid &sheet, const QString &fileName,
                                const QDateTime &now, int lastStudent,
                                const std::function<void(int student)> &studentDone)
{
    const AnsiCodec &codec = console.codec;
    const TextVariables &t = console.texts;
    lastStudent = std::clamp(lastStudent, 0, MaxSeats);
    const int questions = std::clamp(console.exam.ExamQuestionsCollected, 0, MaxExamQuestions);
    const Widths w = widths(console, sheet, lastStudent);

    QStringList lines(15);
    for (const HeadingLine &heading : ExportHeading(console, fileName, now))
        lines[heading.row - 1] = QStringLiteral("* ") + heading.text;

    QString heads;
    appendFilled(heads, codec, t.value("MStr_SiteNo").trimmed(), w.number);
    appendFilled(heads, codec, t.value("MStr_Name").trimmed(), w.name);
    appendFilled(heads, codec, t.value("MStr_StudentNo").trimmed(), w.schoolNo);
    appendFilled(heads, codec, t.value("MStr_Score").trimmed(), w.score);
    appendFilled(heads, codec, t.value("MStr_AnswerOkNumber").trimmed(), w.right);
    // The standard answers line begins with blanks as wide as the five leading fields, so each
    // answer lines up under its question number.
    QString standards(w.number + w.name + w.schoolNo + w.score + w.right, u' ');
    for (int q = 1; q <= questions; ++q) {
        appendFilled(heads, codec, QString::number(q), w.question);
        appendFilled(standards, codec, standardAnswer(console, q), w.question);
    }
    // Each rule is 4 dashes longer than the line above it in bytes. Dashes are one byte each, so
    // the character count is the byte count.
    lines << heads << QString(codec.AnsiByteLength(heads) + 4, u'-');
    lines << standards << QString(codec.AnsiByteLength(standards) + 4, u'-');
    // A lone "  *" opens the student block, and another closes it after the last student.
    lines << QStringLiteral("  *");

    const int lineWidth = w.number + w.name + w.schoolNo + w.score + w.right + questions * w.question;
    for (int r = 1; r <= lastStudent; ++r) {
        QString line;
        line.reserve(lineWidth + 16);
        // The seat number is right-aligned to 3, so seat 7 becomes "  7", and then it is padded to
        // the number field.
        appendFilled(line, codec, rightAligned(sheet.text(r, SheetNumberColumn).trimmed(), 3), w.number);
        // Names are taken raw from the grid cell and trimmed only when an end holds a blank.
        appendTrimmedFilled(line, codec, sheet.cell(r, SheetNameColumn).text, w.name);
        appendTrimmedFilled(line, codec, console.classes.Students[r].Note, w.schoolNo);
        // The score is bracketed after right-alignment, so "85" becomes "[ 85]".
        appendFilled(line, codec,
                     QLatin1Char('[') + rightAligned(sheet.text(r, SheetScoreColumn).trimmed(), 3) + QLatin1Char(']'),
                     w.score);
        appendFilled(line, codec, rightAligned(sheet.text(r, SheetRightColumn), 3), w.right);
        for (int q = 1; q <= questions; ++q)
            appendTrimmedFilled(line, codec, sheet.cell(r, SheetFirstQuestionColumn + q - 1).text, w.question);
        lines << line;
        if (studentDone)
            studentDone(r);
    }
    lines << QStringLiteral("  *");
    return lines;
}

bool ExportScoreSheetText(Console &console, const ReportGrid &sheet, const QString &path, const QString &fileName,
                          const QDateTime &now, const ExportFeedback &feedback)
{
    const int maximum = console.core.SeatCount;
    if (feedback.progress)
        feedback.progress(0, maximum);
    const QStringList lines =
        ScoreSheetTextLines(console, sheet, fileName, now, LastStudentNoInClass(console), [&](int student) {
            if (feedback.progress)
                feedback.progress(student, maximum);
        });
    // The file is replaced only when the write succeeds. On failure FinishExport shows the
    // open-file error key.
    const bool written = writeFileAtomically(path, AnsiTextFile(console, lines), nullptr, false);
    FinishExport(console, feedback, written, "MStr_OpenFileFail", maximum);
    return written;
}
