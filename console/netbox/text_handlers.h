#pragma once

#include <QByteArray>

class Console;

// What the console does with each message a box sends, by the slot it came
// on and its data. The reader (text_links.cpp) dispatches to these.

// Log-in, keep-alive, disconnect and the keys.
void CommandLinkLogIn(Console &console, int slot, const QByteArray &data);
void FileLinkLogIn(Console &console, int slot, const QByteArray &data);
void KeepAlive(Console &console, int slot, const QByteArray &data);
void ClientCut(Console &console, int slot, const QByteArray &data);
void BoxCallKey(Console &console, int slot, const QByteArray &data);
void FreeSourceNumberKey(Console &console, int slot, const QByteArray &data);

// The in-class phone, while it is the current function.
void PhoneDialOut(Console &console, int slot, const QByteArray &data);
void PhoneAcceptDial(Console &console, int slot, const QByteArray &data);
void PhoneInterruptTalk(Console &console, int slot, const QByteArray &data);
void PhoneAbortDial(Console &console, int slot, const QByteArray &data);
