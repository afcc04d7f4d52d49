#include "rating/work_rating_dialog.h"

#include "boxcmd/connect_sub.h"
#include "core/console.h"
#include "core/message_box.h"
#include "core/utilities.h"
#include "hostlink/transmission_log.h"
#include "modes/function_modes.h"
#include "panel/button_panel.h"
#include "platform/media_player.h"
#include "rating/console_recording.h"
#include "rating/rating_player.h"
#include "rating/rating_state.h"
#include "rating/recorder_class.h"
#include "texts/key_help.h"

#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int ControlPcSource = 2;
constexpr int PollMs = 100;
constexpr int ScanStepMs = 30;
constexpr int NoticeStyle = 64;
constexpr int QuestionStyle = 65;

enum Key : int { KeySpace = 32, KeyUp = 38, KeyDown = 40 };

// The control PC's source button when it is off: the window switches it
// on while it is open, and off when it closes.
int controlPcButton(const Console &c)
{
    return FindSourceButtonByType(c, ControlPcSource);
}

} // namespace

WorkRatingDialog::WorkRatingDialog(Console &console, FocusMove focusTo)
    : console_(console), focusTo_(std::move(focusTo)),
      media_(std::make_unique<RatingPlayer>(MakeMediaPlayer(console.runtime.audio))),
      recTimer_(std::make_unique<QTimer>())
{
    recTimer_->setInterval(PollMs);
    QObject::connect(recTimer_.get(), &QTimer::timeout, [this] {
        poll();
        if (redraw_)
            redraw_();
    });
}

WorkRatingDialog::~WorkRatingDialog() = default;

void WorkRatingDialog::message(const QString &text)
{
    ShowMessage(console_, text, NoticeStyle, console_.texts.value("MStr_Message"));
}

void WorkRatingDialog::load()
{
    state_ = Idle;
    dragResume_ = false;
    selectedItem_ = -1;
    view_.Folder = console_.folders.RatingScanFolder;
    view_.ProgressValue = 0;
    clearPanel();
    const int button = controlPcButton(console_);
    if (button > 0 && !MusicButtonOn(console_, button))
        SelectSourceTeaching(console_, button);
    if (console_.options.OptSaleDemo)
        ConnectSub::StartRatingListen(console_, true);
    EndLogLine(console_);
}

void WorkRatingDialog::unload()
{
    stop();
    WaveRecorder(console_).sClose();
    const int button = controlPcButton(console_);
    if (button > 0 && MusicButtonOn(console_, button))
        SelectSourceTeaching(console_, button);
    if (console_.options.OptSaleDemo)
        ConnectSub::StopRatingListen(console_);
    EndLogLine(console_);
}

void WorkRatingDialog::clearPanel()
{
    view_.Panel = WorkPanelView{};
    ClearRatingPlayer(view_.Player);
    refreshList(0);
    updateExportState();
}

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

void WorkRatingDialog::focusTemp()
{
    if (focusedBox_ > 0)
        scoreFocusOut(focusedBox_);
    focusTo_(TempText);
}

void WorkRatingDialog::focusBox(int box)
{
    if (focusedBox_ != box && focusedBox_ > 0)
        scoreFocusOut(focusedBox_);
    scoreFocusIn(box);
    focusTo_(box);
}

