/*
 * Runs the material recording window. The teacher picks the targets (the students' boxes, the
 * teacher's box or both) and a segment, then records, pauses and stops. A recording into the
 * students' boxes is entered into the material catalogue and the segment is locked. The state
 * lives in console.recorders.StuffRecorder, the form calls a StuffRec_ function for each control
 * and timer and redraws from StuffRec_View, and the state runs from Stopped to Recording,
 * alternates with Paused, and returns to Stopped. Stop blocks, polling the host port, until
 * StuffMakeRecordShowLength delivers the length.
 */
#include "recorders/stuff_make_record.h"

#include "boxcmd/box_recorder_frames.h"
#include "boxcmd/connect_sub.h"
#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "hostlink/receive_poll.h"
#include "panel/button_panel.h"
#include "panel/item_marks.h"
#include "recorders/box_recorders.h"
#include "recorders/recorders_state.h"
#include "recorders/segment_locks.h"
#include "recorders/stuff_make_record_form.h"
#include "usbxfer/material_catalogue.h"

namespace {

// Stopped and Recording use the same values, 3 and 5, that DeckState uses for the decks.
constexpr quint8 Stopped = 3;
constexpr quint8 Recording = 5;
constexpr quint8 Paused = 6;

// Material item 1 is the window's item.
constexpr int RecordItem = 1;
// Source modes of the console's panel: every source, none.
constexpr int AllSources = 1;
constexpr int NoSources = 2;
// While Stop waits for the length the host port is read this often.
constexpr int LengthPollMs = 10;

StuffMakeRecordState &win(Console &c) { return c.recorders.StuffRecorder; }
const StuffMakeRecordState &win(const Console &c) { return c.recorders.StuffRecorder; }

void redraw(Console &c)
{
    // With no form there is nothing to redraw, but the state changes still stand.
    if (StuffMakeRecordForm *form = win(c).Window.get())
        form->redraw();
}

void notice(Console &c, const char *key)
{
    ShowMessage(c, c.texts.value(key), 64, c.texts.value("MStr_Message"));
}

bool ask(Console &c, const char *key)
{
    return ShowMessage(c, c.texts.value(key), 65, c.texts.value("MStr_Message"), true) == 1;
}

const CatalogueEntry &entry(const Console &c, int segment)
{
    return c.settings.MaterialCatalogue[size_t(segment)];
}

int segmentOfEntry(const StuffMakeRecordState &s)
{
    // Index 0 is the blank first item and -1 means no choice. Both give no segment, as does any
    // index past the end of the list.
    if (s.SegmentEntry <= 0 || s.SegmentEntry >= s.SegmentItems.size())
        return 0;
    // Items are the segment number right-aligned in four characters, so "  12" gives 12.
    return s.SegmentItems.at(s.SegmentEntry).trimmed().toInt();
}

// The segments this teacher may record into: their own, the public ones
// and the free ones, right-aligned in four characters after a blank entry.
QStringList segmentItems(const Console &c)
{
    const QString own = CatalogueOwnerName(c);
    QStringList items{QString()};
    for (int segment = 1; segment <= CatalogueSize; ++segment) {
        const QString owner = entry(c, segment).ClassName.toText();
        // A segment owned by another class is left out, so it cannot be chosen here.
        if (owner == own || owner == QLatin1String("Public") || owner.isEmpty())
            items << QString::number(segment).rightJustified(4, u' ');
    }
    return items;
}

QStringList ownLines(const Console &c)
{
    const QString own = CatalogueOwnerName(c);
    QStringList lines;
    for (int segment = 1; segment <= CatalogueSize; ++segment) {
        // Only exact owner matches are listed, so public and free segments do not appear on the
        // second tab.
        if (entry(c, segment).ClassName.toText() == own)
            lines << FormatCatalogueLine(c, segment);
    }
    return lines;
}

void removeLinesOf(QStringList &lines, int segment)
{
    // Every line of the segment is removed, so a re-recorded segment is not listed twice once its
    // new line is added.
    lines.removeIf([segment](const QString &line) { return SegmentOfListLine(line) == segment; });
}

// The targets, segment and title made to agree: the length blank; no
// target, no segment; a title only for the students' boxes and a chosen
// segment.
void setrecFrameObject(StuffMakeRecordState &s)
{
    s.LenText.clear();
    s.LenShown = false;
    if (!s.TeacherTicked && !s.StudentTicked)
        s.SegmentEntry = -1;
    // This runs after the segment reset, so unticking both targets also clears the title.
    if (!s.StudentTicked || segmentOfEntry(s) == 0)
        s.Title.clear();
}

// A target or segment changed: with the students' boxes a target the
// segment's catalogue title is offered; true when it has none.
bool offerTitle(Console &c)
{
    StuffMakeRecordState &s = win(c);
    setrecFrameObject(s);
    const int segment = segmentOfEntry(s);
    // False tells the form that no title is to be typed.
    if (!s.StudentTicked || segment == 0)
        return false;
    s.Title = entry(c, segment).Title.toText();
    // True asks the form for a title, for example for a free segment whose catalogue title is
    // empty.
    return s.Title.trimmed().isEmpty();
}

// Stop waits for the length the students' boxes report (the host link
// writes it into LenText); the window takes no click meanwhile. The host
// port is read between the waits, so the report comes in as soon as it
// arrives.
void waitForLength(Console &c)
{
    StuffMakeRecordState &s = win(c);
    s.LenText.clear();
    s.WaitingForLength = true;
    redraw(c);
    const qint64 start = c.clock().tickCount();
    // The loop also ends if the window is unloaded during a poll, because Unload clears Loaded.
    while (s.Loaded && s.LenText.isEmpty()) {
        const qint64 now = c.clock().tickCount();
        // The check now < start ends the wait if the tick count goes backwards. After
        // StuffLengthWaitMs (1500 ms) the wait ends anyway, and LenText may still be empty.
        if (now < start || now - start >= StuffLengthWaitMs)
            break;
        // Polling lets the host link call StuffMakeRecordShowLength, which fills LenText and so
        // ends the loop.
        PollHostPort(c);
        c.WaitMs(LengthPollMs);
    }
    // This is reset on every way out of the loop, so the window is enabled again even when no
    // length arrived.
    s.WaitingForLength = false;
}

} // namespace

