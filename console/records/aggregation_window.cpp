/*
 * Builds and runs one modal window for any of three record families (roll call, bonus, score): a
 * list tab of imported files with the chosen file's header values, a totals tab holding a
 * RecordGridView over the family's table, and a row of buttons to import, delete and export. The
 * family is fixed in the constructor and picks the caption, the header fields, the height and
 * whether the score-only formula frame exists; score-only steps are guarded by isScore or by the
 * formula boxes being non-null. The handlers share console_.runtime.ExportBusy: import sets it for
 * its whole run, and the list, delete and close paths do nothing while it is set. After each
 * change to the files, the window refills the list, re-enables the buttons and then redraws the
 * grid.
 */
#include "records/aggregation_window.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "exam/export_button.h"
#include "platform/file_dialog.h"
#include "platform/twips.h"
#include "records/aggregation_grids.h"
#include "records/aggregation_import.h"
#include "records/aggregation_totals.h"
#include "records/class_records.h"
#include "records/record_grid_view.h"
#include "records/record_text.h"
#include "records/record_workbooks.h"
#include "records/records_state.h"
#include "records/score_formulas.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

constexpr int NoHint = 1;
constexpr int StyleQuestion = 65;

// The header values each window shows of the chosen file: label, trimmed
// or not, and the header line (-1 the valid rows).
struct InfoSpec {
    const char *labelKey;
    int headerIndex;
};
// Seven rows for roll calls; the -1 row shows the count of valid rows instead of a header value.
constexpr InfoSpec RollCallInfo[] = {
    {"MStr_AvailDataNumber", -1}, {"MStr_Date", 1},           {"MStr_Time", 2},        {"MStr_AttendPeople", 5},
    {"MStr_LatePeople", 6},       {"MStr_NoAttendPeople", 7}, {"MStr_EscapePeople", 8},
};
constexpr InfoSpec BonusInfo[] = {{"MStr_AvailDataNumber", -1}, {"MStr_Date", 1}, {"MStr_Time", 2}};
constexpr InfoSpec ScoreInfo[] = {
    {"MStr_ExamType", 5}, {"MStr_FM_ExamTotal", 6}, {"MStr_ExamFullScore", 7},
    {"MStr_Date", 1},     {"MStr_Time", 2},         {"MStr_AvailDataNumber", -1},
};

std::span<const InfoSpec> infoOf(RecordFamily family)
{
    switch (family) {
    case RecordFamily::RollCall: return RollCallInfo;
    case RecordFamily::Bonus: return BonusInfo;
    // Score leaves the switch and shares the final return, so any value not listed above also gets
    // the score fields.
    case RecordFamily::Score: break;
    }
    return ScoreInfo;
}

// Passed to the export as its status-hint callback; it sends NoHint with 0 to the status hint
// request.
void clearStatusHint(Console &console)
{
    console.requests.statusHint(console, NoHint, 0);
}

// Read-only and unfocusable, so these boxes only display values and never take keyboard focus.
QLineEdit *displayBox(QWidget *parent, const QString &name, const QRect &place)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QLabel *label(QWidget *parent, const QString &text, const QRect &place)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(place);
    return l;
}

bool isScore(const AggregationFamily &f)
{
    return f.family == RecordFamily::Score;
}

} // namespace

