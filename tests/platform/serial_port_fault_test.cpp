// The real port on a pseudo-terminal, with errors injected as the device
// would report them: an error while the device is still there is passed
// over and no byte of the host is lost; only a device that is gone closes
// the port.
#include "platform/qt_serial_port.h"
#include "support/fake_host_unit.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// The port whose device reports an error when the test says so, as a stray
// errno after a modem-line call or a read interrupted would.
class FaultInjectingPort : public QtSerialPort {
public:
    void report(QSerialPort::SerialPortError error) { deviceReported(error); }
};

QByteArray readFor(SerialPort &port, qsizetype bytes, int ms = 2000)
{
    QByteArray got;
    const QDeadlineTimer deadline(ms);
    while (got.size() < bytes && !deadline.hasExpired() && port.isOpen()) {
        got += port.readAll();
        QThread::msleep(2);
    }
    return got;
}

class SerialPortFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = std::make_unique<FakeHostUnit>(dir.filePath(QStringLiteral("ttyHOST")));
        ASSERT_TRUE(host->isReady());
        qputenv("VOQ_COM1", host->deviceName().toLocal8Bit());
        ASSERT_TRUE(port.open(1));
    }
    void TearDown() override { qunsetenv("VOQ_COM1"); }

    QTemporaryDir dir;
    std::unique_ptr<FakeHostUnit> host;
    FaultInjectingPort port;
};

} // namespace

TEST_F(SerialPortFaults, AnErrorWhileTheDeviceIsThereLosesNoFrame)
{
    QByteArray sent, received;
    for (int i = 0; i < 40; ++i) {
        const QByteArray frame = FakeHostUnit::replyFrame(i % 64 + 1, "K" + QByteArray::number(i));
        sent += frame;
        host->send(frame);
        for (auto error : {QSerialPort::ReadError, QSerialPort::ResourceError, QSerialPort::WriteError})
            port.report(error);
        QCoreApplication::processEvents();
        received += readFor(port, frame.size(), 500);
        ASSERT_TRUE(port.isOpen()) << "after frame " << i;
    }
    EXPECT_EQ(received, sent);
    EXPECT_TRUE(port.write("ok\r"));
}

TEST_F(SerialPortFaults, OnlyADeviceThatIsGoneClosesThePort)
{
    EXPECT_TRUE(serialDeviceGone(dir.filePath(QStringLiteral("none")), 0));
    host->hangUp();
    port.report(QSerialPort::ResourceError);
    QCoreApplication::processEvents();
    readFor(port, 1, 500);
    EXPECT_FALSE(port.isOpen());
    ASSERT_TRUE(host->reopen());
    EXPECT_TRUE(port.open(1));
}
