// The teacher and class selectors: the guarded choice, then an ordered list
// of steps that makes the choice current and returns every teaching
// subsystem to idle. The lists differ between the two consoles and
// between a teacher and a class change; each step calls the subsystem that
// owns what it resets.
#include "mainwin/teacher_class_change.h"

#include "boxcmd/connect_sub.h"
#include "camera/camera_settings_files.h"
#include "classes/class_state.h"
#include "classes/classes.h"
#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/box_codes.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/program_folders.h"
#include "core/runtime_state.h"
#include "core/settings_files.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "coursework/coursework_audio.h"
#include "exam/exam_settings.h"
#include "interpreter/audio_routing.h"
#include "interpreter/music_map.h"
#include "mainwin/main_window.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/pending_work.h"
#include "mainwin/settings_login.h"
#include "modes/function_modes.h"
#include "modes/leave_checks.h"
#include "modes/modes_state.h"
#include "netbox/network_boxes.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"
#include "rating/console_recording.h"
#include "recorders/recorders_state.h"
#include "records/class_records.h"
#include "seatfaces/seat_views.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seat_table_ops.h"
#include "usbxfer/usb_transfer.h"

#include <QDir>

#include <span>

namespace {

// Set just before a programmatic reselection, so that the combo click it causes returns at once
// and clears the flag. It must only be set when such a click follows, or it would swallow the next
// real choice.
constexpr quint8 SkipNextClick = 255;
// Column of the teacher table row that holds the teacher's password.
constexpr int PasswordColumn = 5;
// A row whose text in this column is "*" is listed in the teacher selectors.
constexpr int InUseColumn = 1;
constexpr int NameColumn = 2;
// Value sent with ConnectSub::SetTeacherEarSource and stored in runtime.EarSourceType.
constexpr int BoxesEarSource = 2;
constexpr int DefaultEarLevel = 3;

// The steps that follow a choice once its guards have passed.
enum class Step {
    FindTeacherRow,    // the current teacher's row in the teacher table
    SaveTeachers,      // the teacher table written
    TakeTeacher,       // the chosen teacher current, no class
    TeacherFolders,    // folders and seat-label mode of the teacher
    EmptyClass,        // no class, the roster emptied, the teacher's classes listed
    ConsolePlace,      // the floating console in the teacher's layout and place
    TakeClass,         // the chosen class's roster on the seats
    SpyTalkReset,      // with discrete listening: seat flags and routing cleared
    ClearAudioList,
    ResetDownloads,
    ResetCourseWorkJobs,
    ResetTeacherRecorder,
    ResetExam,
    ResetTransferChannels,
    ResetRating,
    ResetCollections,  // TCP transfers (network boxes) or USB and course-work turn-ins
    ResetWorkRating,
    ResetBooths,
    ResetSeats,
    HelpMode,
    ClearAttendance,   // with the roll call taken
    ClearRecords,
    AssignWindows,     // the box recorder windows' segment and place
    CameraPresets,
    TapeSide,
    UndoAndCycle,      // a pending selection undone, a monitoring cycle stopped
    RedrawSeats,       // the cycle's start seat, the seat map, focus, one pump
    EarSource,         // the teacher's earphones on the boxes at the default level
    Focus,
};

using enum Step;

// TakeTeacher must come before TeacherFolders, EmptyClass and CameraPresets, which all read
// core.CurrentTeacher. FindTeacherRow and SaveTeachers run before the new teacher becomes current.
constexpr Step MainTeacherSteps[] = {
    FindTeacherRow, SaveTeachers, TakeTeacher, TeacherFolders, EmptyClass, SpyTalkReset, ClearAudioList,
    ResetDownloads, ResetTeacherRecorder, ResetExam, ResetTransferChannels, ResetRating, ResetCollections,
    ResetWorkRating, ResetBooths, ResetSeats, HelpMode, ClearAttendance, ClearRecords, AssignWindows,
    CameraPresets, TapeSide, UndoAndCycle, RedrawSeats, EarSource, Focus,
};

// This list has no FindTeacherRow, so ConsolePlace uses the CurrentTeacherRow already set. It
// places the console right after the class list is emptied and resets the course-work jobs as
// well.
constexpr Step HandBoxTeacherSteps[] = {
    SaveTeachers, TakeTeacher, TeacherFolders, EmptyClass, ConsolePlace, ResetDownloads, ResetCourseWorkJobs,
    ResetTeacherRecorder, SpyTalkReset, ClearAudioList, ResetExam, ResetTransferChannels, ResetRating,
    ResetCollections, ResetWorkRating, ResetBooths, ResetSeats, HelpMode, ClearAttendance, ClearRecords,
    AssignWindows, CameraPresets, TapeSide, UndoAndCycle, RedrawSeats, EarSource, Focus,
};

// A class change keeps the teacher, so no teacher, folder, help-mode, camera-preset, tape-side or
// Focus steps run; RedrawSeats still restores focus.
constexpr Step ClassSteps[] = {
    TakeClass, ResetTeacherRecorder, SpyTalkReset, ClearAudioList, ResetExam, ResetTransferChannels,
    ResetRating, ResetCollections, ResetWorkRating, ResetBooths, ResetSeats, ClearAttendance, ClearRecords,
    AssignWindows, UndoAndCycle, RedrawSeats, EarSource,
};

SelectorState &selectors(Console &console) { return console.mainwinState.selectors; }

// ConsoleWindow values index the per-window arrays of two entries, such as TeacherComboIndex.
size_t at(ConsoleWindow window) { return size_t(window); }

QString shownTeacher(Console &console, ConsoleWindow window)
{
    const int index = selectors(console).TeacherComboIndex[at(window)];
    const auto &entries = selectors(console).TeacherEntries;
    // An index out of range, such as -1 after a refill, gives an empty name, which
    // passwordAccepted lets through without a prompt.
    return index >= 0 && index < entries.size() ? entries.at(index).Name : QString();
}

int shownTeacherRow(Console &console, ConsoleWindow window)
{
    const int index = selectors(console).TeacherComboIndex[at(window)];
    const auto &entries = selectors(console).TeacherEntries;
    // Row 0 stands for no entry; it fails the row range check in passwordAccepted, so no stored
    // password is read.
    return index >= 0 && index < entries.size() ? entries.at(index).Row : 0;
}

QString shownClass(Console &console, ConsoleWindow window)
{
    const int index = selectors(console).ClassComboIndex[at(window)];
    const QStringList &items = selectors(console).ClassComboItems;
    return index >= 0 && index < items.size() ? items.at(index) : QString();
}

void inform(Console &console, const char *key)
{
    ShowMessage(console, console.texts.value(key), 64, console.texts.value("MStr_Message"));
}

// Incomplete or missing seat-locate codes only warn.
void warnSeatLocateCodes(Console &console)
{
    // Results 2 and 3 each show their message; any other result shows nothing, and the caller goes
    // on either way.
    const int codes = CheckSiteLocateCodes(console);
    if (codes == 2)
        inform(console, "MStr_SiteLocateSetNoFinish");
    else if (codes == 3)
        inform(console, "MStr_NoSetSiteLocate");
}

// The floating console's key catcher takes the focus while it is shown.
void focusHandBox(Console &console)
{
    if (!console.mainwinState.HandBoxTag.isEmpty())
        RestoreKeyFocus(console);
}

void focusAfterChange(Console &console, ConsoleWindow window)
{
    if (window == ConsoleWindow::Main)
        RestoreKeyFocus(console);
    else
        focusHandBox(console);
}

// Restores the combo to runtime.TeacherIndex, the choice last taken. The equality check comes
// first, so the skip flag is set only when SelectTeacherEntry will really fire a click that
// consumes it.
void putBackTeacher(Console &console, ConsoleWindow window)
{
    if (selectors(console).TeacherComboIndex[at(window)] == console.runtime.TeacherIndex)
        return;
    selectors(console).SkipTeacherComboClick = SkipNextClick;
    SelectTeacherEntry(console, window, console.runtime.TeacherIndex);
}

void putBackClass(Console &console, ConsoleWindow window)
{
    if (selectors(console).ClassComboIndex[at(window)] == console.runtime.ClassIndex)
        return;
    selectors(console).SkipClassComboClick = SkipNextClick;
    SelectClassEntry(console, window, console.runtime.ClassIndex);
}

// The password of the chosen teacher, or the master password; exact.
bool passwordAccepted(Console &console, ConsoleWindow window)
{
    // The prompt is skipped when passwords are ignored by option or no teacher is chosen.
    if (console.options.OptIgnorePassword || shownTeacher(console, window).trimmed().isEmpty())
        return true;
    // The prompt names the teacher chosen: it may come while the teacher
    // meant to open the class editor.
    const std::optional<QString> entry = AskPassword(console, shownTeacher(console, window).trimmed());
    // A cancelled prompt puts the previous teacher back in the combo.
    if (!entry) {
        putBackTeacher(console, window);
        focusAfterChange(console, window);
        return false;
    }
    const int row = shownTeacherRow(console, window);
    const QString stored =
        row >= 1 && row <= TeacherRows ? console.core.Teachers[size_t(row)][PasswordColumn].toText() : QString();
    // The entry must equal the master password or the row's stored password exactly, with no
    // trimming.
    if (*entry == QLatin1String(LoginCodes.TeacherMasterPassword) || *entry == stored)
        return true;
    inform(console, "MStr_PasswordErr");
    putBackTeacher(console, window);
    focusAfterChange(console, window);
    return false;
}

void saveTeachers(Console &console)
{
    // A failed write does not stop the change; a message names the class folder instead.
    if (SaveTeacherInfo(console))
        return;
    // The choice goes on; the teacher is told that the list was not written.
    ShowMessage(console,
                console.texts.value("MStr_NoOperLevel") + QStringLiteral("\r\n( ")
                    + QDir::toNativeSeparators(console.folders.ClassFolder) + QStringLiteral(" )"),
                64, console.texts.value("MStr_Message"));
}

void placeFloatingConsole(Console &console)
{
    // Other site numbers leave the floating console where it is.
    if (console.options.OptSiteNumber != 80)
        return;
    int left = 0;
    int top = 0;
    // FindTeacherConsoleSettings returns the layout and fills left and top. The console is moved,
    // laid out and then kept on screen, so its last position is always a visible one.
    console.runtime.ConsoleLayout =
        FindTeacherConsoleSettings(console, console.core.CurrentTeacher, left, top, console.core.CurrentTeacherRow);
    MoveHandBoxForm(console, left, top);
    LayoutConsoleWindow(console, false, false);
    KeepConsoleWindowOnScreen(console);
}

// Each step is one case. Steps read state that earlier steps in the same list set, so the list
// order matters.
void runStep(Console &console, ConsoleWindow window, Step step)
{
    ClassState &classes = console.classes;
    RuntimeState &run = console.runtime;
    SelectorState &sel = selectors(console);
    switch (step) {
    case FindTeacherRow:
        // When the chosen teacher has no row, the previous CurrentTeacherRow stays.
        if (const int row = TeacherRowOf(console, shownTeacher(console, window)); row > 0)
            console.core.CurrentTeacherRow = row;
        break;
    case SaveTeachers: saveTeachers(console); break;
    case TakeTeacher:
        // runtime.TeacherIndex records the accepted choice that putBackTeacher restores.
        // ClassIndex -1 means no class has been taken for the new teacher yet.
        run.TeacherIndex = sel.TeacherComboIndex[at(window)];
        run.ClassIndex = -1;
        console.core.CurrentTeacher = shownTeacher(console, window).trimmed();
        break;
    case TeacherFolders:
        SetTeacherFolders(console, console.core.CurrentTeacher);
        LoadTeacherSeatLabelMode(console, console.core.CurrentTeacher);
        break;
    case EmptyClass:
        console.core.CurrentClass.clear();
        LoadClassList(console, console.core.CurrentTeacher, QString(), false);
        FillClassCombos(console, console.core.CurrentTeacher, ClassCombosOfConsoles);
        break;
    case ConsolePlace: placeFloatingConsole(console); break;
    case TakeClass:
        // An out-of-range class index gives an empty class name.
        console.core.CurrentClass = shownClass(console, window);
        LoadClassList(console, console.core.CurrentTeacher, console.core.CurrentClass, false);
        run.ClassIndex = sel.ClassComboIndex[at(window)];
        break;
    case SpyTalkReset:
        if (console.options.OptSpyTalk) {
            ClearSeatOperFlags(console);
            ConnectSub::ResetAllRouting(console);
        }
        break;
    case ClearAudioList: ClearAudioListText(console); break;
    case ResetDownloads: ResetLoadTables(console, false); break;
    case ResetCourseWorkJobs: ResetAccJobTable(console, false); break;
    case ResetTeacherRecorder: ResetTeacherDigRec(console); break;
    case ResetExam: ResetExamSettings(console); break;
    case ResetTransferChannels: InitTranChannels(console, false); break;
    case ResetRating: ResetRatingState(console); break;
    case ResetCollections:
        // Box types above 5 reset the TCP transfer table; the others reset the submit state and
        // the turn-in table.
        if (console.options.OptBoxType > 5) {
            ResetTcpTransferTable(console, false);
        } else {
            ResetSubmitState(console, false);
            ResetAccTurnInTable(console, false);
        }
        break;
    case ResetWorkRating: ResetWorkRatingTable(console); break;
    case ResetBooths: ResetBoothChannels(console); break;
    case ResetSeats: ResetSeatTable(console); break;
    case HelpMode: SetBoxHelpMode(console, run.DefaultBoxHelpMode); break;
    case ClearAttendance:
        ::ClearAttendance(console);
        classes.RollCallTaken = false;
        break;
    case ClearRecords:
        ClearBonusTable(console);
        ClearRollCallTotals(console);
        ClearScoreTotals(console);
        ClearBonusTotals(console);
        break;
    case AssignWindows:
        console.recorders.AssignSegment = -1;
        console.recorders.AssignWindowTop = -1;
        console.recorders.AssignWindowLeft = -1;
        break;
    case CameraPresets: LoadMoveCcdPos(console, console.core.CurrentTeacher); break;
    case TapeSide: console.recorders.TapeDirection = 1; break;
    case UndoAndCycle:
        if (console.mainwin.UndoButtonEnabled)
            UndoButton_Click(console);
        if (console.modes.NullButtonOn[1])
            HandleNullButton(console, 1, false);
        break;
    case RedrawSeats:
        console.modes.SpyCycle[2] = 0;
        RefreshSeatMap(console, 0, 0);
        focusAfterChange(console, window);
        PumpMessages();
        break;
    case EarSource:
        // The runtime value and the boxes' setting change together, so the state matches what was
        // sent; the level follows the same way.
        run.EarSourceType = BoxesEarSource;
        ConnectSub::SetTeacherEarSource(console, BoxesEarSource);
        run.EarSourceVolume = DefaultEarLevel;
        ConnectSub::SetEarSourceLevel(console, DefaultEarLevel);
        ConnectSub::ResetZylBoxes(console);
        break;
    case Focus: focusAfterChange(console, window); break;
    }
}

// The windows are refreshed once after the whole list, not after each step.
void runSteps(Console &console, ConsoleWindow window, std::span<const Step> steps)
{
    for (Step step : steps)
        runStep(console, window, step);
    RefreshConsoleWindows(console);
}

// The seat map takes clicks: boxes are set up and the system-settings
// page is not shown.
bool seatMapUsable(const Console &console)
{
    // The teacher and class pictures react only when this holds.
    return HasAnyBoxCode(console) && !ItemFrameVisible(console, ConsoleWindow::Main, SystemSettingsFunction);
}

void openClassEditor(Console &console)
{
    warnSeatLocateCodes(console);
    const ConsoleWindow active = ActiveConsoleWindow(console);
    // TeacherEntries always begins with the empty entry, so a size of 1 or less means no teacher
    // is listed.
    if (selectors(console).TeacherEntries.size() <= 1)
        inform(console, "MStr_CreatTeacherBaseData");
    else if (shownTeacher(console, active).trimmed().isEmpty())
        inform(console, "MStr_SelectTeacher");
    else
        ShowClassForm(console);
}

} // namespace

