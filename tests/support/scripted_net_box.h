#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class Console;
class QTcpSocket;

// A network box (or software terminal) whose every byte the test writes by
// hand, on real TCP links to the console's listeners: a command link and a
// file link, each connected on its own. It records what the console sends
// on each link and cuts it into the console's frames (box type 6) or
// text-tag messages (box type 5); it builds its own frames and messages
// without the console's code, so what it sends is what the test wrote.
class ScriptedNetBox {
public:
    enum Link { Command = 0, File = 1 };

    // The box connects to the ports the console's listeners took.
    explicit ScriptedNetBox(Console &console);
    ScriptedNetBox(const QString &host, quint16 commandPort, quint16 filePort);
    ~ScriptedNetBox();
    ScriptedNetBox(const ScriptedNetBox &) = delete;
    ScriptedNetBox &operator=(const ScriptedNetBox &) = delete;

    // The box's own address on loopback (127.0.0.1 unless set): the
    // address the console sees the box's connections come from.
    void fromAddress(const QString &address) { local_ = address; }
    // Connects the link and waits for the console's greeting (false when
    // either does not come within the time).
    bool connect(Link link, int timeoutMs = 2000);
    bool connectBoth(int timeoutMs = 2000) { return connect(Command, timeoutMs) && connect(File, timeoutMs); }
    bool isConnected(Link link) const;
    // The box closes the link (and the console sees it closed).
    void close(Link link);
    // The console closed the link (within the time).
    bool waitForClosed(Link link, int timeoutMs = 2000);

    void send(Link link, const QByteArray &bytes);

    // Everything the console sent on the link, and the same cut into its
    // frames or messages, in order; the greeting included.
    const QByteArray &received(Link link) const { return received_[link]; }
    QList<QByteArray> frames(Link link) const;
    QList<QByteArray> messages(Link link) const;
    // The console's greeting named this slot (from "[INDEX=" or the
    // greeting frame's payload); 0 before it came.
    int slot(Link link) const;
    // Forgets what arrived (the slots read from the greetings stay).
    void clear();
    void clear(Link link) { received_[link].clear(); }
    // Runs the event loop until the link holds so many frames or messages
    // (false on time-out).
    bool waitForFrames(Link link, qsizetype count, int timeoutMs = 2000);
    bool waitForMessages(Link link, qsizetype count, int timeoutMs = 2000);

    // Called after each arrival from the console (the bytes are in
    // received()), so that a box can answer while the console waits.
    void onArrival(std::function<void(Link)> reaction) { reaction_ = std::move(reaction); }

    // Box type 6: its greetings with its own address on both links, and a
    // heartbeat on the command link.
    void greet(Link link, const std::array<quint8, 4> &address);
    void heartbeat(const std::array<quint8, 4> &address);

    // Box type 5: the log-in of both links with the slots the greetings
    // named, and a keep-alive.
    void logIn(const QByteArray &name, const QByteArray &address, const QByteArray &locateCode);
    void keepAlive(const QByteArray &locateCode);

private:
    void onReadyRead(Link link);

    QString host_;
    QString local_;
    std::array<quint16, 2> ports_{};
    std::array<std::unique_ptr<QTcpSocket>, 2> sockets_;
    std::array<QByteArray, 2> received_;
    std::array<int, 2> slots_{};
    std::function<void(Link)> reaction_;
};

// The bytes of a frame as a box writes it: start, code, "#", sender 0, the
// address, "#", the payload's length, the payload, end.
QByteArray BoxFrame(quint8 code, const std::array<quint8, 4> &address, const QByteArray &payload = {});
// The bytes of a message: DC1, tag, DC2 and data when there is any, DC3.
QByteArray TagMessage(const QByteArray &tag, const QByteArray &data = {});
