#pragma once

#include "usbxfer/usbxfer_state.h"

#include <QList>
#include <QString>
#include <QStringList>

class Console;

// The one transfer engine of the network boxes (box type 6): files move
// between the console and one box at a time over the box's file link,
// negotiated on its command link. The counterpart of the USB link cycle
// (usbxfer/usb_link_cycle.h): a run is a job description (TcpTransferClient:
// its boxes, items, folder names, lines and bars) and settings; the engine
// owns the box loop, the item loop, both data paths, every wait (each ends
// on the run's stop flag and on the box's link going), the stop handshake,
// "m" and "M" around the run, the percentage and the run's temporary
// folders.
//
// Uploads (a box sends an item to the console): 0x06 asks the item's size
// and type, 0x07 starts the data, which arrives on the file link into a
// temporary file that is renamed once every announced byte is in; 0x08
// cancels. Downloads (the console sends a file): 0x17 announces it, 0x18
// asks for the go-ahead (the box's 0x18), the data goes in blocks, and the
// box's 0x1A says it has the file.

enum class TcpDirection { Upload, Download };

// One file of a box's job: the segment (1 to 99) and, for a download, the
// file sent.
struct TcpItem {
    int item = 0;
    QString path;
};

// How an item ended.
enum class TcpItemEnd {
    Done,     // received whole (upload) or taken by the box (download)
    Empty,    // the box has nothing under that item (size 0): no file
    Failed,   // refused: a bad size, no room, a file that cannot be sent
    LinkLost, // the box's link went: the box ends
    Stopped,  // the run's stop flag: the run ends
};

// How a box ended.
enum class TcpBoxEnd { Done, Failed, Stopped };

// A run's part: its boxes, their items and its window.
class TcpTransferClient {
public:
    virtual ~TcpTransferClient() = default;
    // The boxes in order: student numbers, 0 the teacher's box.
    virtual QList<int> boxes() = 0;
    // A box is taken up (offline or not): bars and tooltips.
    virtual void boxStarting(int box) { (void)box; }
    // The box is online and about to be served (its row, its folder);
    // false fails the box before anything is sent to it.
    virtual bool boxOnline(int box) { return (void)box, true; }
    virtual QList<TcpItem> items(int box) = 0;
    virtual void itemStarting(int box, const TcpItem &item) { (void)box, (void)item; }
    // Where an upload's item goes, by the type the box announced (1 MP3).
    virtual QString uploadTarget(int box, int item, quint8 type)
    {
        return (void)box, (void)item, (void)type, QString();
    }
    virtual void itemEnded(int box, const TcpItem &item, TcpItemEnd end) { (void)box, (void)item, (void)end; }
    virtual void boxEnded(int box, TcpBoxEnd end) { (void)box, (void)end; }
    // The share of the file in hand, 0 to 100, each time it changes.
    virtual void showPercent(int percent) { (void)percent; }
    // After the last box, before "M": the window's return to idle.
    virtual void runEnding() {}
    // After "M".
    virtual void runEnded() {}
};

struct TcpTransferSettings {
    TcpDirection direction = TcpDirection::Upload;
    // The flag of the window's Stop, which ends every wait at once.
    bool UsbXferState::*stopFlag = &UsbXferState::StopRequested;
    // Folders of the run deleted after the last box (tried for at most
    // 10 s each; one that stays is reported).
    QStringList tempFolders;
};

// Runs a whole transfer: the transfer opened (BeginTcpUpload or
// BeginTcpDownload), "m", each box in turn (an offline box or a student
// without a seat is passed over after OfflinePassMs, with no line), the
// temporary folders, the client's end, "M", the transfer closed.
void RunTcpTransfer(Console &console, TcpTransferClient &client, const TcpTransferSettings &settings);

// A run is in hand, from its start until it has unwound (a stopped run
// included): its window neither closes nor starts another.
bool TcpTransferRunning(const Console &console);

// How sending a file ended.
enum class FileSendEnd { Sent, Stopped, Failed };
// Sends a file to a box (student number, 0 the teacher's box) over its
// file link: blocks of FileBlockBytes, the last one up to FileBlockBytes +
// 1, read from the file as they go; the percentage goes to the run's
// client. Stopped by LoadStopRequested before any block; Failed when the
// file cannot be read or the box's link goes.
FileSendEnd SendFileData(Console &console, int student, const QString &path);

// ReceiveTcpFileData (network_boxes.h) takes an upload's data.

inline constexpr int FileBlockBytes = 8000;
// The size of the next block of a file with rest bytes still to send: the
// rest when it is at most one byte more than a block, else a block.
constexpr qint64 NextFileBlock(qint64 rest)
{
    return rest <= FileBlockBytes + 1 ? rest : FileBlockBytes;
}
inline constexpr int OfflinePassMs = 50;
