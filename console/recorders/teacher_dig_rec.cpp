/*
 * Holds the rules behind the teacher-box recorder window: each click, slider move and timer tick
 * forwarded by the window changes console.recorders and its TeacherDigRec display state and sends
 * the teacher box's frames. The box's replies return through TeacherRecShowPosition,
 * TeacherRecShowLength and TeacherRecSegmentReady, which act only while the window exists and is
 * not closing. TeacherRecState moves among Stopped, Recording, RecordPaused, Playing and
 * PlayPaused, and ButtonEnabled gates each button handler, so a click on a disabled button does
 * nothing. LoadTeacherDigRec runs after the window is created and ends by asking the box for the
 * segment's length.
 */
#include "recorders/teacher_dig_rec.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/message_box.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "panel/item_marks.h"
#include "rating/rating_state.h"
#include "recorders/box_recorders.h"
#include "recorders/recorders_state.h"
#include "recorders/teacher_dig_rec_form.h"

#include <QTimer>

namespace {

// The digital recorder function's item 7 ("Recording program") is the
// window's item.
constexpr int DigRecFunction = 7;
constexpr int RecordingProgramItem = 7;

// Values stored in TeacherRecState; Recording and Playing are also passed to SendBoxAudioPath.
enum TeacherBoxState : quint8 {
    Stopped = 3,
    Playing = 4,
    Recording = 5,
    RecordPaused = 7,
    PlayPaused = 8,
};

constexpr int FlashMs = 300;

RecordersState &rec(Console &c) { return c.recorders; }
TeacherDigRecState &win(Console &c) { return c.recorders.TeacherDigRec; }

// A window that has passed TeacherRec_QueryUnload counts as gone, so late box reports are not
// drawn into it.
bool loaded(Console &c)
{
    return win(c).Window && !win(c).Closing;
}

// Does nothing before the window is created or after it has been released.
void redraw(Console &c)
{
    if (TeacherDigRecForm *form = win(c).Window.get())
        form->redraw();
}

// The window's caption, with the button's tooltip in brackets while its
// action runs: in Chinese as the tooltip stands, in English trimmed, in
// the other languages none.
QString caption(const Console &c, const char *tipKey = nullptr)
{
    const QString base = c.texts.value("MStr_Recorder");
    if (!tipKey)
        return base;
    const QString tip = c.texts.value(tipKey);
    // OptTextLang 1 keeps the tooltip as it stands, 2 trims it; any other value gets the bare
    // caption even while an action runs.
    switch (c.options.OptTextLang) {
    case 1: return base + QStringLiteral(" [") + tip + QLatin1Char(']');
    case 2: return base + QStringLiteral(" [") + tip.trimmed() + QLatin1Char(']');
    default: return base;
    }
}

// The slider's value set from the rules: stopped or paused in playback
// the position label follows it, as it follows the teacher's moves.
void setSliderValue(Console &c, int value)
{
    rec(c).TeacherRecSliderValue = value;
    // While playing or recording the box's reports set the position text, so only Stopped and
    // PlayPaused copy the slider into it here.
    const int state = rec(c).TeacherRecState;
    if (state == PlayPaused || state == Stopped)
        win(c).PosText = FormatSecondsHms(value);
}

void setButtons(Console &c, bool pause, bool stop, bool play, bool record)
{
    // The braces fill ButtonEnabled in the order pause, stop, play, record, the same order as the
    // window's handlers in TeacherBoxRules.
    win(c).ButtonEnabled = {pause, stop, play, record};
}

bool enabled(Console &c, RecorderButtonIndex button)
{
    return win(c).ButtonEnabled[size_t(button)];
}

void askLength(Console &c)
{
    // The reply is marked awaited before the query is sent.
    rec(c).TeacherRecSegmentPending = true;
    SendTeacherBoxSegmentQuery(c, rec(c).TeacherRecSegment);
}

} // namespace

bool TeacherDigRecOffered(const Console &c)
{
    // The window is offered only with the option on and only when the current send uses
    // TeacherBoxTimeReplyMode.
    return c.options.OptTeacherDigRecorder && ReplyModeOfSend(c, TeacherBoxTimeReplyMode) == TeacherBoxTimeReplyMode;
}

TeacherDigRecState::TeacherDigRecState()
    : FlashTimer(std::make_unique<QTimer>()), UpTimer(std::make_unique<QTimer>())
{
    FlashTimer->setInterval(FlashMs);
    UpTimer->setInterval(1);
    UpTimer->setSingleShot(true);
}

TeacherDigRecState::~TeacherDigRecState() = default;

void ShowTeacherDigRecForm(Console &c)
{
    TeacherDigRecState &s = win(c);
    // The window is built once and later calls only show and raise it; the item is marked and the
    // state loaded before the first redraw.
    if (!s.Window) {
        s.Window = std::make_unique<TeacherDigRecForm>(c);
        MarkItemButton(c, DigRecFunction, RecordingProgramItem, true);
        LoadTeacherDigRec(c);
        s.Window->redraw();
    }
    s.Window->show();
    s.Window->raise();
}

