/*
 * Keeps the state behind the teacher list window and applies its edits to the teacher table.
 * TeacherEditor lists in-use rows sorted by name and moves between browsing, adding and modifying.
 * The window reads its fields (box texts, enabled buttons, focus target) after each call. save and
 * remove change core.Teachers at once, rewrite the name/password file, and set tableChanged and
 * listChanged. unload then turns those flags into a settings write and, after an add or delete, a
 * reset of the current teacher, class and seat map.
 */
#include "classes/teacher_editor.h"

#include "classes/class_lists.h"
#include "classes/deletion_guards.h"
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
#include "core/program_folders.h"
#include "core/settings_files.h"
#include "core/text_variables.h"
#include "platform/atomic_file.h"
#include "seatfaces/seat_views.h"
#include "seatmap/seat_table_ops.h"

#include <QDir>

#include <algorithm>

namespace {

// StyleNotice is for plain notices; StyleAsk is for the delete question, whose MsgCancel answer
// stops remove.
constexpr int StyleNotice = 64;
constexpr int StyleAsk = 68;
// The masked password box is padded to this many characters; a longer password is not cut.
constexpr int PasswordWidth = 20;
// Deletes any teacher whatever its password.
constexpr const char *VodFile = "Teacher_VOD.txt";

// How a cell of a new teacher's row is filled; cells 2 to 5 come from the
// boxes. A deleted row empties every cell but 29 and 30, numbers to 0.
enum class Fill { Text, Number, Folder, SeatLabelMode };
// number is used for Number cells, text for Text cells and folder for Folder cells; SeatLabelMode
// cells take OptDispSiteLocate.
struct CellRule {
    int column;
    Fill fill;
    qint64 number = 0;
    const char *text = nullptr;
    QString FolderState::*folder = nullptr;
};

constexpr CellRule folderCell(int column, QString FolderState::*folder)
{
    return {column, Fill::Folder, 0, nullptr, folder};
}

// Column 1's "*" is what marks a row in use for inUse and FormatTeacherVod.
constexpr CellRule NewTeacherCells[] = {
    {1, Fill::Text, 0, "*"},
    {6, Fill::Number, 4}, // console window layout
    {7, Fill::Number, 4635}, // its left and top
    {8, Fill::Number, 200},
    {9, Fill::Number, 1},
    {10, Fill::Number, 1},
    {11, Fill::Number, 1},
    {12, Fill::Number, 1},
    folderCell(13, &FolderState::DefaultExportFolder),
    folderCell(14, &FolderState::DefaultExportFolder),
    folderCell(15, &FolderState::DefRollCallOutFolder),
    folderCell(16, &FolderState::DefRollCallInFolder),
    folderCell(17, &FolderState::DefBonusOutFolder),
    folderCell(18, &FolderState::DefBonusInFolder),
    folderCell(19, &FolderState::DefScoreOutFolder),
    folderCell(20, &FolderState::DefScoreInFolder),
    folderCell(21, &FolderState::DefRecSaveFolder),
    folderCell(22, &FolderState::DefRecOpenFolder),
    {23, Fill::SeatLabelMode},
    {24, Fill::Number, 1},
    folderCell(25, &FolderState::DefWorkFolder),
    folderCell(26, &FolderState::DefRatingFolder),
    folderCell(27, &FolderState::DefaultExportFolder),
    folderCell(28, &FolderState::DefVoiceFolder),
    {29, Fill::Text, 0, "?(1)"}, // no second voice folder yet
    {30, Fill::Text, 0, "?(2)"},
};
constexpr int NameColumn = 2, LessonColumn = 3, MemoColumn = 4, PasswordColumn = 5;
constexpr int LastClearedColumn = 28;

// A column counts as a number if its rule fills a number: 6 and 23 do, 13 does not, and 2 has no
// rule, so remove writes 0 for the first two and empty text for the others.
bool numberCell(int column)
{
    return std::any_of(std::begin(NewTeacherCells), std::end(NewTeacherCells), [column](const CellRule &r) {
        return r.column == column && (r.fill == Fill::Number || r.fill == Fill::SeatLabelMode);
    });
}

bool inUse(const TeacherRow &row)
{
    // Only an exact "*" counts, so a row cleared by remove drops out of the list and out of the
    // name/password file.
    return row[1].toText() == QLatin1String("*");
}

void notice(Console &console, const QString &text)
{
    ShowMessage(console, text, StyleNotice, console.texts.value("MStr_Message"));
}

} // namespace

