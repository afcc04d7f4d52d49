#pragma once

#include "netbox/link_kind.h"
#include "netbox/listen_ports.h"
#include "netbox/tcp_client_table.h"
#include "netbox/tcp_transfer_state.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class BoxLinks;
class KelvoHost;
class MediaWebServer;

// The network side's run state: the TCP links of the network boxes and
// the voice link to the software terminals.
struct NetBoxState {
    NetBoxState();
    ~NetBoxState();
    NetBoxState(const NetBoxState &) = delete;
    NetBoxState &operator=(const NetBoxState &) = delete;

    // The two listeners and their connections, made at start-up for box
    // types 5 and 6; null otherwise and after the shutdown closed them.
    std::unique_ptr<BoxLinks> Links;
    ListenPorts Ports;
    // Per seat (and row 81, the teacher's box) its link.
    TcpClientRowTable TcpClientTable{};
    // Per socket slot 1 to 81 of each link the bytes that arrived and are
    // not consumed yet (never above 1000), and the file link's reading
    // mode: 1 frames or messages, 2 raw file data.
    std::array<QByteArray, LinkSlotCount + 1> CmdReceiveBuffer{};
    std::array<QByteArray, LinkSlotCount + 1> FileReceiveBuffer{};
    std::array<quint8, LinkSlotCount + 1> FileSockMode{};
    // A work collection runs, and one of its items is being received: file
    // data arriving outside them is dropped.
    bool TcpUploadSession = false;
    bool TcpUploadFileBusy = false;
    // The file transfer in hand (tcp_transfer.h).
    TcpTransferInHand Transfer;

    // The media web page of the software terminals (box type 5 with the
    // software-voice option), made at start-up; null otherwise and when
    // its port could not be taken.
    std::unique_ptr<MediaWebServer> VodServer;

    // The voice control, made at start-up when the software-voice option is
    // on and the library is there; null otherwise. Destroyed with the main
    // window.
    std::unique_ptr<KelvoHost> Kelvo;
    // The addresses handed to the control (at most 80 each, in the order of
    // addition): the terminals that hear the teacher, and those listened to.
    QStringList TalkDestList;
    QStringList ListenList;
    // The console PC's name and its own IPv4 address, which the terminals
    // of a talk get in their address lists ("0.0.0.0" when it has none).
    QString LocalHostName;
    QString LocalHostIp;
};