void UnloadTeacherDigRecForm(Console &c)
{
    TeacherDigRecState &s = win(c);
    // A window already closing is left alone, so closeFromCode does not run twice.
    if (s.Window && !s.Closing)
        s.Window->closeFromCode();
}

void LoadTeacherDigRec(Console &c)
{
    RecordersState &r = rec(c);
    TeacherDigRecState &s = win(c);
    r.TeacherRecPaused = false;
    r.RecorderWindowOpen = true;
    s.Closing = false;
    s.Caption = caption(c);
    // A stored segment outside 1..99 falls back to 1, since the list holds 99 entries and redraw
    // selects TeacherRecSegment - 1.
    if (r.TeacherRecSegment < 1 || r.TeacherRecSegment > 99)
        r.TeacherRecSegment = 1;
    r.TeacherRecSliderValue = 0;
    r.TeacherRecSliderMax = 0;
    s.SliderEnabled = false;
    s.LenText = FormatSecondsHms(0);
    s.PosText = FormatSecondsHms(0);
    s.LenTag.clear();
    r.TeacherRecState = Stopped;
    // Only Record is on until TeacherRecSegmentReady enables Play from the length reply.
    setButtons(c, false, false, false, true);
    s.PauseImageShown = true;
    s.SegmentListEnabled = true;
    s.FlashTimer->stop();
    s.UpTimer->stop();
    s.Dragging = false;
    // Last: the box may answer while the query goes out.
    askLength(c);
}

void TeacherRec_SegmentChoice(Console &c, int index)
{
    // Index 0..98 maps to segment 1..99; a choice while the list is locked during recording or
    // playback is ignored.
    if (index < 0 || index > 98 || !win(c).SegmentListEnabled)
        return;
    rec(c).TeacherRecSegment = index + 1;
    win(c).LenText = FormatSecondsHms(0);
    // Play stays off and the length shows 0 until the new segment's length arrives.
    win(c).ButtonEnabled[PlayButtonIndex] = false;
    askLength(c);
}

// Each action takes its new state before its frames go out: the sends let
// the console's events run, a second click among them.
void TeacherRec_RecordButton_Click(Console &c)
{
    if (!enabled(c, RecordButtonIndex))
        return;
    RecordersState &r = rec(c);
    TeacherDigRecState &s = win(c);
    s.Caption = caption(c, "MStr_DigRecItem(7)");
    s.PosText = FormatSecondsHms(0);
    s.LenTag.clear();
    r.TeacherRecSliderValue = 0;
    s.SliderEnabled = false;
    r.TeacherRecState = Recording;
    setButtons(c, true, true, false, false);
    s.SegmentListEnabled = false;
    SendBoxAudioPath(c, Recording);
    SendTeacherBoxRecordTimed(c, r.TeacherRecSegment);
}

void TeacherRec_PlayButton_Click(Console &c)
{
    if (!enabled(c, PlayButtonIndex))
        return;
    RecordersState &r = rec(c);
    TeacherDigRecState &s = win(c);
    s.Caption = caption(c, "MStr_DigRecItem(3)");
    // At the segment's end a Play starts over; for example with max 120 and value 120 the play
    // frame asks for position 0.
    if (r.TeacherRecSliderValue == r.TeacherRecSliderMax)
        setSliderValue(c, 0);
    const int from = r.TeacherRecSliderValue;
    r.TeacherRecPlayFrom = -1;
    r.TeacherRecPosition = -1;
    // A pause ended by Stop leaves no reports ignored.
    r.TeacherRecPaused = false;
    r.TeacherRecState = Playing;
    setButtons(c, true, true, false, false);
    s.SegmentListEnabled = false;
    SendBoxAudioPath(c, Playing);
    SendTeacherBoxPlayFromTimed(c, from);
}

void TeacherRec_PauseButton_Click(Console &c)
{
    if (!enabled(c, PauseButtonIndex))
        return;
    RecordersState &r = rec(c);
    TeacherDigRecState &s = win(c);
    // A running play or record pauses and its picture flashes; a paused play resumes from the
    // slider's value; RecordPaused, and any other state, returns to Recording with another pause
    // frame.
    switch (r.TeacherRecState) {
    case Playing:
    case Recording:
        r.TeacherRecPaused = true;
        r.TeacherRecState = r.TeacherRecState == Playing ? PlayPaused : RecordPaused;
        s.FlashTimer->start();
        SendTeacherBoxPauseTimed(c);
        break;
    case PlayPaused:
        // Reports of the old position are dropped until the box plays on.
        r.TeacherRecState = Playing;
        s.FlashTimer->stop();
        SendTeacherBoxPlayFromTimed(c, r.TeacherRecSliderValue);
        // The flush runs after the resume frame and before TeacherRecPaused clears.
        FlushControlPcInput(c);
        r.TeacherRecPaused = false;
        break;
    default:
        r.TeacherRecState = Recording;
        s.FlashTimer->stop();
        r.TeacherRecPaused = false;
        SendTeacherBoxPauseTimed(c);
        break;
    }
    // Each branch leaves the picture shown; while paused FlashTimer toggles it from there.
    s.PauseImageShown = true;
}

