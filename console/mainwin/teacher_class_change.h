#pragma once

#include "core/console_window.h"

#include <QString>

class Console;

// The teacher and class selectors of both console windows and the two
// pictures beside them. Choosing a teacher (behind that teacher's password
// or the master password) makes the teacher current: the teacher table is
// saved, the teacher's folders and class list are taken, and every
// teaching subsystem returns to idle. Choosing a class loads its roster
// onto the seats and resets the same subsystems. The pictures open the
// teacher and class editors.

// The selection handling of a window's selectors: the entry the selector
// shows now (TeacherComboIndex, ClassComboIndex of console.mainwinState.selectors)
// is the choice.
void TeacherCombo_Click(Console &console, ConsoleWindow window);
void ClassCombo_Click(Console &console, ConsoleWindow window);

// The teacher picks an entry of a selector (the selection handling runs
// even for the entry already shown).
void ChooseTeacherEntry(Console &console, ConsoleWindow window, int index);
void ChooseClassEntry(Console &console, ConsoleWindow window, int index);
// Code selects an entry: the selection handling runs when the shown entry
// changes, as it would for the teacher's choice.
void SelectTeacherEntry(Console &console, ConsoleWindow window, int index);
void SelectClassEntry(Console &console, ConsoleWindow window, int index);

// Refills both teacher selectors from the teacher table and selects the
// empty entry on both; no teacher is current afterwards.
void FillTeacherCombos(Console &console);
// The frame and its four controls on both consoles.
void LayoutTeacherClassFrame(Console &console);
// The tooltips of the teacher and class pictures.
void SetTeacherClassTips(Console &console);

// The pictures: 2 the teacher's, 3 the class's. The pointer entered
// (inside) or left a picture; a press; a release, which opens the
// picture's editor (leaving a running function first).
inline constexpr int TeacherPicture = 2;
inline constexpr int ClassPicture = 3;
void Picture_MouseMove(Console &console, int picture, bool inside);
void Picture_MouseDown(Console &console, int picture);
void Picture_MouseUp(Console &console, int picture);