// The guards run in order: skip flag, loading or floating-console tag, pending work, seat-code
// warning, password. The loading guard returns without restoring the combo; a refusal of the
// pending work puts the old teacher back.
void TeacherCombo_Click(Console &console, ConsoleWindow window)
{
    SelectorState &sel = selectors(console);
    if (sel.SkipTeacherComboClick == SkipNextClick) {
        sel.SkipTeacherComboClick = 0;
        return;
    }
    // The main window ignores clicks while its form loads; the floating console acts only when its
    // tag is "*".
    if (window == ConsoleWindow::Main ? sel.MainFormLoading : console.mainwinState.HandBoxTag != QLatin1String("*"))
        return;
    if (!ConfirmExitPending(console)) {
        putBackTeacher(console, window);
        return;
    }
    warnSeatLocateCodes(console);
    if (!passwordAccepted(console, window))
        return;
    if (window == ConsoleWindow::Main)
        runSteps(console, window, MainTeacherSteps);
    else
        runSteps(console, window, HandBoxTeacherSteps);
}

// A class change has no loading or password guard; only pending work can refuse it, which restores
// the old class.
void ClassCombo_Click(Console &console, ConsoleWindow window)
{
    SelectorState &sel = selectors(console);
    if (sel.SkipClassComboClick == SkipNextClick) {
        sel.SkipClassComboClick = 0;
        return;
    }
    if (!ConfirmExitPending(console)) {
        putBackClass(console, window);
        return;
    }
    warnSeatLocateCodes(console);
    runSteps(console, window, ClassSteps);
}

