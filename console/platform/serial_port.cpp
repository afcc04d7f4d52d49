#include "platform/serial_port.h"
#include "platform/qt_serial_port.h"

#include "platform/serial_device.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QSerialPort>
#include <QStringList>

#include <poll.h>

Q_LOGGING_CATEGORY(lcSerial, "voq.serial")

std::optional<SerialLineSettings> parseSerialSettings(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    SerialLineSettings s;
    bool ok = false;
    s.baudRate = parts[0].trimmed().toInt(&ok);
    if (!ok || s.baudRate <= 0)
        return std::nullopt;
    const QString parity = parts[1].trimmed().toLower();
    if (parity.size() != 1 || !QStringLiteral("neoms").contains(parity))
        return std::nullopt;
    s.parity = parity.at(0).toLatin1();
    s.dataBits = parts[2].trimmed().toInt(&ok);
    if (!ok || s.dataBits < 5 || s.dataBits > 8)
        return std::nullopt;
    const QString stop = parts[3].trimmed();
    if (stop == QLatin1String("1"))
        s.stopBits = 1;
    else if (stop == QLatin1String("2") || stop == QLatin1String("1.5"))
        s.stopBits = 2;
    else
        return std::nullopt;
    return s;
}

namespace {

QSerialPort::Parity toQtParity(char parity)
{
    switch (parity) {
    case 'e': return QSerialPort::EvenParity;
    case 'o': return QSerialPort::OddParity;
    case 'm': return QSerialPort::MarkParity;
    case 's': return QSerialPort::SpaceParity;
    default: return QSerialPort::NoParity;
    }
}

// Errors that may mean the device is gone; whether it is, the device says.
bool deviceError(QSerialPort::SerialPortError error)
{
    return error == QSerialPort::ResourceError || error == QSerialPort::ReadError
        || error == QSerialPort::WriteError || error == QSerialPort::DeviceNotFoundError;
}

// How long a close waits for bytes still queued.
constexpr int CloseDrainMs = 200;

} // namespace

bool serialDeviceGone(const QString &deviceName, int fd)
{
    if (!QFileInfo::exists(deviceName))
        return true;
    // A hung-up line reads as ready for ever with EIO: it would be polled in
    // a busy loop, so the port is closed and opened again once it is back.
    pollfd device{fd, POLLIN, 0};
    return fd < 0 || (::poll(&device, 1, 0) == 1 && (device.revents & (POLLHUP | POLLERR | POLLNVAL)));
}

QtSerialPort::QtSerialPort()
{
    // The error arrives from inside the port's own read notification; a
    // close waits until that has returned.
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_,
                     [this](QSerialPort::SerialPortError error) { deviceReported(error); });
}

void QtSerialPort::deviceReported(QSerialPort::SerialPortError error)
{
    if (!deviceError(error) || !port_.isOpen())
        return;
    if (serialDeviceGone(port_.portName(), int(port_.handle()))) {
        qCInfo(lcSerial) << port_.portName() << "lost:" << port_.errorString();
        // Decided here; closed once the port's notification has returned.
        QMetaObject::invokeMethod(
            &port_,
            [this] {
                if (!port_.isOpen())
                    return;
                port_.clearError();
                port_.close();
            },
            Qt::QueuedConnection);
        return;
    }
    // The device is there: the error passed (or its text is stale). The
    // port stays open and is read on, so no frame of the host is missed.
    if (!transientReported_)
        qCInfo(lcSerial) << port_.portName() << "error passed, port kept:" << port_.errorString();
    transientReported_ = true;
    port_.clearError();
}

bool QtSerialPort::open(int portNumber)
{
    close();
    port_.setPortName(serialDeviceName(portNumber));
    number_ = portNumber;
    if (!port_.open(QIODevice::ReadWrite)) {
        qCInfo(lcSerial) << "cannot open" << port_.portName() << port_.errorString();
        return false;
    }
    applySettings();
    applyDtr();
    applyRts();
    return true;
}

void QtSerialPort::close()
{
    if (!port_.isOpen())
        return;
    // The last frames still go out, unless the device takes nothing.
    if (port_.bytesToWrite() > 0)
        port_.waitForBytesWritten(CloseDrainMs);
    port_.close();
}

bool QtSerialPort::setSettings(const QString &settings)
{
    const auto parsed = parseSerialSettings(settings);
    if (!parsed)
        return false;
    settings_ = settings;
    line_ = *parsed;
    return port_.isOpen() ? applySettings() : true;
}

bool QtSerialPort::setDtr(bool on)
{
    dtr_ = on;
    return port_.isOpen() ? applyDtr() : true;
}

bool QtSerialPort::setRts(bool on)
{
    rts_ = on;
    return port_.isOpen() ? applyRts() : true;
}

bool QtSerialPort::write(const QByteArray &bytes)
{
    if (!port_.isOpen())
        return false;
    if (port_.write(bytes) != bytes.size()) {
        closeLost();
        return false;
    }
    // What the device has room for goes at once; the rest waits in the
    // port and drains from the event loop (the send delays run it) or
    // from the polled read, so a slow device never holds the window.
    // Only a device with room is written to: a write into a full one
    // fails with "try again", which reads like a lost device.
    if (hasRoom())
        port_.flush();
    closeLost();
    return port_.isOpen();
}

QByteArray QtSerialPort::readAll()
{
    if (!port_.isOpen())
        return {};
    // Take in what the device holds without waiting for the event loop.
    port_.waitForReadyRead(0);
    const QByteArray bytes = port_.readAll();
    closeLost();
    return bytes;
}

bool QtSerialPort::hasRoom()
{
    pollfd device{int(port_.handle()), POLLOUT, 0};
    return ::poll(&device, 1, 0) == 1 && (device.revents & POLLOUT);
}

// Closes the port when its device has gone; the owner sees it closed. An
// error on a device that is still there is cleared.
void QtSerialPort::closeLost()
{
    if (!port_.isOpen() || !deviceError(port_.error()))
        return;
    const bool gone = serialDeviceGone(port_.portName(), int(port_.handle()));
    port_.clearError();
    if (gone)
        port_.close();
}

// A pseudo-terminal has no modem lines: that is logged, never fatal.
bool QtSerialPort::applyDtr()
{
    const bool done = port_.setDataTerminalReady(dtr_);
    if (!done && !linesReported_)
        qCInfo(lcSerial) << port_.portName() << "has no DTR line";
    linesReported_ = linesReported_ || !done;
    port_.clearError();
    return done;
}

bool QtSerialPort::applyRts()
{
    const bool done = port_.setRequestToSend(rts_);
    if (!done && !linesReported_)
        qCInfo(lcSerial) << port_.portName() << "has no RTS line";
    port_.clearError();
    return done;
}

bool QtSerialPort::applySettings()
{
    bool ok = port_.setBaudRate(line_.baudRate);
    ok = port_.setParity(toQtParity(line_.parity)) && ok;
    ok = port_.setDataBits(static_cast<QSerialPort::DataBits>(line_.dataBits)) && ok;
    ok = port_.setStopBits(line_.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) && ok;
    ok = port_.setFlowControl(QSerialPort::NoFlowControl) && ok;
    if (!ok) {
        qCInfo(lcSerial) << port_.portName() << "refused" << settings_ << port_.errorString();
        port_.clearError();
    }
    return ok;
}

std::unique_ptr<SerialPort> makeQtSerialPort()
{
    return std::make_unique<QtSerialPort>();
}
