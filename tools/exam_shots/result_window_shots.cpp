// Grabs the windows of the exam results offscreen into a folder (docs/ by
// default):
//   QT_QPA_PLATFORM=offscreen build/tools/exam_shots/result_window_shots docs
// The console is the program's own, on a temporary program folder, with
// the English texts, a small class and the demonstration exam that the
// answer-simulation option loads.
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "exam/exam_results.h"
#include "exam/exam_settings.h"
#include "exam/exam_state.h"
#include "exam/graph_form.h"
#include "exam/one_statistics_form.h"
#include "exam/results_state.h"
#include "exam/school_report_form.h"
#include "exam/seat_answers.h"
#include "exam/team_score_form.h"
#include "texts/text_sets.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void save(QWidget &window, const QDir &folder, const QString &name)
{
    window.show();
    QApplication::processEvents();
    const QString path = folder.filePath(name);
    if (!window.grab().save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    window.hide();
}

// Sets up class "3A" with 16 named students, each on an active seat whose text is its own number.
void prepareClass(Console &c)
{
    const char *names[] = {"Ann",  "Bo",  "Cy",   "Dee",  "Eve", "Finn", "Gus",  "Hal",
                           "Ida",  "Jo",  "Kim",  "Lou",  "Max", "Ned",  "Olga", "Pia"};
    c.core.CurrentClass = QStringLiteral("3A");
    for (int s = 1; s <= 16; ++s) {
        c.classes.Students[s].Name = QString::fromLatin1(names[s - 1]);
        c.seats.SeatInfo[s].Active = true;
        c.seats.SeatInfo[s].SeatText = qint16(s);
        // (s + 3) / 4 puts seats 1 to 4 in group 1, seats 5 to 8 in group 2, and so on up to seats
        // 13 to 16 in group 4.
        c.seats.SeatInfo[s].GroupNo = qint16((s + 3) / 4); // four boxes on each channel
    }
}

// Opens the chart window and activates it, then picks picture 1 on both tabs for PieChart
// (BarChart keeps the form's own choice), selects the tab, grabs it, and closes it with result 0.
void chartWindow(Console &c, const QDir &folder, int picture, int tab, const QString &name)
{
    GraphForm form(c);
    form.activate();
    if (picture == PieChart) {
        form.chooseQuestionPicture(1);
        form.chooseScoresPicture(1);
    }
    form.tabs()->setCurrentIndex(tab);
    save(form, folder, name);
    form.done(0);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    QTemporaryDir programFolder;
    Console c(programFolder.path());
    ApplyMessageTexts(c, 2);
    c.options.OptMaxAnswer = false;
    c.options.OptExamAnsSim = true;
    c.options.OptBoxNumber = 4;
    prepareClass(c);
    c.exam.ExamType = SingleChoice;
    {
        SchoolReportForm form(c);
        save(form, folder, QStringLiteral("score_sheet.png"));
    }
    // Each of the two picture types is shot on tab 0 and on tab 1, giving four files.
    chartWindow(c, folder, BarChart, 0, QStringLiteral("statistics_question_bar.png"));
    chartWindow(c, folder, PieChart, 0, QStringLiteral("statistics_question_pie.png"));
    chartWindow(c, folder, BarChart, 1, QStringLiteral("statistics_scores_bar.png"));
    chartWindow(c, folder, PieChart, 1, QStringLiteral("statistics_scores_pie.png"));
    {
        TeamScoreForm form(c);
        save(form, folder, QStringLiteral("team_scores.png"));
    }

    // A question out: the answers keyed so far in the seats' boxes, the
    // standard answer in the status bar's summary.
    c.exam.ExamRunState = 1;
    c.mainwin.StatusPanelText[4] = QStringLiteral("( B )  C  A  ");
    // Holds one character per seat, 16 in all; a space leaves that seat's box caption empty, as
    // for seat 9 and seat 14.
    const char *keys = "BBABCBDB BEBB AB";
    for (int seat = 1; seat <= 16; ++seat) {
        SeatControl &box = c.seats.controls.edit(SeatElement::ExamAnswerText, seat);
        box.Visible = true;
        box.Caption = keys[seat - 1] == ' ' ? QString() : QString(QLatin1Char(keys[seat - 1]));
    }
    ToggleOneStatisticsForm(c);
    // Saves only if the toggle left a window set; otherwise no file is written.
    if (OneStatisticsForm *live = c.results.OneStatisticsWindow)
        save(*live, folder, QStringLiteral("live_question.png"));
    UnloadOneStatisticsForm(c);
    // Runs the events queued by the unload before main returns and the application is destroyed.
    QApplication::processEvents();
    return 0;
}
