#pragma once

class Console;

// Line settings of the VOQ link mode for a host version ("2400,n,8,1" for
// version 1, "9600,n,8,1" for 2 to 5, empty when the settings stay as they
// are) and of the ZYL link mode.
const char *VoqLinkSettings(int hostVersion);
inline constexpr const char *ZylLinkSettings = "9600,n,8,1";
inline constexpr int ReceivePollInterval = 350;
// How often a lost host port is tried again.
inline constexpr int PortRetryInterval = 2000;

// (Re)opens the host port in VOQ link mode and starts polling; opens the
// ZYL-NET port. Without box codes or with hardware skipped it only closes,
// unless forced. A port that cannot be opened is reported to the teacher
// once, on the status bar (no box that blocks), and the poll timer tries
// it again every 2 s until it opens.
void OpenHostLink(Console &console, bool force);
// What the poll timer does while the link is meant to be open but its port
// is not (it failed to open, or its device went away): at most every 2 s,
// the opening steps of OpenHostLink once more. True when the port is open.
bool ReopenLostHostPort(Console &console);
// Stops polling and closes the host port; the ZYL-NET port stays open.
void CloseHostLink(Console &console);
// Stores the link mode and, when forced or with ZYL boxes, reprograms the
// port's speed and its DTR/RTS lines for it.
void SetLinkMode(Console &console, int mode, bool force);
// The same with the VOQ link settings of another host version than the
// configured one (the video integrators listen at version 2's speed).
void SetLinkMode(Console &console, int mode, bool force, int hostVersion);
// Opens the host port on that number; false when it cannot be opened.
bool OpenControlPort(Console &console, int port);
// Empties the receive buffer and stops taking box replies.
void ClearHostReceiveBuffer(Console &console);
// Drops whatever the host port holds and the count of bytes held.
void FlushControlPcInput(Console &console);