void StuffRec_Load(Console &c)
{
    // Every source is offered while the window is open, and Unload sets the panel back to none.
    LayoutSourceButtons(c, 0, AllSources);
    SetSourceButtonMode(c, AllSources);
    StuffMakeRecordState &s = win(c);
    s.Loaded = true;
    s.State = Stopped;
    s.Seconds = 0;
    // Without the student option the teacher's box is the only target, so it starts ticked, and
    // StuffRec_TeacherCheck keeps it ticked.
    s.TeacherTicked = !c.options.OptStudentDigRecorder;
    s.StudentTicked = false;
    // The lists are rebuilt from the current catalogue on each load.
    s.SegmentItems = segmentItems(c);
    s.SegmentEntry = -1;
    s.Title.clear();
    s.TabList = ownLines(c);
    s.FullList.clear();
    s.PatchShown = false;
    s.WaitingForLength = false;
    s.Closing = false;
    setrecFrameObject(s);
    c.recorders.StuffRecording = false;
}

StuffRecView StuffRec_View(const Console &c, int tab, bool linesSelected)
{
    const StuffMakeRecordState &s = win(c);
    StuffRecView view;
    view.caption = c.texts.value("MStr_StuffMakeItem(1)").trimmed();
    const bool running = s.State != Stopped;
    const bool segmentChosen = segmentOfEntry(s) > 0;
    RecorderSideView &b = view.buttons;
    // Pause and Stop work only while running. Record also works while running, since it carries
    // the blink, and when stopped it needs a target and a chosen segment.
    b.enabled = {running, running, running || ((s.TeacherTicked || s.StudentTicked) && segmentChosen)};
    b.pictures = PicturesByEnabled(b.enabled);
    b.stopTip = c.texts.value("MStr_DigRecItem(2)");
    if (running) {
        b.patchOver = StuffRecordButton;
        b.patchShown = s.PatchShown;
        // While paused, Pause goes blank whenever the patch shows, so the two flash in step.
        if (s.State == Paused && s.PatchShown)
            b.pictures[StuffPauseButton] = ButtonPicture::Blank;
    }
    view.flashTimerOn = running;
    view.secondsTimerOn = running;
    view.setFrameEnabled = !running;
    view.studentShown = c.options.OptStudentDigRecorder;
    view.teacherEnabled = c.options.OptStudentDigRecorder;
    view.segmentEnabled = s.TeacherTicked || s.StudentTicked;
    view.titleEnabled = s.StudentTicked && segmentChosen;
    view.lenText = s.LenText;
    view.lenShown = s.LenShown;
    view.ownerName = CatalogueOwnerName(c);
    view.deleteShown = tab == 1;
    // Delete needs the second tab, a stopped recorder, no length still awaited and at least one
    // selected line.
    view.deleteEnabled = tab == 1 && !running && !s.WaitingForLength && linesSelected;
    view.windowEnabled = !s.WaitingForLength;
    return view;
}

