/*
 * Turns console state into the group and team dialog models, applies their clicks and writes their
 * answers. Each Load first resets the answer it reports (DialogResult 2 with a choice of -1, a
 * size choice of -1, or DialogConfirmed false), so a dialog closed without OK leaves no answer;
 * only the Confirm functions set answers. The exercise sizes and the block-team dialog both depend
 * on BlockTeamUsed, the per-size flags of stored block plans, which ClearSetBlockTeamPlan can
 * switch off and save.
 */
#include "classes/group_dialogs.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/console_window_state.h"
#include "core/main_windows_state.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "seatmap/mode_flags.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seat_code_value.h"


namespace {

constexpr int ExcludeOption = 0;
constexpr int BlockOption = 3;
constexpr int CustomOption = 5;

// The places of ExerciseTeamForm's options in its frame, by option index.
constexpr std::array<int, 6> ExerciseOptionTops{336, 900, 1236, 2256, 1584, 1920};

// Form height, frame height and button top of ExerciseTeamForm by the number
// of options hidden of block and custom (0, 1, 2).
struct ExerciseLayout {
    int form, frame, buttons;
};
constexpr std::array<ExerciseLayout, 3> ExerciseLayouts{{{4836, 2748, 4200}, {4756, 2386, 3786}, {4406, 2056, 3456}}};

// No seat hint while a dialog is open: panels 2 to 4 of the status bar empty.
void clearSeatHint(Console &console)
{
    // -1 means no hinted seat; panels 2 to 4 are cleared by index, so StatusPanelText needs at
    // least five entries.
    console.windowState.HintSeat = -1;
    for (int panel = 2; panel <= 4; ++panel)
        console.mainwin.StatusPanelText[std::size_t(panel)].clear();
}

bool blockPlanStored(const Console &console, int size)
{
    return size >= 1 && size <= BlockTeamPlans && console.settings.BlockTeamUsed[std::size_t(size)];
}

int smallestStoredBlockSize(const Console &console)
{
    for (int size = 1; size <= BlockTeamPlans; ++size) {
        if (blockPlanStored(console, size))
            return size;
    }
    // 0 when no size has a stored plan, which hides the block option and brings up the no-block
    // message.
    return 0;
}

void showInformation(Console &console, const QString &text)
{
    ShowMessage(console, text, 64, console.texts.value("MStr_Message"), false, false);
}

} // namespace

BroadcastGroupDialog LoadBroadcastGroupDialog(Console &console)
{
    console.runtime.dialogs.DialogResult = 2;
    console.classes.BroadcastPlanChoice = -1;
    clearSeatHint(console);

    BroadcastGroupDialog dialog;
    const int language = console.options.OptTextLang;
    // Language 1 sets the options 1000 twips wide at 816; languages 2 to 9 move them to 626, and
    // any other language to 0.
    if (language == 1) {
        dialog.optionWidth = 1000;
        dialog.optionLeft = 816;
    } else {
        dialog.optionLeft = language >= 2 && language <= 9 ? 626 : 0;
    }
    dialog.optionVisible = {false, true, true, true, console.options.OptBgSelf};
    int shown = 0;
    for (int option = 1; option <= 4; ++option) {
        // Visible options stack 324 twips apart from 264: with all four shown they sit at 264,
        // 588, 912 and 1236; hiding custom leaves the first three.
        if (dialog.optionVisible[std::size_t(option)])
            dialog.optionTop[std::size_t(option)] = 324 * ++shown - 60;
    }
    dialog.optionTop[0] = 1248;
    dialog.formHeight = dialog.optionVisible[4] ? 2880 : 2604;
    dialog.buttonTop = dialog.optionVisible[4] ? 1968 : 1680;
    // The frame is the form below 1248 twips: 1632 with custom shown, 1356 without.
    dialog.frameHeight = dialog.formHeight - 1248;

    const int plan = console.modeFlags.BroadcastPlan;
    // A plan outside 0 to 4 preselects nothing; only plan 0, which has no visible option, holds OK
    // back until a click.
    dialog.selected = plan >= 0 && plan <= 4 ? plan : -1;
    // The patterns are usable only when CheckSiteLocateCodes returns exactly 1.
    dialog.patternsEnabled = CheckSiteLocateCodes(console) == 1;
    dialog.okEnabled = plan != 0;
    return dialog;
}

