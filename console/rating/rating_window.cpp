/*
 * Holds the controls shared by the three rating dialogs, built by the make functions that each
 * window calls while it lays itself out. Item buttons and score boxes are kept in maps by item
 * number, so a window can skip numbers and the lookups return null for those. Each event goes
 * through act, which calls the window's RatingRules and then its redraw; the draw functions turn
 * the rules' view structs into widget states. Exports run through RunExportClick with the shared
 * RatingExportPlace. While console_.runtime.ExportBusy is set, closing is refused, and unloaded_
 * makes the rules' unload run once however often the dialog finishes.
 */
#include "rating/rating_window.h"

#include "core/color_scheme.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "exam/exam_dialog_style.h"
#include "exam/export_button.h"
#include "platform/folder_list_box.h"
#include "platform/stored_color.h"
#include "platform/twips.h"
#include "rating/rating_rules.h"
#include "rating/rating_state.h"
#include "rating/rating_view.h"
#include "rating/recorder_pictures.h"
#include "rating/score_box.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Status hints 34 ("It is export the score") and 1 (none).
constexpr int ExportingHint = 34;
// Restored by clearHint when an export ends; ExportingHint is shown while one runs.
constexpr int NoHint = 1;
// Teacher column of the last rating-export folder.
constexpr int RatingFolderColumn = 26;

// RatingExportPlace hands this over as the callback that puts the status hint back to none.
void clearHint(Console &console)
{
    console.requests.statusHint(console, NoHint, 0);
}

// The caption gets a space on each side, so "Length" shows as " Length "; the centred label is
// handed back through the reference, so the caller keeps a pointer to the text it updates.
QGroupBox *timeFrame(QWidget *parent, const QString &caption, QLabel *&label)
{
    auto *frame = new QGroupBox(QLatin1Char(' ') + caption + QLatin1Char(' '), parent);
    label = new QLabel(frame);
    label->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(label);
    return frame;
}

// Autofill is turned on only for the Button role, so a push button has its colour filled behind
// it; for the Base role autofill is turned off and the box paints its own field in the given
// colour.
void setBack(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(role == QPalette::Button);
}

} // namespace

const ExportPlace &RatingExportPlace()
{
    // A function-local static, so all three windows share one place, built on the first call.
    static const ExportPlace place{&FolderState::RatingFolder, RatingFolderColumn, ExportingHint, clearHint};
    return place;
}

// The title is trimmed, and the three buttons never take focus, so the keyboard stays with a score
// box or the hidden key box.
RatingWindow::RatingWindow(Console &console, const QString &name, const QString &caption, QWidget *parent)
    : QDialog(parent), console_(console)
{
    setObjectName(name);
    setWindowTitle(caption.trimmed());
    setFont(LanguageFont(console));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetFormZOrder(this);
    const TextVariables &t = console.texts;

    pathDir_ = new FolderListBox(this);
    scanButton_ = new QPushButton(t.value("MStr_Scan"), this);
    scanButton_->setObjectName(QStringLiteral("ScanButton"));
    outButton_ = new QPushButton(t.value("MStr_Export"), this);
    outButton_->setObjectName(QStringLiteral("OutButton"));
    setButton_ = new QPushButton(t.value("MStr_Close"), this);
    setButton_->setObjectName(QStringLiteral("SetButton"));
    for (QPushButton *b : {scanButton_, outButton_, setButton_}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(RefSizedFont(console, b->font()));
    }
    // Close goes through reject, so it obeys the same export-busy check as Escape.
    connect(setButton_, &QPushButton::clicked, this, &RatingWindow::reject);

    // The hidden key box is 1×1 pixels at the top-left corner and lowered beneath its siblings, so
    // it cannot be seen yet can still hold the focus that focusTempText gives it.
    tempText_ = new QLineEdit(this);
    tempText_->setObjectName(QStringLiteral("TempText"));
    tempText_->setGeometry(0, 0, 1, 1);
    tempText_->lower();
}

QPushButton *RatingWindow::noButton(int item) const
{
    // Null for a number that makeItem never made; drawItem and the focus handlers depend on that.
    const auto found = noButtons_.find(item);
    return found == noButtons_.end() ? nullptr : found->second;
}

ScoreBox *RatingWindow::scoreText(int item) const
{
    const auto found = scoreBoxes_.find(item);
    return found == scoreBoxes_.end() ? nullptr : found->second;
}

