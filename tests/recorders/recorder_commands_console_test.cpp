// The running console's own recorder frames: the hardware start puts the
// boxes' recorders into their mode after the box start-up, and closing the
// main window stops every recorder before the boxes shut down; a lab whose
// boxes carry no recorder gets neither.
#include "core/advance_options.h"
#include "core/main_windows_state.h"
#include "mainwin/main_form.h"
#include "support/fake_host_console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Frames = std::vector<std::string>;

// Box type 4 on host version 3: the box start-up, then the teacher's
// earphone source and level and the channel volumes.
const Frames BoxStartup{"s 00 00", "F 00 00 {}", "T 00 00", "H 81 00", "D 00 00", "P 02 00"};
const Frames AfterBoxStartup{"B 81 00", "V 03 00", "KH500", "KI500", "KJ500", "KI500", "KJ500"};
// The close: the routes reset, then the boxes' shutdown.
const Frames BoxShutdown{"F 00 00 {}", "T 00 00", "H 81 00", "T 00 00"};

Frames joined(std::initializer_list<Frames> parts)
{
    Frames out;
    for (const Frames &part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

} // namespace

TEST(RecorderCommandsInTheConsole, ModeAtTheHardwareStartAndStopAtTheClose)
{
    struct Case {
        bool recorders;
        Frames start;
        Frames close;
    };
    const Case cases[] = {
        {true, joined({BoxStartup, {"M 00 00"}, AfterBoxStartup}), joined({{"s 00 00"}, BoxShutdown})},
        // Without the recorders the start-up's own stop goes too.
        {false, joined({Frames(BoxStartup.begin() + 1, BoxStartup.end()), AfterBoxStartup}), BoxShutdown},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.recorders);
        FakeHostConsole lab;
        ASSERT_TRUE(lab.host.isReady());
        lab.writeLab(4, 3, {1, 2}, [&](AdvanceOptions &o) { o.OptStudentDigRecorder = k.recorders; });
        ASSERT_EQ(lab.start(), StartupResult::Running);
        EXPECT_EQ(lab.frames(k.start.size()), k.start);
        EXPECT_TRUE(lab.framesWithin(100).empty());

        ASSERT_TRUE(lab->mainwin.MainWindow->close());
        EXPECT_EQ(lab.frames(k.close.size()), k.close);
    }
}