void ClickBroadcastGroupOption(BroadcastGroupDialog &dialog, int option)
{
    dialog.selected = option;
    dialog.okEnabled = true;
}

void ConfirmBroadcastGroupDialog(Console &console, const BroadcastGroupDialog &dialog)
{
    console.classes.BroadcastPlanChoice = dialog.selected;
    console.runtime.dialogs.DialogResult = 1;
}

ExerciseTeamDialog LoadExerciseTeamDialog(Console &console)
{
    console.runtime.dialogs.DialogResult = 2;
    console.classes.ExercisePlanChoice = -1;
    clearSeatHint(console);

    ExerciseTeamDialog dialog;
    const bool blockShown = smallestStoredBlockSize(console) != 0;
    const bool customShown = console.options.OptEtSelf;
    dialog.optionVisible = {true, true, true, blockShown, true, customShown};

    // Size "0" is listed only when custom teams are offered, ahead of "2" to "8".
    if (console.options.OptEtSelf)
        dialog.sizes << QStringLiteral("0");
    for (int size = 2; size <= 8; ++size)
        dialog.sizes << QString::number(size);

    // The plan in force, as far as this dialog can show it; the plan itself
    // stays as it is until an answer changes it.
    int plan = console.modeFlags.ExercisePlan;
    // A block plan with no stored block plan falls to -1, which the next test turns into exclusion
    // with no size.
    if (plan == BlockOption && !blockShown)
        plan = -1;
    if (plan >= 1 && plan <= CustomOption) {
        dialog.selected = plan;
        const QString size = QString::number(console.modeFlags.ExerciseTeamSize);
        // The size in force is shown only when it is listed: size 0 without custom offered, or
        // size 9, leaves the box empty.
        if (console.modeFlags.ExerciseTeamSize != -1 && dialog.sizes.contains(size))
            dialog.size = size;
    } else {
        dialog.selected = ExcludeOption;
    }

    // Without usable seat-locate codes the size is dropped and both controls are disabled, though
    // the plan stays selected.
    if (CheckSiteLocateCodes(console) != 1) {
        dialog.size.clear();
        dialog.sizeEnabled = false;
        dialog.optionsEnabled = false;
    }

    // Example: block hidden and custom shown gives 1, so the form is 4756, the frame 2386 and the
    // buttons 3786.
    const int hidden = (blockShown ? 0 : 1) + (customShown ? 0 : 1);
    const ExerciseLayout &layout = ExerciseLayouts[std::size_t(hidden)];
    dialog.formHeight = layout.form;
    dialog.frameHeight = layout.frame;
    dialog.buttonTop = layout.buttons;
    dialog.optionTop = ExerciseOptionTops;
    // Without the custom option the block option takes its place, inside
    // the shorter frame.
    if (!customShown)
        dialog.optionTop[BlockOption] = ExerciseOptionTops[CustomOption];
    return dialog;
}

void FocusExerciseTeamSize(ExerciseTeamDialog &dialog)
{
    // Kept so that a refused block size can be put back.
    dialog.sizeAtFocus = dialog.size;
}

void ClickExerciseTeamSize(Console &console, ExerciseTeamDialog &dialog, const QString &size)
{
    dialog.size = size;
    if (size.isEmpty()) {
        dialog.selected = ExcludeOption;
        return;
    }
    const int value = LeadingWholeNumber(size);
    if (value == 0) {
        dialog.selected = CustomOption;
    } else if (dialog.selected == ExcludeOption) {
        // A size asks for a pattern to be chosen with it.
        dialog.selected = -1;
        dialog.okEnabled = false;
    } else if (dialog.selected == BlockOption && !blockPlanStored(console, value)) {
        showInformation(console, console.texts.value("MStr_NoCreatBlockPeoples_1") + size.trimmed() +
                                     console.texts.value("MStr_NoCreatBlockPeoples_2"));
        dialog.size = dialog.sizeAtFocus;
    }
}

