// The status bar's texts: the numbered hints of panel 1, the panels'
// tooltips per function and the team or group details of the seat under
// the mouse.
#include "mainwin/status_bar.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "exam/exam_state.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/seat_mouse.h"
#include "modes/modes_state.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seat_map_widget.h"

#include <QCursor>
#include <QStatusBar>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using E = SeatElement;

// What goes with a hint's text: nothing, the context text C after or
// before it, the box-channel team size B, square brackets, or the texts of
// the roll-call and system hints.
enum class HintForm : quint8 { Plain, ContextAfter, ContextBefore, BoxTeamSize, Bracketed, RollCall, System };

// One row per hint number: the text key, which is null for the roll-call hint because rollCallText
// picks that text, and the form that tells StatusHintText how to dress it. Rows are found by their
// number field, not by their position, so with a duplicate number the first row would win.
struct HintRow {
    int number;
    const char *key;
    HintForm form;
};

// StatusHintText looks a hint up with find_if over these 34 rows; a number with no row, such as 0
// or 35, gives an empty text.
constexpr std::array<HintRow, 34> HintTable{{
    {1, "MStr_NULL", HintForm::Plain},
    {2, "MStr_Null_Layout", HintForm::ContextAfter},
    {3, "MStr_V_Layout", HintForm::ContextAfter},
    {4, "MStr_H_Layout", HintForm::ContextAfter},
    {5, "MStr_Flower_Layout", HintForm::ContextAfter},
    {6, "MStr_Self_Layout", HintForm::ContextAfter},
    {7, "MStr_SelfGrouping", HintForm::Plain},
    {8, "MStr_Block_Layout", HintForm::ContextAfter},
    {9, "MStr_Rnd_Layout", HintForm::ContextAfter},
    {10, "MStr_PleaseSelectTeamType", HintForm::Plain},
    {11, "MStr_PleaseSelectGroupType", HintForm::Plain},
    {12, "MStr_BlockTeaming", HintForm::ContextAfter},
    {13, "MStr_SystemChangeDuring", HintForm::Plain},
    {14, "MStr_Fix_Layout", HintForm::BoxTeamSize},
    {15, "MStr_BoxCallMode", HintForm::Plain},
    {16, nullptr, HintForm::RollCall},
    {17, "MStr_System", HintForm::System},
    {18, "MStr_SingleExamWaitExport", HintForm::ContextBefore},
    {19, "MStr_SingleExamWaitGet", HintForm::ContextBefore},
    {20, "MStr_MultiExamWaitExport", HintForm::ContextBefore},
    {21, "MStr_MultiExamWaitGet", HintForm::ContextBefore},
    {22, "MStr_NowOutSchooleReport", HintForm::Plain},
    {23, "MStr_NowOutCallReport", HintForm::Plain},
    {24, "MStr_NowOutAddReport", HintForm::Plain},
    {25, "MStr_NowOperStudentMp3", HintForm::Plain},
    {26, "MStr_NowOutCallEmbodyReport", HintForm::Plain},
    {27, "MStr_NowOutAddEmbodyReport", HintForm::Plain},
    {28, "MStr_NowOutScoreEmbodyReport", HintForm::Plain},
    {29, "MStr_NowInCallFiles", HintForm::Plain},
    {30, "MStr_NowInAddFiles", HintForm::Plain},
    {31, "MStr_NowInScoreFiles", HintForm::Plain},
    {32, "MStr_ContextMake", HintForm::Bracketed},
    {33, "MStr_ContextTranSmit", HintForm::Bracketed},
    {34, "MStr_NowOutWorkRatingReport", HintForm::Plain},
}};

// The hint of each plan of the broadcast groups (A) and of the exercise
// teams (B), by plan number 0 to 4; the other plans keep the hint.
constexpr std::array<const char *, 4> RollCallKindKeys{"MStr_WaitStudentPressCallKey", "MStr_FirstCalling",
                                                       "MStr_ContinusCalling", "MStr_AttackCalling"};
// Indexed by the access level 1 to 3. Entry 0 is null, so level 0 or any level outside 1 to 3 adds
// no prefix to the system hint.
constexpr std::array<const char *, 4> LevelKeys{nullptr, "MStr_DesignType", "MStr_DorvikType", "MStr_UserType"};

