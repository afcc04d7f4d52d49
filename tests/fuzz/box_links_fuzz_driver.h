#pragma once

// Feeds arbitrary bytes to the network boxes' receive side as they would
// arrive on the links of a console with live slots: real loopback
// connections hold slots 1 to 3 of both listeners (made again when the
// console closed one), and each input is a run of arrivals, each on a link
// and slot that the input names, with a watchdog tick where it says. The
// first byte picks the box type (binary frames or text-tag messages), the
// function and switches. The seats 1 to 8 have seat-locate codes 1-1 to
// 1-8 and the addresses 192.168.1.21 to .28. Shared by the libFuzzer target
// and the corpus replay of the tests.

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "modes/modes_state.h"
#include "netbox/box_link_events.h"
#include "netbox/box_links.h"
#include "netbox/netbox_state.h"
#include "netbox/network_boxes.h"
#include "panel/panel_state.h"
#include "platform/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace boxlinks_fuzz {

inline constexpr int LiveSlots = 3;
inline constexpr int Seats = 8;

struct Lab {
    std::unique_ptr<Console> console;
    // The peers' ends of the live connections.
    std::vector<std::unique_ptr<QTcpSocket>> peers;
};

inline void pump()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The peers read what the console sent (so its queues drain), and those
// whose connection is gone go.
inline void drain(Lab &lab)
{
    pump();
    std::erase_if(lab.peers, [](const std::unique_ptr<QTcpSocket> &peer) {
        peer->readAll();
        return peer->state() != QAbstractSocket::ConnectedState;
    });
}

// Slots 1 to LiveSlots of both listeners hold a connection.
inline bool connectSlots(Lab &lab)
{
    BoxLinks &links = *lab.console->netbox.Links;
    for (const LinkKind kind : {LinkKind::Command, LinkKind::File}) {
        for (int slot = 1; slot <= LiveSlots; ++slot) {
            QElapsedTimer waited;
            waited.start();
            while (!links.isConnected(kind, slot)) {
                if (waited.elapsed() > 2000)
                    return false;
                auto peer = std::make_unique<QTcpSocket>();
                peer->connectToHost(QStringLiteral("127.0.0.1"), links.port(kind));
                QElapsedTimer accepting;
                accepting.start();
                while (!links.isConnected(kind, slot) && accepting.elapsed() < 500)
                    pump();
                lab.peers.push_back(std::move(peer));
            }
        }
    }
    return true;
}

