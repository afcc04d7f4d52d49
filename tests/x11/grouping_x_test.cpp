// Group broadcast in a 64-seat lab under a real window manager: the
// function button clicked, the pattern chosen in the group window with the
// mouse, the routing sent back to the teacher and each desk row painted in
// its own colour.
#include "x_session.h"
#include "x_titles.h"

#include "platform/stored_color.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>

namespace {

// The first eight group colours of a lab without RefColor.Par, handed out
// one per desk row.
constexpr qint32 RowColours[] = {0xDBE1FD, 0xD9FFD9, 0xFFD5DF, 0xF8F8F8, 0xF0EEC1, 0xC7FAF9, 0x80FF80, 0xFFFF80};

int pixelsOf(const QImage &image, const QColor &colour)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRgb wanted = colour.rgb();
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        count += int(std::count(line, line + rgb.width(), wanted));
    }
    return count;
}

} // namespace

TEST(GroupingX, DeskRowGroupsAreChosenInTheGroupWindowAndPainted)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(64, seatsUpTo(64));
    const XSession::Window main = x.startAtMainWindow();
    ASSERT_TRUE(main.valid());
    const QImage before = x.screenshot();

    // "Group broadcast" in slot 4 of the function frame: the group window
    // asks for the pattern first.
    x.click(main.client.topLeft() + slotCentre(FunctionFrame, 4));
    const XSession::Window plan = x.waitForWindow(QStringLiteral("^ ?Group definition ?$"));
    ASSERT_TRUE(plan.valid());
    x.settle(500);
    // "Vertical" (the first pattern, 626 twips into its frame at 216, 120;
    // 264 twips down), then OK (468, 1680 twips, 1095 x 375).
    x.click(plan.client.topLeft() + QPoint((216 + 626) / 12 + 10, (120 + 264 + 114) / 12));
    x.settle(300);
    x.click(plan.client.topLeft() + QPoint((468 + 547) / 12, (1680 + 187) / 12));
    ASSERT_TRUE(x.waitForWindowGone(QStringLiteral("^ ?Group definition ?$")));

    // The routing goes back to the teacher's box (81) before the groups
    // take their sources.
    const std::vector<std::string> frames = x.framesUntilQuiet();
    const auto startsWith = [&](const char *prefix) {
        return std::any_of(frames.begin(), frames.end(), [&](const std::string &f) { return f.rfind(prefix, 0) == 0; });
    };
    EXPECT_TRUE(startsWith("F")) << "the routing mask";
    EXPECT_TRUE(startsWith("S 81")) << "the teacher's own switch";

    // Every desk row in its colour: each of the eight colours now covers
    // far more of the screen than before.
    x.settle(500);
    const QImage after = x.screenshot();
    x.saveScreenshot(QDir::temp().filePath(QStringLiteral("voq_grouping_x.png")));
    for (const qint32 stored : RowColours) {
        const QColor colour = storedToQColor(stored);
        EXPECT_GT(pixelsOf(after, colour), pixelsOf(before, colour) + 8 * 200) << colour.name().toStdString();
    }
    EXPECT_EQ(x.endConsole(), 0);
}