void ClickExerciseTeamOption(Console &console, ExerciseTeamDialog &dialog, int option)
{
    dialog.okEnabled = true;
    dialog.selected = option;
    switch (option) {
    case ExcludeOption:
        dialog.size.clear();
        break;
    case 1:
    case 2:
    case 4:
        // Vertical, horizontal and random need a real size, so an empty size or 0 becomes 4;
        // custom keeps whatever size is shown.
        if (dialog.size.isEmpty() || LeadingWholeNumber(dialog.size) == 0)
            dialog.size = QStringLiteral("4");
        break;
    case BlockOption:
        // Block needs a stored size: an empty or unstored one becomes the smallest stored size, or
        // stays as it is with a message when none is stored.
        if (dialog.size.isEmpty() || !blockPlanStored(console, LeadingWholeNumber(dialog.size))) {
            if (const int smallest = smallestStoredBlockSize(console); smallest != 0)
                dialog.size = QString::number(smallest);
            else
                showInformation(console, console.texts.value("MStr_NoCreatBlockInfo"));
        }
        break;
    default:
        break;
    }
}

void ConfirmExerciseTeamDialog(Console &console, const ExerciseTeamDialog &dialog)
{
    console.classes.ExercisePlanChoice = dialog.selected;
    console.classes.ExerciseTeamSizeChoice = dialog.size.isEmpty() ? -1 : LeadingWholeNumber(dialog.size);
    console.runtime.dialogs.DialogResult = 1;
}

SetBlockTeamDialog LoadSetBlockTeamDialog(Console &console)
{
    console.classes.ExerciseTeamSizeChoice = -1;
    // A pending seat selection is undone through the console's undo request before the dialog
    // opens.
    if (console.mainwin.UndoButtonEnabled)
        console.requests.undoClick(console);
    clearSeatHint(console);
    SetBlockTeamDialog dialog;
    // Starts on the first size, " 4", and enables Clear only if its plan is stored.
    ClickSetBlockTeamSize(console, dialog, 0);
    return dialog;
}

void ClickSetBlockTeamSize(const Console &console, SetBlockTeamDialog &dialog, int index)
{
    dialog.selected = index;
    dialog.clearEnabled = blockPlanStored(console, LeadingWholeNumber(dialog.sizes.value(index)));
}

void ClearSetBlockTeamPlan(Console &console, SetBlockTeamDialog &dialog)
{
    const int size = LeadingWholeNumber(dialog.sizes.value(dialog.selected));
    // A size out of range changes no flag, but the file is still written and Clear is disabled.
    if (size >= 1 && size <= BlockTeamPlans)
        console.settings.BlockTeamUsed[std::size_t(size)] = false;
    SaveSelfDefBlockTeam(console);
    dialog.clearEnabled = false;
}

void ConfirmSetBlockTeamDialog(Console &console, const SetBlockTeamDialog &dialog)
{
    console.classes.ExerciseTeamSizeChoice = LeadingWholeNumber(dialog.sizes.value(dialog.selected));
}

AssignDialog LoadAssignDialog(Console &console, AssignKind kind)
{
    console.runtime.dialogs.DialogConfirmed = false;
    AssignDialog dialog;
    dialog.kind = kind;
    const int made = kind == AssignKind::BroadcastGroup ? console.classes.BroadcastGroupsMade
                                                        : console.classes.ExerciseTeamsMade;
    // Entry 0 is " New No.", so entry n stands for number n, which ConfirmAssignDialog relies on.
    dialog.numbers << QStringLiteral(" New No.");
    for (int number = 1; number <= made; ++number)
        dialog.numbers << u' ' + QString::number(number);
    // Languages 2 and 3 move the label and the combo; other languages keep the defaults 792 and
    // 2100.
    if (console.options.OptTextLang == 2) {
        dialog.listLabelLeft = 392;
        dialog.numberComboLeft = 2212;
    } else if (console.options.OptTextLang == 3) {
        dialog.listLabelLeft = 192;
        dialog.numberComboLeft = 2412;
    }
    return dialog;
}

void ConfirmAssignDialog(Console &console, const AssignDialog &dialog)
{
    const bool groups = dialog.kind == AssignKind::BroadcastGroup;
    int &made = groups ? console.classes.BroadcastGroupsMade : console.classes.ExerciseTeamsMade;
    AssignChoice &choice = groups ? console.classes.BgAssignChoice : console.classes.EtAssignChoice;
    // Example: with 3 made and " New No." kept, the choice is {4, true} and the count becomes 4;
    // picking entry 2 gives {2, false} and leaves the count unchanged.
    if (dialog.selected > 0)
        choice = {dialog.selected, false};
    else
        choice = {++made, true};
    console.runtime.dialogs.DialogConfirmed = true;
}
