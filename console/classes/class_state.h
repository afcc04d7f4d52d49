#pragma once

#include "core/class_roster.h"
#include "core/seat_tables.h"
#include "platform/settings_text.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class ClassForm;
class TeacherForm;

// The group or team number picked in an assignment dialog, and whether it
// was opened by that pick ("New No.").
struct AssignChoice {
    int Number = 0;
    bool IsNew = false;
};

struct ClassState : ClassRoster {
    // The tab the two-tab help and roll-call window showed when it closed.
    int HelpCallLastTab = 0;

    // A roll call was taken whose results were not saved.
    bool RollCallUnsaved = false;
    // The class roster window while it is open.
    std::shared_ptr<ClassForm> ClassFormWindow;
    // The teacher editor while it is open.
    std::shared_ptr<TeacherForm> TeacherFormWindow;

    // Grouping: the answers of the group and team dialogs and the highest
    // group or team number opened so far.
    int BroadcastPlanChoice = -1;     // BroadcastGroupForm: -1, or 1 to 4
    int ExercisePlanChoice = -1;      // ExerciseTeamForm: -1, or 0 to 5
    int ExerciseTeamSizeChoice = -1;  // -1 none, 0, 2 to 8 (4 or 6 for a block setup)
    AssignChoice BgAssignChoice;      // BgAssignForm
    AssignChoice EtAssignChoice;      // EtAssignForm
    int BroadcastGroupsMade = 0;
    int ExerciseTeamsMade = 0;
};
