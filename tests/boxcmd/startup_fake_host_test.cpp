// The program's start-up against the fake host unit: a lab with box codes
// and VOQ_COM1 naming the pseudo-terminal opens the host port and puts the
// boxes of its box type into their start state, then sets the teacher's
// earphone source and level where the box type has them, and ends with the
// stored volumes of the source channels (on host versions 3 and 4 channels 1,
// 6 and 7 by default) and of channels 6 and 7.
#include "hostlink/command_frame.h"
#include "core/seat_tables_state.h"
#include "support/fake_host_console.h"

#include <gtest/gtest.h>

namespace {

struct StartupCase {
    const char *name;
    int boxType;
    int hostVersion;
    std::vector<std::string> frames;
};

// Written out from the box types' start-up sequences with the default
// options (exam time limit on, box recorders present, no amplifier, help
// calls accepted). Host versions 1 and 2 bracket the start-up with the
// busy frames l and L; later host versions have none. The box recorders
// then take their mode ("M").
const std::vector<std::string> LaterTypes = {"l 00 00", "s 00 00", "F 00 00 {}", "T 00 00", "H 81 00",
                                             "D 00 00", "P 02 00", "L 00 00", "M 00 00", "B 81 00",
                                             "V 03 00", "KE500",   "KF500"};

const StartupCase StartupCases[] = {
    // Type 1: batch, free the channels, free source and exam stopped by
    // force, batch end; no earphone source or level on this box.
    {"TypeOne", 1, 2,
     {"l 00 00", "z 00 00", "F 00 00 {}", "h 00 00", "y 00 00", "C 99 00", "g 00 00", "y 00 00", "y 00 00",
      "L 00 00", "M 00 00", "KE500", "KF500"}},
    {"TypeTwo", 2, 2, LaterTypes},
    {"TypeThree", 3, 2, LaterTypes},
    {"TypeFour", 4, 2, LaterTypes},
    {"TypeFiveCard", 5, 2, LaterTypes},
    {"TypeSix", 6, 2, LaterTypes},
    {"TypeFourOnHostThree", 4, 3,
     {"s 00 00", "F 00 00 {}", "T 00 00", "H 81 00", "D 00 00", "P 02 00", "M 00 00", "B 81 00", "V 03 00",
      "KH500", "KI500", "KJ500", "KI500", "KJ500"}},
};

class StartupFrames : public ::testing::TestWithParam<StartupCase> {};

} // namespace

TEST_P(StartupFrames, StartUpPutsTheBoxesIntoTheirStartState)
{
    const StartupCase &param = GetParam();
    FakeHostConsole lab;
    ASSERT_TRUE(lab.host.isReady());
    lab.writeLab(param.boxType, param.hostVersion, {1, 2});
    ASSERT_EQ(lab.start(), StartupResult::Running);
    ASSERT_TRUE(HostPortOpen(lab.console()));
    EXPECT_EQ(lab->seats.BoxCodes[2].Voq1, param.hostVersion >= 3 ? QStringLiteral("9") : QStringLiteral("2"))
        << "box codes were read from the file";
    EXPECT_EQ(lab.frames(param.frames.size()), param.frames);
    EXPECT_TRUE(lab.framesWithin(100).empty());
}

INSTANTIATE_TEST_SUITE_P(BoxTypes, StartupFrames, ::testing::ValuesIn(StartupCases),
                         [](const auto &info) { return std::string(info.param.name); });
