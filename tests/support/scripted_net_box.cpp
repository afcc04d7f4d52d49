/*
 * Drives a hand-scripted network box over TCP. Each link's socket appends what arrives to
 * received_; until the console's greeting has named a slot, the arrivals are searched for that
 * slot, and after that each arrival goes to the test's reaction. frames and messages cut the
 * recorded bytes afresh on every call, so the wait functions just rerun the event loop until
 * enough pieces are there. BoxFrame and TagMessage build the outgoing bytes on their own, and
 * greet, heartbeat, logIn and keepAlive send them.
 */
#include "scripted_net_box.h"

#include "core/console.h"
#include "netbox/box_links.h"
#include "netbox/netbox_state.h"
#include "support/run_events.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpSocket>

namespace {

constexpr char Start = 0x11;
constexpr char Dc2 = 0x12;
constexpr char End = 0x13;
constexpr quint8 AnnounceCode = 0x17; // one type byte after the payload

// The length of the console's frame at the start of bytes, 0 while it is
// incomplete or no frame starts there.
qsizetype frameLength(const QByteArray &bytes)
{
    // Bytes 0 to 9 hold start, code, "#", sender, four address bytes, "#" and the payload length,
    // so fewer than 10 bytes cannot be measured.
    if (bytes.size() < 10 || bytes[0] != Start)
        return 0;
    // A frame with an empty payload is 11 bytes; code 0x17 with a 3-byte payload takes 11 + 3 + 1
    // = 15.
    const qsizetype length = 11 + quint8(bytes[9]) + (quint8(bytes[1]) == AnnounceCode ? 1 : 0);
    return bytes.size() >= length ? length : 0;
}

} // namespace

QByteArray BoxFrame(quint8 code, const std::array<quint8, 4> &address, const QByteArray &payload)
{
    QByteArray frame;
    frame += Start;
    frame += char(code);
    frame += '#';
    frame += char(0);
    for (quint8 octet : address)
        frame += char(octet);
    frame += '#';
    frame += char(payload.size());
    frame += payload;
    frame += End;
    return frame;
}

QByteArray TagMessage(const QByteArray &tag, const QByteArray &data)
{
    QByteArray message = Start + tag;
    if (!data.isEmpty())
        message += Dc2 + data;
    return message + End;
}

ScriptedNetBox::ScriptedNetBox(Console &console)
    : ScriptedNetBox(console.netbox.Ports.Address,
                     console.netbox.Links ? console.netbox.Links->port(LinkKind::Command) : 0,
                     console.netbox.Links ? console.netbox.Links->port(LinkKind::File) : 0)
{
}

ScriptedNetBox::ScriptedNetBox(const QString &host, quint16 commandPort, quint16 filePort)
    : host_(host.isEmpty() ? QStringLiteral("127.0.0.1") : host), ports_{commandPort, filePort}
{
}

ScriptedNetBox::~ScriptedNetBox()
{
    for (auto &socket : sockets_)
        if (socket)
            socket->abort();
}

bool ScriptedNetBox::connect(Link link, int timeoutMs)
{
    // A reconnect replaces any earlier socket for the link.
    auto &socket = sockets_[link];
    socket = std::make_unique<QTcpSocket>();
    QObject::connect(socket.get(), &QTcpSocket::readyRead, [this, link] { onReadyRead(link); });
    if (!local_.isEmpty())
        socket->bind(QHostAddress(local_));
    socket->connectToHost(host_, ports_[link]);
    // The wait stops early when the connection fails, and the result is true only once a greeting
    // has named a slot.
    return runEventsUntil([&] { return slots_[link] > 0 || (socket->state() == QAbstractSocket::UnconnectedState); },
                          timeoutMs)
           && slots_[link] > 0;
}

bool ScriptedNetBox::isConnected(Link link) const
{
    return sockets_[link] && sockets_[link]->state() == QAbstractSocket::ConnectedState;
}

