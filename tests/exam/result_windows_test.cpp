// The windows of the exam results on a console of their own: what they
// offer for a paper's state, the export button from the save dialog to the
// remembered folder, the failure paths, the chart window's lists, the team
// window and the entry points that open them.
#include "results_fixture.h"

#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "exam/answer_summary.h"
#include "exam/exam_results.h"
#include "exam/exam_state.h"
#include "exam/graph_form.h"
#include "exam/report_grid_view.h"
#include "exam/school_report_form.h"
#include "exam/team_score_form.h"
#include "mainwin/status_bar.h"
#include "platform/program_folder.h"
#include "support/xlsx_reader.h"

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPieSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Points the remembered score folder at a temporary directory and replaces the save dialog. Each
// request to the dialog is recorded, and nextPath is returned as the choice, where an empty path
// means cancel.
class ResultWindows : public ResultsTest {
protected:
    ResultWindows()
    {
        c().folders.ScoreOutFolder = out.path();
        c().saveFileResponder = [this](const QString &folder, const QString &filter, const QString &name) {
            requests << Request{folder, filter, name};
            return nextPath;
        };
    }
    QString target(const char *name) const { return out.filePath(QLatin1String(name)); }
    // An empty array stands for a file that could not be opened.
    QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Two students and two questions. Student 1 gets A right and C wrong, for a score of 50.
    void completePaper()
    {
        roster({"Ann", "Bo"});
        paper(SingleChoice, {"A", "B"});
        answers(1, {"A", "C"});
    }

    QTemporaryDir out;
    QString nextPath;
    // What the save dialog was asked.
    struct Request {
        QString folder, filter, fileName;
    };
    QList<Request> requests;
};

} // namespace

// With ExamIssueQuestion at 2 the form offers no export and no format choice, and text stays
// checked. At 1 it offers both, and the grid shows student 1's " 50" under "Score".
TEST_F(ResultWindows, ScoreSheetExportsOnlyAWholePaper)
{
    completePaper();
    c().exam.ExamIssueQuestion = 2;
    SchoolReportForm running(c());
    EXPECT_FALSE(running.outButton()->isEnabled());
    EXPECT_FALSE(running.textOption()->isEnabled());
    EXPECT_FALSE(running.excelOption()->isEnabled());
    EXPECT_TRUE(running.textOption()->isChecked());
    EXPECT_EQ(running.windowTitle(), QStringLiteral("Transcript"));

    c().exam.ExamIssueQuestion = 1;
    SchoolReportForm whole(c());
    EXPECT_TRUE(whole.outButton()->isEnabled());
    EXPECT_TRUE(whole.excelOption()->isEnabled());
    EXPECT_EQ(whole.reportGrid()->grid().text(1, 2), QStringLiteral(" 50"));
    EXPECT_EQ(whole.reportGrid()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Score"));
}

// The dialog opens in the remembered folder with the text filter and a suggested name. The file is
// written at exactly the path chosen, with no extension added. The teacher's row 1 stores the
// folder in field 19 and is saved to TeacherInfo.Par, and the fake clock records a wait of 500.
TEST_F(ResultWindows, ScoreSheetTextExportFromTheDialogToTheRememberedFolder)
{
    completePaper();
    c().options.OptRecLastPath = true;
    c().core.CurrentTeacherRow = 1;
    SchoolReportForm form(c());
    form.activate();
    nextPath = target("score"); // the dialog adds no extension
    c().mainwin.StatusPanelText[1].clear();
    form.outButton()->click();

    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].folder, out.path());
    EXPECT_EQ(requests[0].filter, QStringLiteral("Text Files (*.txt);;All Files (*.*)"));
    EXPECT_TRUE(requests[0].fileName.startsWith(QStringLiteral("3A("))) << requests[0].fileName.toStdString();
    EXPECT_TRUE(requests[0].fileName.endsWith(QStringLiteral(").txt"))) << requests[0].fileName.toStdString();
    EXPECT_TRUE(read(target("score")).startsWith("\r\n* File name : score\r\n"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Export completely.")});
    ASSERT_FALSE(StatusHintText(c(), 22).isEmpty());
    // After the export hint, the exam's answer summary is back in the
    // status bar.
    const QString shown = c().mainwin.StatusPanelText[1];
    EXPECT_NE(shown, QStringLiteral("  ") + StatusHintText(c(), 22));
    ShowAnswerSummary(c());
    EXPECT_EQ(shown, c().mainwin.StatusPanelText[1]);
    EXPECT_FALSE(c().runtime.ExportBusy);
    EXPECT_EQ(form.progress()->value(), 0);
    EXPECT_EQ(c().core.Teachers[1][19].toText(), out.path()) << "the teacher's folder";
    EXPECT_TRUE(QFile::exists(joinPath(c().folders.ClassFolder, QStringLiteral("TeacherInfo.Par"))));
    const std::vector<int> &waits = t.clock().waits();
    EXPECT_NE(std::find(waits.begin(), waits.end(), 500), waits.end());

    // Cancel: nothing, not even a message.
    messages.clear();
    nextPath.clear();
    form.outButton()->click();
    EXPECT_TRUE(messages.isEmpty());

    // A folder typed wrong is refused, not made; the remembered folder stays.
    nextPath = target("Scroe/score.txt");
    form.outButton()->click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Open file failure.")});
    EXPECT_FALSE(QFileInfo::exists(target("Scroe")));
    EXPECT_EQ(c().folders.ScoreOutFolder, out.path());
    messages.clear();

    // A folder on drive A is not remembered.
    QTemporaryDir floppy;
    c().folders.drives.setDrive(QLatin1Char('A'), floppy.path(), DriveRemovable);
    nextPath = QDir(floppy.path()).filePath(QStringLiteral("score.txt"));
    form.outButton()->click();
    EXPECT_TRUE(QFile::exists(nextPath));
    EXPECT_EQ(c().folders.ScoreOutFolder, out.path());
}

// If no format is chosen, a message appears before the dialog is asked anything. A directory at
// the target path is refused. While ExportBusy is set, Export, the set button and close() all
// leave the form as it is.
TEST_F(ResultWindows, ScoreSheetRefusalsAndTheBusyWindow)
{
    completePaper();
    SchoolReportForm form(c());
    form.activate();
    form.show();
    // No format chosen.
    form.textOption()->setAutoExclusive(false);
    form.textOption()->setChecked(false);
    form.outButton()->click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Please select export format.")});
    EXPECT_TRUE(requests.isEmpty());
    form.textOption()->setChecked(true);

    // A target that may not be replaced.
    messages.clear();
    nextPath = target("folder");
    QDir(out.path()).mkdir(QStringLiteral("folder"));
    form.outButton()->click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("The file has been launching, can not be operated.")});

    // While an export runs, Export and Close do nothing.
    c().runtime.ExportBusy = true;
    requests.clear();
    form.outButton()->click();
    EXPECT_TRUE(requests.isEmpty());
    form.setButton()->click();
    EXPECT_TRUE(form.isVisible());
    form.close();
    EXPECT_TRUE(form.isVisible());
    c().runtime.ExportBusy = false;
    form.setButton()->click();
    EXPECT_FALSE(form.isVisible());
}

