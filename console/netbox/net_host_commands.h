#pragma once

class Console;

// The network side's commands to the boxes over the host link: a network
// transfer opened and closed, the boxes into and out of address setup, and
// the classroom network's addresses published to them. Each is a sequence
// of "N" (and "t") host frames; with the single-box demonstration the short
// form (letter, first two bytes, CR) goes out.
void NetTransferBeginCommand(Console &console); // N Q 01 "00"
void NetTransferEndCommand(Console &console);   // N Q 02 "00"
// A work collection opens (the command, then its session flag) and closes
// (the command; the session and any item end).
void BeginTcpUpload(Console &console);
void EndTcpUpload(Console &console);
void SendIpSetupMode(Console &console, bool enter);
// The prefix's three octets and the control PC's host octet.
void PublishNetPrefix(Console &console);
// The seat (81 the teacher's box) selected, then the prefix's three octets
// and the seat's host octet.
void PublishSeatIp(Console &console, int seat);