// The window size is in twips. The score window is taller to fit the formula frame. table_ is
// built in the initialiser list before the body, because the grid view below takes *table_.
AggregationWindow::AggregationWindow(Console &console, RecordFamily family)
    : RecordWindow(console, console.texts.value(FamilyOf(family).captionKey).trimmed(), 8400,
                   family == RecordFamily::Score ? 7080 : 6120),
      family_(FamilyOf(family)), table_(MakeAggregationTable(console, family))
{
    setObjectName(QLatin1String(family_.windowName));
    const TextVariables &t = console.texts;
    AggregationTables &tables = TablesOf(console, family);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab"));
    // The tab widget is placed in twips through rectFromTwips, while widgets inside the pages use
    // plain pixel geometry.
    tabs_->setGeometry(rectFromTwips(180, 120, 8040, 4380));
    tabs_->setFocusPolicy(Qt::NoFocus);
    auto *listPage = new QWidget;
    auto *sumPage = new QWidget;
    tabs_->addTab(listPage, t.value("MStr_List"));
    tabs_->addTab(sumPage, t.value("MStr_TotalNumber"));
    buildListTab(listPage);

    auto *view = new RecordGridView(console, AggregationGridLayout(family), *table_, TempText(), sumPage);
    view->setGeometry(6, 6, 654, 320);
    // loading stays true until the constructor's last line, across every setup step below.
    view->loading = true;
    attachGrid(view);

    // Vertical layout in twips: the score window puts the formula frame at 4620, the export frame
    // at 5640 and the buttons at 6516. The other families put the export frame at 4620 and the
    // buttons at 5496.
    int top = 4620;
    if (isScore(family_)) {
        buildFormulaFrame(top);
        top += 1020;
    }
    buildExportFrame(180, top);
    const int buttonTop = top + 876;
    delAllButton_ = makeButton("MStr_DelAll", "DelAllButton", 180, buttonTop, 1800);
    delSelButton_ = makeButton("MStr_DelSel", "DelSelButton", 2100, buttonTop, 1800);
    inButton_ = makeButton("MStr_Import", "InButton", 4320, buttonTop, 1200);
    outButton_ = makeButton("MStr_Export", "OutButton", 5640, buttonTop, 1200);
    setButton_ = makeButton("MStr_Close", "SetButton", 6960, buttonTop, 1200);
    for (QPushButton *b : {delAllButton_, delSelButton_, inButton_, outButton_, setButton_})
        b->setFocusPolicy(Qt::NoFocus);
    connect(delAllButton_, &QPushButton::clicked, this, &AggregationWindow::deleteAllClicked);
    connect(delSelButton_, &QPushButton::clicked, this, &AggregationWindow::deleteSelectedClicked);
    connect(inButton_, &QPushButton::clicked, this, &AggregationWindow::importClicked);
    connect(outButton_, &QPushButton::clicked, this, &AggregationWindow::exportClicked);
    // Close accepts the dialog, which goes through the done override below.
    connect(setButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(tabs_, &QTabWidget::currentChanged, this, &AggregationWindow::tabClicked);

    // Loading: the remembered tab, the first page, the files of the tables.
    {
        // The blocker keeps tabClicked from running, so restoring the tab neither writes Tab back
        // nor moves the grid cursor. Any stored Tab other than 1 opens the list tab.
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(tables.Tab == 1 ? 1 : 0);
    }
    // After the grid reports a change, only the score window refreshes its low, high and average
    // boxes.
    view->changed = [this] {
        if (isScore(family_))
            showStatistics();
    };
    // Score statistics are computed before the grid resets at the family's first editable column.
    view->run([view, this] {
        if (isScore(family_))
            ComputeScoreStatistics(console_);
        view->grid().Reset(AggregationGridLayout(family_.family).firstEditColumn);
    });
    // The formulas are applied and shown before the grid is redrawn from row 1, so the rows show
    // the formula results.
    if (isScore(family_)) {
        ApplyScoreFormulas(console_);
        showFormulas();
        view->run([view] { view->grid().ShowRows(1); });
    }
    // -1 empties the info boxes. Delete selected starts disabled because the filled list has no
    // selection yet.
    showFileInfo(-1);
    fillFileList();
    delSelButton_->setEnabled(false);
    enableForList();
    view->loading = false;
}

AggregationWindow::~AggregationWindow()
{
    // buildFormulaFrame makes both boxes together, so a non-null formu1Text_ means formu2Text_
    // exists too.
    if (formu1Text_) {
        formu1Text_->removeEventFilter(this);
        formu2Text_->removeEventFilter(this);
    }
}

void AggregationWindow::buildListTab(QWidget *page)
{
    const TextVariables &t = console_.texts;
    fileList_ = new QListWidget(page);
    fileList_->setObjectName(QStringLiteral("FileNameList"));
    fileList_->setGeometry(8, 8, 300, 318);
    // Extended selection lets several files be chosen at once, which selectedNames and
    // showSelection both handle.
    fileList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fileList_->setFocusPolicy(Qt::NoFocus);
    connect(fileList_, &QListWidget::itemSelectionChanged, this, &AggregationWindow::listClicked);

    auto *frame2 = new QGroupBox(page);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(320, 4, 336, 56);
    label(frame2, t.value("MStr_FileTotal"), {10, 22, 190, 24});
    fileTotal_ = displayBox(frame2, QStringLiteral("FileTotalText"), {206, 20, 120, 26});
    fileTotal_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *typeFrame = new QGroupBox(page);
    typeFrame->setObjectName(QStringLiteral("TypeFrame"));
    typeFrame->setGeometry(320, 64, 336, 262);
    int y = 18;
    // Rows stack 34 px apart from y 18. The roll-call family's seven rows end at y 222, inside the
    // 262-high frame.
    for (const InfoSpec &spec : infoOf(family_.family)) {
        label(typeFrame, t.value(spec.labelKey).trimmed(), {10, y + 2, 190, 24});
        // Each box is named after its label key. A -1 row gets its own background.
        QLineEdit *box = displayBox(typeFrame, QLatin1String(spec.labelKey), {206, y, 120, 26});
        if (spec.headerIndex < 0)
            box->setStyleSheet(QStringLiteral("QLineEdit { background: #C0FFC0; }"));
        info_.push_back({spec.labelKey, box, spec.headerIndex});
        y += 34;
    }
}

void AggregationWindow::buildFormulaFrame(int top)
{
    const TextVariables &t = console_.texts;
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame3"));
    frame->setGeometry(rectFromTwips(180, top, 7980, 900));
    // The lambda assigns the member combo and box through pointer references, and reads exactly
    // three entries from the given array.
    const auto formulaRow = [&](int y, const char *key, QComboBox *&combo, QLineEdit *&text, const char *const *entries,
                                const QString &comboName, const QString &textName, int formula) {
        label(frame, t.value(key), {8, y + 2, 150, 24});
        combo = new QComboBox(frame);
        combo->setObjectName(comboName);
        combo->setGeometry(160, y, 60, 26);
        combo->setFocusPolicy(Qt::NoFocus);
        for (int i = 0; i < 3; ++i)
            combo->addItem(QLatin1String(entries[i]));
        text = new QLineEdit(frame);
        text->setObjectName(textName);
        text->setGeometry(226, y, 60, 26);
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The filter sends the constant box's keys and focus changes to eventFilter.
        text->installEventFilter(this);
        // activated fires only on a user's choice, not on the setCurrentIndex calls in
        // showFormulas, so showing the formulas does not re-enter this handler.
        connect(combo, &QComboBox::activated, this, [this, formula](int entry) {
            if (loading())
                return;
            ChooseFormulaOperator(console_, formula, entry);
            showFormulas();
            gridView_->run([this] { gridView_->grid().ShowRows(gridView_->grid().topRow()); });
            parkFocus();
        });
    };
    formulaRow(10, "MStr_TotalScoreFormula1", sing1Combo_, formu1Text_, Formula1Entries, QStringLiteral("Sing1Combo"),
               QStringLiteral("Formu1Text"), 1);
    formulaRow(42, "MStr_TotalScoreFormula2", sing2Combo_, formu2Text_, Formula2Entries, QStringLiteral("Sing2Combo"),
               QStringLiteral("Formu2Text"), 2);
    label(frame, t.value("MStr_TotalScoreArea"), {340, 12, 150, 24});
    lowText_ = displayBox(frame, QStringLiteral("LowText"), {495, 10, 74, 26});
    label(frame, QStringLiteral("-"), {573, 12, 8, 24});
    highText_ = displayBox(frame, QStringLiteral("HighText"), {585, 10, 74, 26});
    label(frame, t.value("MStr_AverageScore"), {340, 44, 150, 24});
    averageText_ = displayBox(frame, QStringLiteral("AverageText"), {495, 42, 74, 26});
    for (QLineEdit *box : {lowText_, highText_, averageText_})
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Matches by string content, not by pointer. Returns nullptr when the family has no such label,
// such as MStr_ExamType in the roll-call window.
QLineEdit *AggregationWindow::InfoText(const char *labelKey) const
{
    for (const InfoField &field : info_)
        if (qstrcmp(field.labelKey, labelKey) == 0)
            return field.text;
    return nullptr;
}

void AggregationWindow::showFileInfo(int listIndex)
{
    const AggregationTables &t = TablesOf(console_, family_.family);
    // Any index outside the list, including -1, gives slot 0. Slot 0, like any non-positive slot
    // from SlotOfFile, leaves every box empty, and Files is read only for a positive slot.
    const int slot = listIndex >= 0 && listIndex < fileList_->count()
                         ? SlotOfFile(t, fileList_->item(listIndex)->text())
                         : 0;
    for (const InfoField &field : info_) {
        QString value;
        if (slot > 0) {
            const RecordFileSlot &f = t.Files[size_t(slot)];
            // QStringList::value gives an empty string when the header is shorter than the index.
            value = field.headerIndex < 0 ? QString::number(f.ValidRows) : f.Header.value(field.headerIndex);
        }
        field.text->setText(value);
    }
}

void AggregationWindow::fillFileList(const QString &current)
{
    // The blocker keeps the clear and the reselect from calling listClicked, so callers refresh
    // the selection state themselves. If current is empty or no longer listed, nothing is
    // selected.
    const QSignalBlocker quiet(fileList_);
    fileList_->clear();
    const QStringList names = ListedFileNames(console_, family_.family);
    fileList_->addItems(names);
    fileTotal_->setText(QString::number(names.size()));
    if (const qsizetype row = names.indexOf(current); !current.isEmpty() && row >= 0) {
        fileList_->setCurrentRow(int(row));
        fileList_->item(int(row))->setSelected(true);
    }
}

void AggregationWindow::enableForList()
{
    const bool any = fileList_->count() > 0;
    delAllButton_->setEnabled(any);
    outButton_->setEnabled(any);
    // Delete selected is only turned off here; turning it on is left to showSelection.
    if (!any)
        delSelButton_->setEnabled(false);
    // The second flag needs both listed files and ExcelAvailable.
    offerFormats(any, any && console_.runtime.ExcelAvailable);
}

void AggregationWindow::showStatistics()
{
    const RecordsState &r = console_.records;
    lowText_->setText(r.ScoreTotalLow);
    highText_->setText(r.ScoreTotalHigh);
    averageText_->setText(r.ScoreTotalAverage);
}

void AggregationWindow::showFormulas()
{
    const ScoreFormulas &f = console_.records.Formulas;
    const FormulaControls controls = FormulaControlState(console_);
    // The combos follow the stored operators and the enabling follows FormulaControlState. The
    // first combo's enabled state is never changed here.
    sing1Combo_->setCurrentIndex(FormulaEntryOfOperator(1, f.Op1));
    sing2Combo_->setCurrentIndex(FormulaEntryOfOperator(2, f.Op2));
    formu1Text_->setText(f.Value1);
    formu2Text_->setText(f.Value2);
    formu1Text_->setEnabled(controls.constant1);
    sing2Combo_->setEnabled(controls.operator2);
    formu2Text_->setEnabled(controls.constant2);
    showStatistics();
}

QStringList AggregationWindow::selectedNames() const
{
    QStringList names;
    // Collects names in list order, whatever order the user selected them in.
    for (int row = 0; row < fileList_->count(); ++row)
        if (fileList_->item(row)->isSelected())
            names.append(fileList_->item(row)->text());
    return names;
}

void AggregationWindow::listClicked()
{
    // While an import runs, selection changes only park focus. The info boxes and Delete selected
    // are then updated by the import's own callback.
    if (console_.runtime.ExportBusy) {
        parkFocus();
        return;
    }
    showSelection();
}

void AggregationWindow::showSelection()
{
    const QList<QListWidgetItem *> selected = fileList_->selectedItems();
    // Several files chosen show no one file's values.
    showFileInfo(selected.size() == 1 ? fileList_->row(selected.first()) : -1);
    delSelButton_->setEnabled(!selected.isEmpty());
}

void AggregationWindow::tabClicked(int index)
{
    if (loading())
        return;
    // Stored so that the next window opens on this tab.
    TablesOf(console_, family_.family).Tab = quint8(index);
    RecordGrid &grid = gridView_->grid();
    // A tab switch re-places the grid cursor on its current cell.
    gridView_->run([&] { grid.PlaceCursor(grid.CursorColumn, grid.CursorRow); });
    parkFocus();
}

bool AggregationWindow::gridTakesKeys() const
{
    // Only the totals tab lets the grid take keys.
    return tabs_->currentIndex() == 1;
}

bool AggregationWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The formula constants: Enter or Tab ends the entry, the typing rule
    // sifts the keys, leaving the box stores the constant.
    if (formu1Text_ && (watched == formu1Text_ || watched == formu2Text_)) {
        auto *box = static_cast<QLineEdit *>(watched);
        const int formula = box == formu1Text_ ? 1 : 2;
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Enter, Return and Tab are swallowed and end the entry by parking focus.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Tab) {
                parkFocus();
                return true;
            }
            const QString text = key->text();
            // Printable keys and backspace are checked against the text as it was before the key.
            // A refused key is swallowed by returning true. Other keys, such as arrows, pass
            // through.
            if (!text.isEmpty() && (text.front().isPrint() || text.front() == u'\b'))
                return !FormulaKeyAccepted(console_, formula, box->text(), text.front());
            return false;
        }
        if (event->type() != QEvent::FocusOut)
            return false;
        const auto *focus = static_cast<QFocusEvent *>(event);
        // Losing focus to another window or to a popup stores nothing, so typing resumes as it
        // was. Returning false still lets the box handle its own focus-out.
        if (focus->reason() != Qt::ActiveWindowFocusReason && focus->reason() != Qt::PopupFocusReason && !loading()) {
            StoreFormulaConstant(console_, formula, box->text());
            showFormulas();
            gridView_->run([this] { gridView_->grid().ShowRows(gridView_->grid().topRow()); });
        }
        return false;
    }
    return RecordWindow::eventFilter(watched, event);
}

