#pragma once

#include "panel/panel_window.h"

#include <QString>

class Console;

// The console button panel as the rest of the console calls it: the
// function, public, item and audio-source buttons of both consoles, laid
// out on the slot grid from the options, with their tooltips; the source
// presses of each function; the record-quality list; the panel guards.
// Every layout writes the model in console.panel, from which both console
// windows draw.

// The console the seat layout makes active: the main window with 64 seats,
// the floating console otherwise.
PanelWindow ActivePanelWindow(const Console &console);

// ---- Guards and predicates ----

// Whether the boxes may use their call key in the current function and item.
bool IsBoxCallAllowed(const Console &console);
// The option that lifts the PC-number limit.
bool GetPcNoLimit(const Console &console);
// The system-settings items show on the main console.
bool SystemItemsShown(const Console &console);
// The active seats whose background shape is marked for the next Enter.
int CountMarkedSeats(const Console &console);
// Enter and Undo are disabled and the Enter flash stops once no seat is
// marked any more.
void CheckEnterUndoState(Console &console);

// ---- Function buttons ----

void PlaceFunctionFrame(Console &console);
// The function buttons the options allow, packed into the slots in their
// fixed order on both consoles; Enter and Undo placed and hidden.
void LayoutFunctionButtons(Console &console);
void SetFunctionButtonTips(Console &console);
// The hover frame of the active console's pictures: action 1 hides it, 2
// draws it raised, 3 pressed; picture 2 the teacher's, 3 the class's.
void DrawImageHoverFrame(Console &console, int action, int picture);

// ---- Public buttons (active console) ----

void LayoutPublicButtons(Console &console);
void HidePublicButtons(Console &console);
void SetPublicButtonTips(Console &console);

// ---- Item frames and item buttons ----

// Shows item frame `family` (0 to 11, 99) on the active console; with
// reset every frame first gets its size (and on the main window its place)
// and is hidden.
void ShowItemFrame(Console &console, int family, bool reset);
// The layout of one family (0 to 6, 8 to 11, 99); 7 and other values do
// nothing.
void LayoutItemButtons(Console &console, int family);
void LayoutSystemButtons(Console &console);
void LayoutNullButtons(Console &console);
void LayoutDataAdButtons(Console &console);
void LayoutTuitionButtons(Console &console);
void LayoutExerciseButtons(Console &console);
void LayoutBroadcastButtons(Console &console);
void LayoutFreeMusicButtons(Console &console);
void LayoutExamButtons(Console &console);
void LayoutNetPhoneButtons(Console &console);
void LayoutStuffMakeButtons(Console &console);
void LayoutTranSysButtons(Console &console);
// The monitoring and join buttons of group exercise (3, 4) and of the
// in-class phone (1, 2) are on.
bool IsExerciseSpyOn(const Console &console);
bool IsExerciseJoinOn(const Console &console);
bool IsNetPhoneSpyOn(const Console &console);
bool IsNetPhoneJoinOn(const Console &console);
// How many pixels of content an item frame holds: its height, or more when
// its family uses rows below it (the frame then scrolls).
int ItemFrameContentHeight(const Console &console, PanelWindow window, int family);

// ---- Tooltips of the item buttons ----

void SetItemButtonTips(Console &console);
// The tooltip of one teaching button on both consoles (button 10, the web
// link, takes the link's title).
void SetTuitionButtonTip(Console &console, int button, const QString &tip);

// ---- Audio-source buttons ----

// After a change of the channel setup: the source table and the cascaded
// keys built again, the source buttons laid out and their tips set.
void RebuildSourceButtons(Console &console);
// Places the source, MP3 and side buttons on the grid with their pictures
// and fills SourceButtons; `visible` shows the source buttons (callers pass
// 0 and leave the showing to SetSourceButtonMode); `mode` is not used.
void LayoutSourceButtons(Console &console, int visible, int mode);
void SetSourceButtonTips(Console &console);
// Source mode 1 all, 2 none, 3 teacher only, 4 all but the teacher, 5 the
// teacher and the first other source; then the side buttons.
void SetSourceButtonMode(Console &console, int mode);
void LayoutSourceSideButtons(Console &console);
void PlaceSourceFrame(Console &console);
// Clears the marks of the source, earphone and amplifier buttons and ends
// the routing.
void ClearSourceButtons(Console &console);
// The same marks cleared on both consoles without touching the routing.
void ClearSourceMarks(Console &console);
// The marked source button (2 and up) whose source has a video input, 0
// when the first marked one has none or none is marked.
int GetVideoSourceButton(const Console &console);

// ---- Source-button presses by function ----

void SelectSourceTeaching(Console &console, int button);
void SelectSourceDataAdm(Console &console, int button);
void SelectSourceTeam(Console &console, int button);
void SelectSourceBroadcast(Console &console, int button);
void SelectSourceFree(Console &console, int button);
void SelectSourceExam(Console &console, int button);
void SelectSourceStuff(Console &console, int button);
void SelectSourceTranSys(Console &console, int button);
