// Standard answers from text files: the single- and multiple-choice rules,
// the file's own alphabet, the digit rule of the newer boxes, and the
// failures.
#include "exam_fixture.h"

#include "core/advance_options.h"
#include "exam/answer_grid.h"
#include "exam/exam_state.h"
#include "exam/std_answer_files.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

class AnswerFiles : public ExamTest {
protected:
    QString file(const QByteArray &bytes)
    {
        // The counter gives every call a fresh file name, so one test can write several files.
        const QString path = QDir(t.folder()).filePath(QStringLiteral("answers%1.txt").arg(++files_));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }
    // What the reader hands over, question by question: "1:A C".
    QStringList read(const QByteArray &bytes, int n, bool multiple, bool digitsOnly = false, int *result = nullptr)
    {
        QStringList got;
        // The rules carry the multiple flag, the nine-option setting and the digits-only flag;
        // each callback is recorded as "q:options".
        const StdAnswerFileRules rules{multiple, c().options.OptMaxAnswer, digitsOnly};
        const int r = ReadStdAnswerFile(c().codec, file(bytes), n, rules, [&](int q, const QStringList &options) {
            got << QString::number(q) + QLatin1Char(':') + options.join(QLatin1Char(' '));
        });
        if (result)
            *result = r;
        return got;
    }
    QStringList slotsOf(const AnswerSlots &entries, int question)
    {
        QStringList out;
        // The five option slots of one question, in order.
        for (int k = 1; k <= 5; ++k)
            out << entries[size_t(MultiAnswerSlot(question, k))];
        return out;
    }

    int files_ = 0;
};

} // namespace

TEST_F(AnswerFiles, SingleChoiceTakesOneCharacterAQuestionAcrossLines)
{
    struct Case {
        QByteArray file;
        int n;
        QStringList answers;
    };
    // Single choice: blanks, tabs and commas separate, and line ends do not end a question. The
    // first letter or digit fixes the alphabet, after which a letter maps to its digit and a digit
    // to its letter: after "2", "A" reads as "1", and after "A", "2" reads as "B". An unknown
    // character becomes "?", which fixes nothing. An apostrophe ends the reading.
    const Case cases[] = {
        {"2 x\r\nA\r\n", 3, {"1:2", "2:?", "3:1"}},          // digits fixed by "2"
        {"1,3 2 4\n", 10, {"1:1", "2:3", "3:2", "4:4"}},      // fewer than n: done
        {"BAF'remark 5\n", 10, {"1:B", "2:A", "3:?"}},        // F beyond E; the remark not read
        {"A 2 x", 10, {"1:A", "2:B", "3:?"}},                 // letters fixed by "A"
        {"xx\n\n B 2\n", 10, {"1:?", "2:?", "3:B", "4:B"}},   // "?" leaves the alphabet open
        {"12345\n", 2, {"1:1", "2:2"}},                       // beyond the count: not read
        {"1\t2\r\n", 5, {"1:1", "2:2"}},
    };
    for (const Case &k : cases)
        EXPECT_EQ(read(k.file, k.n, false), k.answers) << k.file.toStdString();
}

TEST_F(AnswerFiles, MultipleChoiceTakesALineOrACommaAQuestion)
{
    struct Case {
        QByteArray file;
        int n;
        bool nine;
        QStringList answers;
    };
    // Multiple choice: a line or a comma closes a question. A repeated option turns into "?",
    // which sorts first, and a line gives at most five options. With the nine-option setting, "7"
    // is an answer. A new line past the count stops reading, but commas can still open questions
    // past it: "1,2,3" with a count of 2 yields three.
    const Case cases[] = {
        {"1 3,2\n", 2, false, {"1:1 3", "2:2"}},
        {"3 1 3\n", 5, false, {"1:? 1 3"}},                   // a repeat becomes "?", sorted first
        {"'remark\n2\n", 5, false, {"1:2"}},                  // a comment line is no question
        {"123456\n", 5, true, {"1:1 2 3 4 5"}},               // five at most
        {"12345,6\n7\n", 5, true, {"1:1 2 3 4 5", "2:7"}},    // the rest of a full line is ignored
        {",,1\n", 5, false, {"1:1"}},                         // empty parts between commas
        {"1,\n2\n", 5, false, {"1:1", "2:2"}},                // a trailing comma takes nothing
        {"B\n2 b\n", 5, false, {"1:B", "2:? B"}},             // letters: "2" is "B", a repeat
        {"1\n2\n3\n", 2, false, {"1:1", "2:2"}},              // stops at a line start past n
        {"1,2,3\n", 2, false, {"1:1", "2:2", "3:3"}},         // commas may pass the count
        {"\r\n\r\n4 x\r\n", 5, false, {"1:? 4"}},
    };
    for (const Case &k : cases) {
        c().options.OptMaxAnswer = k.nine;
        EXPECT_EQ(read(k.file, k.n, true), k.answers) << k.file.toStdString();
    }
}