// Panel tooltips 2, 3, 4 of the functions that use those panels.
struct PanelTips {
    // The function number is compared with core.CurrentFunction; the three keys fill tips 2, 3 and
    // 4 in that order.
    int function;
    std::array<const char *, 3> keys;
};
// Functions 3 and 8 share the team tips. A function with no row leaves panels 2 to 4 without tips,
// because SetStatusBarTips empties every tip first.
constexpr std::array<PanelTips, 4> FunctionPanelTips{{
    {6, {"MStr_SB_ExamTotal", "MStr_ExamNo", "MStr_Answer"}},
    {3, {"MStr_TeamTotal", "MStr_TeamNumber", "MStr_TeamPeople"}},
    {8, {"MStr_TeamTotal", "MStr_TeamNumber", "MStr_TeamPeople"}},
    {4, {"MStr_GroupTotal", "MStr_GroupNumber", "MStr_GroupPeople"}},
}};

// The most members panel 4 lists at once; memberPanelText picks the window by the kind of key the
// list uses.
constexpr int NumberWindow = 8; // members shown with student numbers
constexpr int CodeWindow = 6;   // members shown with seat-locate codes

// For example a count of 4 gives " ( 4 " followed by the people text and " ) ".
QString peopleSuffix(const Console &console, int count)
{
    return QStringLiteral(" ( ") + QString::number(count) + QLatin1Char(' ') + console.texts.value("MStr_People")
           + QStringLiteral(" ) ");
}

// C: the team size in group exercise (not for hand-made teams), the timed
// collection in the exam.
QString contextText(const Console &console)
{
    // With C empty, the ContextAfter and ContextBefore hints show only their own text.
    const ModeState &modes = console.modes;
    if (console.core.CurrentFunction == 3 && modes.ExercisePlan != 5)
        return peopleSuffix(console, modes.ExerciseTeamSize);
    if (console.core.CurrentFunction == 6 && (console.exam.ExamCollectMinutes != 0 || console.exam.ExamCollectSeconds != 0))
        return console.texts.value("MStr_TimingGetAnswer");
    return QString();
}

QString rollCallText(const Console &console)
{
    const ClassState &classes = console.classes;
    // Roll-call type 2 shows the viewing text whatever the kind is. Kinds 1 to 3 pick their own
    // key, and any other kind, 0 or negative included, falls back to entry 0.
    if (classes.RollCallType == 2)
        return console.texts.value("MStr_ViewCallingData");
    const int kind = classes.RollCallKind;
    return console.texts.value(RollCallKindKeys[size_t(kind >= 1 && kind <= 3 ? kind : 0)]);
}

int seatCount(const Console &console)
{
    // A negative SeatCount gives 0, so the seat loops run no pass; a larger one is capped at
    // MaxSeats.
    return std::clamp(console.core.SeatCount, 0, MaxSeats);
}

bool labelShown(const Console &console, SeatElement label, int seat)
{
    return console.seats.controls.isShown(label, seat);
}

QString caption(const Console &console, SeatElement label, int seat)
{
    // A seat without this label gives an empty caption, so the locate code parts read from it are
    // empty too.
    return console.seats.controls.exists(label, seat) ? console.seats.controls.at(label, seat).Caption : QString();
}

// The windows draw panels from StatusPanelText, so the panels change only after the refresh that
// follows the writes.
void setPanels(Console &console, const QString &count, const QString &number, const QString &members)
{
    auto &panels = console.mainwin.StatusPanelText;
    panels[2] = count;
    panels[3] = number;
    panels[4] = members;
    RefreshConsoleWindows(console);
}

// The group column of the current function: the exercise team in group
// exercise, the broadcast group (the call group in the phone) otherwise;
// -1 in a function that shows no group details.
int groupColumnFunction(const Console &console)
{
    // The value returned is used as the column selector of groupOf: 3 reads TeamNo, and 4 or 8
    // read GroupNo. Plan 0 in exercise or broadcast means no grouping, so no details are shown.
    const ModeState &modes = console.modes;
    switch (console.core.CurrentFunction) {
    case 3: return modes.ExercisePlan != 0 ? 3 : -1;
    case 4: return modes.BroadcastPlan != 0 ? 4 : -1;
    case 8: return 8;
    default: return -1;
    }
}

int groupOf(const Console &console, int function, int seat)
{
    // The seat indexes SeatInfo directly, 1-based; callers keep it between 1 and seatCount.
    const SeatInfoRow &row = console.seats.SeatInfo[size_t(seat)];
    return function == 3 ? row.TeamNo : row.GroupNo;
}

bool absent(const Console &console, int seat)
{
    // Presence states 3 and 4 count as absent: such seats are left out of member lists, and
    // hovering one blanks the panels.
    const quint8 state = console.classes.Presence[size_t(seat)].State;
    return state == 3 || state == 4;
}

