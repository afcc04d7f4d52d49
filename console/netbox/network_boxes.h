#pragma once

#include "netbox/voice_link.h"

#include <QByteArray>
#include <QString>

class Console;

// The network boxes and the web page server as the rest of the console
// calls them.

// The TCP links of box types 5 and 6: the listeners open at start-up and
// close with the main window (in this order: CloseBoxConnections,
// UnloadBoxSockets, StopWinsock).
void StartBoxListeners(Console &console);
void CloseBoxConnections(Console &console);
void UnloadBoxSockets(Console &console);
void StopWinsock(Console &console);
// The software voice of box type 5 in place of the serial seat routing.
void SendSourceIpTalk(Console &console);
void SendExerciseRouting(Console &console);
void SendJoinPracticeIpTalk(Console &console, bool allOff);
void ListenToSwitchedSeats(Console &console, bool allOff);
// The address a seat's network box reported when it linked; empty when none.
QString SeatIpAddress(Console &console, int seat);
// Colours the seat labels by the seat's network link: dark blue while the
// box is online, red otherwise (box types 5 and 6 only).
void ShowSeatLinkState(Console &console, int seat);
// A control tag ("[CloseControl]", "[StopIpTalk]") to every network box
// that is online.
void SendPeerControl(Console &console, const QString &tag);

// The media web page for the software terminals, with box type 5 and the
// software-voice option only; a port already taken leaves the console
// without it.
void StartVodServer(Console &console);
// The maintenance of the page's media folder, free source item 3 (modal).
void ShowMusicAdmForm(Console &console);

// The network work collection's table of the last run emptied; unless
// keep, its choice of students, segments and folder too (tcp_submit.h).
void ResetTcpTransferTable(Console &console, bool keep);
// The IP setting window (DialogResult 2 when cancelled) and the IP
// publish window, both modal.
void ShowIpForm(Console &console);
void ShowIpDownloadForm(Console &console);
// Modal windows of box type 6: homework collected and files downloaded
// over the network.
void ShowSubmitWorkTcpIpForm(Console &console);
void ShowStuffMakeLoadTcpIpForm(Console &console);
// File data that a box uploads on its file link while an item of a work
// collection is being received (tcp_transfer.h).
void ReceiveTcpFileData(Console &console, int slot, const QByteArray &bytes);
