#pragma once

class Console;

// Functions whose item buttons the panel keeps (ItemButtonOn rows).
enum FunctionCode : int {
    NoFunction = 0,
    DataAdFunction = 1,
    TuitionFunction = 2,
    ExerciseFunction = 3,
    BroadcastFunction = 4,
    FreeMusicFunction = 5,
    ExamFunction = 6,
    NetPhoneFunction = 8,
    StuffMakeFunction = 9,
    TranSysFunction = 10,
    ConsoleFunction = 11,
};

// An item button's mark (tag "1") of any family, system buttons included,
// the same on both consoles.
bool ItemButtonOn(const Console &console, int family, int item);
// An item button's mark on both consoles: on is the tag "1" and the active
// button colour, off the empty tag and the button face. The panel model
// holds one mark for both windows.
void MarkItemButton(Console &console, int function, int item, bool on);
// Items first to last of a family (0 to 11) hidden or shown, enabled or
// disabled on both consoles; a button its layout never placed stays hidden.
void HideItemButtons(Console &console, int function, int first, int last, bool hidden);
void EnableItemButtons(Console &console, int function, int first, int last, bool enabled);

// The five buttons of no function and the twenty system buttons.
void MarkNullButton(Console &console, int item, bool on);
bool NullButtonOn(const Console &console, int item);
void MarkSystemButton(Console &console, int item, bool on);