TEST_F(AnswerFiles, FailuresReportTwoAndKeepWhatWasRead)
{
    int result = 0;
    const StdAnswerFileRules rules{true, false, false};
    // A missing file fails outright without calling back.
    EXPECT_EQ(ReadStdAnswerFile(c().codec, QDir(t.folder()).filePath("none.txt"), 5, rules, [](int, const QStringList &) {}),
              ImportFailed);

    // A line of 257 characters fails after the questions already read, while 255 blanks and a line
    // end still read.
    const QByteArray longLine = "1\n" + QByteArray(256, ' ') + "2\n";
    EXPECT_EQ(read(longLine, 5, true, false, &result), QStringList{"1:1"});
    EXPECT_EQ(result, ImportFailed);
    EXPECT_EQ(read(QByteArray(255, ' ') + "\n3\n", 5, true, false, &result), QStringList{"1:3"});
    EXPECT_EQ(result, ImportDone);

    QByteArray manyCommas;
    for (int q = 1; q <= 101; ++q)
        manyCommas += "1,";
    // With the multiple rule, 101 comma-closed questions against a count of 100 hand over 100 and
    // then fail. The single rule stops at the count and succeeds.
    const QStringList got = read(manyCommas, 100, true, false, &result);
    EXPECT_EQ(got.size(), 100);
    EXPECT_EQ(result, ImportFailed);
    EXPECT_EQ(read(manyCommas, 100, false, false, &result).size(), 100);
    EXPECT_EQ(result, ImportDone);
}

TEST_F(AnswerFiles, ADoubleByteCharacterIsOneUnknownAnswer)
{
    c().codec.setName("Big5");
    // Big5 encodes the character in two bytes, and both bytes together make one "?" rather than
    // two.
    const QByteArray middle = c().codec.fromUnicode(QStringLiteral("中"));
    ASSERT_EQ(middle.size(), 2);
    EXPECT_EQ(read("1" + middle + "2\n", 5, false), (QStringList{"1:1", "2:?", "3:2"}));
    EXPECT_EQ(read(middle + "3\n", 5, true), QStringList{"1:? 3"});
}

TEST_F(AnswerFiles, TheSetupDialogStoresDigitsOnTheNewerBoxes)
{
    c().options.OptBoxType = 4;
    AnswerGridModel grid(50, 10);
    grid.box(3).text = QStringLiteral("5");
    // Box type 4 stores digits, so "BCA" becomes 2, 3, 1 and overwrites box 3's "5". The first box
    // is tagged "*" and takes the current colour.
    EXPECT_EQ(ImportSingleStdAnswers(c(), grid, file("BCA x\n"), 3), ImportDone);
    EXPECT_EQ(grid.box(1).text, QStringLiteral("2"));
    EXPECT_EQ(grid.box(2).text, QStringLiteral("3"));
    EXPECT_EQ(grid.box(3).text, QStringLiteral("1"));
    EXPECT_EQ(grid.box(1).tag, QStringLiteral("*"));
    EXPECT_EQ(grid.box(1).color, AnswerBoxColor::Current);
    EXPECT_EQ(grid.box(2).color, AnswerBoxColor::White);

    c().options.OptBoxType = 3;
    // Box type 3 keeps letters, a "?" takes the query colour, and boxes the file does not reach
    // are emptied first.
    EXPECT_EQ(ImportSingleStdAnswers(c(), grid, file("B?\n"), 3), ImportDone);
    EXPECT_EQ(grid.box(1).text, QStringLiteral("B"));
    EXPECT_EQ(grid.box(2).text, QStringLiteral("?"));
    EXPECT_EQ(grid.box(2).color, AnswerBoxColor::Query);
    EXPECT_EQ(grid.box(3).text, QString()) << "emptied before reading";

    c().options.OptBoxType = 4;
    c().exam.StdAnswerDraft[400] = QStringLiteral("1");
    grid.box(7).text = QStringLiteral("C");
    // "c a" is sorted into the draft as "1", "3". Draft slot 400 and grid box 7 are both cleared
    // before reading.
    EXPECT_EQ(ImportMultiStdAnswers(c(), grid, file("c a\n"), 3), ImportDone);
    EXPECT_EQ(slotsOf(c().exam.StdAnswerDraft, 1), (QStringList{"1", "3", "", "", ""}));
    EXPECT_EQ(c().exam.StdAnswerDraft[400], QString());
    EXPECT_EQ(grid.box(7).text, QString());
}

