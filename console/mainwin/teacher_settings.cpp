// What the console windows take from the current teacher's row of the
// teacher table: the floating console's layout and place, and the seat-label
// mode.
#include "mainwin/main_window.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "mainwin/mainwin_state.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seatmap_state.h"

namespace {

// Columns of a teacher's row.
enum TeacherColumn : int {
    // Column indices into a row of console.core.Teachers. Teacher rows run from 1 to TeacherRows.
    NameColumn = 2,
    LayoutColumn = 6,
    LeftColumn = 7,
    TopColumn = 8,
    EdgeLeftColumn = 9,
    EdgeRightColumn = 10,
    RightClickToggleColumn = 12,
    LabelModeColumn = 23,
    RightClickEnterColumn = 24,
};

// Used when the teacher has no row, or the row's layout cell is 0: place 4635, 200 with both edges
// and the right-click toggle on.
constexpr int DefaultLayout = 4;
constexpr int DefaultLeft = 4635;
constexpr int DefaultTop = 200;

// A named teacher's row; 0 for the empty name or none.
int teacherRow(const Console &console, const QString &teacher)
{
    // A blank or whitespace-only name never matches a row, even a row whose name cell is blank
    // too.
    return teacher.trimmed().isEmpty() ? 0 : TeacherRowOf(console, teacher);
}

int cell(const Console &console, int row, int column)
{
    return int(console.core.Teachers[size_t(row)][size_t(column)].toNumber());
}

} // namespace

int TeacherRowOf(const Console &console, const QString &name)
{
    const QString wanted = name.trimmed();
    // The first row whose trimmed name equals the trimmed name wins, so a later duplicate is never
    // returned.
    for (int row = 1; row <= TeacherRows; ++row) {
        if (console.core.Teachers[size_t(row)][NameColumn].toText().trimmed() == wanted)
            return row;
    }
    return 0;
}

int FindTeacherConsoleSettings(Console &console, const QString &teacher, int &left, int &top, int &row)
{
    MainWinState &window = console.mainwinState;
    const int found = teacherRow(console, teacher);
    const int layout = found > 0 ? cell(console, found, LayoutColumn) : 0;
    // A layout cell of 0 counts as no saved settings: the defaults apply and row becomes 0 even
    // for a teacher that was found.
    if (layout == 0) {
        left = DefaultLeft;
        top = DefaultTop;
        window.ConsoleEdgeLeft = true;
        window.ConsoleEdgeRight = true;
        window.ConsoleRightClickToggle = true;
        row = 0;
        return DefaultLayout;
    }
    left = cell(console, found, LeftColumn);
    top = cell(console, found, TopColumn);
    // Each edge is on only for exactly 1, while the toggle is on for any nonzero value.
    window.ConsoleEdgeLeft = cell(console, found, EdgeLeftColumn) == 1;
    window.ConsoleEdgeRight = cell(console, found, EdgeRightColumn) == 1;
    window.ConsoleRightClickToggle = cell(console, found, RightClickToggleColumn) != 0;
    row = found;
    return layout;
}

void LoadTeacherSeatLabelMode(Console &console, const QString &teacher)
{
    const int found = teacherRow(console, teacher);
    // The label mode applies only when CheckSiteLocateCodes returns 1; otherwise 0 is stored
    // whatever the teacher's cell or the option holds.
    const bool codesComplete = CheckSiteLocateCodes(console) == 1;
    const int mode = found > 0 ? cell(console, found, LabelModeColumn) : console.options.OptDispSiteLocate;
    console.seatmap.ShowLocateCodeFlag = quint8(codesComplete ? mode : 0);
    // Without a teacher row, RightClickEnter is 1.
    console.mainwinState.RightClickEnter = found > 0 ? cell(console, found, RightClickEnterColumn) : 1;
}
