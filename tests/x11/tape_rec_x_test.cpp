// The tape deck window under a real window manager: teaching item 8 opens
// it on top and centred over the main window; a rewind of every deck runs,
// with the running text in the title, until each box has answered, and
// then ends by itself; Close ends the window.
#include "core/advance_options.h"
#include "x_session.h"
#include "x_titles.h"

#include "core/console.h"
#include "support/fake_host_unit.h"


#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr const char *TapeTitle = "^Operate cassette$";
constexpr const char *RewindingTitle = "^Operate cassette \\( Be rewinding\\.\\.\\. \\)$";
// The Close button in the window's client area (twips 2460, 2250, 1140 x 360).
constexpr QPoint CloseButton{252, 203};

// The middle of the lit Rewind picture (green) at the left of the window.
QPoint rewindPicture(const QImage &screen, const XSession::Window &form)
{
    QRect found;
    const QRect area(form.client.topLeft(), QSize(110, form.client.height()));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            if (std::abs(c.red() - 0x1e) < 24 && std::abs(c.green() - 0x7d) < 24 && std::abs(c.blue() - 0x32) < 24)
                found = found.united(QRect(x, y, 1, 1));
        }
    }
    return found.isEmpty() ? QPoint() : found.center();
}

} // namespace

TEST(TapeRecX, ARewindOfAllEndsByItselfOnceTheBoxesHaveAnswered)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(64, seatsUpTo(4), [](Console &c) {
        AdvanceOptions &o = c.options;
        o.OptBoxType = 4;
        o.OptDigTapeRec = true;
        // No other teaching item: the cassette takes the first slot.
        o.OptSpyTalk = false;
        o.OptZylBox = false;
        o.OptTuitionTrl = false;
        o.OptTuitionRandom = false;
        o.OptTuitionRec = false;
        o.OptAssignPlay = false;
        o.OptRob = false;
        o.OptNetworkLink = false;
    });
    const XSession::Window main = x.startAtMainWindow();
    ASSERT_TRUE(main.valid());
    x.click(main.client.topLeft() + slotCentre(FunctionFrame, 2));
    x.framesUntilQuiet();
    x.settle(500);

    // Teaching item 8: the second slot, after the console's recorder item,
    // which the lab keeps.
    x.click(main.client.topLeft() + slotCentre(ItemFrame, 2));
    const XSession::Window form = x.waitForWindow(QLatin1String(TapeTitle));
    ASSERT_TRUE(form.valid());
    x.settle(500);
    const QByteArray state = x.windowState(form);
    EXPECT_TRUE(state.contains("_NET_WM_STATE_ABOVE")) << state.constData();
    EXPECT_LT(std::abs(form.frame.center().x() - main.frame.center().x()), 20);
    EXPECT_LT(std::abs(form.frame.center().y() - main.frame.center().y()), 20);

    const QPoint rewind = rewindPicture(x.screenshot(), form);
    ASSERT_FALSE(rewind.isNull()) << "the Rewind button is lit";
    x.click(rewind);
    EXPECT_EQ(x.frames(3), (std::vector<std::string>{"k0A00", "m 00 00", "k0I00"}));
    EXPECT_TRUE(x.waitForWindow(QLatin1String(RewindingTitle), 3000).valid());
    x.settle(1000);
    EXPECT_TRUE(x.frames(1, 300).empty()) << "the rewind waits for the boxes";

    for (int seat = 1; seat <= 4; ++seat)
        x.host().send(FakeHostUnit::replyFrame(seat, "O"));
    const std::vector<std::string> stop = x.frames(2);
    EXPECT_EQ(stop, (std::vector<std::string>{"k0A00", "M 00 00"}));
    EXPECT_TRUE(x.waitForWindow(QLatin1String(TapeTitle), 3000).valid());
    x.framesUntilQuiet();

    x.click(form.client.topLeft() + CloseButton);
    EXPECT_TRUE(x.waitForWindowGone(QLatin1String(TapeTitle)));
    EXPECT_EQ(x.endConsole(), 0);
}
