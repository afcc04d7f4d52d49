/*
 * Applies one seat's change of attendance and exercise team during group exercise, from dialog
 * model to console state and box routing. LoadGroupModifyDialog builds the model from the seat's
 * student, attendance and team. ClickGroupModifyOption keeps the team choice in step with the
 * attendance option. ChangeExerciseSeat stores the result and decides whether the boxes must move
 * the seat between teams, and ConfirmGroupModifyDialog shows its trace and sends that routing.
 */
#include "classes/exercise_seat_change.h"

#include "boxcmd/connect_sub.h"
#include "classes/class_state.h"
#include "classes/roll_call.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "core/student_seats.h"
#include "seatfaces/seat_views.h"

#include <QWidget>

namespace {

// The traces are the console's own, in Chinese whatever the language (the
// gaps are ideographic spaces).
const QString StillAway = QStringLiteral(u"仍維持\u3000缺席、早退\u3000 >>>  硬體不需反應");
const QString SameTeam = QStringLiteral(u"仍維持\u3000出席、晚到，且組號一樣");
const QString NoHardware = QStringLiteral(u")   >>>  硬體不需反應");

bool away(int state)
{
    return state == Absent || state == LeftEarly;
}

// A number as the trace writes it: a blank before 0 and above, the minus
// sign before a negative one.
QString traceNumber(int n)
{
    // Example: 7 gives " 7" and -1 gives "-1", so a one-digit number takes two characters either
    // way.
    return n >= 0 ? u' ' + QString::number(n) : QString::number(n);
}

int seatCount(const Console &console)
{
    // Seat loops stop at MaxSeats even when SeatCount is larger, and do not run when it is
    // negative.
    return qBound(0, console.core.SeatCount, MaxSeats);
}

void fillSeat(Console &console, int seat, qint32 color)
{
    console.seats.SeatInfo[seat].TeamColor = color;
    if (console.seats.controls.exists(SeatElement::BackColorShap, seat))
        console.seats.controls.edit(SeatElement::BackColorShap, seat).BackColor = color;
}

// The seat joins the team with the colour of a member that is not away
// (the last in seat order), or the team's own colour when it has none.
void joinTeam(Console &console, int seat, int team)
{
    const ClassState &c = console.classes;
    std::optional<qint32> color;
    // Every other active seat of the team whose state is at most Late counts; later seats
    // overwrite earlier ones, so the highest such seat gives the colour.
    for (int other = 1; other <= seatCount(console); ++other) {
        const SeatInfoRow &row = console.seats.SeatInfo[other];
        if (other != seat && row.Active && c.Presence[other].State <= Late && row.TeamNo == team)
            color = row.TeamColor;
    }
    // Without such a member the colour table is used, only for team 40 or below and inside the
    // table; otherwise the team number changes but the seat keeps its colour.
    if (!color && team <= 40 && team < int(c.GroupColors.size()))
        color = c.GroupColors[size_t(team)];
    console.seats.SeatInfo[seat].TeamNo = qint16(team);
    if (color)
        fillSeat(console, seat, *color);
}

} // namespace

std::optional<GroupModifyDialog> LoadGroupModifyDialog(Console &console, int seat)
{
    GroupModifyDialog d;
    d.seat = seat;
    // Only a seat number gets a student; any student outside 1 to MaxSeats, including 0, means no
    // dialog.
    d.student = isSeatNumber(seat) ? GetSeatStudentNo(console, seat) : 0;
    if (d.student <= 0 || d.student > MaxSeats)
        return std::nullopt;
    d.nameLabel = QString::number(d.student) + QStringLiteral(".  ")
                  + console.classes.Students[d.student].Name.trimmed();
    for (int team = 1; team <= console.classes.ExerciseTeamsMade; ++team)
        d.teams.append(QStringLiteral("  %1").arg(team));
    d.oldState = d.newState = console.classes.Presence[seat].State;
    const int team = console.seats.SeatInfo[seat].TeamNo;
    d.oldTeam = d.oldState <= Late && team >= 1 ? team : -1;
    // The current attendance is preselected, a not-taken one as present; a state beyond LeftEarly
    // leaves option 0, and OK then changes nothing until an option is clicked.
    if (d.oldState <= LeftEarly)
        ClickGroupModifyOption(d, d.oldState == NotTaken ? Present : d.oldState);
    return d;
}

