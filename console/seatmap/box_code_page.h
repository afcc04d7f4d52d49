#pragma once

#include "seatmap/seat_controls.h"

#include <QString>

class Console;

// Key codes as the setup boxes see a typed key: the character's code, with
// these for the keys that matter.
inline constexpr int KeyBackspace = 8;
inline constexpr int KeyTab = 9;
inline constexpr int KeyEnter = 13;
inline constexpr int KeyEscape = 27;

constexpr bool isWalkKey(int key)
{
    return key == KeyEnter || key == KeyTab;
}

// Behaviour shared by every seat setup edit box.
//
// The digit filter: digits, Backspace and Escape pass, anything else is
// swallowed (0 is returned), and so is a 0 typed into an empty box.
int FilterDigitKey(int key, const QString &text);
// Focus to the key box first, then to the box when it is shown and enabled.
void FocusSetupBox(Console &console, SeatElement element, int seat);
// The text a box had when it got the focus, kept for refusals.
void SetupBoxGotFocus(Console &console, SeatElement element, int seat);
// Paints a box in the edited colour and marks its page as changed.
void MarkBoxEdited(Console &console, SeatElement element, int seat, int page);
// The setup pages' messages: information (OK only) and questions with
// Cancel (true on OK), by text key, under the message caption.
void ShowSetupMessage(Console &console, const char *key);
bool AskSetupQuestion(Console &console, const QString &question, int style = 65);
// True when a text went from empty to filled or back (trimmed).
bool filledOrEmptied(const QString &before, const QString &after);

// The box-code page: KeyPress of the four code boxes returns the key to use
// (0: swallowed); LostFocus checks and accepts or restores the value.
int BoxCodeKeyPress(Console &console, SeatElement element, int seat, int key);
void BoxCodeLostFocus(Console &console, SeatElement element, int seat);
// The result boxes of the box-call reading never keep the focus.
void BoxCallResultGotFocus(Console &console);

// The highest VOQ code the page accepts for the host version: 71 on
// versions 1 and 2 (the code is the channel), 48 on 3, 72 on 4; on 5 no
// code whose channel (code + 7) would pass the last channel 96. 0 for
// unknown versions.
int VoqCodeLimit(int hostVersion);
// Copies the page's four code boxes of every seat into the box-code table.
void CopyBoxCodesFromPage(Console &console);

// Checks of a seat's VOQ code box; the channel check asks before a code
// takes over the channel of an audio source or of the amplifier.
void CheckVoqChannelCode(Console &console, int seat);
void CheckVoqBoxCode(Console &console, int seat);
