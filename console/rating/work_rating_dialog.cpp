/*
 * Carries out the homework rating window's rules and keeps everything the window shows in view_,
 * which the window redraws. A scan empties the console's work table and walks the seat folders of
 * the chosen class folder. It stores each folder's path, adds that folder's works to the table and
 * rebuilds the student list. Choosing a student fills the ten-button panel from the table. A work
 * button plays the work's file, and scores or invalid marks go back into the table through
 * SetWorkScore, after which that seat's line and the export state are refreshed.
 */
#include "rating/work_rating_dialog.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/folder_state.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "rating/console_recording.h"
#include "rating/rating_state.h"
#include "rating/recorder_class.h"
#include "texts/key_help.h"

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int ScanStepMs = 30;

enum Key : int { KeySpace = 32, KeyUp = 38, KeyDown = 40 };

} // namespace

WorkRatingDialog::WorkRatingDialog(Console &console, FocusMove focusTo) : RatingRules(console, std::move(focusTo)) {}

WorkRatingDialog::~WorkRatingDialog() = default;

void WorkRatingDialog::load()
{
    view_.Folder = console_.folders.RatingScanFolder;
    view_.ProgressValue = 0;
    clearPanel();
    startListening();
}

void WorkRatingDialog::unload()
{
    stop();
    WaveRecorder(console_).sClose();
    endListening();
}

// Empties all ten buttons, the boxes and the player, rebuilds the whole list and recomputes the
// export flags from the table, so right after a table reset Unsaved turns false.
void WorkRatingDialog::clearPanel()
{
    view_.Panel = WorkPanelView{};
    ClearRatingPlayer(view_.Player);
    refreshList(0);
    updateExportState();
}

// Seat 0 rebuilds every line and drops the selection. Any other seat rewrites only its own line in
// place and keeps the selection; a seat with no line yet is not added. Before the list is ready it
// stays empty.
void WorkRatingDialog::refreshList(int seat)
{
    if (!console_.rating.Work.ListReady) {
        view_.StudentLines.clear();
        view_.SelectedLine = -1;
        return;
    }
    if (seat == 0) {
        view_.StudentLines = RatingListLines(console_);
        view_.SelectedLine = -1;
        return;
    }
    for (QString &line : view_.StudentLines) {
        if (SeatOfRatingLine(line) == seat) {
            line = BuildRatingListLine(console_, seat);
            return;
        }
    }
}

// Unsaved follows the table: once no score 0..100 is held, a new scan no longer asks before
// discarding.
void WorkRatingDialog::updateExportState()
{
    const bool any = AnyWorkScore(console_);
    console_.rating.Work.Unsaved = any;
    view_.Export = RatingExportState(any, console_.runtime.ExcelAvailable);
}

int WorkRatingDialog::selectedSeat() const
{
    if (view_.SelectedLine < 0 || view_.SelectedLine >= view_.StudentLines.size())
        return 0;
    return SeatOfRatingLine(view_.StudentLines.at(view_.SelectedLine));
}

void WorkRatingDialog::folderClicked(const QString &path)
{
    view_.ScanEnabled = true;
    view_.Folder = path;
    if (HasSeatFolders(path))
        scan();
}

void WorkRatingDialog::scan()
{
    stop();
    // Held scores are dropped only after an OK answer; any other answer leaves the table, the
    // panel and the folder as they were.
    if (console_.rating.Work.Unsaved
        && ShowMessage(console_, console_.texts.value("MStr_AskAbandonWorkSocre"), QuestionStyle,
                       console_.texts.value("MStr_Message"), true)
               != MsgOk)
        return;
    focusTemp();
    ResetWorkRatingTable(console_);
    clearPanel();
    currentItem_ = -1;
    resetPlayer();
    console_.folders.RatingScanFolder = view_.Folder;
    view_.ScanEnabled = false;
    view_.StudentLines.clear();
    view_.SelectedLine = -1;

    // Every seat folder's path is stored, even one without works, because loadItem looks up files
    // there later; only folders with at least one work count as students. With 30 folders the bar
    // runs 1..30, then drops back to 0.
    const QList<SeatFolder> folders = ListSeatFolders(view_.Folder);
    int students = 0;
    view_.ProgressMax = int(folders.size());
    view_.ProgressValue = 0;
    for (const SeatFolder &folder : folders) {
        ++view_.ProgressValue;
        if (redraw_)
            redraw_();
        console_.WaitMs(ScanStepMs);
        console_.rating.Work.SeatFolders[size_t(folder.seat)] = folder.path;
        const QList<int> items = SeatFolderItems(console_, folder.path);
        if (items.isEmpty())
            continue;
        ++students;
        for (int item : items)
            AddWorkItem(console_, folder.seat, item);
    }
    refreshList(0);
    view_.ProgressValue = 0;
    view_.ScanEnabled = true;
    if (redraw_)
        redraw_();
    const TextVariables &t = console_.texts;
    if (students > 0)
        message(t.value("MStr_ScanedWorkOk_1") + QString::number(students)
                + OrdinalSuffix(console_.options.OptTextLang, students) + t.value("MStr_ScanedWorkOk_2"));
    else
        message(t.value("MStr_NoScanWork"));
}

