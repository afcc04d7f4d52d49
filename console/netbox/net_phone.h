#pragma once

#include <vector>

class Console;

// The in-class phone of type-5 network boxes. A dial enters the phone
// table and rings the called box ("[AskHear]"); the answer routes the
// call's audio on the host and tells every member who is in the call
// ("[TalkList]"); a hang-up releases the seat, or the whole call of two.
// With the address lists on, the members' terminals are also told whom to
// talk with ("[StartIpTalk]", "[StopIpTalk]"); the console itself never
// takes part in a call.
void NetDialOut(Console &console, int caller, int called);
void NetAcceptDial(Console &console, int seat, bool ipTalkLists = false);
void NetEndCall(Console &console, int seat, bool ipTalkLists = false);

// The same with software voice: the phone procedures with the address
// lists.
namespace ConnectSub_VOQKDSoft {
void DialSeatIp(Console &console, int caller, int called);
void AnswerCallIp(Console &console, int seat);
void HangUpCallIp(Console &console, int seat);
// Each member whose link is up and whose address is known gets the
// addresses of the other such members ("[StartIpTalk]").
void SendCallAddressLists(Console &console, const std::vector<int> &members);
} // namespace ConnectSub_VOQKDSoft