TeacherEditor::TeacherEditor(Console &console) : console_(console)
{
    // Rows are 1-based; each list entry keeps its name with its table row, since sorting breaks
    // the row order.
    for (int row = 1; row <= TeacherRows; ++row) {
        const TeacherRow &cells = console.core.Teachers[size_t(row)];
        if (inUse(cells))
            list.append({cells[NameColumn].toText(), row});
    }
    sortList();
}

void TeacherEditor::sortList()
{
    // The sort is stable, so equal names keep table order; the comparison is QString's,
    // case-sensitive by code unit.
    std::stable_sort(list.begin(), list.end(), [](const Entry &a, const Entry &b) { return a.name < b.name; });
}

void TeacherEditor::activate()
{
    // Resets first so that select below runs in Browse mode; a current teacher missing from the
    // list leaves the previous selection.
    cancel();
    const QString current = console_.core.CurrentTeacher.trimmed();
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].name.trimmed() == current) {
            select(i);
            break;
        }
    }
}

void TeacherEditor::select(int index)
{
    // Clicks while adding or modifying are ignored, so the boxes being edited are never
    // overwritten.
    if (mode != Mode::Browse || index < 0 || index >= list.size())
        return;
    selected = index;
    enabled.deleteButton = enabled.modifyButton = true;
    fillFromSelection();
}

void TeacherEditor::fillFromSelection()
{
    const TeacherRow &cells = console_.core.Teachers[size_t(list[selected].row)];
    name = cells[NameColumn].toText();
    lesson = cells[LessonColumn].toText();
    memo = cells[MemoColumn].toText();
    storedPassword_ = cells[PasswordColumn].toText();
    // The masked box shows as many asterisks whatever the password's length.
    password = storedPassword_.leftJustified(PasswordWidth, QLatin1Char('?'));
}

void TeacherEditor::cancel()
{
    // Every flag starts off; list, New, Delete and Modify are then turned on and narrowed below.
    enabled = {};
    enabled.list = enabled.newButton = enabled.deleteButton = enabled.modifyButton = true;
    mode = Mode::Browse;
    nameLocked = false;
    const int count = console_.core.TeacherCount;
    // New is greyed once the table is full, and Delete when the count is zero or less.
    if (count >= TeacherRows)
        enabled.newButton = false;
    if (count <= 0)
        enabled.deleteButton = false;
    if (selected < 0) {
        enabled.deleteButton = enabled.modifyButton = false;
        name.clear();
        lesson.clear();
        memo.clear();
        password.clear();
    }
    passwordMasked = true;
    // Mode is already Browse here, so select refills the boxes from the stored row and drops any
    // unsaved edits.
    if (selected >= 0)
        select(selected);
    focus = Focus::TempText;
}

void TeacherEditor::startNew()
{
    // selected is kept, so save can find the same entry again after the new name is sorted in.
    enabled = {};
    enabled.list = false;
    enabled.update = enabled.cancel = enabled.boxes = true;
    mode = Mode::New;
    name.clear();
    lesson.clear();
    memo.clear();
    password.clear();
    passwordMasked = false;
    focus = Focus::NameText;
}

bool TeacherEditor::passwordAccepted(bool orMaster)
{
    // With OptIgnorePassword set, no password is asked for at all.
    if (console_.options.OptIgnorePassword)
        return true;
    const std::optional<QString> typed = AskForm::askPassword(console_);
    // A dismissed prompt refuses quietly, without the error notice.
    if (!typed)
        return false;
    const QString answer = typed->trimmed();
    // Only the typed answer is trimmed; storedPassword_ is the selected row's cell as read by
    // fillFromSelection.
    if (answer == storedPassword_ || (orMaster && answer == MasterDeletePassword))
        return true;
    notice(console_, console_.texts.value("MStr_PasswordErr"));
    return false;
}

