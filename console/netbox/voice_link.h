#pragma once

#include <QList>
#include <QString>

#include <array>

class Console;

// The console's voice link to the software student terminals (box type 5
// with the software-voice option): the start-up step, the two address lists
// that mirror what the voice control was asked, and the procedures through
// which the rest of the console reaches the control. With the option off,
// or without the voice library, none of them reaches anything.

// Learns the PC's name and address and, with the option on, loads and
// initialises the voice control.
void InitVoiceLink(Console &console);
// The console's own IPv4 address as learned at start-up.
QString LocalHostIp(const Console &console);
// Listens to a terminal: its voice comes to the console.
void ListenToSeatIp(Console &console, const QString &address);
// The voice control goes with the main window; it says farewell to its
// peers as it goes.
void ReleaseVoiceLink(Console &console);

// The console's own address among its interfaces' addresses: the first in
// the classroom network of the IP prefix (entries 1 to 3) when one is,
// else the first; "0.0.0.0" when there is none.
QString PickLocalHostIp(const QList<QString> &interfaceAddresses, const std::array<QString, 4> &ipPrefix);

namespace ConnectSub_VOQKDSoft {
QString GetLocalHostName();
// The first IPv4 address of a host name as dotted text, "0.0.0.0" when it
// has none. For the PC's own name, its interface address: the name itself
// resolves to a loopback address on many systems.
QString GetHostIpText(const Console &console, const QString &name);
void AddTalkDestination(Console &console, const QString &address);
void RemoveTalkDestination(Console &console, const QString &address);
void RemoveAllTalkDestinations(Console &console);
void StartVoiceTalk(Console &console);
void StopVoiceTalk(Console &console);
void StopAllListening(Console &console);
} // namespace ConnectSub_VOQKDSoft
