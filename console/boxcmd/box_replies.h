#pragma once

class Console;
struct HostReply;

// The box replies that the box command set answers itself.
// Reply mode 12: an interpreter recorder's key (seat 1 to 81, key 0 to 9).
void HandleInterpreterRecorderReply(Console &console, const HostReply &reply);