void ScriptedNetBox::close(Link link)
{
    if (sockets_[link])
        sockets_[link]->disconnectFromHost();
    // This allows up to a second for the box's own side to drop, then 50 ms more in any case so
    // the console's events run.
    runEventsUntil([&] { return !isConnected(link); }, 1000);
    // The console's side notices the close on its next events.
    runEventsUntil([] { return false; }, 50);
}

bool ScriptedNetBox::waitForClosed(Link link, int timeoutMs)
{
    return runEventsUntil(
        [&] { return !sockets_[link] || sockets_[link]->state() == QAbstractSocket::UnconnectedState; }, timeoutMs);
}

void ScriptedNetBox::send(Link link, const QByteArray &bytes)
{
    if (sockets_[link]) {
        sockets_[link]->write(bytes);
        sockets_[link]->flush();
    }
}

QList<QByteArray> ScriptedNetBox::frames(Link link) const
{
    QList<QByteArray> out;
    QByteArray rest = received_[link];
    // The loop stops at the first incomplete frame, so a partial frame at the end is left out.
    while (const qsizetype length = frameLength(rest)) {
        out << rest.left(length);
        rest.remove(0, length);
    }
    return out;
}

QList<QByteArray> ScriptedNetBox::messages(Link link) const
{
    QList<QByteArray> out;
    const QByteArray &bytes = received_[link];
    qsizetype from = 0;
    // Each message runs from just after the previous DC3 through the next one; bytes after the
    // last DC3 are left out.
    for (qsizetype at = bytes.indexOf(End); at >= 0; at = bytes.indexOf(End, from)) {
        out << bytes.mid(from, at - from + 1);
        from = at + 1;
    }
    return out;
}

int ScriptedNetBox::slot(Link link) const
{
    return slots_[link];
}

void ScriptedNetBox::clear()
{
    for (QByteArray &bytes : received_)
        bytes.clear();
}

bool ScriptedNetBox::waitForFrames(Link link, qsizetype count, int timeoutMs)
{
    return runEventsUntil([&] { return frames(link).size() >= count; }, timeoutMs);
}

bool ScriptedNetBox::waitForMessages(Link link, qsizetype count, int timeoutMs)
{
    return runEventsUntil([&] { return messages(link).size() >= count; }, timeoutMs);
}

void ScriptedNetBox::greet(Link link, const std::array<quint8, 4> &address)
{
    // The command link and the file link greet with different codes.
    send(link, BoxFrame(link == Command ? 0x01 : 0x20, address));
}

void ScriptedNetBox::heartbeat(const std::array<quint8, 4> &address)
{
    send(Command, BoxFrame(0x21, address));
}

void ScriptedNetBox::logIn(const QByteArray &name, const QByteArray &address, const QByteArray &locateCode)
{
    // Each index sent back is the slot that link's greeting named, or 0 if no greeting came.
    send(Command, TagMessage("[SendIP]", "[NAME=" + name + "][IP=" + address + "][ZYL=" + locateCode + "][INDEX="
                                             + QByteArray::number(slots_[Command]) + "]"));
    send(File, TagMessage("[SendIP]", "[ZYL=" + locateCode + "][INDEX=" + QByteArray::number(slots_[File]) + "]"));
}

void ScriptedNetBox::keepAlive(const QByteArray &locateCode)
{
    send(Command, TagMessage("!", "[ZYL=" + locateCode + "]"));
}

void ScriptedNetBox::onReadyRead(Link link)
{
    received_[link] += sockets_[link]->readAll();
    // Once the slot is known, arrivals only go to the test's reaction.
    if (slots_[link] > 0) {
        if (reaction_)
            reaction_(link);
        return;
    }
    // The greeting: a frame whose payload starts with the slot, or a
    // message naming it.
    const QByteArray &bytes = received_[link];
    // Latin-1 keeps every byte as one character, so a tag inside binary data still matches.
    static const QRegularExpression index(QStringLiteral("\\[INDEX=(\\d+)\\]"));
    const QRegularExpressionMatch named = index.match(QString::fromLatin1(bytes));
    if (named.hasMatch())
        slots_[link] = named.captured(1).toInt();
    else if (frameLength(bytes) > 10)
        slots_[link] = quint8(bytes[10]);
}
