#pragma once

#include "netbox/link_kind.h"

#include <QByteArray>

class Console;

// What the link layer (box_links.h) hands to the protocols.

// A connection was accepted into the slot: it is greeted.
void BoxLinkAccepted(Console &console, LinkKind kind, int slot);
// Bytes arrived on the slot: frames (box type 6) or text-tag messages (box
// type 5) are collected and carried out.
void BoxLinkDataArrived(Console &console, LinkKind kind, int slot, const QByteArray &bytes);
// The watchdog's tick: a box that sent no heartbeat since the last tick is
// dropped.
void DetectConTimer_Timer(Console &console);

// The receive buffers of one slot (0 or less: of all 81) are emptied.
void ClearRecvCounts(Console &console, int slot);
// A slot's buffer holds at most 1000 unconsumed bytes: beyond that only
// what follows the last start byte can still complete, the rest goes.
void KeepWithinReceiveLimit(QByteArray &buffer);