// OptExeclDraw lets the workbook be written with the sheet " Transcript ". A 40000-character
// teacher name exceeds what a cell holds: no file is written, ExcelAvailable is cleared, and this
// form and any later form fall back to text.
TEST_F(ResultWindows, ScoreSheetWorkbookAndItsFailure)
{
    completePaper();
    c().options.OptExeclDraw = true;
    SchoolReportForm form(c());
    form.activate();
    form.excelOption()->setChecked(true);
    nextPath = target("score.xlsx");
    form.outButton()->click();
    EXPECT_EQ(requests.value(0).filter, QStringLiteral("Excel Files (*.xlsx);;All Files (*.*)"));
    EXPECT_EQ(XlsxReader(nextPath).sheetNames(), QStringList{QStringLiteral(" Transcript ")});
    EXPECT_EQ(messages, QStringList{QStringLiteral("Export completely.")});

    // A workbook that cannot be written (a heading longer than a cell
    // holds): the message, and no spreadsheet for the run.
    messages.clear();
    c().core.CurrentTeacher = QString(40000, QLatin1Char('t'));
    nextPath = target("long.xlsx");
    form.outButton()->click();
    EXPECT_FALSE(QFileInfo::exists(nextPath));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Operation error in Excel.")});
    EXPECT_FALSE(c().runtime.ExcelAvailable);
    EXPECT_FALSE(form.excelOption()->isEnabled());
    EXPECT_TRUE(form.textOption()->isChecked());
    SchoolReportForm next(c());
    EXPECT_FALSE(next.excelOption()->isEnabled());
    EXPECT_TRUE(next.textOption()->isChecked());
}

