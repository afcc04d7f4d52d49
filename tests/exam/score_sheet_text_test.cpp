// The score sheet's text record: byte for byte against the layout the
// class records read, double-byte names aligned in bytes, and read back by
// the importer's rules.
#include "results_fixture.h"

#include "classes/class_state.h"
#include "core/core_state.h"
#include "exam/exam_state.h"
#include "exam/score_sheet.h"
#include "exam/score_sheet_text.h"

#include <QDate>
#include <QRegularExpression>

namespace {

// The fixed moment keeps the Date and Time lines of every record constant.
const QDateTime Now(QDate(2026, 12, 10), QTime(13, 45, 10));

class ScoreSheetTextTest : public ResultsTest {
protected:
    // The grid is filled first because the text record is written from the filled sheet.
    // lastStudent ends the student lines, and the name becomes the File name header value.
    QByteArray file(int lastStudent, const QString &name = QStringLiteral("3A(2026-12-10 1345)"))
    {
        const ReportGrid sheet = FillScoreSheet(c());
        return AnsiTextFile(c(), ScoreSheetTextLines(c(), sheet, name, Now, lastStudent));
    }
};

QByteArray blanks(int n)
{
    return QByteArray(n, ' ');
}

// What the class records take from a score file, by their rules: the
// values of the first eight header lines, then per student line between
// the lone asterisks its number, name and bracketed score, lines with a
// number outside 1 to seats or a score outside 0 to 100 skipped.
struct Imported {
    QStringList header;
    struct Row {
        int number;
        QString name;
        int score;
    };
    QList<Row> rows;
};

// The reader walks the lines in stages: header values first, then the lines up to the first lone
// asterisk, then student lines until the second one.
Imported importScores(const QByteArray &bytes, int seats)
{
    Imported result;
    const QList<QByteArray> lines = bytes.split('\n');
    int stage = 0; // 0 header, 1 before the students, 2 students, 3 done
    for (QByteArray line : lines) {
        // Lines are split on LF and the CR is dropped, so a CR LF record reads the same as an LF
        // one.
        line.replace('\r', "");
        const QString text = QString::fromLatin1(line);
        if (text.trimmed().isEmpty())
            continue;
        if (stage == 0) {
            const qsizetype star = text.indexOf(u'*');
            // A header line starts with an asterisk after optional blanks and contains a colon.
            // Its value is the trimmed text after the first colon, so "* Time : 13:45:10" gives
            // "13:45:10".
            if (star >= 0 && text.left(star).trimmed().isEmpty() && text.contains(u':')
                && result.header.size() < 8) {
                result.header << text.mid(text.indexOf(u':') + 1).trimmed();
                continue;
            }
            // The first other non-blank line closes the header, and is then tested like any later
            // line.
            stage = 1;
        }
        // The lone asterisks around the students move the stage to 2 and then to 3, which ends the
        // reading.
        if (text.trimmed() == QStringLiteral("*")) {
            ++stage;
            if (stage == 3)
                break;
            continue;
        }
        if (stage != 2)
            continue;
        // The number is the first word and the name is the second, so a name containing a blank
        // comes back cut at that blank.
        const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
        const int number = words.value(0).toInt();
        // The score is the text between the first '[' and the first ']'. "[   ]" trims to nothing
        // and fails toInt, so the line is dropped; this is how students without a score are left
        // out.
        const QString score = text.mid(text.indexOf(u'[') + 1, text.indexOf(u']') - text.indexOf(u'[') - 1);
        bool numeric = false;
        const int value = score.trimmed().toInt(&numeric);
        if (number < 1 || number > seats || !numeric || value < 0 || value > 100)
            continue;
        result.rows.append({number, words.value(1), value});
    }
    return result;
}

} // namespace

TEST_F(ScoreSheetTextTest, TheRecordOfFiveQuestionsByteForByte)
{
    roster({"Ann", "Bo"});
    c().classes.Students[1].Note = QStringLiteral("1001");
    c().classes.Students[2].Note = QStringLiteral("1002");
    paper(SingleChoice, {"A", "C", "B", "D", "A"});
    // Student 1 leaves question 4 open, so 4 right of 5 scores 80 and the open answer prints as
    // "?".
    answers(1, {"A", "C", "B", "", "A"});
    const QByteArray dashes(64, '-');
    // Columns have fixed byte widths: seat 11, name 7, student number 14, score 10, right count 8
    // and two per question, so the standard row starts after 50 blanks. Student 2, without
    // answers, gets an empty bracket and blanks to the end.
    const QByteArray expected = QByteArray("\r\n")
        + "* File name : 3A(2026-12-10 1345)\r\n"
        + "\r\n"
        + "* Date : 2026/12/10\r\n"
        + "* Time : 13:45:10\r\n"
        + "\r\n"
        + "* Teacher : Public\r\n"
        + "* Class : 3A\r\n"
        + "\r\n"
        + "* Type : Single answer\r\n"
        + "* Questions : 5\r\n"
        + "* Full mark : 100\r\n"
        + "\r\n\r\n\r\n"
        + "Seat No.   Name   Student No.   Score     Right   1 2 3 4 5 \r\n"
        + dashes + "\r\n"
        + blanks(50) + "A C B D A \r\n"
        + dashes + "\r\n"
        + "  *\r\n"
        + "  1        Ann    1001          [ 80]       4     A C B ? A \r\n"
        + "  2        Bo     1002          [   ]" + blanks(5 + 8 + 10) + "\r\n"
        + "  *\r\n";
    EXPECT_EQ(file(2), expected);
}