void ClickGroupModifyOption(GroupModifyDialog &dialog, int option)
{
    if (option < Present || option > LeftEarly)
        return;
    dialog.option = option;
    dialog.newState = option;
    if (away(option)) {
        dialog.teamIndex = -1;
        dialog.teamsEnabled = false;
        return;
    }
    if (dialog.teamsEnabled && dialog.teamIndex >= 0)
        return;
    dialog.teamsEnabled = true;
    // When no team is chosen yet, the old team is reselected if it is still listed: old team 3 of
    // 5 gives index 2. A missing or unlisted old team gives the first entry, and an empty list
    // gives none.
    const int old = dialog.oldTeam >= 1 && dialog.oldTeam <= dialog.teams.size() ? dialog.oldTeam - 1 : 0;
    dialog.teamIndex = dialog.teams.isEmpty() ? -1 : old;
}

std::optional<ExerciseSeatChange> ChangeExerciseSeat(Console &console, const GroupModifyDialog &dialog)
{
    if (dialog.option == 0)
        return std::nullopt;
    ClassState &c = console.classes;
    const int seat = dialog.seat;
    const int state = dialog.newState;
    c.Presence[seat] = {quint8(state), quint8(state)};
    c.SeatCallMark[dialog.student] = qint16(state);
    if (away(state))
        fillSeat(console, seat, console.colors.SeatNormalColor);
    DrawSeatsExercise(console, seat, false);
    // Changing one seat completes the roll call: every active seat still not taken counts as
    // present, and the roll call becomes an unsaved spot check.
    for (int other = 1; other <= seatCount(console); ++other) {
        if (console.seats.SeatInfo[other].Active && c.Presence[other].State == NotTaken)
            c.Presence[other].State = Present;
    }
    c.RollCallKind = SpotCheck;
    c.RollCallUnsaved = true;
    c.RollCallTaken = true;

    const bool wasAway = dialog.oldState > Late;
    const int chosen = dialog.teamIndex >= 0 ? dialog.teams.value(dialog.teamIndex).trimmed().toInt() : 0;
    int oldTeam = dialog.oldTeam;
    if (away(state) && wasAway)
        return ExerciseSeatChange{StillAway, std::nullopt};
    // Coming back from away leaves no team to quit, whatever oldTeam held.
    if (!away(state) && wasAway)
        oldTeam = 0;
    if (!away(state) && !wasAway && chosen == oldTeam)
        return ExerciseSeatChange{SameTeam + QStringLiteral(" ( No.=") + traceNumber(chosen) + NoHardware,
                                  std::nullopt};
    ExerciseSeatChange change;
    change.trace = QStringLiteral(u"[座位索引=") + traceNumber(seat) + QStringLiteral(u"]    [退離組號 No.=")
                   + traceNumber(oldTeam) + QStringLiteral(u"]    [加入組號 No.=") + traceNumber(chosen)
                   + QStringLiteral(u"]    >>>  硬體要反應");
    // Example: seat 12 moving from team 2 to team 3 joins team 3 here and gets route {12, 3, 2};
    // going away from team 2 gives chosen 0 and route {12, 0, 2}.
    if (chosen >= 1)
        joinTeam(console, seat, chosen);
    if (oldTeam >= 1 || chosen >= 1)
        change.route = ExerciseSeatRoute{seat, chosen, oldTeam};
    return change;
}

void ConfirmGroupModifyDialog(Console &console, const GroupModifyDialog &dialog)
{
    const std::optional<ExerciseSeatChange> change = ChangeExerciseSeat(console, dialog);
    if (!change)
        return;
    // The caption is written only while a main window exists; the routing goes out either way.
    if (console.core.MainWindowWidget)
        console.core.MainWindowWidget->setWindowTitle(change->trace);
    if (change->route)
        ConnectSub_VOQKD::RouteGroupMembers(console, change->route->seat, change->route->newTeam,
                                            change->route->oldTeam);
}
