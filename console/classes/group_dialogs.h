#pragma once

#include <QString>
#include <QStringList>

#include <array>

class Console;

// What the five group and team dialogs show and answer, apart from their
// windows. Each Load turns the console's state into a dialog model, the
// clicks change the model (the windows ignore clicks while loading), and
// OK writes the answer globals. None sends anything to the boxes.

// BroadcastGroupForm: the broadcast pattern. Option index = pattern (0
// none, never visible; 1 vertical, 2 horizontal, 3 quincunx, 4 custom).
struct BroadcastGroupDialog {
    std::array<bool, 5> optionVisible{};
    bool patternsEnabled = true; // options 1 to 4
    int selected = -1;           // the checked option, -1 none
    bool okEnabled = true;
    // Layout in twips by language and the options shown.
    int optionLeft = 0;
    int optionWidth = 2360;
    std::array<int, 5> optionTop{};
    int formHeight = 0;
    int frameHeight = 0;
    int buttonTop = 0;
};
// DialogResult 2, BroadcastPlanChoice -1, no seat hint; the pattern in
// force is preselected, OK waits for a choice while none is in force.
BroadcastGroupDialog LoadBroadcastGroupDialog(Console &console);
void ClickBroadcastGroupOption(BroadcastGroupDialog &dialog, int option);
// BroadcastPlanChoice = the option checked, DialogResult 1.
void ConfirmBroadcastGroupDialog(Console &console, const BroadcastGroupDialog &dialog);

// ExerciseTeamForm: the team size and pattern. Option index = plan (0
// exclude assignment, 1 vertical, 2 horizontal, 3 block, 4 random, 5
// custom).
struct ExerciseTeamDialog {
    std::array<bool, 6> optionVisible{};
    bool optionsEnabled = true;
    int selected = -1;
    QStringList sizes; // "0" (custom teams offered), "2" to "8"
    QString size;      // the size shown, empty for none
    bool sizeEnabled = true;
    bool okEnabled = true;
    QString sizeAtFocus; // the size when the size box took the focus
    std::array<int, 6> optionTop{};
    int formHeight = 0;
    int frameHeight = 0; // ModeFrame
    int buttonTop = 0;
};
// DialogResult 2, ExercisePlanChoice -1, no seat hint. The plan in force
// and its size are preselected (a block plan without any stored block plan
// falls back to none, with no size); the plan in force itself changes only
// through an answer.
ExerciseTeamDialog LoadExerciseTeamDialog(Console &console);
void FocusExerciseTeamSize(ExerciseTeamDialog &dialog);
// A size picked: empty chooses "exclude assignment", "0" custom teams; a
// size under "exclude assignment" clears the pattern (OK waits for one); a
// size without a stored block plan under "block" is refused with a message.
void ClickExerciseTeamSize(Console &console, ExerciseTeamDialog &dialog, const QString &size);
// A pattern picked; the size follows it (none for exclusion, 4 when empty
// for the fixed patterns, the smallest stored block size for block).
void ClickExerciseTeamOption(Console &console, ExerciseTeamDialog &dialog, int option);
// ExercisePlanChoice, ExerciseTeamSizeChoice (-1 for no size), DialogResult 1.
void ConfirmExerciseTeamDialog(Console &console, const ExerciseTeamDialog &dialog);

// SetBlockTeamForm: the size of the block teams to set up (4 or 6), and
// Clear for the stored block plan of the size shown.
struct SetBlockTeamDialog {
    QStringList sizes{QStringLiteral(" 4"), QStringLiteral(" 6")};
    int selected = 0; // index into sizes
    bool clearEnabled = false;
};
// ExerciseTeamSizeChoice -1, a pending seat selection undone, no seat hint.
SetBlockTeamDialog LoadSetBlockTeamDialog(Console &console);
void ClickSetBlockTeamSize(const Console &console, SetBlockTeamDialog &dialog, int index);
// Forgets the plan of the size shown and writes SelfDefBlockTeam.Par; the
// seats of the plan stay in the file but count as no plan.
void ClearSetBlockTeamPlan(Console &console, SetBlockTeamDialog &dialog);
// ExerciseTeamSizeChoice = the size shown.
void ConfirmSetBlockTeamDialog(Console &console, const SetBlockTeamDialog &dialog);

// BgAssignForm and EtAssignForm: the number the marked seats join.
enum class AssignKind { BroadcastGroup, ExerciseTeam };
struct AssignDialog {
    AssignKind kind = AssignKind::BroadcastGroup;
    QStringList numbers; // " New No.", " 1" ... " n"
    int selected = 0;
    int listLabelLeft = 792;
    int numberComboLeft = 2100;
};
// DialogConfirmed false; the numbers made so far after "New No.".
AssignDialog LoadAssignDialog(Console &console, AssignKind kind);
// The number picked, or for "New No." one more number; DialogConfirmed.
void ConfirmAssignDialog(Console &console, const AssignDialog &dialog);

// The dialogs shown modally, centred and topmost, as the grouping actions
// and Enter open them. The answers are in the globals above; the assignment
// dialogs also answer whether they were confirmed.
void ShowBroadcastGroupForm(Console &console);
void ShowExerciseTeamForm(Console &console);
void ShowSetBlockTeamForm(Console &console);
bool ShowBgAssignForm(Console &console);
bool ShowEtAssignForm(Console &console);
