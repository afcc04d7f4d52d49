#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Line settings in the text form the settings files keep ("9600,n,8,1").
struct SerialLineSettings {
    int baudRate = 9600;
    char parity = 'n'; // n, e, o, m, s
    int dataBits = 8;  // 5 to 8
    int stopBits = 1;  // 1 or 2 (1.5 is read as 2)
};

// Reads "baud,parity,data,stop"; nothing for a text that is not one.
std::optional<SerialLineSettings> parseSerialSettings(const QString &text);

// A serial port as the host link uses it: numbered like the settings store
// it, configured by a settings text, with DTR and RTS, written and read as
// raw bytes without any character translation. Reception is polled; no
// event of the port is used.
class SerialPort {
public:
    virtual ~SerialPort() = default;

    // Opens port number n (1 to 20). False when the device is missing or busy.
    virtual bool open(int portNumber) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual int portNumber() const = 0;

    // Applies at once when open, else at the next open. False for a text
    // that is not a settings text or that the device refuses.
    virtual bool setSettings(const QString &settings) = 0;
    virtual QString settings() const = 0;

    // Set at once when open, else at the next open. False when the device
    // has no such line (a pseudo-terminal): logged, never fatal.
    virtual bool setDtr(bool on) = 0;
    virtual bool setRts(bool on) = 0;

    // Hands the bytes to the device unchanged; false when the port is closed.
    virtual bool write(const QByteArray &bytes) = 0;
    // Everything received since the last read, removed from the port.
    virtual QByteArray readAll() = 0;
    // A port whose device goes away (unplugged, hung up) closes itself:
    // isOpen() turns false without a call of close().
};

using SerialPortFactory = std::function<std::unique_ptr<SerialPort>()>;

// The real port (QSerialPort on the device serialDeviceName(n)).
std::unique_ptr<SerialPort> makeQtSerialPort();
