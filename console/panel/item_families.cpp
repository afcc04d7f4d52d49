/*
 * Constant tables that say which item buttons each function offers and in what order they are laid
 * out. Each family's rows name a button number and, where the button depends on the set-up, a
 * condition on the panel inputs (options, whether pellar is present, teaching type, rights), plus
 * layout flags for some rows. The Families table ties each function to its button count, the text
 * array for its tooltips, its rows, an optional gate and whether it is laid out at all.
 * findItemFamily looks up one entry by function, and itemFamilies hands the whole table to callers
 * that set tooltips.
 */
#include "panel/item_families.h"

#include "core/advance_options.h"

#include <algorithm>

namespace {

using In = const PanelInputs &;

// True when either the student or the teacher digital recorder option is on; system buttons 10 and
// 11 both depend on it.
constexpr bool recorderModule(In i)
{
    return i.opt.OptStudentDigRecorder || i.opt.OptTeacherDigRecorder;
}

// System settings: button 5 comes third; the recorder pages need a box
// type below 6 and the network pages type 6, so at most 18 show.
constexpr LayoutRow SystemRows[] = {
    {1},
    {2},
    {5},
    {3},
    {4},
    {6, [](In i) { return i.AdvancedRights; }},
    {7, [](In i) { return i.AdvancedRights; }},
    {8},
    {9, [](In i) { return i.AdvancedRights; }},
    {10, [](In i) { return recorderModule(i); }},
    {11, [](In i) { return recorderModule(i) && i.opt.OptBoxType < 6; }},
    {12, [](In i) { return i.opt.OptStudentFixCcd; }},
    {13, [](In i) { return i.opt.OptPosMoveCcd || i.opt.OptStudentMoveCcd; }},
    {14, [](In i) { return i.opt.OptTranSys; }},
    {15, [](In i) { return i.opt.OptPosMoveCcd; }},
    {16, [](In i) { return i.opt.OptNetworkLink; }},
    {17, [](In i) { return i.opt.OptStudentDigRecorder && i.opt.OptBoxType < 6; }},
    {18, [](In i) { return i.opt.OptChTest; }},
    {19, [](In i) { return i.opt.OptBoxType == 6; }},
    {20, [](In i) { return i.opt.OptBoxType == 6; }},
};

// No function: the intercom, then the guidance-teaching buttons, of which
// content view and remote control wait hidden until "Pause" shows them.
constexpr LayoutRow NullRows[] = {
    {5, [](In i) { return i.opt.OptSpyTalk; }},
    {1, [](In i) { return i.NullModeTeaching; }},
    {2, [](In i) { return i.NullModeTeaching; }},
    {3, [](In i) { return i.NullModeTeaching; }, SkipOne | PlacedHidden},
    {4, [](In i) { return i.NullModeTeaching; }, PlacedHidden},
};

// Student data: each summary button sits below its base button; the
// transcript summary follows the last of them.
constexpr LayoutRow DataAdRows[] = {
    {1, [](In i) { return i.opt.OptCall; }},
    {3, [](In i) { return i.opt.OptCall && i.opt.OptEmbody; }, BelowCurrent},
    {2, [](In i) { return i.opt.OptAdd; }},
    {4, [](In i) { return i.opt.OptAdd && i.opt.OptEmbody; }, BelowCurrent},
    {6, [](In i) { return i.opt.OptStudentDigRecorder; }},
    {5, [](In i) { return i.opt.OptEmbody; }, AfterSummary},
    {7, [](In i) { return i.opt.OptVodSystem; }},
    {8, [](In i) { return i.opt.OptUsbControl; }},
};

// Teaching: the only family that can pass nine slots (with the companion
// program); the answer race and the web link are kept in view.
constexpr LayoutRow TuitionRows[] = {
    {18, [](In i) { return i.opt.OptSpyTalk; }},
    {1, [](In i) { return i.opt.OptZylBox || i.PellarPresent; }},
    {2, [](In i) { return i.opt.OptZylBox && i.opt.OptStudentOper; }},
    {3, [](In i) { return i.opt.OptZylBox && i.opt.OptDispTuitionEx; }},
    {11, [](In i) { return i.PellarPresent && !i.opt.OptZylBox; }},
    {12, [](In i) { return i.PellarPresent && !i.opt.OptZylBox; }},
    {13, [](In i) { return i.PellarPresent && !i.opt.OptZylBox; }},
    {14, [](In i) { return i.PellarPresent && !i.opt.OptZylBox; }},
    {15, [](In i) { return i.PellarPresent; }},
    {16, [](In i) { return i.PellarPresent; }},
    {17, [](In i) { return i.PellarPresent; }},
    {5, [](In i) { return i.opt.OptTuitionTrl; }},
    {6, [](In i) { return i.opt.OptTuitionRandom; }},
    {4, [](In i) { return i.opt.OptTuitionRec; }},
    {7, [](In i) { return !i.PellarPresent && i.opt.OptStudentDigRecorder && i.opt.OptAssignPlay; }},
    {8, [](In i) { return i.opt.OptDigTapeRec; }},
    {9, [](In i) { return i.opt.OptRob; }, GuardNine},
    {10, [](In i) { return !i.PellarPresent && i.opt.OptNetworkLink; }, GuardNine},
};

// Buttons 3, 4 and 5 carry no condition, and button 7 is walked between 2 and 3. Items 3 and 4 are
// the marks that IsExerciseSpyOn and IsExerciseJoinOn read.
constexpr LayoutRow ExerciseRows[] = {
    {1, [](In i) { return i.opt.OptBoxNumber == 1 && i.opt.OptSelfDefBlock; }},
    {2, [](In i) { return i.opt.OptBoxNumber == 1; }},
    {7, [](In i) { return i.opt.OptZylBox; }},
    {3},
    {4},
    {5},
    {6, [](In i) { return i.PellarPresent; }},
};

// Three rows, matching the button count of 3 that Families gives function 4.
constexpr LayoutRow BroadcastRows[] = {
    {1, [](In i) { return i.opt.OptBoxNumber == 1; }},
    {2, [](In i) { return i.opt.OptZylBox; }},
    {3, [](In i) { return !i.PellarPresent && i.opt.OptStudentDigRecorder; }},
};

// Box type 5 with the pellar option (the option, not PellarPresent). FreeMusic buttons 2 and 3
// test it with opposite results, so exactly one of the two is laid out.
constexpr bool voiceTalk(In i)
{
    return i.opt.OptBoxType == 5 && i.opt.OptPellar;
}

// Button 1 shows when either the box option or a present pellar allows it; 2 and 3 are the pair
// split by voiceTalk.
constexpr LayoutRow FreeMusicRows[] = {
    {1, [](In i) { return i.opt.OptZylBox || i.PellarPresent; }},
    {2, [](In i) { return !voiceTalk(i); }},
    {3, [](In i) { return voiceTalk(i); }},
};

// Exam: every button shows exactly when it gets a slot; the cassette and
// team-score buttons are left out when the plain exam fills the frame.
constexpr LayoutRow ExamRows[] = {
    {14, [](In i) { return i.opt.OptSpyTalk; }},
    {1, [](In i) { return i.opt.OptZylBox != i.PellarPresent; }},
    {11, [](In i) { return i.PellarPresent; }},
    {12, [](In i) { return i.PellarPresent; }},
    {13, [](In i) { return i.PellarPresent; }},
    {2, [](In i) { return !i.PellarPresent; }},
    {3, [](In i) { return !i.PellarPresent; }},
    {4, [](In i) { return !i.PellarPresent; }},
    {5, [](In i) { return !i.PellarPresent && i.opt.OptExamGraph; }},
    {7, [](In i) { return !i.PellarPresent && i.opt.OptStudentDigRecorder; }},
    {8, [](In i) { return !i.PellarPresent && i.opt.OptStudentDigRecorder; }},
    {10, [](In i) { return !i.PellarPresent && i.opt.OptStudentDigRecorder && i.opt.OptAssignPlay; }},
    {9, [](In i) { return i.opt.OptDigTapeRec; }, GuardNine},
    {6, [](In i) { return i.opt.OptTeamScore; }, GuardNine},
};

// All three rows share one condition, so the net-phone buttons appear together or not at all.
// Items 1 and 2 are the marks that IsNetPhoneSpyOn and IsNetPhoneJoinOn read.
constexpr LayoutRow NetPhoneRows[] = {
    {1, [](In i) { return i.opt.OptBoxNumber == 1; }},
    {2, [](In i) { return i.opt.OptBoxNumber == 1; }},
    {3, [](In i) { return i.opt.OptBoxNumber == 1; }},
};

// Material making: box detecting (4) is never placed. Course-work practice
// (8) is offered for every box type, after the others.
constexpr bool networkRecorderBox(In i)
{
    // Box types 4 and 6 only; the StuffMake buttons 6, 7, 9 and 10 depend on it.
    return i.opt.OptBoxType == 4 || i.opt.OptBoxType == 6;
}

// The walk puts 3 before 1 and 2. For example, with box type 6, no pellar present and the student
// recorder on, every row qualifies and nine buttons are placed, in the order 3, 1, 2, 5, 6, 7, 9,
// 10, 8. Families still counts ten buttons, so button 4 keeps its tooltip.
constexpr LayoutRow StuffMakeRows[] = {
    {3, [](In i) { return !i.PellarPresent; }},
    {1, [](In i) { return !i.PellarPresent; }},
    {2, [](In i) { return !i.PellarPresent; }},
    {5, [](In i) { return !i.PellarPresent && i.opt.OptBoxType >= 4 && i.opt.OptStudentDigRecorder; }},
    {6, networkRecorderBox},
    {7, networkRecorderBox},
    {9, networkRecorderBox},
    {10, networkRecorderBox},
    {8},
};

// OptTranVoice splits the family. With it, buttons 4, 5, 8 and 6 are placed; without it, 9, 10 and
// possibly 3 take their place. Button 2 is unconditional. Button 7 tests the pellar option rather
// than PellarPresent.
constexpr LayoutRow TranSysRows[] = {
    {1, [](In i) { return i.opt.OptZylBox; }},
    {2},
    {7, [](In i) { return !i.opt.OptPellar; }},
    {3, [](In i) { return i.opt.OptStudentDigRecorder && i.opt.OptAssignPlay && !i.opt.OptTranVoice; }},
    {4, [](In i) { return i.opt.OptTranVoice; }},
    {5, [](In i) { return i.opt.OptTranVoice; }},
    {8, [](In i) { return i.opt.OptTranVoice; }},
    {6, [](In i) { return i.opt.OptTranVoice; }},
    {9, [](In i) { return !i.opt.OptTranVoice; }},
    {10, [](In i) { return !i.opt.OptTranVoice; }},
};

// Five unconditional rows, matching the button count of 5 for function 11.
constexpr LayoutRow ConsoleRows[] = {{1}, {2}, {3}, {4}, {5}};

// In the order their tooltips are set.
constexpr ItemFamily Families[] = {
    {0, 5, "MStr_NullItem", NullRows, [](In i) { return i.HasAnyBoxCode; }},
    {99, 20, "MStr_SystemItem", SystemRows},
    {1, 8, "MStr_DataAdItem", DataAdRows},
    {2, 18, "MStr_TuitionItem", TuitionRows},
    {3, 7, "MStr_ExerciseItem", ExerciseRows},
    {4, 3, "MStr_BroadcastItem", BroadcastRows},
    {5, 3, "MStr_FreeMusicItem", FreeMusicRows},
    {6, 14, "MStr_ExamItem", ExamRows},
    {7, 9, "MStr_DigRecItem", {}, nullptr, false},
    {8, 3, "MStr_NetPhoneItem", NetPhoneRows},
    {9, 10, "MStr_StuffMakeItem", StuffMakeRows},
    {10, 10, "MStr_TranSysItem", TranSysRows},
    {11, 5, "MStr_ConsoleItem", ConsoleRows},
};

} // namespace

// A linear search over the thirteen entries; any function value not in the table, such as 12 or
// -1, gives null. Function 7 is found even though it is not laid out, so callers must still test
// LaidOut, as layoutFamily does.
const ItemFamily *findItemFamily(int function)
{
    const auto it = std::find_if(std::begin(Families), std::end(Families),
                                 [function](const ItemFamily &f) { return f.Function == function; });
    // The pointer refers into the static table, so it stays valid for the whole run.
    return it == std::end(Families) ? nullptr : &*it;
}

// A read-only span over all thirteen entries, in table order.
std::span<const ItemFamily> itemFamilies()
{
    return Families;
}
