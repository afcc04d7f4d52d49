/*
 * Plays a voice peer on UDP. It binds a control socket at a fixed port and one socket for each
 * data port on the given address. Each socket's readyRead handler appends incoming datagrams to
 * the control list or the audio list. The wait functions spin the event loop until a list is long
 * enough, and clear empties both lists between steps.
 */
#include "scripted_voice_peer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QUdpSocket>
#include <QtEndian>

namespace {

constexpr quint16 PeerControlPort = 8898;

template <typename Done>
bool runUntil(Done done, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() >= timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace

QByteArray WireWord(quint32 word)
{
    char bytes[4];
    // For example, 0x01020304 goes out as the bytes 04 03 02 01.
    qToLittleEndian(word, bytes);
    return QByteArray(bytes, 4);
}

ScriptedVoicePeer::ScriptedVoicePeer(const QString &address, std::initializer_list<quint16> dataPorts)
    : address_(address), controlSocket_(std::make_unique<QUdpSocket>())
{
    // bound_ ends true only when the control socket and every data socket have bound.
    bound_ = controlSocket_->bind(address_, PeerControlPort, QAbstractSocket::DontShareAddress);
    listen(*controlSocket_, control_);
    for (quint16 port : dataPorts) {
        auto socket = std::make_unique<QUdpSocket>();
        bound_ = socket->bind(address_, port, QAbstractSocket::DontShareAddress) && bound_;
        listen(*socket, audio_);
        dataSockets_.push_back(std::move(socket));
    }
}

ScriptedVoicePeer::~ScriptedVoicePeer() = default;

void ScriptedVoicePeer::listen(QUdpSocket &socket, QList<Datagram> &into)
{
    // The socket itself is the context, so the handler goes away with it; into refers to a member
    // list that lives as long as the peer.
    QObject::connect(&socket, &QUdpSocket::readyRead, &socket, [&socket, &into] {
        while (socket.hasPendingDatagrams()) {
            Datagram d;
            // A negative pending size is clamped to 0.
            d.bytes.resize(qMax<qint64>(socket.pendingDatagramSize(), 0));
            const qint64 got = socket.readDatagram(d.bytes.data(), d.bytes.size(), &d.from, &d.fromPort);
            if (got < 0)
                return;
            d.bytes.resize(got);
            // Records which of the peer's ports took the datagram, so the data ports can be told
            // apart.
            d.toPort = socket.localPort();
            into << d;
        }
    });
}

void ScriptedVoicePeer::sendControl(const QString &to, const QByteArray &bytes)
{
    controlSocket_->writeDatagram(bytes, QHostAddress(to), PeerControlPort);
}

void ScriptedVoicePeer::sendAudio(const QString &to, quint16 port, const QByteArray &bytes)
{
    // Audio leaves from the first data port, or from the control port when there is none.
    QUdpSocket &from = dataSockets_.empty() ? *controlSocket_ : *dataSockets_.front();
    from.writeDatagram(bytes, QHostAddress(to), port);
}

QStringList ScriptedVoicePeer::controlHex() const
{
    QStringList out;
    // For example, bytes 0x01 0xab read as "01 AB".
    for (const Datagram &d : control_)
        out << QString::fromLatin1(d.bytes.toHex(' ').toUpper());
    return out;
}

void ScriptedVoicePeer::clear()
{
    control_.clear();
    audio_.clear();
}

bool ScriptedVoicePeer::waitForControl(qsizetype count, int timeoutMs)
{
    return runUntil([&] { return control_.size() >= count; }, timeoutMs);
}

bool ScriptedVoicePeer::waitForAudio(qsizetype count, int timeoutMs)
{
    return runUntil([&] { return audio_.size() >= count; }, timeoutMs);
}

void ScriptedVoicePeer::settle(int ms)
{
    // Runs events for the whole time, whatever arrives.
    runUntil([] { return false; }, ms);
}