// While the paper is issued at question 2, only the question page is in use, so tab 0 is shown
// even though GraphLastTab is 1. Question 7 is out of range, so the list starts at index 0.
// Rejecting the window stores tab 0.
TEST_F(ResultWindows, ChartWindowPagesByThePapersState)
{
    paper(SingleChoice, {"A", "B", "C"});
    answers(1, {"A", "B", "C"});
    c().exam.ExamIssueQuestion = 2;
    c().exam.graph.GraphLastTab = 1;
    c().exam.graph.GraphOneQuestion = 7; // beyond the collected ones
    {
        GraphForm form(c());
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Analytic sheet"));
        EXPECT_TRUE(form.questionPage().inUse);
        EXPECT_FALSE(form.scoresPage().inUse);
        EXPECT_EQ(form.tabs()->currentIndex(), 0) << "only the question page while the paper runs";
        EXPECT_EQ(form.questionCombo()->count(), 3);
        EXPECT_EQ(form.questionCombo()->itemText(0), QStringLiteral("1  "));
        EXPECT_EQ(form.questionCombo()->currentIndex(), 0);
        EXPECT_TRUE(form.averageText()->text().isEmpty());
        EXPECT_TRUE(form.outButton()->isEnabled());
        EXPECT_TRUE(form.textOption()->isChecked());
        EXPECT_FALSE(form.questionPage().labels[6]->isVisibleTo(&form));
        EXPECT_TRUE(form.questionPage().labels[10]->isVisibleTo(&form));
        form.reject();
    }
    EXPECT_EQ(c().exam.graph.GraphLastTab, 0);

    // With the answers cleared, the question page is out of use and export is turned off.
    ClearStudentAnswers(c());
    {
        GraphForm form(c());
        EXPECT_FALSE(form.questionPage().inUse);
        EXPECT_FALSE(form.outButton()->isEnabled());
        EXPECT_FALSE(form.textOption()->isEnabled());
    }
}

// The demonstration gives band widths 10, 20, 25, 50 and 100. Question 1's marked answer B shows a
// light green base.
TEST_F(ResultWindows, ChartWindowListsRedrawTheirPage)
{
    c().options.OptExamAnsSim = true;
    c().exam.ExamType = SingleChoice;
    GraphForm form(c());
    form.activate();
    EXPECT_TRUE(form.scoresPage().inUse);
    EXPECT_EQ(form.averageText()->text(), QStringLiteral("34.33"));
    EXPECT_EQ(form.stdText()->text(), QStringLiteral("20.49"));
    EXPECT_EQ(form.bandWidthCombo()->itemText(0), QStringLiteral(" 10"));
    EXPECT_EQ(form.bandWidthCombo()->count(), 5);
    EXPECT_EQ(form.scoresPage().counts[4]->text(), QStringLiteral("9"));
    EXPECT_EQ(form.questionPage().counts[1]->text(), QStringLiteral("3"));
    EXPECT_EQ(form.questionPage().counts[2]->palette().color(QPalette::Base), QColor(192, 255, 192));

    // A pie clears and disables the unit; the bars bring it back.
    form.chooseQuestionPicture(1);
    EXPECT_EQ(c().exam.graph.GraphOnePicture, PieChart);
    EXPECT_FALSE(form.questionPage().unitCombo->isEnabled());
    EXPECT_EQ(form.questionPage().unitCombo->currentIndex(), -1);
    form.chooseQuestionPicture(0);
    EXPECT_TRUE(form.questionPage().unitCombo->isEnabled());
    EXPECT_EQ(form.questionPage().unitCombo->currentData().toInt(), UnitStudents);

    // Question 2 nobody answered: no chart, no export of that page.
    form.chooseQuestion(1);
    EXPECT_FALSE(form.questionPage().chart->isVisibleTo(&form));
    EXPECT_FALSE(form.questionPage().pictureCombo->isEnabled());
    EXPECT_FALSE(form.outButton()->isEnabled());
    form.chooseQuestion(0);
    EXPECT_TRUE(form.outButton()->isEnabled());

    // With width 50, band 1 gathers 2+1+9 = 12 scores, and the third band label is hidden. The
    // average stays as it was computed when the window opened.
    form.chooseBandWidth(3); // 50
    EXPECT_EQ(c().exam.graph.GraphScoreRate, 50);
    EXPECT_EQ(form.scoresPage().counts[1]->text(), QStringLiteral("12"));
    EXPECT_FALSE(form.scoresPage().labels[3]->isVisibleTo(&form));
    EXPECT_EQ(form.averageText()->text(), QStringLiteral("34.33")) << "not recomputed";
}