void TeacherRec_StopButton_Click(Console &c)
{
    // Unlike the other buttons Stop also needs the window loaded, not closing.
    if (!loaded(c) || !enabled(c, StopButtonIndex))
        return;
    RecordersState &r = rec(c);
    TeacherDigRecState &s = win(c);
    s.Dragging = false;
    s.SegmentListEnabled = true;
    s.FlashTimer->stop();
    s.PauseImageShown = true;
    r.TeacherRecPaused = false;
    s.Caption = caption(c);
    const int state = r.TeacherRecState;
    // Stopping a play keeps the slider's length and turns Play and Record back on.
    if (state == Playing || state == PlayPaused) {
        r.TeacherRecState = Stopped;
        setButtons(c, false, false, true, true);
        SendTeacherBoxStop(c);
    } else if (!c.options.OptSkipHardware) {
        // The length the box last reported while recording.
        const int length = s.LenTag.trimmed().toInt();
        if (length > 0)
            r.TeacherRecSliderMax = length;
        s.SliderEnabled = length > 0;
        setButtons(c, false, false, length > 0, true);
        r.TeacherRecSliderValue = 0;
        s.LenText = FormatSecondsHms(length);
        r.TeacherRecState = Stopped;
        SendTeacherBoxStop(c);
    } else {
        setButtons(c, false, false, false, true);
        r.TeacherRecState = Stopped;
    }
    redraw(c);
}

void TeacherRec_SliderChange(Console &c, int value)
{
    setSliderValue(c, value);
}

void TeacherRec_SliderDown(Console &c)
{
    RecordersState &r = rec(c);
    // Only a running play reacts: reports are marked paused while the thumb is held, and
    // TeacherRecPlayFrom keeps the value where it was grabbed.
    if (r.TeacherRecState != Playing)
        return;
    r.TeacherRecPaused = true;
    r.TeacherRecPlayFrom = r.TeacherRecSliderValue;
    win(c).Dragging = true;
}

void TeacherRec_SliderUp(Console &c)
{
    TeacherDigRecState &s = win(c);
    if (!s.Dragging)
        return;
    s.Dragging = false;
    s.PosText = FormatSecondsHms(rec(c).TeacherRecSliderValue);
    // The new position goes to the box on UpTimer's tick, not here.
    s.UpTimer->start();
}

void TeacherRec_UpTimer(Console &c)
{
    RecordersState &r = rec(c);
    win(c).UpTimer->stop();
    // Stopped meanwhile: nothing left to move.
    if (r.TeacherRecState != Playing)
        return;
    r.TeacherRecPosition = r.TeacherRecSliderValue;
    SendTeacherBoxPlayFromTimed(c, r.TeacherRecSliderValue);
    r.TeacherRecPaused = false;
}

void TeacherRec_FlashTimer(Console &c)
{
    win(c).PauseImageShown = !win(c).PauseImageShown;
}

// Only the close box asks, and only while recording or playing, paused included; a close from code
// or a stopped box passes at once. Accepting marks the window closing, after which box reports are
// no longer drawn.
bool TeacherRec_QueryUnload(Console &c, bool fromCloseBox)
{
    RecordersState &r = rec(c);
    const char *question = nullptr;
    if (r.TeacherRecState == Recording || r.TeacherRecState == RecordPaused)
        question = "MStr_NowRecording";
    else if (r.TeacherRecState == Playing || r.TeacherRecState == PlayPaused)
        question = "MStr_NowPlaying";
    if (fromCloseBox && question
        && ShowMessage(c, c.texts.value(question), QuestionStyle, c.texts.value("MStr_Message"), true) != MsgOk)
        return false;
    win(c).Closing = true;
    r.RecorderWindowOpen = false;
    return true;
}

void TeacherRec_Unload(Console &c)
{
    TeacherDigRecState &s = win(c);
    s.FlashTimer->stop();
    s.UpTimer->stop();
    MarkItemButton(c, DigRecFunction, RecordingProgramItem, false);
    // Stop's enabled flag stands for a running box, so one stop frame goes out only then.
    if (enabled(c, StopButtonIndex)) {
        SendTeacherBoxStop(c);
        rec(c).TeacherRecState = Stopped;
    }
}

void TeacherRecShowPosition(Console &c, const QString &position)
{
    if (!loaded(c))
        return;
    win(c).PosText = position;
    redraw(c);
}

void TeacherRecShowLength(Console &c, const QString &length, const QString &tag)
{
    if (!loaded(c))
        return;
    win(c).LenText = length;
    // LenTag keeps the raw tag that Stop later reads as the recorded length.
    win(c).LenTag = tag;
    redraw(c);
}

void TeacherRecSegmentReady(Console &c, int seconds)
{
    if (!loaded(c))
        return;
    TeacherDigRecState &s = win(c);
    s.LenText = FormatSecondsHms(seconds);
    // A length under one second leaves Play and the slider off, as for an empty segment reporting
    // 0.
    s.ButtonEnabled[PlayButtonIndex] = seconds >= 1;
    s.SliderEnabled = seconds >= 1;
    redraw(c);
}