TEST_F(AnswerFiles, TheListeningDialogKeepsLettersAndFillsThePaper)
{
    c().options.OptBoxType = 4;
    AnswerGridModel grid(100, 20);
    c().exam.ListenStdAnswersB[9] = QStringLiteral("1");
    // The last argument picks the paper: 2 fills the B answers and leaves A alone. Letters stay
    // letters even on box type 4, and "x" becomes "?" in the query colour. B's slot 9 is cleared
    // past what was read.
    EXPECT_EQ(ImportListenSingleAnswers(c(), grid, file("B x\n"), 10, 2), ImportDone);
    EXPECT_EQ(c().exam.ListenStdAnswersB[1], QStringLiteral("B"));
    EXPECT_EQ(c().exam.ListenStdAnswersB[2], QStringLiteral("?"));
    EXPECT_EQ(c().exam.ListenStdAnswersB[9], QString());
    EXPECT_EQ(grid.box(2).color, AnswerBoxColor::Query);
    EXPECT_EQ(c().exam.ListenStdAnswersA[1], QString());
    EXPECT_EQ(ImportListenMultiAnswers(c(), grid, file("d b\n"), 10, 1), ImportDone);
    EXPECT_EQ(slotsOf(c().exam.ListenStdAnswersA, 1), (QStringList{"B", "D", "", "", ""}));
}

TEST_F(AnswerFiles, ANameIsFoundWhateverItsCase)
{
    const QString path = file("1");
    // Only the file name's case is changed; the folder part is put back as it is. The lookup
    // returns the real path, and a missing file gives an empty string.
    EXPECT_EQ(FindFileIgnoringCase(path.toUpper().replace(QDir(t.folder()).path().toUpper(), t.folder())), path);
    EXPECT_EQ(FindFileIgnoringCase(QDir(t.folder()).filePath("missing.txt")), QString());
}

// Files saved as Unicode read as their answers, not as "?" for every
// other byte; a FIFO or a device is refused at once instead of holding the
// console (or filling its memory).
TEST_F(AnswerFiles, UnicodeFilesAreReadAndOnlyRegularFilesAreOpened)
{
    const QString text = QStringLiteral("A,B\r\nC\r\n");
    // The same text is built as UTF-16 little- and big-endian, each behind its byte-order mark.
    QByteArray le("\xFF\xFE", 2), be("\xFE\xFF", 2);
    for (const QChar ch : text) {
        le.append(char(ch.unicode() & 0xFF)).append(char(ch.unicode() >> 8));
        be.append(char(ch.unicode() >> 8)).append(char(ch.unicode() & 0xFF));
    }
    const QStringList expected{"1:A", "2:B", "3:C"};
    EXPECT_EQ(read(le, 5, false), expected);
    EXPECT_EQ(read(be, 5, false), expected);
    EXPECT_EQ(read("\xEF\xBB\xBF" "A,B\r\nC\r\n", 5, false), expected) << "the UTF-8 mark is no answer";

    const QString fifo = QDir(t.folder()).filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const StdAnswerFileRules rules{false, false, false};
    bool stored = false;
    // Neither the FIFO nor the device is read: both fail, and the callback is never called.
    for (const QString &path : {fifo, QStringLiteral("/dev/zero")})
        EXPECT_EQ(ReadStdAnswerFile(c().codec, path, 5, rules, [&](int, const QStringList &) { stored = true; }),
                  ImportFailed)
            << path.toStdString();
    EXPECT_FALSE(stored);
}
