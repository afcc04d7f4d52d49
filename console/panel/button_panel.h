#pragma once

#include <QString>

class Console;

// The console button panel as the rest of the console calls it. The panel
// guards and predicates are built; the operations below "Not built yet"
// record their call in the placeholder log and do nothing.

// True as soon as a seat 1 to SeatCount has a first or second VOQ box code
// (blanks trimmed); false on a first run, when no box is set up.
bool HasAnyBoxCode(const Console &console);
// Whether the boxes may use their call key in the current function and item.
bool IsBoxCallAllowed(const Console &console);
// The option that lifts the PC-number limit.
bool GetPcNoLimit(const Console &console);
// Source button 1 to 9 is on (its tag on the main window is set); button 1
// is the teacher's source.
bool MusicButtonOn(const Console &console, int button);
// The active seats whose background shape is marked for the next Enter.
int CountMarkedSeats(const Console &console);
// Enter and Undo are disabled and the Enter flash stops once no seat is
// marked any more.
void CheckEnterUndoState(Console &console);

// Not built yet.
void SetPublicButtonTips(Console &console);
void SetFunctionButtonTips(Console &console);
void SetItemButtonTips(Console &console);
void SetSourceButtonTips(Console &console);
void SetTuitionButtonTip(Console &console, int button, const QString &tip);
void BuildSourceChannelOrder(Console &console);
void BuildSourceButtonTable(Console &console);
void LayoutSourceButtons(Console &console, int visible, int mode);
void ClearSourceButtons(Console &console);
void BuildRecQualityList(Console &console);
void SelectSourceTeaching(Console &console, int button);
// Before a function or a recording item changes (kind -1 a function switch,
// 2, 3 or 8 the recorder item of teaching, exercise or phone): asks about a
// running or unsaved recording of the console; false to stay.
bool ConfirmModeChange(Console &console, int kind);
// The audio-source buttons allowed in a mode (1 all, 2 none, 3 teacher
// only, 4 all but teacher and MP3, 5 first two).
void SetSourceButtonMode(Console &console, int mode);
void LayoutFunctionButtons(Console &console);
// The item buttons of one family on both consoles: functions 1 to 11, 99
// the system buttons.
void LayoutItemButtons(Console &console, int function);
// Each places its family's buttons on the button grid of both consoles
// from the current options.
void LayoutSystemButtons(Console &console);
void LayoutNullButtons(Console &console);
void LayoutDataAdButtons(Console &console);
void LayoutTuitionButtons(Console &console);
void LayoutExerciseButtons(Console &console);
void LayoutBroadcastButtons(Console &console);
void LayoutNetPhoneButtons(Console &console);
void LayoutExamButtons(Console &console);
void LayoutTranSysButtons(Console &console);
void LayoutStuffMakeButtons(Console &console);
void LayoutFreeMusicButtons(Console &console);
// Hides the four public buttons.
void HidePublicButtons(Console &console);
void LayoutPublicButtons(Console &console);
// The hover frame of the active console's pictures: action 1 hides it, 2
// draws it raised, 3 pressed; picture 2 the teacher's, 3 the class's.
void DrawImageHoverFrame(Console &console, int action, int picture);
// Empties the texts the audio-list window keeps between its openings.
void ClearAudioListText(Console &console);