// A part of one character gets a blank in front, so that numbers of up
// to two digits sort by value.
QString padded(const QString &part)
{
    // For example "7" becomes " 7", and since a blank sorts before any digit, " 7" comes before
    // "12". Parts of three or more characters are not padded, so they do not sort by value.
    return part.size() == 1 ? QLatin1Char(' ') + part : part;
}

// key is both the sort key and the source of the displayed text.
struct Member {
    int seat = 0;
    QString key;
};

// codes says whether the keys are row-column codes rather than student numbers.
struct MemberList {
    std::vector<Member> members;
    bool codes = false;
};

// Collects the present seats of one group. The locate caption is read as row in characters 0 to 1
// and column in 3 to 4. For example "03-12" gives row 3, column 12 and the key " 3-12".
MemberList sortedMembers(const Console &console, int function, int group)
{
    struct Raw {
        int seat;
        QString number;
        int row;
        int col;
    };
    std::vector<Raw> raw;
    bool codes = false;
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        if (groupOf(console, function, seat) != group || absent(console, seat))
            continue;
        const QString locate = caption(console, E::SiteLocateLabel, seat);
        raw.push_back({seat, caption(console, E::StdNoLabel, seat).trimmed(), textValue(locate.mid(0, 2)),
                       textValue(locate.mid(3, 2))});
        // codes is overwritten for every member, so the label state of the last member visited
        // picks the key kind for the whole list.
        codes = !labelShown(console, E::StdNoLabel, seat);
    }
    MemberList list;
    list.codes = codes;
    for (const Raw &r : raw) {
        const QString key = codes ? padded(QString::number(r.row)) + QLatin1Char('-') + padded(QString::number(r.col))
                                  : padded(r.number);
        list.members.push_back({r.seat, key});
    }
    // Equal keys keep seat order. QString::compare is case sensitive and compares code units.
    std::stable_sort(list.members.begin(), list.members.end(),
                     [](const Member &a, const Member &b) { return QString::compare(a.key, b.key) < 0; });
    return list;
}

QString displayText(const Member &member, bool codes)
{
    if (!codes)
        return member.key.trimmed();
    // Rebuilds "row-column" from fixed positions, which holds because padding makes both parts two
    // characters. For example " 3-12" shows as "3-12".
    return member.key.left(2).trimmed() + QLatin1Char('-') + member.key.mid(3, 2).trimmed();
}

// Lists up to one window of members, starting at the hovered seat. When too few follow it, the
// start moves back so that the window ends at the last member. For example, with 10 numbered
// members and the seat at position 5, 5 + 8 > 10 gives first = 2, so members 2 to 9 are shown.
// Members before the start are not listed.
QString memberPanelText(const MemberList &list, int seat)
{
    const int count = int(list.members.size());
    const int window = list.codes ? CodeWindow : NumberWindow;
    int first = 0;
    if (count > window) {
        int position = count; // one past the end (0-based) when the seat is not a member
        for (int i = 0; i < count; ++i) {
            if (list.members[size_t(i)].seat == seat) {
                position = i;
                break;
            }
        }
        // A seat that is not a member keeps position = count, so the window shows the last members
        // of the list.
        first = position + window > count ? count - window : position;
    }
    const int last = std::min(count, first + window);
    QString text;
    for (int i = first; i < last; ++i)
        text += displayText(list.members[size_t(i)], list.codes) + QStringLiteral(" , ");
    // Drops the trailing " , "; an empty list stays empty.
    if (text.size() > 3)
        text.chop(3);
    return text;
}

bool anySeatLabelShown(const Console &console)
{
    // Returns at the first seat that shows either label. When no seat shows one, ShowSeatGroupHint
    // draws nothing.
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        if (labelShown(console, E::StdNoLabel, seat) || labelShown(console, E::SiteLocateLabel, seat))
            return true;
    }
    return false;
}

} // namespace

// Finds the row, fetches its text (empty for a null key), then decorates it by form. For example
// hint 17 with level 2 gives the level-2 text followed by the system text; with level 0 it gives
// the system text alone.
QString StatusHintText(const Console &console, int hint, int level)
{
    const auto row = std::find_if(HintTable.begin(), HintTable.end(), [hint](const HintRow &r) { return r.number == hint; });
    if (row == HintTable.end())
        return QString();
    const TextVariables &texts = console.texts;
    const QString text = row->key ? texts.value(row->key) : QString();
    switch (row->form) {
    case HintForm::Plain: return text;
    case HintForm::ContextAfter: return text + contextText(console);
    case HintForm::ContextBefore: return contextText(console) + text;
    case HintForm::BoxTeamSize: return text + peopleSuffix(console, console.options.OptBoxNumber);
    case HintForm::Bracketed: return QStringLiteral("[ ") + text + QStringLiteral(" ]");
    case HintForm::RollCall: return rollCallText(console);
    case HintForm::System: {
        const char *levelKey = level >= 1 && level <= 3 ? LevelKeys[size_t(level)] : nullptr;
        return (levelKey ? texts.value(levelKey) : QString()) + text;
    }
    }
    // The switch covers every HintForm; this return only serves a value outside the enum.
    return text;
}

