#pragma once

#include <QtGlobal>

class QKeyEvent;

// The key codes the console's key handling speaks: Windows virtual-key
// codes (F1 to F10 112 to 121, main-keyboard digits 48 to 57, keypad
// digits 96 to 105, letters 65 to 90, Insert 45, Delete 46, Shift 16,
// Ctrl 17, Alt 18, Enter 13, Esc 27, Space 32), the character codes of
// typed characters, and the modifier mask (1 Shift, 2 Ctrl, 4 Alt).
namespace ConsoleKeys {

inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;

inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int ShiftKey = 16;
inline constexpr int CtrlKey = 17;
inline constexpr int F1 = 112;
inline constexpr int F10 = 121;

// The key code of a key event; 0 for a key without one.
int keyCode(const QKeyEvent &event);
// The modifier mask as it stands while the key is down (pressed) or after
// it came up (released): a modifier key counts while it is held.
int modifierMask(const QKeyEvent &event);
// The character a key press types (13, 27, 32 included); 0 for none.
int characterCode(const QKeyEvent &event);

} // namespace ConsoleKeys