TEST_F(ScoreSheetTextTest, DoubleByteNamesKeepTheColumnsAlignedInBytes)
{
    // With this codec each of the name's characters takes two bytes, so the name is 6 bytes long
    // and its column 9.
    c().codec.setName("Big5");
    roster({"\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E", "Bo"}); // three double-byte characters
    paper(SingleChoice, {"A"});
    answers(1, {"A"});
    answers(2, {"B"});
    const QList<QByteArray> lines = file(2).split('\n');
    const QByteArray first = lines.at(20), second = lines.at(21);
    EXPECT_TRUE(lines.at(15).startsWith("Seat No.   Name     Student No.")) << "name column of 6 + 3 bytes";
    EXPECT_EQ(first.size(), second.size());
    EXPECT_EQ(first.indexOf('['), second.indexOf('['));
    // The bracket sits at 11 + 9 + 14 = 34 for both students, so byte widths, not character
    // counts, set the padding.
    EXPECT_EQ(first.indexOf('['), 11 + 9 + 14);
    EXPECT_EQ(c().codec.toUnicode(first.mid(11, 6)), QString::fromUtf8("\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E"));
}

TEST_F(ScoreSheetTextTest, NoClassAndStudentsUpToTheLastOne)
{
    paper(MultipleChoice, {"AC"});
    // Only student 3 answers and no roster is set, so the record runs to student 3 with blank
    // names.
    answers(3, {"CA"});
    const QList<QByteArray> lines = file(3).split('\n');
    EXPECT_EQ(lines.at(6), "* Teacher : Public\r");
    EXPECT_EQ(lines.at(7), "* Class : Public\r");
    EXPECT_EQ(lines.at(9), "* Type : Multiple choice\r");
    EXPECT_EQ(lines.at(17), blanks(50) + "AC    \r") << "options joined in a column of 6";
    ASSERT_EQ(lines.size(), 25) << "students 1 to 3, the closing asterisk, the end";
    // Student 1 gets the seat number, an empty name, an empty student number, an empty score
    // bracket and blanks through the right count and the six-byte options column.
    EXPECT_EQ(lines.at(20), "  1" + blanks(8) + blanks(7) + blanks(14) + "[   ]" + blanks(5) + blanks(8) + blanks(6) + "\r");
    // Student 3's reversed "CA" still scores 100, with one right answer.
    EXPECT_TRUE(lines.at(22).endsWith("[100]       1     CA    \r")) << lines.at(22).constData();
}

TEST_F(ScoreSheetTextTest, TwoDigitQuestionNumbersRunTogether)
{
    // Each question number gets two bytes, so 10, 11 and 12 touch with no blank between them.
    paper(SingleChoice, {"A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A"});
    const QList<QByteArray> lines = file(1).split('\n');
    EXPECT_TRUE(lines.at(15).endsWith("8 9 101112\r")) << lines.at(15).constData();
}

TEST_F(ScoreSheetTextTest, AWrittenRecordReadsBackByTheImportersRules)
{
    roster({"Ann", "Bo", "", "Dee"});
    c().classes.Students[1].Note = QStringLiteral("12345678901234567890"); // wider than its column
    paper(SingleChoice, {"A", "B", "C"});
    answers(1, {"A", "B", "C"});
    answers(2, {"A", "", "D"});
    answers(4, {"D", "D", "D"});
    // SeatCount bounds the seat numbers the importer's rules accept.
    const Imported back = importScores(file(4, QStringLiteral("Quiz")), c().core.SeatCount);
    EXPECT_EQ(back.header, (QStringList{"Quiz", "2026/12/10", "13:45:10", "Public", "3A", "Single answer", "3", "100"}));
    // Student 2 has one of three right, which gives 33. Student 4 has all wrong, and 0 is still in
    // range, so that row is kept.
    ASSERT_EQ(back.rows.size(), 3) << "student 3 has no score";
    EXPECT_EQ(back.rows[0].number, 1);
    EXPECT_EQ(back.rows[0].name, QStringLiteral("Ann"));
    EXPECT_EQ(back.rows[0].score, 100);
    EXPECT_EQ(back.rows[1].score, 33);
    EXPECT_EQ(back.rows[2].number, 4);
    EXPECT_EQ(back.rows[2].score, 0);
}

TEST_F(ScoreSheetTextTest, AHundredQuestionsStillReadBack)
{
    roster({"Ann"});
    ExamState &e = c().exam;
    e.ExamType = SingleChoice;
    // The answers are written straight into the state without paper(), with the issued question
    // set to 1 as paper() would set it.
    e.ExamQuestionsCollected = 100;
    e.ExamIssueQuestion = 1;
    for (int q = 1; q <= 100; ++q) {
        e.StdAnswers[size_t(q)] = QStringLiteral("A");
        e.StudentAnswers[1][size_t(q)] = QStringLiteral("A");
    }
    const QByteArray bytes = file(1);
    const QList<QByteArray> lines = bytes.split('\n');
    // With 100 questions each question column is three bytes wide, so answers sit two blanks apart
    // and the right count 100 fits its field.
    EXPECT_TRUE(lines.at(15).endsWith(" 98 99 100\r")) << "question columns widened to the number 100";
    EXPECT_TRUE(lines.at(20).contains("[100]      100    A  A")) << lines.at(20).constData();
    const Imported back = importScores(bytes, c().core.SeatCount);
    ASSERT_EQ(back.rows.size(), 1);
    EXPECT_EQ(back.rows[0].score, 100);
    EXPECT_EQ(back.rows[0].name, QStringLiteral("Ann"));
}