// True only when the box answers MsgOk. Focus is parked before the box opens.
bool AggregationWindow::ask(const char *key)
{
    parkFocus();
    return ShowMessage(console_, console_.texts.value(key), StyleQuestion, console_.texts.value("MStr_Message"), true)
           == MsgOk;
}

void AggregationWindow::importClicked()
{
    // Busy holds across the file dialog and the batch, and is reset at the end of every path,
    // since the method has no early return.
    console_.runtime.ExportBusy = true;
    parkFocus();
    // The blocker suppresses listClicked, so the info boxes and Delete selected are reset by hand.
    if (selectedNames().size() > 1) {
        const QSignalBlocker quiet(fileList_);
        fileList_->clearSelection();
        showFileInfo(-1);
        delSelButton_->setEnabled(false);
    }
    OpenFileRequest request;
    // The member pointer picks this family's import folder from the folder state.
    request.folder = console_.folders.*family_.inFolder;
    request.filters = {QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*.*)")};
    const QStringList paths = ChooseOpenFiles(this, console_.openFilesResponder, request);
    parkFocus();
    console_.WaitMs(500);
    if (!paths.isEmpty()) {
        setCursor(Qt::WaitCursor);
        // In the callback, the list is refilled with lastImported selected, then the buttons, the
        // selection info, and the grid rows and cursor text are refreshed, in that order.
        RunImportBatch(console_, family_.family, paths, feedback(), [&](const QString &lastImported) {
            fillFileList(lastImported);
            enableForList();
            showSelection();
            RecordGrid &grid = gridView_->grid();
            gridView_->run([&] {
                grid.ShowRows(grid.topRow());
                grid.LoadCursorText();
            });
        });
    }
    // Runs even when no file was chosen, as does clearing ExportBusy.
    unsetCursor();
    parkFocus();
    console_.runtime.ExportBusy = false;
}