void TeacherEditor::modify()
{
    // Set first, so a refused password leaves the focus on the key box.
    focus = Focus::TempText;
    if (selected < 0 || !passwordAccepted(false))
        return;
    enabled = {};
    enabled.list = false;
    enabled.update = enabled.cancel = enabled.boxes = true;
    mode = Mode::Modify;
    nameLocked = true;
    passwordMasked = false;
    // The stored password itself, not the box's text: the password may
    // hold the "?" that fills the masked box.
    password = storedPassword_;
    focus = Focus::LessonText;
}

bool TeacherEditor::acceptNameKey(QChar key)
{
    // True lets the key through; the listed characters are those barred from file names.
    if (!QStringLiteral("\\/:*?\"<>|").contains(key))
        return true;
    notice(console_, console_.texts.value("MStr_NoIncludeErrChar"));
    return false;
}

bool TeacherEditor::storable()
{
    // The name becomes the teacher's folder names; every text is stored
    // between quotes in TeacherInfo.Par.
    if (!IsSafeFileNamePart(name.trimmed())) {
        notice(console_, console_.texts.value("MStr_NoIncludeErrChar"));
        return false;
    }
    for (const QString &text : {name, lesson, memo, password}) {
        if (!CheckStorableText(console_, text))
            return false;
    }
    return true;
}

// Takes the first row whose column 1 is empty, fills it from NewTeacherCells and puts the name in.
// When the table is full it returns 0 and leaves the table unchanged.
int TeacherEditor::writeNewRow(const QString &trimmedName)
{
    int row = 1;
    while (row <= TeacherRows && !console_.core.Teachers[size_t(row)][1].toText().isEmpty())
        ++row;
    if (row > TeacherRows)
        return 0;
    TeacherRow &cells = console_.core.Teachers[size_t(row)];
    for (const CellRule &rule : NewTeacherCells) {
        SettingsCell &cell = cells[size_t(rule.column)];
        switch (rule.fill) {
        case Fill::Text: cell = SettingsCell::text(QLatin1String(rule.text)); break;
        case Fill::Number: cell = SettingsCell::number(rule.number); break;
        case Fill::Folder: cell = SettingsCell::text(console_.folders.*rule.folder); break;
        case Fill::SeatLabelMode: cell = SettingsCell::number(console_.options.OptDispSiteLocate); break;
        }
    }
    cells[NameColumn] = SettingsCell::text(trimmedName);
    return row;
}

void TeacherEditor::save()
{
    const QString trimmedName = name.trimmed();
    // A blank or all-space name is refused before anything is written.
    if (trimmedName.isEmpty()) {
        notice(console_, console_.texts.value("MStr_NameFieldSpace"));
        focus = Focus::NameText;
        return;
    }
    if (mode == Mode::New) {
        // Only a new teacher is checked for a duplicate name; in Modify the name box is locked.
        const bool listed = std::any_of(list.begin(), list.end(), [&](const Entry &e) { return e.name == trimmedName; });
        if (listed) {
            focus = Focus::NameText;
            notice(console_, console_.texts.value("MStr_TeacherNameDuplex"));
            return;
        }
    }
    if (!storable()) {
        focus = Focus::NameText;
        return;
    }
    // This switches the folder paths to the new name; the current teacher's paths are restored
    // whichever way it goes.
    if (!SetTeacherFolders(console_, trimmedName)) {
        // A teacher whose folders cannot be made could keep no class.
        SetTeacherFolders(console_, console_.core.CurrentTeacher);
        focus = Focus::NameText;
        notice(console_, console_.texts.value("MStr_CreateFloderFail"));
        return;
    }
    int row = 0;
    if (mode == Mode::New) {
        row = writeNewRow(trimmedName);
        if (row > 0) {
            listChanged = true;
            ++console_.core.TeacherCount;
            // Found again by name because sorting moves entries: with Ann and Cy and Cy selected
            // (1), adding Bo gives Ann, Bo, Cy and selected becomes 2.
            const QString selectedName = selected >= 0 ? list[selected].name : QString();
            list.append({trimmedName, row});
            sortList();
            if (selected >= 0)
                selected = int(std::find_if(list.begin(), list.end(), [&](const Entry &e) {
                                   return e.name == selectedName;
                               }) - list.begin());
        }
    } else if (mode == Mode::Modify && selected >= 0) {
        row = list[selected].row;
        list[selected].name = trimmedName;
    }
    // Row 0 means the table was full; no cells are written then.
    if (row > 0) {
        TeacherRow &cells = console_.core.Teachers[size_t(row)];
        cells[NameColumn] = SettingsCell::text(trimmedName);
        cells[LessonColumn] = SettingsCell::text(lesson.trimmed());
        cells[MemoColumn] = SettingsCell::text(memo.trimmed());
        // The password is stored as typed, while the other texts are trimmed.
        cells[PasswordColumn] = SettingsCell::text(password);
    }
    SetTeacherFolders(console_, console_.core.CurrentTeacher);
    WriteTeacherVod(console_);
    tableChanged = true;
    // Back to Browse, re-selecting so the boxes show what was stored.
    cancel();
}

