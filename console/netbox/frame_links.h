#pragma once

#include "netbox/link_kind.h"
#include "netbox/net_frame.h"

#include <QByteArray>
#include <QString>

class Console;

// The binary frames of box type 6 on the links: the greetings, what the
// console does with each frame a box sends, and the frames of the
// transfers. A box binds itself to a seat only by the address it writes
// into its frames.

// The greeting of a newly accepted connection (0x01 or 0x20 with the slot).
void SendLinkHello(Console &console, LinkKind kind, int slot);
// Collects the slot's bytes and carries out each complete frame.
void ReadFrameLink(Console &console, LinkKind kind, int slot, const QByteArray &bytes);
// The frames a box sends, carried out (Cmd_HandleCommand on the command
// link, File_HandleCommand on the file link): greetings bind the link,
// heartbeats keep it.
void Cmd_HandleCommand(Console &console, int slot, const netframe::Frame &frame);
void File_HandleCommand(Console &console, int slot, const netframe::Frame &frame);

// The link row (1 to 81) whose address is a.b.c.d: the prefix's three
// octets and the row's host octet; -1 when none. A row without a host
// octet is never matched.
int FindSeatByIp(const Console &console, const netframe::Address &address);
// The address of a link row: the prefix and the row's host octet (0 for
// row 0).
netframe::Address RowAddress(const Console &console, int row);

// The transfers' frames. A box is named by its student number (its seat
// by the class), the teacher's box by 0 where said; a box whose link has
// no command socket is sent nothing.
void SendUploadRequest(Console &console, int student, int item);
void SendUploadStart(Console &console, int student);
void SendUploadCancel(Console &console, int student);
// The host's transfer command, then 0x15 (0x16) to every online box, then
// 200 ms.
void BeginTcpDownload(Console &console);
void EndTcpDownload(Console &console);
// 0x17 with the file's size and type (student 0: the teacher's box), then
// 200 ms; a type other than MP3, WAV and BIN is not announced (false).
bool SendDownloadAnnounce(Console &console, int student, const QString &path, const QString &name,
                          const QString &type, int item);
void SendDownloadStart(Console &console, int student);