// Each band is its own bar set with ten categories and a value only in its own category. This
// keeps every bar in its own place and in its swatch's colour.
TEST_F(ResultWindows, ChartWindowBarsStandEachInItsPlaceInTheSwatchColour)
{
    c().options.OptExamAnsSim = true;
    c().exam.ExamType = SingleChoice;
    GraphForm form(c());
    form.activate();
    form.tabs()->setCurrentIndex(1);

    // Bands of 10 over the demonstration exam: 2, 1, 0, 9, 0, 0, 3, 0, 0, 0.
    const QList<QAbstractSeries *> series = form.scoresPage().chart->chart()->series();
    ASSERT_EQ(series.size(), 1);
    auto *bars = qobject_cast<QAbstractBarSeries *>(series.first());
    ASSERT_NE(bars, nullptr);
    const QList<QBarSet *> sets = bars->barSets();
    ASSERT_EQ(sets.size(), 10);
    const std::vector<double> counts{2, 1, 0, 9, 0, 0, 3, 0, 0, 0};
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(sets[i]->count(), 10) << "one category per band";
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(sets[i]->at(k), k == i ? counts[size_t(i)] : 0.0) << "band " << i + 1 << " category " << k + 1;
        EXPECT_EQ(sets[i]->color(), form.scoresPage().swatches[size_t(i + 1)]->palette().color(QPalette::Window));
    }
    const QList<QAbstractAxis *> bottom = form.scoresPage().chart->chart()->axes(Qt::Horizontal);
    ASSERT_EQ(bottom.size(), 1);
    EXPECT_EQ(qobject_cast<QBarCategoryAxis *>(bottom.first())->count(), 10);

    // The pie of the same page: a slice per band in the same colours.
    form.chooseScoresPicture(1);
    auto *pie = qobject_cast<QPieSeries *>(form.scoresPage().chart->chart()->series().value(0));
    ASSERT_NE(pie, nullptr);
    ASSERT_EQ(pie->count(), 10);
    EXPECT_EQ(pie->slices().at(3)->value(), 9);
    EXPECT_EQ(pie->slices().at(3)->color(), form.scoresPage().swatches[4]->palette().color(QPalette::Window));
}

// The export takes whichever page is shown: tab 0 suggests "Public 1(" and writes "No. : 1", and
// tab 1 suggests "Public All(".
TEST_F(ResultWindows, ChartWindowExportsThePageShown)
{
    c().options.OptExamAnsSim = true;
    GraphForm form(c());
    form.activate();
    nextPath = target("question.txt");
    form.outButton()->click();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests[0].fileName.startsWith(QStringLiteral("Public 1("))) << requests[0].fileName.toStdString();
    EXPECT_TRUE(read(nextPath).contains("\r\nNo. : 1\r\n"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Export completely.")});

    form.tabs()->setCurrentIndex(1);
    nextPath = target("all.txt");
    form.outButton()->click();
    EXPECT_TRUE(requests.value(1).fileName.startsWith(QStringLiteral("Public All(")));
    EXPECT_TRUE(requests.value(1).fileName.endsWith(QStringLiteral(").txt")));
    EXPECT_TRUE(read(nextPath).contains("Average score :  34.33\r\n"));

    // A workbook that cannot be built (a heading longer than a cell holds)
    // keeps the file there before.
    c().core.CurrentTeacher = QString(40000, QLatin1Char('t'));
    form.excelOption()->setChecked(true);
    messages.clear();
    form.outButton()->click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Operation error in Excel.")});
    EXPECT_TRUE(requests.value(2).fileName.endsWith(QStringLiteral(").xlsx")));
    EXPECT_EQ(requests.value(2).filter, QStringLiteral("Excel Files (*.xlsx);;All Files (*.*)"));
    EXPECT_TRUE(read(nextPath).contains("Average score"));
    EXPECT_FALSE(c().runtime.ExcelAvailable);
    EXPECT_FALSE(form.excelOption()->isEnabled());

    // Closing the window stores the tab shown, which is 1.
    form.done(QDialog::Rejected);
    EXPECT_EQ(c().exam.graph.GraphLastTab, 1);
}

// Two seats in teams 1 and 2 give two grid rows, and team 1's right answer shows as "100.0".
TEST_F(ResultWindows, TeamWindowAndTheEntryPoints)
{
    c().options.OptBoxNumber = 2;
    paper(SingleChoice, {"A"});
    answers(1, {"A"});
    c().seats.SeatInfo[1].GroupNo = 1;
    c().seats.SeatInfo[2].GroupNo = 2;
    TeamScoreForm form(c());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("The score of the fixed team"));
    EXPECT_EQ(form.reportGrid()->grid().text(1, 1), QStringLiteral(" 1"));
    EXPECT_EQ(form.reportGrid()->grid().text(1, 3), QStringLiteral("100.0"));
    EXPECT_EQ(form.reportGrid()->model()->rowCount(), 2);

    // Each entry point shows its window modally until it is closed.
    QStringList shown;
    // The single-shot timer fires only once the Show call's modal loop is running. It records the
    // modal widget's objectName and closes it, which is why it is armed before each Show call.
    const auto closeWhenShown = [&] {
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            shown << (modal ? modal->objectName() : QString());
            if (modal)
                modal->close();
        });
    };
    closeWhenShown();
    ShowTeamScoreForm(c());
    closeWhenShown();
    ShowSchoolReportForm(c());
    closeWhenShown();
    ShowGraphForm(c());
    EXPECT_EQ(shown, (QStringList{"TeamScoreForm", "SchoolReportForm", "GraphForm"}));
}
