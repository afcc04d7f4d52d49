#pragma once

#include "modes/call_groups.h"

#include <QString>

class Console;

// The function modes and item actions as the rest of the console calls
// them: entering and leaving a function, the item handlers of the
// families of every function (the grouping actions among them) with the
// procedures they share, and the look-ups in the
// audio-source button table.

// --- Entering and leaving a function (0 none to 11, 99 system settings) ---

// Enters a function: its source-button mode, seat pictures and view and
// the boxes' mode. False only when the teacher cancelled the team or group
// plan of function 3 or 4; the steps already done stay done.
bool EnterItemMode(Console &console, int function);
// Leaves a function: every item of its family off, the function's hardware
// and peers quiet. Marks the boxes busy; the switch marks them free again.
void CloseItemMode(Console &console, int function);

// The teacher box's recorder back to segment 1, stopped.
void ResetTeacherDigRec(Console &console);
// Column 10 (listen-in) or column 11 (joined) of every seat off, with
// both values of its pending copy; nothing is redrawn.
void ClearSeatFlagSetA(Console &console);
void ClearSeatFlagSetB(Console &console);

// --- The image-monitoring button and the stage-area buttons ---

// Offers the image-monitoring button in teaching (and group exercise with
// the picture integrator) when a camera is configured, and places the
// stage-area buttons.
void ShowVideoSpyButton(Console &console, int function);
// Image monitoring off, the button unmarked, the default video input.
void ResetVideoSpyButton(Console &console);
// The buttons of stage areas A and B over the first seat of each area,
// shown with the stage camera while the seat grid's controls exist.
void ShowAreaButtons(Console &console, bool visible);

// --- Item handlers: on for an unmarked button, off for a marked one ---

// The handler of function 0 to 11 (not the system settings) for one of its
// item buttons.
void HandleItemButton(Console &console, int function, int item, bool on);

// The five buttons of no function: the monitoring cycle, its pause, the
// content-PC view and the remote control of the monitored student, and the
// intercom.
void HandleNullButton(Console &console, int item, bool on);
// The twenty system-settings buttons; false when the item needs complete
// box codes and they are not.
bool HandleSystemButton(Console &console, int item, bool on);
// The eight student-data buttons; item 1 is the roll call.
void HandleDataAdButton(Console &console, int item, bool on);
void ToggleRollCall(Console &console, bool on);
// The eighteen teaching buttons.
void HandleTuitionButton(Console &console, int item, bool on);
// The fourteen exam buttons; item 3 runs the question cycle.
void HandleExamButton(Console &console, int item, bool on);
// The in-class phone's monitoring, joining and recording program.
void HandleNetPhoneButton(Console &console, int item, bool on);
// The ten material-making buttons, each opening one window.
void HandleStuffMakeButton(Console &console, int item, bool on);
// The five buttons of the console function (the companion program).
void HandleConsoleButton(Console &console, int item, bool on);

// Teaching item 9's contest was won: its button is released on both
// consoles.
void ReleaseRushAnswerButton(Console &console);

// --- Procedures the item handlers share ---

// The first seat that counts for the monitoring cycle (in use, attendance
// neither absent nor left early, numbered): its student number, or its
// seat text when it has none; 0 when no seat counts.
int FirstPresentStudentNo(Console &console);

// Class screen broadcast: the screen flag of every eligible seat set (on)
// or cleared and committed through Enter under the function's item. One
// procedure serves the five functions that offer it.
void ApplyScreenBroadcastTuition(Console &console, bool on);
void ApplyScreenBroadcastExercise(Console &console, bool on);
void ApplyScreenBroadcastExam(Console &console, bool on);
void ApplyScreenBroadcastTranSys(Console &console, bool on);
void ApplyScreenBroadcastFree(Console &console, bool on);
// Group broadcast commits the screen flags itself, without Enter.
void ApplyScreenBroadcastGroups(Console &console, bool on);
// The screen broadcast item of a function: the teacher's preview picture
// (a cancelled video-source question switches the item off and returns
// false), then the companion program's broadcast when it is present, else
// apply (one of the above).
bool RunScreenBroadcastItem(Console &console, int function, int item, bool on, void (*apply)(Console &, bool));
// Its first step alone: false (the item switched off) when the video-input
// question was cancelled.
bool SelectScreenBroadcastPreview(Console &console, int function, int item, bool on);

// The recorder program of teaching (item 4), group exercise (item 5) and
// the in-class phone (item 3): the external sound recorder, the MP3
// recorder window or the WAV recorder window.
void ToggleRecorderProgramTuition(Console &console, bool on);
void ToggleRecorderProgramExercise(Console &console, bool on);
void ToggleRecorderProgramPhone(Console &console, bool on);
// The first entry of the recorder program list that exists as a file, as
// stored; empty when none does.
QString FindRecorderProgram(Console &console);
// One look of the recorder watch: once the external recorder has ended,
// the watch stops and the recorder item of the current function is
// released.
void WatchRecorderProgram(Console &console);

// Teaching item 6: the dialog, then the draw runs in the random-pick timer
// (on); the timer stopped and the lit seats' colours given back (off).
void ToggleRandomPick(Console &console, bool on);
// The seats of the draw shown get their colours back and the draw empties,
// so that a later stop never paints the colours of an old pick.
void RestoreRandomPickColors(Console &console);

// --- Group exercise, group broadcast, free source and interpreter ---

// The seven group-exercise and three group-broadcast buttons; markOnly not
// 0: the grouping items (exercise 1 and 2, broadcast 1) change only their
// mark.
void HandleExerciseButton(Console &console, int item, bool on, int markOnly);
void HandleBroadcastButton(Console &console, int item, bool on, int markOnly);
// The three free-source buttons: screen broadcast, the audio list and the
// teaching-content maintenance.
void HandleFreeMusicButton(Console &console, int item, bool on);
// The ten interpreter buttons: screen broadcast, the speaking assignment
// and the playback of one student's work (both reshape the source panel),
// monitoring, and the windows of the examinee list, transfers and grading.
void HandleTranSysButton(Console &console, int item, bool on);

// The grouping actions. Each press decides by the assigning flags whether
// a grouping starts or ends, whatever the button's new mark.
// Broadcast item 1: a pattern from BroadcastGroupForm (the routing reset to
// the teacher, the groups formed), or the hand-made groups started and, on
// the next press or when Enter placed the last seat, completed.
void ToggleBroadcastGroupPlan(Console &console);
// Exercise item 2: the plan and team size from ExerciseTeamForm (reapply:
// the last choice again, without the dialog) formed, routed and stored in
// the class's team file; or the hand-made teams completed.
void ApplyExerciseTeamPlan(Console &console, bool reapply);
// Exercise item 1: a block-team setup of 4 or 6 started by hand, or ended
// with its teams stored as the block plan of that size.
void ToggleBlockTeamSetup(Console &console);

// The monitoring cycle's timer: the next seat of the cycle.
void ZylSpyTimer_Timer(Console &console);
