#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class QFile;
class TcpTransferClient;

// The file transfer in hand on the network boxes' links (one at a time, in
// either direction): which box is served, and what its answers and its file
// data have brought so far. Only the served box's own links count: its
// command slot for the answers, its file slot for the data.
struct TcpTransferInHand {
    TcpTransferInHand();
    ~TcpTransferInHand();
    TcpTransferInHand(const TcpTransferInHand &) = delete;
    TcpTransferInHand &operator=(const TcpTransferInHand &) = delete;

    // The run in hand (null between runs), which shows the percentage.
    TcpTransferClient *Client = nullptr;
    // The served box's link row and the slots it held when it was taken
    // up; 0 and -1 while no box is served.
    int Row = 0;
    int CmdSlot = -1;
    int FileSlot = -1;

    // The item being received (TcpTransferFileNo): open under its temporary
    // name while the data comes, renamed to Target once every announced
    // byte is in; null otherwise.
    std::unique_ptr<QFile> File;
    QString Target;
    qint64 Written = 0;        // TcpUploadWritePos - 1
    bool ItemComplete = false; // the item is in place under its own name
    // The served box's 0x06 answer (TcpUploadFileSize, TcpUploadFileType).
    bool UploadReplied = false;
    qint32 UploadFileSize = 0;
    quint8 UploadFileType = 0;
    // Its 0x18 and 0x1A answers of the file being sent.
    bool BoxReadyForData = false;
    bool BoxFileReceived = false;
    // The percentage last shown of the file in hand.
    int LastPercent = -1;
};
