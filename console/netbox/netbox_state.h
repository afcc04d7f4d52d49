#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class KelvoHost;

// The network side's run state: the voice link to the software terminals.
struct NetBoxState {
    NetBoxState();
    ~NetBoxState();
    NetBoxState(const NetBoxState &) = delete;
    NetBoxState &operator=(const NetBoxState &) = delete;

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
