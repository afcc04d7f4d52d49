// Frames written to a device that takes nothing for a while (a
// pseudo-terminal whose other end is not read) wait in the port: the write
// returns with the bytes queued, and once the device reads again every byte
// arrives in order. On the started console the frames keep their send delay
// on the wire.
#include "core/advance_options.h"
#include "core/console.h"
#include "hostlink/command_frame.h"
#include "hostlink/hostlink_state.h"
#include "platform/serial_port.h"
#include "support/fake_host_console.h"
#include "support/fake_host_unit.h"
#include "support/run_events.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

namespace {

QByteArray numberedFrame(int n)
{
    return QByteArrayLiteral("P") + QByteArray::number(1000 + n % 9000).right(4) + '\r';
}

} // namespace

TEST(FrameWrite, AStalledDeviceQueuesTheBytesAndTheyFollowInOrder)
{
    FakeHostUnit host;
    ASSERT_TRUE(host.isReady());
    qputenv("VOQ_COM1", host.deviceName().toLocal8Bit());
    std::unique_ptr<SerialPort> port = makeQtSerialPort();
    ASSERT_TRUE(port->open(1));

    // Frames, with the event loop running, until the terminal's buffer is
    // full and the port keeps the rest.
    QByteArray sent;
    int n = 0;
    for (; n < 100000 && port->bytesQueued() == 0; ++n) {
        ASSERT_TRUE(port->write(numberedFrame(n))) << "frame " << n;
        sent += numberedFrame(n);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    ASSERT_GT(port->bytesQueued(), 0) << "the terminal never filled";
    ASSERT_TRUE(port->isOpen());
    // More frames while the device takes nothing: each write returns, the
    // bytes wait in the port.
    const qint64 stuck = port->bytesQueued();
    for (int more = 0; more < 50; ++more, ++n) {
        ASSERT_TRUE(port->write(numberedFrame(n)));
        sent += numberedFrame(n);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(port->bytesQueued(), stuck + 50 * 6);
    EXPECT_TRUE(port->isOpen());

    // The device reads again: everything drains from the event loop.
    ASSERT_TRUE(runEventsUntil(
        [&] {
            host.collect();
            return host.frames().size() == size_t(n);
        },
        10000));
    QByteArray received;
    for (const FakeHostUnit::Frame &frame : host.frames())
        received += frame.bytes;
    EXPECT_TRUE(received == sent) << "bytes lost or out of order";
    EXPECT_TRUE(host.pending().isEmpty());
    EXPECT_EQ(port->bytesQueued(), 0);
    port->close();
    qunsetenv("VOQ_COM1");
}

TEST(FrameWrite, FramesKeepTheirSendDelayOnTheWire)
{
    FakeHostConsole lab(TestConsoleApp::RealTime);
    lab.writeLab(3, 2, {5}, [](AdvanceOptions &o) { o.OptNoDelay = false; });
    ASSERT_EQ(lab.start(), StartupResult::Running);
    lab.framesWithin(100);
    Console &c = lab.console();
    c.hostlink.Delays.VoqSendDelay = 60;
    ASSERT_EQ(LinkDelayFor(c, VoqSendDelayKind), 60);

    // The host reads all the time, so each frame is timed as it arrives.
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] { lab.host.collect(); });
    reader.start(1);
    constexpr int Frames = 4;
    for (int i = 0; i < Frames; ++i) {
        SetCommandHeader(c, QStringLiteral("P"), 1 + i, 0, true);
        SendBoxCommand(c, 0);
    }
    ASSERT_TRUE(lab.host.waitForFrames(Frames));
    reader.stop();
    const auto &frames = lab.host.frames();
    for (int i = 0; i < Frames; ++i)
        EXPECT_EQ(frames[size_t(i)].bytes, QByteArray("P0") + QByteArray::number(1 + i) + "00\r");
    // Leniently: a busy machine may read a frame late, never early.
    for (int i = 1; i < Frames; ++i)
        EXPECT_GE(frames[size_t(i)].atMs - frames[size_t(i - 1)].atMs, 30) << "frame " << i;
}
