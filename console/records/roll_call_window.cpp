/*
 * Runs the roll-call window as a modal dialog whose whole state lives in dialog_, a RollCallDialog
 * model. The constructor lays out and wires the controls in twips, and load fills the model from
 * LoadRollCallDialog. Each handler changes the model, directly or through the roll-call functions,
 * before showModel copies every check and enabled state back onto the widgets. The option arrays
 * are indexed from 1, so an index equals the model's type, kind or format code. Export goes
 * through ExportRollCallClick, which hands the chosen writer to RunExportClick and may withdraw
 * the spreadsheet choice from the model afterwards.
 */
#include "records/roll_call_window.h"

#include "classes/attendance_tabs.h"
#include "classes/group_form_base.h"
#include "classes/roll_call_forms.h"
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

#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Status hints: none, and "The information of roll call is transmitting...".
constexpr int NoHint = 1;
constexpr int ExportingHint = 23;
// The teacher column that remembers the roll-call export folder.
constexpr int RollCallOutColumn = 15;

// Given to ExportPlace as its hint-clearing step; it puts the status line back to NoHint.
void clearStatusHint(Console &console)
{
    console.requests.statusHint(console, NoHint, 0);
}

} // namespace

void ExportRollCallClick(Console &console, QWidget *window, RollCallDialog &dialog, const ExportFeedback &feedback)
{
    // Format code 1 maps to Text and 2 to Spreadsheet; any other code, such as 0 when nothing is
    // chosen, becomes None for RunExportClick to meet.
    const ExportFormat format =
        dialog.format == 1 ? ExportFormat::Text : dialog.format == 2 ? ExportFormat::Spreadsheet : ExportFormat::None;
    const ExportPlace rollCalls{&FolderState::RollCallOutFolder, RollCallOutColumn, ExportingHint, clearStatusHint};
    // The report name comes from MakeReportFileName with kind 2 and the console clock's time. The
    // lambda is only the writer step: it picks the text or spreadsheet export by the same format,
    // with OptExeclDraw as the spreadsheet's colour argument.
    RunExportClick(console, window, format, MakeReportFileName(console, 2, console.clock().currentDateTime()), rollCalls,
                   [&](const ExportTarget &target) {
                       if (format == ExportFormat::Text)
                           ExportRollCallText(console, target.path, target.fileName, feedback);
                       else
                           ExportRollCallExcel(console, target.path, target.fileName, console.options.OptExeclDraw,
                                               feedback);
                   });
    // This is checked after every click, whether or not an export ran. Once ExcelAvailable is
    // false, the spreadsheet choice is greyed and the format falls back to text, which the
    // caller's next showModel displays.
    if (!console.runtime.ExcelAvailable) {
        dialog.excelEnabled = false;
        dialog.format = 1;
    }
}

CallingEnterForm::CallingEnterForm(Console &console)
    : SmallDialog(console, console.texts.value("MStr_DataAdItem(1)").trimmed(), 7152, 4644)
{
    setObjectName(QStringLiteral("CallingEnterForm"));
    QGroupBox *typeFrame = makeFrame("TypeFrame", 120, 60, 3000, 1000);
    // Slot 0 of typeOption_ and itemOption_ stays null; the buttons sit at index 1 and up so that
    // an index equals the type or kind code kept in dialog_.
    typeOption_[1] = makeOption(console.texts.value("MStr_DataAdItem(1)").trimmed(), QStringLiteral("TypeOption1"), 240, 300,
                                1300, typeFrame);
    typeOption_[2] = makeOption(console.texts.value("MStr_View"), QStringLiteral("TypeOption2"), 1560, 300, 1300,
                                typeFrame);
    QGroupBox *itemFrame = makeFrame("ItemFrame", 120, 1120, 3000, 1900);
    // Continued roll calls are never offered; its option stays hidden.
    itemOption_[1] = makeOption(console.texts.value("MStr_FirstCalling"), QStringLiteral("ItemOption1"), 240, 300,
                                2700, itemFrame);
    itemOption_[3] = makeOption(console.texts.value("MStr_AttackCalling"), QStringLiteral("ItemOption3"), 240, 840,
                                2700, itemFrame);
    itemOption_[2] = makeOption(console.texts.value("MStr_ContinusCalling"), QStringLiteral("ItemOption2"), 240,
                                1380, 2700, itemFrame);
    itemOption_[2]->hide();

    QGroupBox *tabFrame = makeFrame("TabFrame", 3240, 60, 3792, 2960);
    // The tabs sit 120 by 160 twips inside tabFrame; showModel and modifyClicked fill them from
    // dialog_.counts.
    tabs_ = new AttendanceTabs(console, tabFrame, 3552, 2720);
    tabs_->move(twipsToPixels(120), twipsToPixels(160));

    QGroupBox *outFrame = makeFrame("OutFrame", 120, 3080, 6912, 820);
    makeLabel(QStringLiteral("0 %"), "Label5", 160, 330, 500, 260, outFrame);
    // This bar, between the 0 % and 100 % labels, is what outClicked hands to WindowFeedback, so
    // the export draws its progress here.
    progress_ = new QProgressBar(outFrame);
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setGeometry(rectFromTwips(700, 300, 2800, 300));
    progress_->setTextVisible(false);
    progress_->setValue(0);
    makeLabel(QStringLiteral("100 %"), "Label6", 3560, 330, 700, 260, outFrame);
    textOption_ = makeOption(console.texts.value("MStr_TextFile"), QStringLiteral("TextOption"), 4260, 320, 1440,
                             outFrame);
    excelOption_ = makeOption(console.texts.value("MStr_ExcelFile"), QStringLiteral("ExcelOption"), 5712, 320,
                              1188, outFrame);
    // With auto-exclusivity on, Qt refuses to uncheck the checked button of the pair, so showModel
    // could not show a format of neither 1 nor 2. With it off, both checks follow dialog_.format
    // alone.
    for (QRadioButton *option : {textOption_, excelOption_})
        option->setAutoExclusive(false);

    modifyButton_ = makeButton("MStr_Modify", "ModifyButton", 240, 4080, 1200);
    outButton_ = makeButton("MStr_Export", "OutButton", 1620, 4080, 1200);
    clearButton_ = makeButton("MStr_Clear", "ClearButton", 3000, 4080, 1200);
    setButton_ = makeButton("MStr_Call", "SetButton", 4380, 4080, 1200);
    cancelButton_ = makeButton("MStr_Close", "CancelButton", 5760, 4080, 1200);

    for (int type : {1, 2})
        connect(typeOption_[size_t(type)], &QRadioButton::clicked, this, [this, type] { typeClicked(type); });
    // A kind click only records the kind in the model; no redraw follows, since the clicked button
    // already shows the choice.
    for (int kind : {1, 2, 3})
        connect(itemOption_[size_t(kind)], &QRadioButton::clicked, this, [this, kind] {
            if (loading())
                return;
            dialog_.kind = kind;
            parkFocus();
        });
    // Choosing a format also opens the Export button, then redraws so the other format's check is
    // cleared.
    for (int format : {1, 2})
        connect(format == 1 ? textOption_ : excelOption_, &QRadioButton::clicked, this, [this, format] {
            if (loading())
                return;
            dialog_.format = format;
            dialog_.outEnabled = true;
            showModel();
            parkFocus();
        });
    connect(tabs_, &QTabWidget::tabBarClicked, this, [this] {
        if (!loading())
            parkFocus();
    });
    connect(setButton_, &QPushButton::clicked, this, &CallingEnterForm::call);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(clearButton_, &QPushButton::clicked, this, &CallingEnterForm::clearClicked);
    connect(modifyButton_, &QPushButton::clicked, this, &CallingEnterForm::modifyClicked);
    connect(outButton_, &QPushButton::clicked, this, &CallingEnterForm::outClicked);
    load();
}

