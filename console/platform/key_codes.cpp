#include "platform/key_codes.h"

#include <QKeyEvent>

namespace ConsoleKeys {

namespace {

struct KeyRow {
    int qtKey;
    int code;
};

// Keys whose code is not their character.
constexpr KeyRow NamedKeys[] = {
    {Qt::Key_Return, Enter}, {Qt::Key_Enter, Enter},   {Qt::Key_Escape, Escape},  {Qt::Key_Space, Space},
    {Qt::Key_Insert, Insert}, {Qt::Key_Delete, Delete}, {Qt::Key_Shift, ShiftKey}, {Qt::Key_Control, CtrlKey},
    {Qt::Key_Alt, 18},        {Qt::Key_Backspace, 8},   {Qt::Key_Tab, 9},          {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},         {Qt::Key_Right, 39},      {Qt::Key_Down, 40},        {Qt::Key_Home, 36},
    {Qt::Key_End, 35},        {Qt::Key_PageUp, 33},     {Qt::Key_PageDown, 34},
};

constexpr int KeypadDigitBase = 96;

// The digit keys of the main keyboard by their place: the console's code
// of a digit key is the same with or without Shift (Shift+5 is the "5" key
// going down), as the keyboard's own key codes are. X and the evdev
// keyboards number the keys 1 to 9 and 0 from 10 to 19 whatever the
// layout prints on them; where no native code comes with the event, the
// symbols a US keyboard puts over the digits stand for them.
constexpr int FirstDigitScanCode = 10; // the "1" key
constexpr int LastDigitScanCode = 19;  // the "0" key
constexpr char ShiftedDigits[] = ")!@#$%^&*(";

int mainDigitOf(const QKeyEvent &event)
{
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key;
    if (event.modifiers().testFlag(Qt::KeypadModifier))
        return 0;
    const quint32 scan = event.nativeScanCode();
    if (scan >= FirstDigitScanCode && scan <= LastDigitScanCode)
        return scan == LastDigitScanCode ? '0' : int('1' + (scan - FirstDigitScanCode));
    if (scan == 0 && key >= 0x20 && key < 0x7F) {
        for (int digit = 0; digit <= 9; ++digit) {
            if (ShiftedDigits[digit] == char(key))
                return '0' + digit;
        }
    }
    return 0;
}

int modifierBit(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Shift: return Shift;
    case Qt::Key_Control: return Ctrl;
    case Qt::Key_Alt: return Alt;
    default: return 0;
    }
}

} // namespace

int keyCode(const QKeyEvent &event)
{
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && event.modifiers().testFlag(Qt::KeypadModifier))
        return KeypadDigitBase + (key - Qt::Key_0);
    if (const int digit = mainDigitOf(event))
        return digit;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return F1 + (key - Qt::Key_F1);
    for (const KeyRow &row : NamedKeys) {
        if (row.qtKey == key)
            return row.code;
    }
    return 0;
}

int modifierMask(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers held = event.modifiers();
    int mask = (held.testFlag(Qt::ShiftModifier) ? Shift : 0) | (held.testFlag(Qt::ControlModifier) ? Ctrl : 0)
               | (held.testFlag(Qt::AltModifier) ? Alt : 0);
    // Platforms differ in whether a modifier key's own event carries its
    // bit; the console reads it held while down and gone once up.
    if (const int own = modifierBit(event.key()))
        mask = event.type() == QEvent::KeyRelease ? mask & ~own : mask | own;
    return mask;
}

int characterCode(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Enter;
    case Qt::Key_Escape: return Escape;
    case Qt::Key_Space: return Space;
    default: break;
    }
    const QString text = event.text();
    return text.size() == 1 ? int(text.at(0).unicode()) : 0;
}

} // namespace ConsoleKeys
