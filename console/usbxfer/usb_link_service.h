#pragma once

#include <QString>
#include <QStringList>

class Console;

// The service side of the boxes' USB link: one box's storage switched onto
// the PC by hand (UsbConnectForm), the boxes' USB flash-drive access opened
// or closed (UsbControlForm), and the free texts naming each seat's hub
// place (HubPosForm). The windows are small shells over these.

// The entries of the link window's list: a blank one, the teacher box "  T",
// then, when the student boxes carry recorders or the teacher box carries
// none, each seated student's number right-aligned in three characters.
// When that last step finds no student the list is empty and disabled.
struct UsbConnectList {
    QStringList entries;
    bool enabled = true;
};
UsbConnectList UsbConnectEntries(Console &console);

// What the teacher did last in the link window.
enum class UsbConnectStep {
    Opened,      // the window opened on the remembered entry
    Chosen,      // an entry was picked
    SwitchedOn,  // On pressed
    SwitchedOff, // Off pressed
};
// Which of On and Off work: Off only after On for the same entry.
struct UsbConnectButtons {
    bool on = false;
    bool off = false;
    bool operator==(const UsbConnectButtons &) const = default;
};
UsbConnectButtons UsbConnectButtonsAfter(UsbConnectStep step, bool entryChosen, UsbConnectButtons before);

// On (or Off) for the list's entry at position: "T" links (unlinks) the
// teacher box, a number the box of that student; the position is
// remembered for the next opening.
void SwitchUsbConnect(Console &console, const QString &entry, int position, bool on);

// OK in the lock window: the choice is remembered and, for box types 4 and
// 6, sent to every box.
void ChooseUsbStickControl(Console &console, bool open);

// A hub text as it is stored: line breaks become blanks (the file keeps one
// line per seat), leading and trailing blanks go.
QString HubPosStoredText(const QString &typed);
// OK in the hub window: the seat's edited text.
void AcceptHubPos(Console &console, int seat, const QString &typed);
