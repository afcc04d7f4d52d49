// The A-B repeat point window under a real window manager: material item 5
// opens it on top and centred over the main window; the teacher picks a
// file of drive C:, moves the position with clicks on the slider's track,
// marks A and B on the first line and sends them (with no sound output
// the file's playback fails and says so, and the points are still set). The window steps aside
// while the boxes take the points and comes back on top, still the only
// window that takes clicks; Close ends it.
#include "core/advance_options.h"
#include "x_session.h"
#include "x_titles.h"

#include "core/console.h"
#include "support/fake_audio_devices.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr const char *AbTitle = "^Set repetition point$";
// In the window's client area: the first entry of the file list, the
// slider's track two thirds along, the A and B buttons, Send and Close.
constexpr QPoint FirstFile{48, 304};
constexpr QPoint SliderTrack{800, 409};
constexpr QPoint AButton{541, 439};
constexpr QPoint BButton{628, 439};
constexpr QPoint SendButton{630, 473};
constexpr QPoint CloseButton{804, 473};

} // namespace

TEST(AbFormX, PointsMarkedOnAFileAreSentAndTheWindowComesBackOnTop)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(64, seatsUpTo(4), [](Console &c) { c.options.OptBoxType = 4; });
    // No sound output, on any desktop.
    x.setEnvironment(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));
    // 95 s of tone at the root of drive C:.
    ASSERT_TRUE(WriteToneWave(x.folder() + QStringLiteral("/story.wav"), {8000, 8, 1}, 95 * 8000));
    const XSession::Window main = x.startAtMainWindow();
    ASSERT_TRUE(main.valid());
    x.click(main.client.topLeft() + slotCentre(FunctionFrame, 8));
    x.settle(500);
    x.framesUntilQuiet();

    x.click(main.client.topLeft() + slotCentre(ItemFrame, 4));
    const XSession::Window shown = x.waitForWindow(QLatin1String(AbTitle));
    ASSERT_TRUE(shown.valid());
    x.settle(500);
    // Measured where the window lies once the window manager has placed it
    // and its frame is on: on a busy machine its first sight comes before.
    const XSession::Window form = x.window(shown.id);
    ASSERT_TRUE(form.valid());
    const QByteArray state = x.windowState(form);
    EXPECT_TRUE(state.contains("_NET_WM_STATE_ABOVE")) << state.constData();
    EXPECT_TRUE(state.contains("_NET_WM_STATE_MODAL")) << state.constData();
    EXPECT_LT(std::abs(form.frame.center().x() - main.frame.center().x()), 20);
    EXPECT_LT(std::abs(form.frame.center().y() - main.frame.center().y()), 20);

    // The file: it plays at once, and with no sound output the console
    // says so and stays with the file open.
    x.click(form.client.topLeft() + FirstFile);
    ASSERT_TRUE(x.waitForWindow(QLatin1String(InformationTitle), 3000).valid());
    x.key(QStringLiteral("Return"));
    EXPECT_TRUE(x.waitForWindowGone(QLatin1String(InformationTitle)));
    // A at 10 s and B at 20 s: each click on the track moves the position
    // a page (10 s) on.
    for (const QPoint &point : {SliderTrack, AButton, SliderTrack, BButton}) {
        x.click(form.client.topLeft() + point);
        x.settle(300);
    }
    x.framesUntilQuiet();

    x.click(form.client.topLeft() + SendButton);
    EXPECT_TRUE(x.waitForWindowGone(QLatin1String(AbTitle), 3000)) << "out of sight while the boxes take them";
    EXPECT_EQ(x.frames(4), (std::vector<std::string>{"NI\\x0100", "NH\\x0100", "U\\x00\\x0A00", "X\\x00\\x1400"}));
    const XSession::Window back = x.waitForWindow(QLatin1String(AbTitle), 3000);
    ASSERT_TRUE(back.valid());
    x.settle(500);
    EXPECT_TRUE(x.windowState(back).contains("_NET_WM_STATE_ABOVE"));
    // Still modal: the console's buttons behind it take no click.
    x.click(main.client.topLeft() + slotCentre(FunctionFrame, 8));
    x.settle(500);
    EXPECT_TRUE(x.windowShown(QLatin1String(AbTitle)));
    EXPECT_TRUE(x.frames(1, 500).empty());

    x.click(back.client.topLeft() + CloseButton);
    EXPECT_TRUE(x.waitForWindowGone(QLatin1String(AbTitle)));
    EXPECT_EQ(x.endConsole(), 0);
}
