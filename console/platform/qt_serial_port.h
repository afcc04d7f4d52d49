#pragma once

#include "platform/serial_port.h"

#include <QSerialPort>

// Whether the device behind an open port is gone: its file removed, or the
// line hung up (a pseudo-terminal's other side closed, an adapter pulled).
// An error of the port alone says nothing: its text may be a stale errno.
bool serialDeviceGone(const QString &deviceName, int fd);

// The real port over QSerialPort. Errors of the device close the port only
// when the device is gone; any other error is cleared and the port read on.
class QtSerialPort : public SerialPort {
public:
    QtSerialPort();

    bool open(int portNumber) override;
    void close() override;
    bool isOpen() const override { return port_.isOpen(); }
    int portNumber() const override { return number_; }
    bool setSettings(const QString &settings) override;
    QString settings() const override { return settings_; }
    bool setDtr(bool on) override;
    bool setRts(bool on) override;
    bool write(const QByteArray &bytes) override;
    qint64 bytesQueued() const override { return port_.isOpen() ? port_.bytesToWrite() : 0; }
    QByteArray readAll() override;

protected:
    // What the port does when its device reports an error.
    void deviceReported(QSerialPort::SerialPortError error);

private:
    bool hasRoom();
    void closeLost();
    bool applyDtr();
    bool applyRts();
    bool applySettings();

    QSerialPort port_;
    int number_ = 0;
    QString settings_ = QStringLiteral("9600,n,8,1");
    SerialLineSettings line_;
    bool dtr_ = false;
    bool rts_ = false;
    bool linesReported_ = false;
    bool transientReported_ = false;
};