void AggregationWindow::deleteAllClicked()
{
    // While busy, the question is not asked at all.
    if (console_.runtime.ExportBusy || !ask("MStr_DelAllItem")) {
        parkFocus();
        return;
    }
    // After the clear, the list is empty and enableForList disables Delete all and Export. The
    // score statistics are recomputed before the grid resets.
    ClearAggregation(console_, family_.family);
    showFileInfo(-1);
    fillFileList();
    enableForList();
    if (isScore(family_)) {
        ComputeScoreStatistics(console_);
        showFormulas();
    }
    RecordGrid &grid = gridView_->grid();
    gridView_->run([&] { grid.Reset(AggregationGridLayout(family_.family).firstEditColumn); });
    parkFocus();
}

void AggregationWindow::deleteSelectedClicked()
{
    if (console_.runtime.ExportBusy || !ask("MStr_DelSelectItem")) {
        parkFocus();
        return;
    }
    // The names are read before fillFileList empties the selection.
    DeleteListedFiles(console_, family_.family, selectedNames());
    fillFileList();
    delSelButton_->setEnabled(false);
    enableForList();
    showFileInfo(-1);
    RecordGrid &grid = gridView_->grid();
    gridView_->run([&] {
        grid.ShowRows(grid.topRow());
        grid.LoadCursorText();
    });
    parkFocus();
}

