/*
 * Carries out the roster window's events on the ClassRosterEditor fields. Load builds the teacher
 * list. The first Activate picks the console's teacher, and TeacherChosen fills the class list.
 * SelectClass reads the chosen class file into the editor's roster, which the grid edits through
 * references. New, Modify and Import switch to an edit state, and Update writes the class file,
 * Cancel restores the previous selection and Delete removes a class; both Update and Cancel then
 * go back to browse. The console's class combos and seats change only in Update (for the console's
 * own class) and in Unload.
 */
#include "classes/class_roster_editor.h"

#include "classes/class_lists.h"
#include "classes/deletion_guards.h"
#include "classes/roster_text.h"
#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/ask_form.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/settings_files.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/file_dialog.h"
#include "platform/program_folder.h"
#include "seatfaces/seat_views.h"
#include "seatmap/seat_table_ops.h"
#include "texts/key_help.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Milliseconds that waitAfterDialog hands to console_.WaitMs after each modal dialog closes.
constexpr int DialogSettleMs = 500;

// The message of a faulty import line: first text, the number with its
// ordinal suffix, second text.
struct ImportMessage {
    int result;
    const char *first;
    const char *second;
};
// Import results with no entry here, such as ImportComplete or ImportUnheldName, get no line
// message from the loop in ImportClicked.
constexpr ImportMessage ImportMessages[] = {
    {ImportNoName, "MStr_InputUnComplete_1", "MStr_InputUnComplete_2"},
    {ImportNumberTwice, "MStr_StudentNoDuplex_1", "MStr_StudentNoDuplex_2"},
    {ImportBlankName, "MStr_StudentNameSpace_1", "MStr_StudentNameSpace_2"},
    {ImportNumberRange, "MStr_StudentNoNoLawful_1", "MStr_StudentNoNoLawful_2"},
};

QString folderOf(const QString &path)
{
    // The folder without a trailing slash: "/data/lists/a.csv" gives "/data/lists".
    return QFileInfo(path).absolutePath();
}

} // namespace

ClassRosterEditor::ClassRosterEditor(Console &console)
    : grid(console, roster, RosterEditState, ClassFormLoading), console_(console)
{
}

bool ClassRosterEditor::teacherMatches() const
{
    // value(-1) is empty, so with no teacher chosen this is true only when the console's teacher
    // is blank.
    return TeacherEntries.value(TeacherIndex).trimmed() == console_.core.CurrentTeacher.trimmed();
}

void ClassRosterEditor::message(const char *key)
{
    message(console_.texts.value(key));
}

void ClassRosterEditor::message(const QString &text)
{
    ShowMessage(console_, text, 64, console_.texts.value("MStr_Message"));
}

void ClassRosterEditor::waitAfterDialog()
{
    console_.WaitMs(DialogSettleMs);
}

void ClassRosterEditor::showFromTop()
{
    grid.ShowClassGridRows(1);
    grid.SetScrollValue(1);
}

