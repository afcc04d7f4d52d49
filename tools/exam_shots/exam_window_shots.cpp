// Grabs the exam windows offscreen into a folder (docs/ by default):
//   QT_QPA_PLATFORM=offscreen build/tools/exam_shots/exam_window_shots docs
// The console is the program's own, on a temporary program folder, with
// the English texts and a small prepared paper.
#include "core/advance_options.h"
#include "core/console.h"
#include "core/seat_tables_state.h"
#include "exam/ear_exam_layout_form.h"
#include "exam/exam_layout_form.h"
#include "exam/exam_state.h"
#include "exam/std_multi_answer_form.h"
#include "exam/std_single_answer_form.h"
#include "exam/tog_prog_form.h"
#include "exam/tog_total_form.h"
#include "modes/modes_state.h"
#include "texts/text_sets.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Shows the window, lets pending events run so it is laid out and painted, grabs it into a file
// named name in folder, then hides it again; a failed save is only reported on stderr, and the
// program carries on.
void save(QWidget &window, const QDir &folder, const QString &name)
{
    window.show();
    QApplication::processEvents();
    const QString path = folder.filePath(name);
    if (!window.grab().save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    window.hide();
}

// Fills in a 23-question paper of type 2: standard answers for questions 1 to 10 only, two score
// ranges, and a collection time of 1 minute 30 seconds.
void preparePaper(Console &c)
{
    ExamState &e = c.exam;
    e.ExamType = 2;
    e.ExamQuestionCount = 23;
    e.ExamIssueQuestion = 1;
    // Each character of a string goes into its own slot of that question, so question 1 "AC" gives
    // slot (1,1) = "A" and slot (1,2) = "C"; the '?' in question 8 is stored like any other
    // character.
    const char *options[] = {"AC", "B", "BD", "E", "AB", "C", "D", "A?", "BC", "AE"};
    for (int q = 1; q <= 10; ++q) {
        const QString text = QString::fromLatin1(options[q - 1]);
        for (int k = 1; k <= text.size(); ++k)
            e.StdAnswers[size_t(MultiAnswerSlot(q, k))] = text.at(k - 1);
    }
    // Runs after the loop, so question 5 ends with "A" in slot 3 after its "A" and "B".
    e.StdAnswers[size_t(MultiAnswerSlot(5, 3))] = QStringLiteral("A");
    e.ExamScoringMode = 2;
    e.ScoreRanges[1] = {QString(), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("40")};
    // The second range ends at 23, the paper's question count.
    e.ScoreRanges[2] = {QString(), QStringLiteral("11"), QStringLiteral("23"), QStringLiteral("60")};
    e.ExamCollectMinutes = 1;
    e.ExamCollectSeconds = 30;
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is built, because the platform is chosen in its constructor;
    // this overrides any value from the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The folder is not created here, so a missing folder makes every save fail.
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    // The temporary folder is deleted when main returns; the Console is built on its path.
    QTemporaryDir programFolder;
    Console c(programFolder.path());
    ApplyMessageTexts(c, 2);
    c.options.OptBoxType = 3;
    c.options.OptExamTime = true;
    c.options.OptMaxAnswer = false;
    c.options.OptSelfDefScore = true;
    preparePaper(c);
    {
        // Each form lives in its own block, so it is destroyed before the shared state is changed
        // for the next shot.
        ExamLayoutForm form(c);
        form.model().activate();
        save(form, folder, QStringLiteral("exam_layout_full.png"));
    }
    c.options.OptSelfDefScore = false;
    c.exam.ExamType = 1;
    c.exam.ExamQuestionCount = 12;
    for (int q = 1; q <= 12; ++q)
        c.exam.StdAnswers[size_t(q)] = QString(QChar(u'A' + (q * 7) % 5));
    c.exam.StdAnswers[6] = QStringLiteral("?");
    {
        ExamLayoutForm form(c);
        form.model().activate();
        save(form, folder, QStringLiteral("exam_layout_compact.png"));
    }
    c.exam.ExamQuestionCount = 30;
    for (int q = 1; q <= 30; ++q)
        c.exam.ListenActiveA[size_t(q)] = QString(QChar(u'1' + q % 4));
    c.exam.ListenActiveA[9] = QStringLiteral("?");
    c.modes.BroadcastPlan = 1;
    {
        EarExamLayoutForm form(c);
        form.model().activate();
        save(form, folder, QStringLiteral("ear_exam_layout.png"));
    }
    c.exam.ExamIssueQuestion = 3;
    // Replaces the "B" that the loop put in question 3 (21 % 5 = 1).
    c.exam.StdAnswers[3] = QStringLiteral("C");
    {
        StdSingleAnswerForm form(c);
        save(form, folder, QStringLiteral("std_single_answer.png"));
    }
    c.exam.AnswerGroups[1].Answer = QStringLiteral("B");
    c.exam.AnswerGroups[2].Answer = QStringLiteral("D");
    {
        StdMultiAnswerForm form(c);
        save(form, folder, QStringLiteral("std_multi_answer.png"));
    }
    c.exam.ExamQuestionCount = 20;
    {
        TogTotalForm form(c);
        save(form, folder, QStringLiteral("tog_total.png"));
    }
    // Only seats 1 to 8 are marked active before the progress window is built.
    for (int seat = 1; seat <= 8; ++seat)
        c.seats.SeatInfo[seat].Active = true;
    {
        TogProgForm form(c);
        // The bar value is set by hand before the grab.
        form.progressBar()->setValue(3);
        save(form, folder, QStringLiteral("tog_prog.png"));
    }
    // Returns 0 even when a save has failed.
    return 0;
}
