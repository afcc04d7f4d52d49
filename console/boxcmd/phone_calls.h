#pragma once

#include <vector>

class Console;

// The steps of the in-class phone that every way of dialling shares: the
// host keys of the boxes and the network boxes' messages both keep the
// phone table and route the call's audio through these.
namespace PhoneCalls {

// A dial from caller to called enters the phone table (caller dialling,
// called ringing, each keeping its state before) unless the called seat's
// call is full or one of the two is busy; false when refused.
bool BeginDial(Console &c, int caller, int called);
// The seat dialling this ringing seat; 0 when none.
int FindCaller(const Console &c, int seat);
// The members of the call the seat answers: the caller first, then the
// seat's own call, or the seat alone.
std::vector<int> AnsweredCallMembers(const Console &c, int caller, int seat);
// Every member in a call with the others: their channels marked, each
// member's call slots set and its "S" frame sent.
void ConnectMembers(Console &c, const std::vector<int> &members);
// A dial or ring of the seat ends: the other end's ring stops ("K" while
// it was in a call before, else "j") and both seats go back to their
// states before the dial. False when the seat neither dials nor rings.
bool EndDial(Console &c, int seat);
// The seats of the seat's call other than the seat, in slot order.
std::vector<int> OtherMembers(const Console &c, int seat);
// A call of two ends: both ends released ("R", "t" and P0B00 with the
// address release), the seat ringing either one reset, both idle.
void ReleasePair(Console &c, int first, int second, bool addressRelease);
// The seat leaves a larger call: released, idle, and the others routed
// with each other and holding each other in their call slots.
void ReleaseMember(Console &c, int seat, const std::vector<int> &others, bool addressRelease);

} // namespace PhoneCalls
