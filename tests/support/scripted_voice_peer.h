#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QUdpSocket;

// A voice peer on one loopback address whose every datagram the test
// writes by hand: it holds the control port (8898) and the data ports it
// is asked for, records what arrives on each, and sends control words and
// audio from its own ports. It links nothing of the console or the library.
class ScriptedVoicePeer {
public:
    struct Datagram {
        QHostAddress from;
        quint16 fromPort = 0;
        quint16 toPort = 0;
        QByteArray bytes;
    };

    ScriptedVoicePeer(const QString &address, std::initializer_list<quint16> dataPorts = {});
    ~ScriptedVoicePeer();

    // Every port was bound.
    bool isBound() const { return bound_; }
    QString address() const { return address_.toString(); }

    // Bytes from the control port to the address's control port.
    void sendControl(const QString &to, const QByteArray &bytes);
    // Bytes from the first data port held (or the control port) to a port.
    void sendAudio(const QString &to, quint16 port, const QByteArray &bytes);

    // What arrived, in order: on the control port, and on the data ports.
    const QList<Datagram> &control() const { return control_; }
    const QList<Datagram> &audio() const { return audio_; }
    // The control datagrams' bytes as "66 AA AA AA" texts.
    QStringList controlHex() const;
    void clear();

    // Runs the event loop until so many datagrams arrived (false on time-out).
    bool waitForControl(qsizetype count, int timeoutMs = 2000);
    bool waitForAudio(qsizetype count, int timeoutMs = 2000);
    // Runs the event loop for a while, for "nothing more arrives".
    static void settle(int ms = 150);

private:
    void listen(QUdpSocket &socket, QList<Datagram> &into);

    QHostAddress address_;
    bool bound_ = true;
    std::unique_ptr<QUdpSocket> controlSocket_;
    std::vector<std::unique_ptr<QUdpSocket>> dataSockets_;
    QList<Datagram> control_;
    QList<Datagram> audio_;
};

// A control word's bytes as they go on the wire: "66 AA AA AA" for
// 0xAAAAAA66.
QByteArray WireWord(quint32 word);