void AggregationWindow::exportClicked()
{
    parkFocus();
    const ExportFormat format = chosenFormat();
    // The folder, teacher column and hint come from the family; clearStatusHint is the hint
    // callback.
    const ExportPlace place{family_.outFolder, family_.outTeacherColumn, family_.exportHint, clearStatusHint};
    bool failed = false;
    RunExportClick(console_, this, format,
                   MakeReportFileName(console_, family_.reportKind, console_.clock().currentDateTime()), place,
                   [&](const ExportTarget &target) {
                       // The text export's result is not checked. A spreadsheet export that
                       // returns false calls spreadsheetFailed and sets failed through the
                       // by-reference capture.
                       if (format == ExportFormat::Text) {
                           ExportTotalsText(console_, family_.family, target.path, target.fileName, feedback());
                       } else if (!ExportTotalsExcel(console_, family_.family, target.path, target.fileName,
                                                     console_.options.OptExeclDraw, feedback())) {
                           spreadsheetFailed();
                           failed = true;
                       }
                   });
    unsetCursor();
    // Focus is parked only when no spreadsheet export failed.
    if (!failed)
        parkFocus();
}

void AggregationWindow::done(int result)
{
    // Never while an import or export runs: their waits let clicks through.
    if (console_.runtime.ExportBusy)
        return;
    // The grid is detached before the base class closes the dialog.
    detachGrid();
    RecordWindow::done(result);
}

// Each Show function runs a window of its family modally on the stack; it is destroyed when exec
// returns.
void ShowCallEmbodyForm(Console &console)
{
    AggregationWindow window(console, RecordFamily::RollCall);
    window.exec();
}

void ShowAddEmbodyForm(Console &console)
{
    AggregationWindow window(console, RecordFamily::Bonus);
    window.exec();
}

void ShowReportEmbodyForm(Console &console)
{
    AggregationWindow window(console, RecordFamily::Score);
    window.exec();
}
