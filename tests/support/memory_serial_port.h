#pragma once

#include "platform/serial_port.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

// An in-memory serial port for unit tests: what the console writes is kept
// in `written` (one entry per write), `incoming` is what the next read
// returns, and the line settings and lines are recorded. Setting `open` to
// false stands for a device that went away.
struct MemoryPortRecord {
    bool open = false;
    int portNumber = 0;
    bool failOpen = false;
    QString settings;
    bool dtr = false;
    bool rts = false;
    std::vector<QByteArray> written;
    QByteArray incoming;
    int opens = 0;        // successful opens
    int openAttempts = 0; // every open asked for

    QByteArray allWritten() const;
    void clearWritten() { written.clear(); }
};

class MemorySerialPort : public SerialPort {
public:
    explicit MemorySerialPort(std::shared_ptr<MemoryPortRecord> record) : record_(std::move(record)) {}

    bool open(int portNumber) override;
    void close() override { record_->open = false; }
    bool isOpen() const override { return record_->open; }
    int portNumber() const override { return record_->portNumber; }
    bool setSettings(const QString &settings) override;
    QString settings() const override { return record_->settings; }
    bool setDtr(bool on) override;
    bool setRts(bool on) override;
    bool write(const QByteArray &bytes) override;
    QByteArray readAll() override;

private:
    std::shared_ptr<MemoryPortRecord> record_;
};

// Installs memory ports on a console: the first port made is the host port,
// the second the ZYL-NET port.
struct MemoryPorts {
    std::shared_ptr<MemoryPortRecord> host = std::make_shared<MemoryPortRecord>();
    std::shared_ptr<MemoryPortRecord> zylNet = std::make_shared<MemoryPortRecord>();
};
class Console;
MemoryPorts installMemoryPorts(Console &console);
// Opens the host port of a console on memory ports, without delays in the way.
MemoryPorts openMemoryHostLink(Console &console);