void RatingWindow::makeItem(int item, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("NoButton%1").arg(item));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    // The lambda captures the item number, so one handler serves every button and still knows
    // which row was clicked.
    connect(button, &QPushButton::clicked, this, [this, item] { onItem(item); });
    noButtons_[item] = button;

    // The box carries its own number, and each of its signals passes it back, so each handler can
    // find the row again through scoreText.
    auto *box = new ScoreBox(item, parent);
    connect(box, &ScoreBox::focusedIn, this, [this](int i) { onScoreFocusIn(i); });
    connect(box, &ScoreBox::focusedOut, this, [this](int i) { onScoreFocusOut(i); });
    connect(box, &ScoreBox::keyDown, this, [this](int i) { onScoreKeyDown(i); });
    connect(box, &ScoreBox::entryEnded, this, [this](int i) { onScoreEntryEnded(i); });
    connect(box, &ScoreBox::edited, this, [this](int i, const QString &text) { onScoreEdited(i, text); });
    scoreBoxes_[item] = box;
}

QFrame *RatingWindow::makePlayerFrame()
{
    const TextVariables &t = console_.texts;
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("RecFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    // Presses on the frame reach eventFilter, which treats them as background clicks.
    frame->installEventFilter(this);

    playButton_ = new QToolButton(frame);
    playButton_->setObjectName(QStringLiteral("PlayButton"));
    playButton_->setToolTip(t.value("MStr_DigRecItem(3)"));
    stopButton_ = new QToolButton(frame);
    stopButton_->setObjectName(QStringLiteral("StopButton"));
    stopButton_->setToolTip(t.value("MStr_DigRecItem(2)"));
    for (QToolButton *b : {playButton_, stopButton_}) {
        b->setIconSize(QSize(24, 24));
        b->setFixedSize(40, 36);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(playButton_, &QToolButton::clicked, this, [this] { onPlay(); });
    connect(stopButton_, &QToolButton::clicked, this, [this] { onStop(); });

    slider_ = new QSlider(Qt::Horizontal, frame);
    slider_->setObjectName(QStringLiteral("PosSlider"));
    // A page step of 1 makes a click on the groove move the position by one unit instead of a
    // larger jump.
    slider_->setPageStep(1);
    slider_->setFocusPolicy(Qt::NoFocus);
    // The filter watches the slider's presses and releases to tell the rules when the teacher
    // starts and ends a drag.
    slider_->installEventFilter(this);
    // Only the teacher's moves get here, because drawPlayer blocks the slider's signals while it
    // sets the range and value.
    connect(slider_, &QSlider::valueChanged, this, [this](int value) { onSlider(value); });

    lenFrame_ = timeFrame(frame, t.value("MStr_WavLength"), lenLabel_);
    lenFrame_->setObjectName(QStringLiteral("LenFrame"));
    lenLabel_->setObjectName(QStringLiteral("LenLabel"));
    posFrame_ = timeFrame(frame, t.value("MStr_WavPos"), posLabel_);
    posFrame_->setObjectName(QStringLiteral("PosFrame"));
    posLabel_->setObjectName(QStringLiteral("PosLabel"));
    for (QWidget *w : std::initializer_list<QWidget *>{lenFrame_, posFrame_})
        w->setFont(RefSizedFont(console_, w->font()));
    return frame;
}

QFrame *RatingWindow::makeProgressFrame()
{
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("BarFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->installEventFilter(this);
    auto *from = new QLabel(QStringLiteral("0 %"), frame);
    from->setObjectName(QStringLiteral("ZeroLabel"));
    progress_ = new QProgressBar(frame);
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setTextVisible(false);
    // The bar starts empty with the range 0 to 1; it is handed to WindowFeedback during exports.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    auto *to = new QLabel(QStringLiteral("100 %"), frame);
    to->setObjectName(QStringLiteral("FullLabel"));
    return frame;
}

QFrame *RatingWindow::makeOptionFrame(QWidget *parent)
{
    const TextVariables &t = console_.texts;
    QFrame *frame = nullptr;
    // With no parent the options get their own framed panel, which is returned; with a parent they
    // go into it and null is returned.
    if (!parent) {
        frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("OutFrame"));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->installEventFilter(this);
        parent = frame;
    }
    textOption_ = new QRadioButton(t.value("MStr_TextFile"), parent);
    textOption_->setObjectName(QStringLiteral("TextOption"));
    excelOption_ = new QRadioButton(t.value("MStr_ExcelFile"), parent);
    excelOption_->setObjectName(QStringLiteral("ExcelOption"));
    for (QRadioButton *option : {textOption_, excelOption_}) {
        option->setFocusPolicy(Qt::NoFocus);
        option->setFont(RefSizedFont(console_, option->font()));
        // Picking an option counts as a background click: the keys go back to the hidden box and
        // the window is drawn again.
        connect(option, &QRadioButton::clicked, this, [this] { onBackgroundClick(); });
    }
    return frame;
}

void RatingWindow::drawPlayer(const RatingPlayerView &player)
{
    playButton_->setEnabled(player.PlayEnabled);
    // The picture depends on the enabled state, so a disabled button shows its disabled picture
    // and not a greyed copy of the live one.
    playButton_->setIcon(RecorderButtonPicture(PlayButtonIndex, player.PlayEnabled));
    stopButton_->setEnabled(player.StopEnabled);
    stopButton_->setIcon(RecorderButtonPicture(StopButtonIndex, player.StopEnabled));
    {
        // The slider follows the state; only the teacher's moves are events.
        const QSignalBlocker quiet(slider_);
        slider_->setRange(player.Slider.Min, player.Slider.Max);
        slider_->setValue(player.Slider.Value);
    }
    // The enabled state is set after the blocker has gone out of scope, once range and value are
    // already in place.
    slider_->setEnabled(player.Slider.Enabled);
    lenLabel_->setText(player.LenText);
    posLabel_->setText(player.PosText);
}

void RatingWindow::drawExport(const RatingExportView &exportView)
{
    textOption_->setEnabled(exportView.TextEnabled);
    excelOption_->setEnabled(exportView.ExcelEnabled);
    outButton_->setEnabled(exportView.OutEnabled);
}

void RatingWindow::drawItem(int item, const RatingItemButton &button, const RatingScoreBox &box)
{
    if (QPushButton *b = noButton(item)) {
        if (!b->icon().isNull() && button.Caption.isEmpty())
            b->setText(QString());
        else
            b->setText(button.Caption);
        b->setEnabled(button.Enabled);
        // The active colour comes from the console's colour scheme; every other button is drawn in
        // the system button face.
        setBack(b, QPalette::Button,
                storedToQColor(button.Active ? console_.colors.ActiveButtonColor : SysButtonFaceColor));
    }
    if (ScoreBox *s = scoreText(item)) {
        // Only a changed text is written, so a redraw leaves a box that already shows the right
        // text untouched.
        if (s->text() != box.Text)
            s->setText(box.Text);
        s->setEnabled(box.Enabled);
        // The mark of a work that cannot be played.
        s->setProperty("voqInvalid", box.Invalid);
        // The field is drawn in the window colour when it is open for a score, else in the button
        // face, so a closed box looks like part of the panel.
        setBack(s, QPalette::Base, storedToQColor(box.WindowBack ? SysWindowColor : SysButtonFaceColor));
    }
}

void RatingWindow::chooseTextWhenNeeded()
{
    // With neither option checked, or with the spreadsheet checked but no longer enabled, the
    // choice moves to text.
    if ((!textOption_->isChecked() && !excelOption_->isChecked()) || !excelOption_->isEnabled())
        textOption_->setChecked(true);
}

void RatingWindow::spreadsheetFailed()
{
    // Disabling the option stays in force after later redraws, because chooseTextWhenNeeded then
    // keeps text chosen.
    excelOption_->setEnabled(false);
    textOption_->setChecked(true);
}

ExportFormat RatingWindow::chosenFormat() const
{
    // Text is tested first; with neither option checked the result is None, and that is what
    // reaches the export.
    if (textOption_->isChecked())
        return ExportFormat::Text;
    if (excelOption_->isChecked())
        return ExportFormat::Spreadsheet;
    return ExportFormat::None;
}

ExportFeedback RatingWindow::feedback()
{
    return WindowFeedback(this, progress_);
}

void RatingWindow::focusTempText()
{
    tempText_->setFocus();
}

void RatingWindow::exportScores(
    int reportKind, const std::function<bool(ExportFormat, const ExportTarget &, const QDateTime &)> &write)
{
    RatingRules &rules = ratingRules();
    // The rules move the focus to the hidden key box before anything is written.
    rules.focusTemp();
    // One timestamp serves both the default file name and the report itself, so the two agree.
    const QDateTime now = console_.clock().currentDateTime();
    const ExportFormat format = chosenFormat();
    bool failed = false;
    RunExportClick(console_, this, format, MakeReportFileName(console_, reportKind, now), RatingExportPlace(),
                   [&](const ExportTarget &target) {
                       // Only a spreadsheet can mark failure: a text write that returns false
                       // leaves failed at false, while a spreadsheet write that returns false sets
                       // it.
                       failed = !write(format, target, now) && format == ExportFormat::Spreadsheet;
                   });
    rules.updateExportState();
    // The redraw comes before spreadsheetFailed, so the disabled spreadsheet option is the last
    // state set after a failed workbook.
    redraw();
    if (failed)
        spreadsheetFailed();
    else
        rules.focusTemp();
}

// Each handler runs its rule inside act, so every click, move or focus loss ends with a full
// redraw.
void RatingWindow::onPlay() { act([&] { ratingRules().play(); }); }
void RatingWindow::onStop() { act([&] { ratingRules().stop(); }); }
void RatingWindow::onSlider(int value) { act([&] { ratingRules().sliderChanged(value); }); }
void RatingWindow::onSliderPressed() { act([&] { ratingRules().sliderPressed(); }); }
void RatingWindow::onSliderReleased() { act([&] { ratingRules().sliderReleased(); }); }
void RatingWindow::onItem(int item) { act([&] { ratingRules().itemClicked(item); }); }
// No redraw follows a focus-in; the rules only note which box took the focus.
void RatingWindow::onScoreFocusIn(int item) { ratingRules().scoreFocusIn(item); }
void RatingWindow::onScoreFocusOut(int item) { act([&] { ratingRules().scoreFocusOut(item); }); }
void RatingWindow::onScoreEntryEnded(int) { act([&] { ratingRules().focusTemp(); }); }
void RatingWindow::onBackgroundClick() { act([&] { ratingRules().focusTemp(); }); }

void RatingWindow::onScoreKeyDown(int item)
{
    // The box is cleared only when the rules say this is the first key since the box took the
    // focus; later keys edit the text as typed. No redraw follows.
    if (ratingRules().takeFirstKey(item))
        scoreText(item)->clear();
}

void RatingWindow::onScoreEdited(int item, const QString &text)
{
    // Each edit goes straight to the rules without a redraw, so the box keeps its text while the
    // teacher types.
    ratingRules().scoreEdited(item, text);
}

void RatingWindow::done(int result)
{
    // Accept, reject and close can each end in done; the flag makes the rules unload only on the
    // first.
    if (!unloaded_) {
        unloaded_ = true;
        ratingRules().unload();
    }
    QDialog::done(result);
}

bool RatingWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Slider press and release count only while the slider is enabled, so a disabled slider starts
    // no drag in the rules.
    if (watched == slider_ && event->type() == QEvent::MouseButtonPress && slider_->isEnabled()) {
        onSliderPressed();
    } else if (watched == slider_ && event->type() == QEvent::MouseButtonRelease && slider_->isEnabled()) {
        // After the slider has taken the release and its last move.
        QTimer::singleShot(0, this, [this] { onSliderReleased(); });
    } else if (watched != slider_ && event->type() == QEvent::MouseButtonPress) {
        // Any press on another watched object, which means the frames, hands the keys back to the
        // hidden box.
        onBackgroundClick();
    }
    // The filter never consumes an event itself: it returns the base class's answer, so the slider
    // and frames still get every press.
    return QDialog::eventFilter(watched, event);
}

void RatingWindow::mousePressEvent(QMouseEvent *event)
{
    // A press on the bare dialog area, outside any control, is also a background click.
    onBackgroundClick();
    QDialog::mousePressEvent(event);
}

void RatingWindow::reject()
{
    // Never while an export runs: its waits let clicks through.
    if (console_.runtime.ExportBusy) {
        // Escape and the Close button both land in reject; while an export is busy the dialog
        // stays open and the focus returns to the hidden box.
        onBackgroundClick();
        return;
    }
    QDialog::reject();
}

void RatingWindow::closeEvent(QCloseEvent *event)
{
    if (console_.runtime.ExportBusy) {
        // The title-bar close is ignored while an export is busy, so the window stays open until
        // it ends.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