// Out-of-range lines are ignored. The playing work is dropped before the panel is rebuilt from the
// table for the new seat.
void WorkRatingDialog::studentClicked(int line)
{
    if (view_.StudentLines.isEmpty() || line < 0 || line >= view_.StudentLines.size())
        return;
    focusTemp();
    view_.SelectedLine = line;
    currentItem_ = -1;
    resetPlayer();
    view_.Panel = SeatWorkPanel(console_, selectedSeat());
    // A student with one work hears it at once.
    if (view_.Panel.Buttons[2].Caption.isEmpty() && !view_.Panel.Buttons[1].Caption.isEmpty()
        && !console_.options.OptSkipHardware)
        itemClicked(1);
}

void WorkRatingDialog::goToNextItem(int keyCode)
{
    const int lines = int(view_.StudentLines.size());
    if (lines < 2)
        return;
    const int selected = view_.SelectedLine;
    if (keyCode == KeyUp) {
        if (selected > 0)
            studentClicked(selected - 1);
    } else if (keyCode == KeyDown || keyCode == KeySpace) {
        if (selected < lines - 1)
            studentClicked(selected + 1);
    }
}

// Disabled, out-of-range and invalid works are ignored. A press on another button deactivates the
// one playing, marks the new one and loads it; currentItem_ remembers it, so the next press on it
// counts as the second.
void WorkRatingDialog::itemClicked(int button)
{
    focusTemp();
    if (button < 1 || button > WorkSlotsPerSeat || !view_.Panel.Buttons[size_t(button)].Enabled)
        return;
    if (view_.Panel.Boxes[size_t(button)].Invalid)
        return;
    resetPlayer();
    if (button == currentItem_) {
        // A second press ends the playback and opens the box for the score.
        view_.Panel.Buttons[size_t(button)].Active = false;
        const RatingScoreBox &box = view_.Panel.Boxes[size_t(button)];
        currentItem_ = -1;
        if (!box.Invalid && box.Enabled)
            focusBox(button);
        return;
    }
    if (currentItem_ > 0)
        view_.Panel.Buttons[size_t(currentItem_)].Active = false;
    currentItem_ = button;
    view_.Panel.Buttons[size_t(button)].Active = true;
    loadItem(button);
}

// The seat's stored folder and the button's caption give the candidate files, and the first, best
// one is played. Every failure marks the work invalid, but with seat 0 the table is left
// untouched.
void WorkRatingDialog::loadItem(int button)
{
    const int seat = selectedSeat();
    const TextVariables &t = console_.texts;
    if (seat == 0) {
        message(t.value("MStr_OpenFileFail"));
        markInvalid(button, 0);
        return;
    }
    const QString caption = view_.Panel.Buttons[size_t(button)].Caption;
    const QStringList files = WorkFileCandidates(console_, console_.rating.Work.SeatFolders[size_t(seat)], caption);
    if (files.isEmpty()) {
        message(t.value("MStr_OpenFileFail"));
        markInvalid(button, seat);
        return;
    }
    const QString path = files.first();
    switch (loadAndPlay(path, true)) {
    case LoadResult::Playing:
        break;
    case LoadResult::WaveRefused:
        message(t.value("MStr_OpenFileFail") + QStringLiteral(" ( ") + QFileInfo(path).fileName()
                + QStringLiteral(" ) "));
        markInvalid(button, seat);
        break;
    case LoadResult::MediaRefused:
        markInvalid(button, seat);
        break;
    }
}

void WorkRatingDialog::markInvalid(int button, int seat)
{
    view_.Panel.Buttons[size_t(button)].Active = false;
    view_.Panel.Boxes[size_t(button)] = {QString(), false, true, false};
    if (seat == 0)
        return;
    SetWorkScore(console_, seat, ItemOfCaption(view_.Panel.Buttons[size_t(button)].Caption), WorkInvalid);
    refreshList(seat);
    updateExportState();
}

RatingScoreBox *WorkRatingDialog::scoreBox(int box)
{
    if (box < 1 || box > WorkSlotsPerSeat)
        return nullptr;
    return &view_.Panel.Boxes[size_t(box)];
}

// The caption gives the item back ("D07" as 7), so material-making captions reach the same table
// item.
void WorkRatingDialog::storeScore(int box, int seat, qint16 score)
{
    SetWorkScore(console_, seat, ItemOfCaption(view_.Panel.Buttons[size_t(box)].Caption), score);
    refreshList(seat);
    updateExportState();
}