bool StuffRec_TeacherCheck(Console &c, bool ticked)
{
    StuffMakeRecordState &s = win(c);
    if (s.State != Stopped)
        return false;
    // The result is always false, because this box never calls for a title.
    s.TeacherTicked = ticked || !c.options.OptStudentDigRecorder;
    setrecFrameObject(s);
    return false;
}

bool StuffRec_StudentCheck(Console &c, bool ticked)
{
    StuffMakeRecordState &s = win(c);
    // Ignored while running, and ignored when the students' boxes are not offered as a target.
    if (s.State != Stopped || !c.options.OptStudentDigRecorder)
        return false;
    s.StudentTicked = ticked;
    return offerTitle(c);
}

bool StuffRec_ChooseSegment(Console &c, int entryIndex)
{
    StuffMakeRecordState &s = win(c);
    if (s.State != Stopped)
        return false;
    const bool valid = entryIndex >= 0 && entryIndex < s.SegmentItems.size();
    // A segment choice is kept only while a target is ticked; otherwise it becomes -1.
    s.SegmentEntry = valid && (s.TeacherTicked || s.StudentTicked) ? entryIndex : -1;
    return offerTitle(c);
}

void StuffRec_Title(Console &c, const QString &title)
{
    // A title is cut to StuffTitleLength (20) characters, so a 25-character title keeps its first
    // 20.
    win(c).Title = title.left(StuffTitleLength);
}

void StuffRec_Record(Console &c)
{
    StuffMakeRecordState &s = win(c);
    const int segment = segmentOfEntry(s);
    if (!s.Loaded || s.State != Stopped || segment == 0 || !(s.TeacherTicked || s.StudentTicked))
        return;
    // A result of -1 means no source is active, so nothing is sent.
    if (GetActiveSourceChannel(c, false) == -1) {
        notice(c, "MStr_NoSelectMusicType");
        return;
    }
    if (s.StudentTicked) {
        // A segment that already has an owner is re-recorded only after the teacher agrees; a free
        // segment asks nothing.
        if (!entry(c, segment).ClassName.toText().trimmed().isEmpty() && !ask(c, "MStr_AskReRecord"))
            return;
        // The title goes into MusicMake.Par: it must be storable there.
        if (!CheckStorableText(c, s.Title.trimmed()))
            return;
    }
    c.recorders.StuffRecording = true;
    s.State = Recording;
    // The window's own count restarts from 0, and SecondsTimer advances it while recording.
    s.Seconds = 0;
    s.LenText = FormatSecondsHms(0);
    s.LenShown = true;
    s.PatchShown = false;
    if (s.StudentTicked) {
        // The segment is marked locked and SegAdm.Par saved before the record frame goes out,
        // because the recording locks it on the boxes.
        MarkSegmentLocked(c, segment);
        SaveSegAdm(c);
        SendRecordSegmentWithSources(c, segment, false);
    }
    if (s.TeacherTicked)
        SendTeacherBoxRecord(c, segment);
}

void StuffRec_Pause(Console &c)
{
    StuffMakeRecordState &s = win(c);
    if (s.State == Stopped)
        return;
    // With OptSkipHardware set, only the window's state toggles and no frame is sent.
    if (!c.options.OptSkipHardware) {
        if (s.StudentTicked)
            SendAllBoxesPause(c);
        if (s.TeacherTicked)
            SendTeacherBoxPause(c);
    }
    // Pause toggles, so a second press resumes recording.
    s.State = s.State == Recording ? Paused : Recording;
    s.PatchShown = false;
}

