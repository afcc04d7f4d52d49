#pragma once

class Console;

// The function modes and item actions as the rest of the console calls
// them. The two look-ups in the audio-source button table are built; the
// operations below "Not built yet" record their call in the placeholder
// log and do nothing.

// The audio channel of the first source button that is on, from button 2
// (skipTeacher) or 1 up to the number of source buttons; -1 when none is.
int GetActiveSourceChannel(const Console &console, bool skipTeacher);
// The first source button 1 to 9 of a source type, 0 when there is none.
int FindSourceButtonByType(const Console &console, int sourceType);

// Not built yet.
// Enters a function mode (0 none to 11, 99 system settings); false when
// the teacher cancelled.
bool EnterItemMode(Console &console, int function);
void ResetTeacherDigRec(Console &console);
void ShowVideoSpyButton(Console &console, int function);
void ApplyExerciseTeamPlan(Console &console, bool reapply);
void JoinCallGroup(Console &console, int a, int b);
void LeaveCallGroup(Console &console, int seat);
// Leaves a function (0 to 11, 99): its item buttons off on both consoles,
// its hardware and peers quiet.
void CloseItemMode(Console &console, int function);
// Image monitoring off on both consoles and the default video input.
void ResetVideoSpyButton(Console &console);
// Columns 10 (monitored) and 11 (joined) of every seat with their pending
// copies cleared.
void ClearSeatFlagSetA(Console &console);
void ClearSeatFlagSetB(Console &console);
// The item handlers of the families: mark the item button on both consoles
// and start or end the item's action. The system handler answers true when
// the item was opened; value is passed 0.
bool HandleSystemButton(Console &console, int item, bool on);
void HandleNullButton(Console &console, int item, bool on);
void HandleDataAdButton(Console &console, int item, bool on);
void HandleTuitionButton(Console &console, int item, bool on);
void HandleExerciseButton(Console &console, int item, bool on, int &value);
void HandleBroadcastButton(Console &console, int item, bool on, int &value);
void HandleFreeMusicButton(Console &console, int item, bool on);
void HandleExamButton(Console &console, int item, bool on);
void HandleNetPhoneButton(Console &console, int item, bool on, int &value);
void HandleStuffMakeButton(Console &console, int item, bool on);
void HandleTranSysButton(Console &console, int item, bool on);
void HandleConsoleButton(Console &console, int item, bool on, int &value);
