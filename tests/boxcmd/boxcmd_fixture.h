#pragma once

#include "boxcmd/connect_sub.h"
#include "core/console.h"
#include "support/frame_render.h"
#include "support/memory_serial_port.h"
#include "support/recording_launcher.h"
#include "support/test_console.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

// A console on memory ports with the host link open, no link delays, and
// the frames it wrote rendered readably: "S 81 73 {3,9}" for a frame with
// its arguments and bitmap, "P0J00" for a raw-byte frame, "W81" for a short
// one. The rendering keeps every byte, so comparing it is byte-exact.
class BoxCmdRig {
public:
    BoxCmdRig();

    Console &c() { return tc.console(); }

    // Box type (5 card, 55 soft), host version.
    void configure(int boxType, int hostVersion = 3);
    // Seats 1 to n active with their own channel as the first box code.
    void activeSeats(std::initializer_list<int> seats);
    void seatCode(int seat, int channel);
    void teacherChannel(int channel);
    void sourceButton(int button, int type, int channel, bool on = false);
    void amplifier(int channel);

    std::vector<std::string> frames();
    void clearFrames() { ports.host->clearWritten(); }

    TestConsole tc;
    MemoryPorts ports;
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    static constexpr int NotShown = -1;
};

class BoxCmdTest : public ::testing::Test, public BoxCmdRig {};