void TeacherEditor::remove()
{
    focus = Focus::TempText;
    if (selected < 0)
        return;
    // The sample teacher is refused before any password is asked.
    if (IsSampleTeacher(name)) {
        notice(console_, console_.texts.value("MStr_TeacherSample"));
        return;
    }
    // true: the master delete password is accepted as well as the teacher's own.
    if (!passwordAccepted(true))
        return;
    const QString trimmedName = name.trimmed();
    const QString question = console_.texts.value("MStr_AskDelTeacher_1") + trimmedName
                             + console_.texts.value("MStr_AskDelTeacher_2");
    if (ShowMessage(console_, question, StyleAsk, console_.texts.value("MStr_Message"), true) == MsgCancel)
        return;
    // Only the teacher's own two folders: a name that is no single folder
    // name ("", "..", a path) deletes nothing.
    if (IsSafeFileNamePart(trimmedName)) {
        DeleteFolderTree(QDir(console_.folders.ClassFolder).filePath(trimmedName));
        DeleteFolderTree(QDir(console_.folders.ExImFolder).filePath(trimmedName));
    }
    TeacherRow &cells = console_.core.Teachers[size_t(list[selected].row)];
    // Column 1 becomes empty, so the row is no longer in use and writeNewRow can reuse it.
    for (int column = 1; column <= LastClearedColumn; ++column)
        cells[size_t(column)] = numberCell(column) ? SettingsCell::number(0) : SettingsCell::text({});
    --console_.core.TeacherCount;
    list.removeAt(selected);
    // Cleared before cancel, so cancel empties the boxes and greys Delete and Modify.
    selected = -1;
    cancel();
    tableChanged = true;
    listChanged = true;
    WriteTeacherVod(console_);
    focus = Focus::TempText;
}

void TeacherEditor::unload()
{
    // Any save or delete writes the settings once, here at unload.
    if (tableChanged)
        SaveTeacherInfo(console_);
    if (!listChanged)
        return;
    // After an added or deleted teacher, the current teacher and class are cleared, the combos
    // refilled, the seat table reset and the map redrawn.
    console_.core.CurrentTeacher.clear();
    console_.core.CurrentTeacherRow = 0;
    console_.requests.fillTeacherCombos(console_);
    console_.core.CurrentClass.clear();
    FillClassCombos(console_, QString(), ClassCombosOfConsoles);
    ResetSeatTable(console_);
    // When the undo button is enabled, its click runs before the map is redrawn.
    if (console_.mainwin.UndoButtonEnabled)
        console_.requests.undoClick(console_);
    RefreshSeatMap(console_, 0, 0);
}

QByteArray FormatTeacherVod(Console &console)
{
    QByteArray bytes;
    // One line per in-use row, in table order rather than the list's name order: a row holding
    // "Ann" and "x1" gives "Ann/x1" and CR LF, encoded by console.codec.
    for (int row = 1; row <= TeacherRows; ++row) {
        const TeacherRow &cells = console.core.Teachers[size_t(row)];
        if (inUse(cells))
            bytes += console.codec.fromUnicode(cells[NameColumn].toText() + u'/' + cells[PasswordColumn].toText())
                     + "\r\n";
    }
    return bytes;
}

bool WriteTeacherVod(Console &console)
{
    QString error;
    const QString path = QDir(console.folders.ClassFolder).filePath(QLatin1String(VodFile));
    // writeFileAtomically writes the whole text to the path; on failure only a warning is logged
    // and false is returned.
    if (writeFileAtomically(path, FormatTeacherVod(console), &error))
        return true;
    qWarning("%s not written, the previous file is kept: %s", VodFile, qPrintable(error));
    return false;
}
