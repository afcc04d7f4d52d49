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
