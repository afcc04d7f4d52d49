/*
 * Builds and runs the bonus-sheet dialog: a grid over the class's bonus table, an export frame
 * that offers text or workbook, an export button and a close button. The grid's change callback
 * updates which export controls are enabled. The export click purges memos, redraws the grid and
 * passes a format, a default file name and the export place to RunExportClick, whose callback
 * writes the chosen format. Closing is refused while an export is busy. Otherwise the grid is
 * detached and the memos purged before the dialog finishes.
 */
#include "records/add_score_form.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "exam/export_button.h"
#include "platform/twips.h"
#include "records/class_records.h"
#include "records/record_grid_view.h"
#include "records/record_text.h"
#include "records/record_workbooks.h"
#include "records/records_state.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Status hints: none, and "The information of incentive score is transmitting...".
constexpr int NoHint = 1;
constexpr int ExportingHint = 24;
constexpr int BonusOutColumn = 17;

void clearStatusHint(Console &console)
{
    console.requests.statusHint(console, NoHint, 0);
}

} // namespace

AddScoreForm::AddScoreForm(Console &console)
    : RecordWindow(console, console.texts.value("MStr_DataAdItem(2)").trimmed(), 8316, 5616), table_(console)
{
    setObjectName(QStringLiteral("AddScoreForm"));
    auto *view = new RecordGridView(console, BonusSheetLayout, table_, TempText(), this);
    view->setGeometry(rectFromTwips(180, 180, 7968, 3810));
    // The view is marked as loading until the initial Reset below has run.
    view->loading = true;
    attachGrid(view);
    buildExportFrame(180, 4104);
    outButton_ = makeButton("MStr_Export", "OutButton", 5676, 5052);
    setButton_ = makeButton("MStr_Close", "SetButton", 7032, 5040);
    for (QPushButton *button : {outButton_, setButton_})
        button->setFocusPolicy(Qt::NoFocus);
    connect(outButton_, &QPushButton::clicked, this, &AddScoreForm::exportClicked);
    connect(setButton_, &QPushButton::clicked, this, &QDialog::accept);

    // The callback is in place before the initial reset runs.
    view->changed = [this] { showExportControls(); };
    view->run([view] { view->grid().Reset(2); });
    view->loading = false;
}

void AddScoreForm::showExportControls()
{
    // The export button's state and both format offers come from one BonusExportState snapshot.
    const BonusExportControls controls = BonusExportState(console_);
    outButton_->setEnabled(controls.out);
    offerFormats(controls.text, controls.excel);
}

void AddScoreForm::exportClicked()
{
    PurgeBonusMemos(console_);
    RecordGrid &grid = gridView_->grid();
    // Redraws the rows from the grid's current top row after the memo purge.
    gridView_->run([&] { grid.ShowRows(grid.topRow()); });
    parkFocus();
    const ExportFormat format = chosenFormat();
    // The chosen folder is remembered in BonusOutFolder under teacher column 17, and
    // clearStatusHint is the callback that sets the hint back to none.
    const ExportPlace place{&FolderState::BonusOutFolder, BonusOutColumn, ExportingHint, clearStatusHint};
    // The default file name is built from report kind 3 and the console clock's current date-time.
    RunExportClick(console_, this, format, MakeReportFileName(console_, 3, console_.clock().currentDateTime()), place,
                   [&](const ExportTarget &target) {
                       // A false return from ExportBonusExcel leads to the spreadsheet failure
                       // notice; the text export's result is not checked here.
                       if (format == ExportFormat::Text)
                           ExportBonusText(console_, target.path, target.fileName, feedback());
                       else if (!ExportBonusExcel(console_, target.path, target.fileName,
                                                  console_.options.OptExeclDraw, feedback()))
                           spreadsheetFailed();
                   });
    // The pointer and focus are restored whatever the export callback did.
    unsetCursor();
    parkFocus();
}

void AddScoreForm::done(int result)
{
    // Never while an export runs: its waits let clicks through.
    if (console_.runtime.ExportBusy)
        return;
    detachGrid();
    PurgeBonusMemos(console_);
    RecordWindow::done(result);
}

void ShowAddScoreForm(Console &console)
{
    // The form lives on the stack and runs modally, so it is destroyed when exec returns.
    AddScoreForm form(console);
    form.exec();
}
