#pragma once

// Network boxes (box type 6) for the scenarios under X: the lab's box
// addresses, the program's box ports on free local ports, and scripted
// boxes at seats 1..n greeted with their seats' addresses.
#include "core/advance_options.h"
#include "core/settings_tables.h"
#include "x_session.h"

#include "core/console.h"
#include "core/settings_files.h"
#include "support/storage_net_box.h"

#include <QTcpServer>

#include <memory>
#include <vector>

// A lab of 64 seats with boxes of type 6 and recorders at seats 1 to 4
// (addresses 192.168.1.21 to .24); the program's box ports on ports no one
// listens on now, given back as commandPort and filePort.
inline void PrepareNetBoxLab(XSession &x, quint16 &commandPort, quint16 &filePort)
{
    x.prepareLab(64, seatsUpTo(4), [](Console &c) {
        c.options.OptBoxType = 6;
        c.options.OptStudentDigRecorder = true;
        c.settings.IpPrefix = {QString(), QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1")};
        for (int seat = 1; seat <= 4; ++seat)
            c.settings.IpTable[size_t(seat)][3] = QString::number(20 + seat);
        SaveBoxIP(c);
    });
    const auto freePort = [] {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    };
    commandPort = freePort();
    filePort = freePort();
    x.setEnvironment(QStringLiteral("VOQ_BOX_PORTS"), QStringLiteral("%1,%2").arg(commandPort).arg(filePort));
}

// The boxes of seats 1 to count on both links of the running program,
// greeted with their seats' addresses; empty when one could not connect.
inline std::vector<std::unique_ptr<StorageNetBox>> ConnectNetBoxes(quint16 commandPort, quint16 filePort, int count)
{
    std::vector<std::unique_ptr<StorageNetBox>> boxes;
    for (int seat = 1; seat <= count; ++seat) {
        auto link = std::make_unique<ScriptedNetBox>(QStringLiteral("127.0.0.1"), commandPort, filePort);
        if (!link->connectBoth(5000))
            return {};
        const StorageNetBox::Address address{192, 168, 1, quint8(20 + seat)};
        link->greet(ScriptedNetBox::Command, address);
        link->greet(ScriptedNetBox::File, address);
        boxes.push_back(std::make_unique<StorageNetBox>(std::move(link), address));
    }
    return boxes;
}
