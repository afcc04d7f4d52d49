#pragma once

#include "support/scripted_net_box.h"

#include <QByteArray>
#include <QList>
#include <QTimer>

#include <array>
#include <map>
#include <functional>
#include <memory>
#include <optional>

// A network box of type 6 with storage, answering the console's transfer
// frames as a box does: 0x06 with an item's size and type, 0x07 with the
// item's bytes on the file link (in the chunks the test gives, each a
// separate write), 0x08 stops them; 0x18 after a 0x17 is answered with
// 0x18, and the file link's bytes are kept until the announced size is in,
// then 0x1A. A heartbeat goes every second, so the watchdog keeps it.
class StorageNetBox {
public:
    using Address = std::array<quint8, 4>;
    StorageNetBox(std::unique_ptr<ScriptedNetBox> box, const Address &address);

    ScriptedNetBox &link() { return *box_; }

    struct Item {
        Item(QByteArray bytes = {}, quint8 type = 1, std::optional<qint64> announced = {}, QList<int> chunks = {},
             int chunksSent = -1)
            : bytes(std::move(bytes)), type(type), announced(announced), chunks(std::move(chunks)),
              chunksSent(chunksSent)
        {
        }
        QByteArray bytes;
        quint8 type = 1;
        // The size announced when not the bytes' own.
        std::optional<qint64> announced;
        // The writes the bytes go in (empty: one).
        QList<int> chunks;
        // Only this many chunks go, then the box falls silent.
        int chunksSent = -1;
    };
    std::map<int, Item> items;
    // The box does not answer 0x06 (or 0x18).
    bool silentOnRequest = false;
    bool silentOnReady = false;
    // Called before each chunk after the first of an upload (chunk index).
    std::function<void(int)> beforeChunk;

    // What the console sent for download: each 0x17 frame and the bytes
    // that followed it on the file link.
    struct Download {
        QByteArray announce;
        QByteArray data;  // only while keepDownloads
        qint64 bytes = 0; // how many came
    };
    QList<Download> downloads;
    // The bytes of each download are kept (else only counted).
    bool keepDownloads = true;
    int uploadStarts = 0;
    int cancels = 0;
    // The frame codes the console sent on the command link, in order.
    QList<quint8> codes;

private:
    void commandArrived();
    void fileArrived();
    void sendChunks(int item, int from);

    std::unique_ptr<ScriptedNetBox> box_;
    Address address_;
    qsizetype commandRead_ = 0;
    qsizetype fileRead_ = 0;
    int requested_ = 0;
    bool cancelled_ = false;
    qint64 expected_ = 0;
    QTimer heartbeat_;
};