void CallingEnterForm::load()
{
    // The whole model is replaced, discarding any choice made since the window opened, and the
    // first tab is shown again.
    dialog_ = LoadRollCallDialog(console_);
    tabs_->setCurrentIndex(0);
    showModel();
}

void CallingEnterForm::showModel()
{
    // CheckOneOption sees the options from index 1 on, so a code becomes a position by subtracting
    // 1: type 2 checks position 1, which is typeOption_[2].
    CheckOneOption(std::span(typeOption_).subspan(1), dialog_.type - 1);
    CheckOneOption(std::span(itemOption_).subspan(1), dialog_.kind - 1);
    for (int i : {1, 2})
        typeOption_[size_t(i)]->setEnabled(dialog_.typeEnabled[size_t(i)]);
    for (int i : {1, 2, 3})
        itemOption_[size_t(i)]->setEnabled(dialog_.kindEnabled[size_t(i)]);
    // Format 0 leaves both unchecked, which works only because the pair is not auto-exclusive.
    textOption_->setChecked(dialog_.format == 1);
    excelOption_->setChecked(dialog_.format == 2);
    textOption_->setEnabled(dialog_.textEnabled);
    excelOption_->setEnabled(dialog_.excelEnabled);
    outButton_->setEnabled(dialog_.outEnabled);
    clearButton_->setEnabled(dialog_.clearEnabled);
    modifyButton_->setEnabled(dialog_.modifyEnabled);
    tabs_->showCounts(dialog_.counts);
}

void CallingEnterForm::typeClicked(int type)
{
    // A click on the type already chosen changes nothing, so ClickRollCallType runs only on a real
    // change.
    if (loading() || type == dialog_.type)
        return;
    ClickRollCallType(dialog_, type);
    showModel();
    parkFocus();
}

void CallingEnterForm::call()
{
    // A confirmed roll call closes the window with accept; otherwise the window stays open.
    if (ConfirmRollCallDialog(console_, dialog_)) {
        accept();
        return;
    }
    parkFocus();
}

void CallingEnterForm::clearClicked()
{
    // After a confirmed clear, the model is reloaded with loading_ raised, so any option handler
    // reached during the reload returns at once.
    if (AskClearRollCall(console_)) {
        loading_ = true;
        load();
        loading_ = false;
    }
    parkFocus();
}

void CallingEnterForm::modifyClicked()
{
    parkFocus();
    // The correction window runs modally. Afterwards only the attendance counts are taken back,
    // recounted from the console; the rest of the model is left as it was.
    CallModifyForm correction(console_);
    correction.exec();
    dialog_.counts = CountAttendance(console_);
    tabs_->showCounts(dialog_.counts);
}

void CallingEnterForm::outClicked()
{
    parkFocus();
    // The progress bar receives the export's progress. The pointer is reset here as well, and
    // showModel afterwards shows any format withdrawn by the export click.
    ExportRollCallClick(console_, this, dialog_, WindowFeedback(this, progress_));
    unsetCursor();
    showModel();
}

void ShowCallingEnterForm(Console &console)
{
    // The form lives on the stack for the length of its modal run.
    CallingEnterForm form(console);
    form.exec();
}