void ClassRosterEditor::Load()
{
    ClassListChanged = false;
    ClassFormLoading = true;
    ClassFormFirstActivate = true;
    RosterEditState = Browse;
    grid.CursorVisible = false;
    grid.LastScrollValue = 0;
    IgnoreNextListClick = false;

    QList<std::pair<QString, int>> teachers;
    // Teacher table rows run from 1 to TeacherRows; only rows whose column 1 holds "*" are listed,
    // by the name in column 2.
    for (int row = 1; row <= TeacherRows; ++row) {
        const TeacherRow &cells = console_.core.Teachers[size_t(row)];
        if (cells[1].toText() == QLatin1String("*"))
            teachers.append({cells[2].toText(), row});
    }
    // The sort is stable, so equal names keep their table order and each name stays paired with
    // its own row.
    std::stable_sort(teachers.begin(), teachers.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // Entry 0 is the blank teacher with row 0, which keeps TeacherEntries and TeacherRowsOfEntries
    // on the same indices.
    TeacherEntries = QStringList{QString()};
    TeacherRowsOfEntries = QList<int>{0};
    for (const auto &[name, row] : teachers) {
        TeacherEntries.append(name);
        TeacherRowsOfEntries.append(row);
    }
    TeacherIndex = -1;
    ClassList.clear();
    ClassIndex = -1;

    roster = {};
    showFromTop();
}

void ClassRosterEditor::Activate()
{
    // Focus is moved only when no message box is open.
    if (!console_.core.MessageBoxOpen) {
        grid.FocusToTempText();
        PumpMessages();
    }
    if (ClassFormFirstActivate) {
        // Choosing entry 0 first resets the lists even when the console's teacher is not listed;
        // the loop starts at 1 to skip the blank entry.
        TeacherChosen(0);
        const QString current = console_.core.CurrentTeacher.trimmed();
        for (int i = 1; i < TeacherEntries.size(); ++i) {
            if (TeacherEntries[i].trimmed() == current) {
                TeacherChosen(i);
                break;
            }
        }
        enabled.New = enabled.Import = teacherMatches();
        enabled.Export = enabled.Delete = enabled.Modify = false;
        // In Browse, Cancel clears the selection and runs backToBrowse, so limitButtons sets the
        // first button state.
        CancelClicked();
        ClassFormFirstActivate = false;
    }
    ClassFormLoading = false;
}

void ClassRosterEditor::TeacherChosen(int index)
{
    TeacherIndex = index;
    LessonText.clear();
    const QString name = TeacherEntries.value(index).trimmed();
    ClassTeacherName.clear();
    ClassTeacherPassword.clear();
    if (!name.isEmpty()) {
        for (int row = 1; row <= TeacherRows; ++row) {
            const TeacherRow &cells = console_.core.Teachers[size_t(row)];
            // The comparison uses the untrimmed entry name, and the first matching table row
            // supplies the lesson, name and password.
            if (cells[1].toText() == QLatin1String("*") && cells[2].toText() == TeacherEntries.value(index)) {
                LessonText = cells[3].toText();
                ClassTeacherName = cells[2].toText();
                ClassTeacherPassword = cells[5].toText();
                break;
            }
        }
    }
    // Target 0 returns the sorted list and leaves the console's combos untouched.
    ClassList = FillClassCombos(console_, TeacherEntries.value(index), 0);
    enabled.ClassList = !ClassList.isEmpty();
    SelectClass(-1);
    enabled.New = enabled.Import = teacherMatches();
    enabled.Export = enabled.Delete = enabled.Modify = false;
    grid.FocusToTempText();
}

void ClassRosterEditor::SelectClass(int index)
{
    ClassIndex = index >= 0 && index < ClassList.size() ? index : -1;
    grid.FocusToTempText();
    // ImportClicked sets this before SelectClass(-1), so that call clears only the index and focus
    // and does not read a file over the imported rows.
    if (IgnoreNextListClick) {
        IgnoreNextListClick = false;
        return;
    }
    enabled.ClassFrame = enabled.ClassList = !ClassList.isEmpty();
    const bool selected = ClassIndex >= 0;
    enabled.Export = enabled.Delete = enabled.Modify = teacherMatches() && selected;
    ReadClassFile(console_, ClassTeacherName, selectedClass(), roster);
    showFromTop();
    enabled.Update = selected;
}

void ClassRosterEditor::enterEditState(quint8 state)
{
    enabled.TeacherFrame = enabled.ClassFrame = false;
    // In an edit state only Update and Cancel stay usable, which blocks switching teacher or class
    // mid-edit.
    enabled.New = enabled.Import = enabled.Export = enabled.Delete = enabled.Modify = false;
    enabled.Update = enabled.Cancel = true;
    RosterEditState = state;
    grid.ShowClassGridRows(1);
    grid.ClassCursorCol = 1;
    grid.ClassCursorRow = 1;
    grid.SetScrollValue(1);
    // Reset after SetScrollValue, so the grid treats the next scroll as coming from 0.
    grid.LastScrollValue = 0;
    grid.PlaceClassGridCursor(1, 1);
    grid.FocusToTempText();
}

void ClassRosterEditor::NewClicked()
{
    // Kept so that Cancel can return to the class that was chosen before.
    SavedClassIndex = ClassIndex;
    SelectClass(-1);
    grid.ClearClassGridCells();
    roster = {};
    enterEditState(NewClass);
}

void ClassRosterEditor::ModifyClicked()
{
    SavedClassIndex = ClassIndex;
    enterEditState(ModifyClass);
}

bool ClassRosterEditor::classNameAccepted(QString &name)
{
    prompt(2);
    waitAfterDialog();
    if (console_.runtime.dialogs.DialogResult != 1)
        return false;
    name = console_.runtime.dialogs.DialogText.trimmed();
    if (name.isEmpty()) {
        message("MStr_InputClassName");
        return false;
    }
    // The duplicate check is case-sensitive against the names already listed.
    if (ClassList.contains(name)) {
        message("MStr_ClassNameDuplex");
        return false;
    }
    // The name becomes a file name in the teacher's folder.
    if (!CheckStorableText(console_, name))
        return false;
    if (!IsSafeFileNamePart(name)) {
        message("MStr_NoIncludeErrChar");
        return false;
    }
    return true;
}

void ClassRosterEditor::UpdateClicked()
{
    // The cell being typed in is committed first, so the checks below see it.
    grid.CommitPendingEdit();
    if (!HasRequiredSeatCodes(console_, roster)) {
        message("MStr_LocateFieldNoSet");
        return;
    }
    const QString duplicate = FindDuplicateSeatCode(console_, roster);
    if (!duplicate.isEmpty()) {
        const TextVariables &t = console_.texts;
        message(t.value("MStr_SiteLocateDuplex_1") + duplicate + t.value("MStr_SiteLocateDuplex_2"));
        return;
    }
    // Typed names the class file cannot store are named before anything is written.
    QString typed;
    // The bound is clamped to 0..MaxSeats, keeping roster indices in range; a negative SeatCount
    // runs no iterations.
    for (int s = 1; s <= qBound(0, console_.core.SeatCount, MaxSeats); ++s)
        typed += roster[size_t(s)].Name + roster[size_t(s)].Note;
    // All names and notes are joined so that one check covers them and nothing is written if any
    // fails.
    if (!CheckCodePageHolds(console_, typed))
        return;
    // NewClass and ImportedRoster both take this branch and need a new class name.
    if (RosterEditState != ModifyClass) {
        QString name;
        if (!classNameAccepted(name))
            return;
        NewClassName = name;
        if (!WriteClassFile(console_, ClassTeacherName, NewClassName, roster)) {
            message("MStr_OpenFileFail");
            return;
        }
        ClassListChanged = true;
        ClassList.append(NewClassName);
        // After sorting, indexOf finds the new name's place, and SelectClass rereads the file just
        // written.
        ClassList.sort();
        SelectClass(int(ClassList.indexOf(NewClassName)));
    } else {
        const QString className = selectedClass();
        if (!WriteClassFile(console_, ClassTeacherName, className, roster)) {
            message("MStr_OpenFileFail");
            return;
        }
        // Only a saved class that is the console's current teacher and class reloads the console's
        // list and seats.
        if (console_.core.CurrentTeacher.trimmed() == ClassTeacherName.trimmed() && className.trimmed() == console_.core.CurrentClass.trimmed()) {
            LoadClassList(console_, console_.core.CurrentTeacher, console_.core.CurrentClass, false);
            ResetSeatTable(console_);
            RefreshSeatMap(console_, 0, 0);
        }
    }
    // Every early return above leaves the edit state in place, so the user can correct the rows
    // and press Update again.
    backToBrowse();
}

void ClassRosterEditor::backToBrowse()
{
    grid.FocusToTempText();
    enabled.TeacherFrame = enabled.ClassFrame = enabled.ClassList = true;
    // Everything is enabled first, then limitButtons takes away what the teacher and list do not
    // allow.
    enabled.New = enabled.Import = enabled.Export = enabled.Delete = enabled.Modify = true;
    enabled.Update = ClassIndex >= 0;
    enabled.Cancel = false;
    grid.CursorVisible = false;
    RosterEditState = Browse;
    limitButtons();
}

// What browse allows: New and Import for the console's teacher below the
// class limit, Export, Delete and Modify for a chosen class of that teacher.
void ClassRosterEditor::limitButtons()
{
    const bool mine = teacherMatches();
    if (!mine || ClassList.size() >= MaxClasses)
        enabled.New = enabled.Import = false;
    if (ClassList.isEmpty())
        enabled.ClassFrame = enabled.ClassList = enabled.Export = enabled.Delete = false;
    if (!mine || ClassIndex < 0)
        enabled.Export = enabled.Delete = enabled.Modify = false;
}

void ClassRosterEditor::CancelClicked()
{
    // An uncommitted cell edit is thrown away, not saved.
    grid.DropPendingEdit();
    switch (RosterEditState) {
    case NewClass:
    case ImportedRoster:
        // -1 means no class was chosen before editing, so the grid is simply blanked.
        if (SavedClassIndex == -1) {
            grid.ClearClassGridCells();
            roster = {};
            showFromTop();
            grid.LastScrollValue = 0;
        } else {
            SelectClass(SavedClassIndex);
        }
        break;
    case ModifyClass:
        // Reselecting the saved class rereads its file, dropping the unsaved changes in roster.
        SelectClass(-1);
        SelectClass(SavedClassIndex);
        break;
    default: SelectClass(-1); break;
    }
    backToBrowse();
}

// The console's one-line prompt of a kind (1 password, 2 text); its answer
// is in the dialog globals.
void ClassRosterEditor::prompt(quint8 askKind)
{
    console_.runtime.dialogs.AskKind = askKind;
    AskForm ask(console_);
    ask.exec();
}

void ClassRosterEditor::DeleteClicked()
{
    if (ClassIndex < 0)
        return;
    // Sample classes are refused before any password is asked.
    if (IsSampleClass(TeacherEntries.value(TeacherIndex), selectedClass())) {
        message("MStr_ClassSample");
        return;
    }
    DialogGlobals &d = console_.runtime.dialogs;
    if (!console_.options.OptIgnorePassword) {
        prompt(1);
        if (d.DialogResult != 1)
            return;
        const QString answer = d.DialogText.trimmed();
        // The trimmed answer may be either MasterDeletePassword or the class teacher's password
        // from the teacher table.
        if (answer != MasterDeletePassword && answer != ClassTeacherPassword) {
            message("MStr_PasswordErr");
            return;
        }
    }
    const TextVariables &t = console_.texts;
    const QString className = selectedClass();
    const QString question = t.value("MStr_AskDelClass_1") + className.trimmed() + t.value("MStr_AskDelClass_2");
    // Only a confirmed question deletes; a box that could not be shown does not.
    if (ShowMessage(console_, question, 68, t.value("MStr_Message"), true, false) != MsgOk)
        return;
    roster = {};
    showFromTop();
    grid.LastScrollValue = 0;
    // The list entry and selection go first, and CancelClicked (now in Browse) resets the buttons
    // before the file itself is removed.
    ClassList.removeAt(ClassIndex);
    ClassIndex = -1;
    CancelClicked();
    PumpMessages();
    DeleteClassFile(console_, ClassTeacherName, className);
    // Makes Unload clear the console's class and refill its combos.
    ClassListChanged = true;
    grid.FocusToTempText();
}

void ClassRosterEditor::ImportClicked()
{
    OpenFileRequest request;
    request.folder = console_.folders.ClassListFolder;
    request.filters = {QStringLiteral("CSV Files (*.csv)"), QStringLiteral("Text Files (*.txt)"),
                       QStringLiteral("All Files (*.*)")};
    // An empty path means the dialog was cancelled.
    const QString path = ChooseOpenFile(dialogParent, console_.openFileResponder, request).trimmed();
    waitAfterDialog();
    if (path.isEmpty()) {
        grid.FocusToTempText();
        return;
    }
    if (!QFileInfo(path).isFile()) {
        message("MStr_FileNoFind");
        return;
    }
    const QString folder = folderOf(path);
    const QString floppy = console_.folders.drives.root(u'A');
    // Slashes are added to both sides so that a prefix counts only at a folder boundary: root
    // "/mnt/a" does not contain "/mnt/ab". Folders under that root are not remembered, and an
    // empty root blocks nothing.
    if (floppy.isEmpty() || !(folder + u'/').startsWith(floppy + u'/')) {
        console_.folders.ClassListFolder = folder;
        const int row = console_.core.CurrentTeacherRow;
        // The folder is stored in column 14 of the current teacher's row only with OptRecLastPath
        // set and a row within 1..TeacherRows.
        if (console_.options.OptRecLastPath && row > 0 && row <= TeacherRows) {
            console_.core.Teachers[size_t(row)][14] = SettingsCell::text(folder);
            SaveTeacherInfo(console_);
        }
    }
    const RosterImport import = ImportClassText(console_, path);
    // Only these two results abort; every other result keeps the rows read so far.
    if (import.result == ImportUnreadable || import.result == ImportNotAFile) {
        message("MStr_OpenFileFail");
        grid.FocusToTempText();
        return;
    }
    // The rows read so far stay, unsaved, so that the teacher can mend them.
    roster = import.rows;
    // import.result is a single value, so at most one message is shown.
    for (const ImportMessage &m : ImportMessages) {
        if (m.result != import.result)
            continue;
        grid.FocusToTempText();
        const TextVariables &t = console_.texts;
        message(t.value(m.first) + QString::number(import.number)
                + OrdinalSuffix(console_.options.OptTextLang, import.number) + t.value(m.second));
    }
    SavedClassIndex = ClassIndex;
    IgnoreNextListClick = true;
    SelectClass(-1);
    enterEditState(ImportedRoster);
    if (import.result == ImportUnheldName) {
        message(console_.texts.value("MStr_UnheldCharacters").arg(import.unheld));
    } else if (import.result == ImportComplete) {
        // Example: three skipped lines show MStr_ImportSkippedLines with 3 in its placeholder.
        message(import.skipped == 0 ? console_.texts.value("MStr_ImportFinish")
                                    : console_.texts.value("MStr_ImportSkippedLines").arg(import.skipped));
    }
    grid.FocusToTempText();
}

void ClassRosterEditor::ExportClicked()
{
    // With no class chosen, the proposed file name is "Public".
    const QString className = ClassIndex >= 0 ? selectedClass().trimmed() : QStringLiteral("Public");
    const QString proposed = joinPath(console_.folders.ClassListFolder, className);
    const QString path =
        ChooseSaveFile(console_.saveFileResponder, proposed, QStringLiteral("Text Files (*.txt);;All Files (*.*)")).trimmed();
    waitAfterDialog();
    if (path.isEmpty())
        return;
    // The folder is remembered even if writing the file fails.
    console_.folders.ClassListFolder = folderOf(path);
    if (!ExportClassText(console_, roster, path, className)) {
        message("MStr_OpenFileFail");
        return;
    }
    message("MStr_ExportFinish");
    grid.FocusToTempText();
}

void ClassRosterEditor::Unload()
{
    // After an added or deleted class, the console's current class is cleared, its combos are
    // refilled, its seats are reset and a pending undo is clicked before the map is redrawn.
    if (ClassListChanged) {
        console_.core.CurrentClass.clear();
        FillClassCombos(console_, console_.core.CurrentTeacher, ClassCombosOfConsoles);
        ResetSeatTable(console_);
        if (console_.mainwin.UndoButtonEnabled)
            console_.requests.undoClick(console_);
        RefreshSeatMap(console_, 0, 0);
    }
    // Runs on every close, so the console's roster again matches its current teacher and class.
    LoadClassList(console_, console_.core.CurrentTeacher, console_.core.CurrentClass, false);
}
