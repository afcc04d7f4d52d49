/*
 * Backs the SerialPort interface with a shared MemoryPortRecord. The test keeps the record and
 * sees every open, setting, line change and write even after the console has dropped its port
 * object. installMemoryPorts makes the console's port factory hand out the host record first and
 * the ZYL-NET record after that.
 */
#include "memory_serial_port.h"

#include "core/console.h"
#include "hostlink/host_port.h"
#include "hostlink/hostlink_state.h"

QByteArray MemoryPortRecord::allWritten() const
{
    QByteArray all;
    for (const QByteArray &bytes : written)
        all += bytes;
    return all;
}

bool MemorySerialPort::open(int portNumber)
{
    record_->portNumber = portNumber;
    // Counted before the failOpen check, so failed opens still show in openAttempts.
    ++record_->openAttempts;
    if (record_->failOpen)
        return false;
    record_->open = true;
    ++record_->opens;
    return true;
}

bool MemorySerialPort::setSettings(const QString &settings)
{
    // A string that parseSerialSettings rejects leaves the earlier settings recorded.
    if (!parseSerialSettings(settings))
        return false;
    record_->settings = settings;
    return true;
}

bool MemorySerialPort::setDtr(bool on)
{
    record_->dtr = on;
    return true;
}

bool MemorySerialPort::setRts(bool on)
{
    record_->rts = on;
    return true;
}

bool MemorySerialPort::write(const QByteArray &bytes)
{
    // A closed record refuses writes, the way a device that went away would.
    if (!record_->open)
        return false;
    record_->written.push_back(bytes);
    return true;
}

QByteArray MemorySerialPort::readAll()
{
    QByteArray bytes;
    // The swap empties incoming, so a second read returns nothing until the test adds more bytes.
    bytes.swap(record_->incoming);
    return bytes;
}

MemoryPorts installMemoryPorts(Console &console)
{
    MemoryPorts ports;
    auto made = std::make_shared<int>(0);
    console.hostlink.makePort = [ports, made]() -> std::unique_ptr<SerialPort> {
        // The counter lives in a shared_ptr and is shared by every copy of the factory. The first
        // port made gets host, and every later one, including a third, gets zylNet.
        return std::make_unique<MemorySerialPort>((*made)++ == 0 ? ports.host : ports.zylNet);
    };
    return ports;
}

MemoryPorts openMemoryHostLink(Console &console)
{
    MemoryPorts ports = installMemoryPorts(console);
    // The memory factory is installed first, so the port OpenHostLink makes is already a memory
    // port.
    OpenHostLink(console, true);
    return ports;
}