void ShowStatusHint(Console &console, int hint, int level)
{
    // An unknown hint leaves panel 1 with just the two blanks.
    console.mainwin.StatusPanelText[1] = QStringLiteral("  ") + StatusHintText(console, hint, level);
    RefreshConsoleWindows(console);
}

void SetStatusBarTips(Console &console)
{
    auto &tips = console.mainwin.StatusPanelTip;
    const TextVariables &texts = console.texts;
    // Every tip is emptied first, so no panel keeps a tip from the function shown before.
    tips.fill(QString());
    tips[1] = texts.value("MStr_MessageField");
    tips[5] = texts.value("MStr_Date");
    tips[6] = texts.value("MStr_Time");
    for (const PanelTips &row : FunctionPanelTips) {
        if (row.function != console.core.CurrentFunction)
            continue;
        for (size_t k = 0; k < row.keys.size(); ++k)
            tips[k + 2] = texts.value(row.keys[k]);
    }
    RefreshConsoleWindows(console);
}

// The guards run in order: seat labels loaded and shown, seat in range, a grouping function.
// HintSeat holds the seat drawn last, so moving inside one seat does not rebuild the list.
void ShowSeatGroupHint(Console &console, int seat)
{
    if (!console.seats.controls.isLoaded(SeatControlSet::SeatFacePanel) || !anySeatLabelShown(console))
        return;
    if (seat <= 0 || seat > seatCount(console))
        return;
    const int function = groupColumnFunction(console);
    if (function < 0)
        return;
    int &hintSeat = console.mainwinState.HintSeat;
    const int group = groupOf(console, function, seat);
    // An absent or ungrouped seat blanks the panels once, then ignores further moves over it.
    if (absent(console, seat) || group == 0) {
        if (seat == hintSeat)
            return;
        hintSeat = seat;
        setPanels(console, QString(), QString(), QString());
        return;
    }
    if (seat == hintSeat)
        return;
    hintSeat = seat;
    int groups = 0;
    // The count is the highest group number over all seats, absent ones included, not the number
    // of distinct groups. For example groups 1, 2 and 5 in use show 5.
    for (int other = 1; other <= seatCount(console); ++other)
        groups = std::max(groups, groupOf(console, function, other));
    setPanels(console, QString::number(groups), QString::number(group),
              memberPanelText(sortedMembers(console, function, group), seat));
}

void ClearSeatHint(Console &console)
{
    // -1 matches no seat, so the next hover redraws even the same seat. In function 6 the panels
    // hold the exam summary and are kept.
    console.mainwinState.HintSeat = -1;
    if (console.core.CurrentFunction == 6)
        return;
    setPanels(console, QString(), QString(), QString());
}

void ShowSeatUnderCursor(Console &console)
{
    const MainForm *main = console.mainwin.MainWindow.get();
    if (!main)
        return;
    // The cursor's global position is mapped into the seat map's coordinates; seat 0 means the
    // pointer is over no seat.
    const QPoint at = main->SeatMap()->mapFromGlobal(QCursor::pos());
    const int seat = HitSeatMap(console, at).seat;
    if (seat == 0)
        return;
    // Drawn again even when it is the seat shown last.
    console.mainwinState.HintSeat = -1;
    ShowSeatGroupHint(console, seat);
}

void StatusBar_MouseMove(Console &console)
{
    ClearSeatHint(console);
}

void StatusBar_MouseUp(Console &console, int button)
{
    ToggleConsoleOnRightClick(console, button);
}

// Nothing happens when the main window does not exist.
void ShowStatusText(Console &console, const QString &text)
{
    MainForm *main = console.mainwin.MainWindow.get();
    if (!main)
        return;
    if (text.isEmpty())
        main->StatusBar()->clearMessage();
    else
        main->StatusBar()->showMessage(text);
}

void SetStatusBarFont(Console &console)
{
    MainForm *main = console.mainwin.MainWindow.get();
    if (!main)
        return;
    // Only the point size changes; the bar keeps its other font attributes.
    QFont font = main->StatusBar()->font();
    font.setPointSize(RefFontSize(console));
    main->StatusBar()->setFont(font);
}
