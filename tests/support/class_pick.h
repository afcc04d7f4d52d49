#pragma once

#include <QString>

class Console;
class QComboBox;
class QWidget;

// A key pressed and released on a control.
void PressAndReleaseKey(QWidget *widget, int code);
// The teacher picks an entry of a drop-down list with the arrow keys.
void PickWithKeys(QComboBox *combo, const QString &entry);
// On a started console with its main window shown: teacher Ann and her
// class 1A ("Student 1" to "Student <students>") stored, then picked in the
// main window's selectors, as the teacher does.
void PickTeacherAnnAndClass1A(Console &console, int students = 64);
