#pragma once

#include "platform/serial_port.h"

#include <memory>

// Counts what the console asks of a port, passing every call on to the real
// one: how often it opens and reads a device tells whether it waits or spins.
struct PortCallCounts {
    int openAttempts = 0;
    int reads = 0;
    int writes = 0;
};

class CountingSerialPort final : public SerialPort {
public:
    CountingSerialPort(std::unique_ptr<SerialPort> port, std::shared_ptr<PortCallCounts> counts)
        : port_(std::move(port)), counts_(std::move(counts))
    {
    }

    bool open(int portNumber) override
    {
        ++counts_->openAttempts;
        return port_->open(portNumber);
    }
    void close() override { port_->close(); }
    bool isOpen() const override { return port_->isOpen(); }
    int portNumber() const override { return port_->portNumber(); }
    bool setSettings(const QString &settings) override { return port_->setSettings(settings); }
    QString settings() const override { return port_->settings(); }
    bool setDtr(bool on) override { return port_->setDtr(on); }
    bool setRts(bool on) override { return port_->setRts(on); }
    bool write(const QByteArray &bytes) override
    {
        ++counts_->writes;
        return port_->write(bytes);
    }
    QByteArray readAll() override
    {
        ++counts_->reads;
        return port_->readAll();
    }

private:
    std::unique_ptr<SerialPort> port_;
    std::shared_ptr<PortCallCounts> counts_;
};