inline std::unique_ptr<Lab> makeLab()
{
    auto lab = std::make_unique<Lab>();
    lab->console = std::make_unique<Console>(QStringLiteral("/nonexistent-voq-fuzz"), std::make_unique<TestClock>());
    Console &c = *lab->console;
    c.core.SeatCount = 64;
    c.settings.IpPrefix = {QString(), QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1")};
    for (int seat = 1; seat <= MaxSeats; ++seat)
        c.seats.SeatLocate[size_t(seat)] = {QStringLiteral("?"), QStringLiteral("?")};
    for (int seat = 1; seat <= Seats; ++seat) {
        c.seats.SeatLocate[size_t(seat)] = {QStringLiteral("1"), QString::number(seat)};
        c.settings.IpTable[size_t(seat)][3] = QString::number(20 + seat);
        c.seats.SeatInfo[seat].Active = seat % 3 != 0;
        c.seats.SeatInfo[seat].Selected = seat % 2 == 0;
        c.seats.SeatInfo[seat].SeatText = qint16(seat);
    }
    c.settings.IpTable[81][3] = QStringLiteral("101");
    c.modes.FreeSourceKeys.fill(true);
    for (int key = 1; key <= 7; ++key)
        c.panel.CascadeChannels[key] = {quint8(key % 3 + 1), qint16(key * 3)};
    c.options.OptBoxType = 5;
    c.netbox.Ports.Address = QStringLiteral("127.0.0.1");
    c.netbox.Ports.CommandPort = 0;
    c.netbox.Ports.FilePort = 0;
    StartBoxListeners(c);
    if (!c.netbox.Links)
        return nullptr;
    // Ticks come from the input only.
    c.netbox.Links->watchdog().stop();
    c.runtime.TcpEnabled = true;
    return lab;
}

// Returns false when a rule of the links broke: a receive buffer above its
// 1000 bytes, a queue above its limit, a row naming a slot that does not
// exist or online without both of its links connected, a help queue beyond
// its bounds.
inline bool checkLinks(const Console &c)
{
    const NetBoxState &net = c.netbox;
    for (int slot = 1; slot <= LinkSlotCount; ++slot) {
        if (net.CmdReceiveBuffer[size_t(slot)].size() > 1000 || net.FileReceiveBuffer[size_t(slot)].size() > 1000)
            return false;
        for (const LinkKind kind : {LinkKind::Command, LinkKind::File})
            if (net.Links->queuedBytes(kind, slot) > BoxLinks::SendQueueLimit)
                return false;
    }
    for (int i = 1; i <= TcpClientRows; ++i) {
        const TcpClientRow &row = net.TcpClientTable[size_t(i)];
        if (row.CmdSlot < -1 || row.CmdSlot > LinkSlotCount || row.FileSlot < -1 || row.FileSlot > LinkSlotCount)
            return false;
        if (row.Online
            && !(net.Links->isConnected(LinkKind::Command, row.CmdSlot) && net.Links->isConnected(LinkKind::File, row.FileSlot)))
            return false;
    }
    return c.seats.HelpQueueCount >= 0 && c.seats.HelpQueueCount <= HelpQueueCapacity;
}

inline bool run(Lab &lab, const uint8_t *data, size_t size)
{
    Console &c = *lab.console;
    drain(lab);
    if (!connectSlots(lab))
        return true; // the machine ran out of connections, not the console
    if (size < 1)
        return true;
    static constexpr quint8 functions[] = {0, 1, 2, 5, 8, 10};
    const uint8_t a = data[0];
    c.options.OptBoxType = (a & 1) ? 6 : 5;
    c.core.CurrentFunction = functions[(a >> 1) % 6];
    c.options.OptPellar = (a & 0x10) != 0;
    c.options.OptBoxHelp = (a & 0x20) != 0;
    c.classes.BoxHelpMode = (a & 0x40) != 0;
    c.netbox.TcpUploadSession = c.netbox.TcpUploadFileBusy = (a & 0x80) != 0;
    c.netbox.TcpClientTable.fill({});
    ClearRecvCounts(c, 0);
    for (int slot = 1; slot <= LiveSlots; ++slot)
        c.netbox.FileSockMode[size_t(slot)] = 1;

    // Each arrival: a byte naming the link (bit 0), the slot (bits 1-2, 1
    // to 3) and a watchdog tick before it (bit 7); a byte of length; the
    // bytes.
    for (size_t pos = 1; pos + 1 < size;) {
        const uint8_t what = data[pos];
        const size_t length = std::min<size_t>(data[pos + 1], size - pos - 2);
        const QByteArray bytes(reinterpret_cast<const char *>(data + pos + 2), qsizetype(length));
        pos += 2 + length;
        if (what & 0x80)
            DetectConTimer_Timer(c);
        const LinkKind kind = (what & 1) ? LinkKind::File : LinkKind::Command;
        const int slot = 1 + (what >> 1) % LiveSlots;
        // A closed socket brings nothing more.
        if (!bytes.isEmpty() && c.netbox.Links->isConnected(kind, slot))
            BoxLinkDataArrived(c, kind, slot, bytes);
        if (!checkLinks(c))
            return false;
    }
    drain(lab);
    return checkLinks(c);
}

// One input on a console of its own, torn down after it: what the input
// made the console hold is freed with it, so that every input's
// allocations are balanced and libFuzzer keeps checking each for leaks (a
// console kept from input to input looks like one leak after another).
inline bool runOnFreshLab(const uint8_t *data, size_t size)
{
    std::unique_ptr<Lab> lab = makeLab();
    if (!lab)
        return false;
    const bool kept = run(*lab, data, size);
    lab.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return kept;
}

} // namespace boxlinks_fuzz