void StuffRec_Stop(Console &c)
{
    StuffMakeRecordState &s = win(c);
    if (s.State == Stopped)
        return;
    // The state is Stopped before any wait, so timer steps that arrive during the wait change
    // nothing.
    c.recorders.StuffRecording = false;
    s.State = Stopped;
    s.PatchShown = false;
    if (!c.options.OptSkipHardware) {
        if (s.StudentTicked)
            SendAllBoxesStop(c);
        if (s.TeacherTicked)
            SendTeacherBoxStop(c);
        // Only the students' boxes report a length. With OptSkipHardware set nothing is awaited,
        // and LenText keeps the window's own count.
        if (s.StudentTicked)
            waitForLength(c);
    }
    // The window went meanwhile: the boxes stopped, nothing to enter.
    if (!s.Loaded || s.Closing)
        return;
    if (s.StudentTicked) {
        const int segment = segmentOfEntry(s);
        // The length entered is whatever LenText holds: the boxes' report, or empty if none came
        // within the wait.
        SetCatalogueEntry(c, segment, s.Title.trimmed(), s.LenText.trimmed());
        removeLinesOf(s.TabList, segment);
        // The segment's old line was removed above, so the tab holds exactly one fresh line for it
        // before the resort.
        s.TabList << FormatCatalogueLine(c, segment);
        s.TabList.sort();
        SaveMusicMake(c);
    }
    s.LenText.clear();
    s.LenShown = false;
}

void StuffRec_Delete(Console &c, const QList<int> &segments)
{
    StuffMakeRecordState &s = win(c);
    // Nothing happens unless the recorder is stopped, lines are selected and the teacher confirms.
    if (s.State != Stopped || segments.isEmpty() || !ask(c, "MStr_AskDelete"))
        return;
    for (const int segment : segments) {
        // Numbers outside the boxes' segments are skipped.
        if (!IsBoxSegment(segment))
            continue;
        ClearCatalogueEntry(c, segment);
        SendEraseSegmentAll(c, segment);
        MarkSegmentLocked(c, segment);
        removeLinesOf(s.TabList, segment);
    }
    // Both files are saved once after the loop rather than once per segment.
    SaveMusicMake(c);
    SaveSegAdm(c);
    // The choice is dropped because it may have been one of the segments just deleted.
    s.SegmentEntry = -1;
    setrecFrameObject(s);
}

void StuffRec_FlashTimer(Console &c)
{
    StuffMakeRecordState &s = win(c);
    // The blink toggles every StuffFlashMs, and only while recording or paused.
    if (s.State != Stopped)
        s.PatchShown = !s.PatchShown;
}

void StuffRec_SecondsTimer(Console &c)
{
    StuffMakeRecordState &s = win(c);
    // Paused time is not counted.
    if (s.State != Recording)
        return;
    ++s.Seconds;
    s.LenText = FormatSecondsHms(s.Seconds);
}

void StuffRec_Unload(Console &c)
{
    StuffMakeRecordState &s = win(c);
    // The boxes are marked busy around the frames below and released at the end, and this also
    // happens at shutdown.
    ConnectSub::SetBoxBusy(c, true);
    // Whatever records stops, on the boxes only: no catalogue entry.
    SendBoxCommandHAll(c);
    SendAllBoxesStop(c);
    SendTeacherBoxStop(c);
    SendBoxPathJE(c);
    // Clearing Loaded ends a Stop that is still waiting for the length, and that Stop then enters
    // nothing.
    s.Loaded = false;
    s.State = Stopped;
    if (!c.core.ShuttingDown) {
        ClearSourceButtons(c);
        RestoreBoxAudioPath(c);
        LayoutSourceButtons(c, 0, NoSources);
        SetSourceButtonMode(c, NoSources);
        c.requests.itemButton(c, StuffMakeFunction, RecordItem, false);
    }
    ConnectSub::SetBoxBusy(c, false);
    c.recorders.StuffRecording = false;
}

void StuffMakeRecordShowLength(Console &c, const QString &length)
{
    StuffMakeRecordState &s = win(c);
    if (!s.Loaded)
        return;
    s.LenText = length;
    redraw(c);
}

void StuffMakeRecordAddFull(Console &c, const QString &entry)
{
    StuffMakeRecordState &s = win(c);
    if (!s.Loaded)
        return;
    // Each report is appended as it comes, so a box that reports twice is listed twice.
    s.FullList << entry;
    redraw(c);
}