// Runs the click as if the user had chosen, even when the index is the one already shown.
void ChooseTeacherEntry(Console &console, ConsoleWindow window, int index)
{
    selectors(console).TeacherComboIndex[at(window)] = index;
    TeacherCombo_Click(console, window);
}

void ChooseClassEntry(Console &console, ConsoleWindow window, int index)
{
    selectors(console).ClassComboIndex[at(window)] = index;
    ClassCombo_Click(console, window);
}

// Reselecting the shown entry does nothing, so the change steps do not run twice.
void SelectTeacherEntry(Console &console, ConsoleWindow window, int index)
{
    if (selectors(console).TeacherComboIndex[at(window)] != index)
        ChooseTeacherEntry(console, window, index);
}

void SelectClassEntry(Console &console, ConsoleWindow window, int index)
{
    if (selectors(console).ClassComboIndex[at(window)] != index)
        ChooseClassEntry(console, window, index);
}

void FillTeacherCombos(Console &console)
{
    SelectorState &sel = selectors(console);
    // Entry 0 is the empty entry; then each row marked in use is added with its name and row
    // number.
    sel.TeacherEntries = {TeacherEntry{}};
    for (int row = 1; row <= TeacherRows; ++row) {
        const TeacherRow &teacher = console.core.Teachers[size_t(row)];
        if (teacher[InUseColumn].toText() == QLatin1String("*"))
            sel.TeacherEntries.append({teacher[NameColumn].toText(), row});
    }
    // The refilled lists show nothing until the empty entry is selected.
    sel.TeacherComboIndex = {-1, -1};
    // With both indexes at -1, selecting entry 0 always differs, so each window's click handler
    // runs under the same guards as a user choice. runtime.TeacherIndex then takes whatever index
    // that window's combo ended on.
    for (ConsoleWindow window : {ConsoleWindow::Main, ConsoleWindow::HandBox}) {
        SelectTeacherEntry(console, window, 0);
        console.runtime.TeacherIndex = sel.TeacherComboIndex[at(window)];
    }
    console.core.CurrentTeacher.clear();
    RefreshConsoleWindows(console);
}

