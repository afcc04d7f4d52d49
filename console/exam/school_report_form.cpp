/*
 * Builds the score sheet dialog: it calls LoadDemoExam for the current exam type, fills a
 * ReportGridView from FillScoreSheet, and lays out the progress bar, the two format options and
 * the Export and Close buttons in twips. Export is offered only when questions were collected and
 * ExamIssueQuestion is 1; the workbook option also needs ExcelAvailable. exportSheet passes the
 * chosen format and a dated file name to RunExportClick and writes the view's copy of the sheet as
 * text or workbook for the target it yields, reporting through progress and pointer callbacks.
 * While ExportBusy is set, Close and the close box are refused.
 */
#include "exam/school_report_form.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/file_helpers.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "exam/exam_dialog_style.h"
#include "exam/exam_state.h"
#include "exam/exam_statistics.h"
#include "exam/export_button.h"
#include "exam/report_grid_view.h"
#include "exam/score_sheet.h"
#include "exam/score_sheet_excel.h"
#include "exam/score_sheet_text.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

SchoolReportForm::SchoolReportForm(Console &console, QWidget *parent) : QDialog(parent), console_(console)
{
    setObjectName(QStringLiteral("SchoolReportForm"));
    // Cleared at load, since reject and closeEvent refuse while it is set.
    console.runtime.ExportBusy = false;
    LoadDemoExam(console, console.exam.ExamType);
    const TextVariables &t = console.texts;
    PrepareExamDialog(console, this, t.item("MStr_ExamItem", 4));
    setFixedSize(twipsToPixels(8448), twipsToPixels(6468));

    grid_ = new ReportGridView(this);
    grid_->setObjectName(QStringLiteral("ReportGrid"));
    grid_->setGeometry(rectFromTwips(228, 192, 8016, 4572));
    grid_->setGrid(FillScoreSheet(console));

    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(rectFromTwips(252, 4872, 7980, 756));
    auto *label1 = new QLabel(QStringLiteral("0 %"), frame);
    label1->setGeometry(rectFromTwips(240, 324, 372, 252));
    progress_ = new QProgressBar(frame);
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setGeometry(rectFromTwips(720, 300, 2724, 264));
    progress_->setTextVisible(false);
    progress_->setValue(0);
    auto *label2 = new QLabel(QStringLiteral("100 %"), frame);
    label2->setGeometry(rectFromTwips(3564, 324, 612, 252));
    textOption_ = new QRadioButton(t.value("MStr_TextFile"), frame);
    textOption_->setObjectName(QStringLiteral("TextOption"));
    textOption_->setGeometry(rectFromTwips(4668, 312, 1452, 252));
    excelOption_ = new QRadioButton(t.value("MStr_ExcelFile"), frame);
    excelOption_->setObjectName(QStringLiteral("ExcelOption"));
    excelOption_->setGeometry(rectFromTwips(6288, 324, 1572, 252));

    outButton_ = new QPushButton(t.value("MStr_Export"), this);
    outButton_->setObjectName(QStringLiteral("OutButton"));
    outButton_->setGeometry(rectFromTwips(5760, 5868, 1095, 375));
    setButton_ = new QPushButton(t.value("MStr_Close"), this);
    setButton_->setObjectName(QStringLiteral("SetButton"));
    setButton_->setGeometry(rectFromTwips(7116, 5856, 1095, 375));
    // These controls never take focus, so focus stays on the grid or on tempText_.
    for (QWidget *w : std::initializer_list<QWidget *>{setButton_, outButton_, textOption_, excelOption_}) {
        w->setFont(RefSizedFont(console, w->font()));
        w->setFocusPolicy(Qt::NoFocus);
    }
    // Neither button acts as an auto-default button for Enter.
    for (QPushButton *b : {setButton_, outButton_})
        b->setAutoDefault(false);
    // Lowered beneath the grid inside its area, this line edit only takes focus; clicks on the
    // options and Export move focus here.
    tempText_ = new QLineEdit(this);
    tempText_->setGeometry(rectFromTwips(540, 2460, 444, 264));
    tempText_->lower();

    // Export only a whole paper.
    const ExamState &exam = console.exam;
    // E.g. 10 questions collected with ExamIssueQuestion 1 enables export; 0 collected, or any
    // other ExamIssueQuestion, disables the options and the button.
    const bool complete = exam.ExamQuestionsCollected != 0 && exam.ExamIssueQuestion == 1;
    excelOption_->setEnabled(complete && console.runtime.ExcelAvailable);
    textOption_->setEnabled(complete);
    outButton_->setEnabled(complete);
    textOption_->setChecked(true);

    connect(textOption_, &QRadioButton::clicked, this, &SchoolReportForm::focusTemp);
    connect(excelOption_, &QRadioButton::clicked, this, &SchoolReportForm::focusTemp);
    connect(outButton_, &QPushButton::clicked, this, &SchoolReportForm::exportSheet);
    connect(setButton_, &QPushButton::clicked, this, &SchoolReportForm::reject);
    CenterOnMainForm(console, this);
}

ExportFormat SchoolReportForm::chosenFormat() const
{
    if (textOption_->isChecked())
        return ExportFormat::Text;
    if (excelOption_->isChecked())
        return ExportFormat::Spreadsheet;
    return ExportFormat::None;
}

ExportFeedback SchoolReportForm::feedback()
{
    ExportFeedback f;
    f.progress = [this](int value, int maximum) {
        // A maximum of 0 still gives the range 0 to 1.
        progress_->setRange(0, std::max(maximum, 1));
        progress_->setValue(value);
    };
    f.restorePointer = [this] { unsetCursor(); };
    return f;
}

void SchoolReportForm::exportSheet()
{
    focusTemp();
    const QDateTime now = QDateTime::currentDateTime();
    const ExportFormat format = chosenFormat();
    // The same now stamps the file name and goes to the writer, so both carry one time.
    RunExportClick(console_, this, format, MakeReportFileName(console_, 4, now), [&](const ExportTarget &target) {
        // The view's copy is exported, which is the sheet as filled when the dialog was built.
        const ReportGrid &sheet = grid_->grid();
        if (format == ExportFormat::Text) {
            ExportScoreSheetText(console_, sheet, target.path, target.fileName, now, feedback());
        } else if (!ExportScoreSheetExcel(console_, sheet, target.path, target.fileName, now,
                                          console_.options.OptExeclDraw, feedback())) {
            // A failed workbook export disables the workbook option and selects text for the next
            // try; a text export's result is not checked.
            excelOption_->setEnabled(false);
            textOption_->setChecked(true);
        }
    });
}

void SchoolReportForm::focusTemp()
{
    // While loading, focus is left alone; activate ends loading at the first activation.
    if (!loading_)
        tempText_->setFocus();
}

void SchoolReportForm::reject()
{
    // Never while an export runs: its waits let clicks through.
    if (console_.runtime.ExportBusy) {
        focusTemp();
        return;
    }
    QDialog::reject();
}

void SchoolReportForm::closeEvent(QCloseEvent *event)
{
    // The close box is ignored the same way while an export runs.
    if (console_.runtime.ExportBusy) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void SchoolReportForm::changeEvent(QEvent *event)
{
    // Only an activation while loading_ is still set calls activate, which clears it and focuses
    // the grid; later activations pass straight on.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && loading_)
        activate();
    QDialog::changeEvent(event);
}

void SchoolReportForm::activate()
{
    loading_ = false;
    grid_->setFocus();
}