void WorkRatingDialog::focusBoxAfterListening()
{
    if (selectedItem_ < 1)
        return;
    const RatingScoreBox &box = view_.Panel.Boxes[size_t(selectedItem_)];
    if (!box.Invalid && box.Enabled)
        focusBox(selectedItem_);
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
    if (console_.rating.Work.Unsaved
        && ShowMessage(console_, console_.texts.value("MStr_AskAbandonWorkSocre"), QuestionStyle,
                       console_.texts.value("MStr_Message"), true)
               != MsgOk)
        return;
    focusTemp();
    ResetWorkRatingTable(console_);
    clearPanel();
    selectedItem_ = -1;
    state_ = Idle;
    source_ = NoSource;
    console_.folders.RatingScanFolder = view_.Folder;
    view_.ScanEnabled = false;
    view_.StudentLines.clear();
    view_.SelectedLine = -1;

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

void WorkRatingDialog::studentClicked(int line)
{
    if (view_.StudentLines.isEmpty() || line < 0 || line >= view_.StudentLines.size())
        return;
    focusTemp();
    view_.SelectedLine = line;
    selectedItem_ = -1;
    WaveRecorder(console_).sClose();
    media_->stop();
    recTimer_->stop();
    state_ = Idle;
    source_ = NoSource;
    view_.Panel = SeatWorkPanel(console_, selectedSeat());
    ClearRatingPlayer(view_.Player);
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

void WorkRatingDialog::resetPlayer()
{
    source_ = NoSource;
    ClearRatingPlayer(view_.Player);
    view_.Player.Slider.Max = 0;
    recTimer_->stop();
    WaveRecorder(console_).sClose();
    media_->stop();
    state_ = Idle;
}

void WorkRatingDialog::itemClicked(int button)
{
    focusTemp();
    if (button < 1 || button > WorkSlotsPerSeat || !view_.Panel.Buttons[size_t(button)].Enabled)
        return;
    if (view_.Panel.Boxes[size_t(button)].Invalid)
        return;
    resetPlayer();
    if (button == selectedItem_) {
        // A second press ends the playback and opens the box for the score.
        view_.Panel.Buttons[size_t(button)].Active = false;
        const RatingScoreBox &box = view_.Panel.Boxes[size_t(button)];
        selectedItem_ = -1;
        if (!box.Invalid && box.Enabled)
            focusBox(button);
        return;
    }
    if (selectedItem_ > 0)
        view_.Panel.Buttons[size_t(selectedItem_)].Active = false;
    selectedItem_ = button;
    view_.Panel.Buttons[size_t(button)].Active = true;
    loadItem(button);
}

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
    int length = 0;
    if (path.endsWith(QLatin1String(".WAV"), Qt::CaseInsensitive)) {
        RecorderClass &recorder = WaveRecorder(console_);
        if (recorder.sLoadWavFile(path) != 0) {
            message(t.value("MStr_OpenFileFail") + QStringLiteral(" ( ") + QFileInfo(path).fileName()
                    + QStringLiteral(" ) "));
            markInvalid(button, seat);
            return;
        }
        length = std::max(1, int(std::floor(recorder.sPlayTime())));
        source_ = WaveSource;
        recorder.sOpen();
    } else {
        media_->loadItem(path);
        media_->stop();
        if (!media_->loaded()) {
            markInvalid(button, seat);
            return;
        }
        length = media_->lengthSeconds();
        source_ = MediaSource;
    }
    view_.Player.LenText = FormatSecondsHms(length);
    view_.Player.Slider = {0, 0, length, true};
    view_.Player.PlayEnabled = true;
    state_ = Loaded;
    play();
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

void WorkRatingDialog::play()
{
    focusTemp();
    if (source_ == NoSource)
        return;
    RecorderSlider &slider = view_.Player.Slider;
    state_ = Stopped;
    sliderChanged(slider.Value);
    if (source_ == WaveSource) {
        RecorderClass &recorder = WaveRecorder(console_);
        if (slider.Value == slider.Max)
            recorder.sSetPlayPos(0);
        switch (recorder.sPlayStarted()) {
        case WavePlayStart::Refused:
            message(console_.texts.value("MStr_OpenPlayProcedureFail"));
            return;
        case WavePlayStart::Ended:
            // Over before the device ever said so: as a work played to
            // its end.
            state_ = Playing;
            poll();
            return;
        case WavePlayStart::Playing:
            break;
        }
    } else {
        media_->play();
        slider.Value = media_->sliderSecond();
    }
    state_ = Playing;
    view_.Player.StopEnabled = true;
    view_.Player.PlayEnabled = false;
    recTimer_->start();
}

void WorkRatingDialog::stop()
{
    dragResume_ = false;
    recTimer_->stop();
    WaveRecorder(console_).sStop();
    media_->stop();
    if (source_ == NoSource)
        return;
    state_ = Stopped;
    view_.Player.StopEnabled = false;
    view_.Player.PlayEnabled = true;
    focusBoxAfterListening();
}

void WorkRatingDialog::showPosition(int second)
{
    view_.Player.PosText = FormatSecondsHms(second);
}

void WorkRatingDialog::poll()
{
    if (state_ != Playing)
        return;
    bool ended = false;
    int second = 0;
    if (source_ == WaveSource) {
        RecorderClass &recorder = WaveRecorder(console_);
        second = recorder.sGetPos() / 1000;
        ended = recorder.sGetPlayStatus() == 3;
    } else {
        media_->poll();
        second = media_->positionSecond();
        ended = !media_->polling();
    }
    showPosition(second);
    view_.Player.Slider.Value = std::min(second, view_.Player.Slider.Max);
    if (!ended)
        return;
    stop();
    view_.Player.Slider.Value = view_.Player.Slider.Max;
    view_.Player.PosText = view_.Player.LenText;
}

void WorkRatingDialog::sliderChanged(int value)
{
    RecorderSlider &slider = view_.Player.Slider;
    slider.Value = std::clamp(value, 0, slider.Max);
    if (state_ != Loaded && state_ != Stopped)
        return;
    if (source_ == WaveSource)
        WaveRecorder(console_).sSetPlayPos(slider.Value * 1000);
    else if (source_ == MediaSource)
        media_->sliderMoved(slider.Value);
    showPosition(slider.Value);
}

void WorkRatingDialog::sliderPressed()
{
    if (state_ != Playing)
        return;
    stop();
    dragResume_ = true;
}

void WorkRatingDialog::sliderReleased()
{
    if (dragResume_) {
        dragResume_ = false;
        play();
    }
    focusTemp();
}

void WorkRatingDialog::scoreFocusIn(int box)
{
    if (box < 1 || box > WorkSlotsPerSeat || focusedBox_ == box)
        return;
    if (focusedBox_ > 0)
        scoreFocusOut(focusedBox_);
    focusedBox_ = box;
    firstKey_ = true;
    textAtFocus_ = view_.Panel.Boxes[size_t(box)].Text;
    seatAtFocus_ = selectedSeat();
}

void WorkRatingDialog::scoreEdited(int box, const QString &text)
{
    if (box >= 1 && box <= WorkSlotsPerSeat)
        view_.Panel.Boxes[size_t(box)].Text = text;
}

bool WorkRatingDialog::takeFirstKey(int box)
{
    if (box != focusedBox_ || !firstKey_)
        return false;
    firstKey_ = false;
    view_.Panel.Boxes[size_t(box)].Text.clear();
    return true;
}

void WorkRatingDialog::scoreFocusOut(int box)
{
    if (box != focusedBox_ || box < 1)
        return;
    focusedBox_ = 0;
    RatingScoreBox &scoreBox = view_.Panel.Boxes[size_t(box)];
    const ScoreEntry entry = ReadScoreEntry(scoreBox.Text);
    scoreBox.Text = entry.text;
    if (scoreBox.Text == textAtFocus_ || seatAtFocus_ == 0)
        return;
    // The score belongs to the seat and the work whose box was typed in,
    // whichever key or click ended the entry.
    SetWorkScore(console_, seatAtFocus_, ItemOfCaption(view_.Panel.Buttons[size_t(box)].Caption), entry.score);
    refreshList(seatAtFocus_);
    updateExportState();
}