void SetTeacherClassTips(Console &console)
{
    SelectorState &sel = selectors(console);
    // The tip texts are padded with one blank on each side.
    sel.TeacherImageTip = QStringLiteral(" ") + console.texts.value("MStr_Teacher") + QStringLiteral(" ");
    sel.ClassImageTip = QStringLiteral(" ") + console.texts.value("MStr_Class") + QStringLiteral(" ");
    RefreshConsoleWindows(console);
}

void Picture_MouseMove(Console &console, int picture, bool inside)
{
    if (!seatMapUsable(console))
        return;
    // The hover frame is drawn for the picture while the pointer is inside and cleared when it
    // leaves.
    if (inside)
        DrawImageHoverFrame(console, 2, picture);
    else
        DrawImageHoverFrame(console, 1, 0);
}

void Picture_MouseDown(Console &console, int picture)
{
    if (seatMapUsable(console))
        DrawImageHoverFrame(console, 3, picture);
}

void Picture_MouseUp(Console &console, int picture)
{
    // The frame is cleared first, so it goes even when the click is refused.
    DrawImageHoverFrame(console, 1, 0);
    if (!seatMapUsable(console) || !ConfirmSettingsPage(console))
        return;
    // With a function active, that function's button is clicked for the active window before the
    // form opens.
    if (const int function = console.core.CurrentFunction; function != 0)
        FunctionButton_Click(console, ActiveConsoleWindow(console), function);
    // The teacher picture opens the teacher form; any other picture number opens the class editor.
    if (picture == TeacherPicture)
        ShowTeacherForm(console);
    else
        openClassEditor(console);
}

void LayoutTeacherClassFrame(Console &console)
{
    // Both windows get the same frame size and picture positions.
    for (PanelWindow window : BothWindows) {
        ConsoleWindowPanel &panel = console.panel.window(window);
        panel.TeacherClassFrame.Caption.clear();
        panel.TeacherClassFrame.Width = 224;
        panel.TeacherClassFrame.Height = 107;
        panel.TeacherImageLeft = 264;
        panel.TeacherImageTop = 192;
        panel.ClassImageLeft = 264;
        panel.ClassImageTop = 733;
    }
    // The floating console places its frame itself.
    PanelFrame &main = console.panel.window(PanelWindow::Main).TeacherClassFrame;
    main.Left = 792;
    main.Top = 6;
    TeacherClassFrameLayout &layout = selectors(console).FrameLayout;
    layout.TeacherComboLeft = 990;
    layout.TeacherComboTop = 240;
    layout.ClassComboLeft = layout.TeacherComboLeft;
    // The class combo sits in the same column, 550 below the teacher combo.
    layout.ClassComboTop = layout.TeacherComboTop + 550;
    RefreshConsoleWindows(console);
}
