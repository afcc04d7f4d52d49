#pragma once

class Console;
class ReplyFrame;
struct HostReply;

// The boxes' keys, whichever way they arrive (a host frame, a network box's
// message).
// The call key: a roll-call check-in in the roll call, else a help request
// while help is accepted; during a rush answer the first caller gets the
// floor.
void HandleBoxCallKey(Console &console, int seat);
// A free-source key: the seat takes the source of slot key (1 to 5, the
// control-PC slot counted), or gives it back when it has it already; the
// choice is in force at once. False (nothing changed) when the key is not
// offered.
bool PickFreeSource(Console &console, int seat, int key);
// The seat's source goes, in force at once.
void DropFreeSource(Console &console, int seat);

// Reply mode 4: a seat's free-source key from the host, after the roll call
// allows the seat to answer: the pick, the seat's acknowledgement ("Y"), its
// face and its routing.
void HandleFreeSourceReply(Console &console, const HostReply &reply);
// The keys of the in-class phone while it runs: a dialled student number
// ("J" with two digits; a seat dialling itself or nobody is reset), the
// receiver lifted ("J") or put down ("j"; "K" on box types 4 and up).
// False while the phone is not running: the frame is not the phone's.
bool ClaimPhoneKeys(Console &console, const ReplyFrame &frame);
