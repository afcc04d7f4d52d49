#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Console;

// The exercise seat dialog (GroupModifyForm) apart from its window: one
// seat's attendance and exercise team during group exercise.
struct GroupModifyDialog {
    int seat = 0;
    int student = 0;
    QString nameLabel;  // "7.  Name"
    QStringList teams;  // "  1" ... one per team made
    int oldState = 0;   // the seat's attendance when the dialog opened
    int newState = 0;
    int oldTeam = -1;   // -1: no team, or not present or late
    int option = 0;     // the attendance option marked, 1 to 4; 0 none
    int teamIndex = -1; // the team entry chosen, -1 none
    bool teamsEnabled = true;
};

// Nothing when the seat has no student (the dialog does not open).
std::optional<GroupModifyDialog> LoadGroupModifyDialog(Console &console, int seat);
// An attendance picked: present or late choose a team (the old one, or the
// first), absent or left early none.
void ClickGroupModifyOption(GroupModifyDialog &dialog, int option);

// What OK did: the trace for the main window's caption, and the routing
// of the seat out of its old team and into its new one when the boxes
// must follow.
struct ExerciseSeatRoute {
    int seat = 0;
    int newTeam = 0;
    int oldTeam = 0;
};
struct ExerciseSeatChange {
    QString trace;
    std::optional<ExerciseSeatRoute> route;
};
// OK without the hardware: the attendance stored for seat and student,
// the seat's colour and team, every seat in use without attendance
// counted present, the roll call marked taken and unsaved. Nothing at all
// when no attendance option was ever marked.
std::optional<ExerciseSeatChange> ChangeExerciseSeat(Console &console, const GroupModifyDialog &dialog);
// OK: the change, its trace in the main window's caption, the routing sent.
void ConfirmGroupModifyDialog(Console &console, const GroupModifyDialog &dialog);
