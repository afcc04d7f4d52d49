// A box-recorder window under a real window manager: teaching item 7 opens
// it over the main window; it stays on top while the teacher works on the
// main window, its Record button blinks while every box records, and moved,
// closed and opened again it comes back where the teacher put it.
#include "x_session.h"

#include "core/advance_options.h"
#include "core/console.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdlib>

namespace {

constexpr const char *WindowTitle = "^Operate student box$";
constexpr const char *RecordingTitle = "^Operate student box \\( Be recording\\.\\.\\. \\)$";
// The audio frame of the 64-seat main window; the teacher's source takes
// its slot 1.
constexpr QPoint MusicFrame{792, 541};
// In the window's client area: the segment list (twips 240 + 1308,
// 120 + 360 in its frame) and Close (1740, 4260, 1095 x 375).
constexpr QPoint SegmentList{140, 55};
constexpr QPoint CloseButton{190, 370};
// The Stop button stands 948 twips left of Record.
constexpr int ButtonPitch = 79;

// The lit Record picture (red) in the window, its middle; none while the
// blink covers it.
QPoint recordPicture(const QImage &screen, const QRect &client)
{
    QRect found;
    for (int y = client.top(); y <= client.bottom(); ++y) {
        for (int x = client.left(); x <= client.right(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            if (std::abs(c.red() - 0xd0) < 24 && std::abs(c.green() - 0x20) < 24 && std::abs(c.blue() - 0x20) < 24)
                found = found.united(QRect(x, y, 1, 1));
        }
    }
    return found.isEmpty() ? QPoint() : found.center();
}

} // namespace

TEST(BoxRecorderX, OnTopWhileTheTeacherWorksItBlinksAndComesBackWhereItWasMoved)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(64, seatsUpTo(4), [](Console &c) {
        AdvanceOptions &o = c.options;
        o.OptStudentDigRecorder = true;
        o.OptAssignPlay = true;
        // No other teaching item: the box operation takes the second
        // slot, after the console's recorder item, which the lab keeps.
        o.OptSpyTalk = false;
        o.OptZylBox = false;
        o.OptTuitionTrl = false;
        o.OptTuitionRandom = false;
        o.OptTuitionRec = false;
        o.OptDigTapeRec = false;
        o.OptRob = false;
        o.OptNetworkLink = false;
    });
    constexpr int itemSlot = 2;
    const XSession::Window main = x.startAtMainWindow();
    ASSERT_TRUE(main.valid());
    x.click(main.client.topLeft() + slotCentre(FunctionFrame, 2));
    x.framesUntilQuiet();
    x.click(main.client.topLeft() + slotCentre(MusicFrame, 1));
    x.framesUntilQuiet();

    x.click(main.client.topLeft() + slotCentre(ItemFrame, itemSlot));
    XSession::Window form = x.waitForWindow(QLatin1String(WindowTitle));
    ASSERT_TRUE(form.valid());
    x.settle(500);
    EXPECT_TRUE(x.windowState(form).contains("_NET_WM_STATE_ABOVE"));
    EXPECT_TRUE(main.client.contains(form.client.center())) << "over the main window";

    // Segment 5 from the list, then Record.
    x.click(form.client.topLeft() + SegmentList);
    x.settle(300);
    // The list opens on its first segment.
    for (int down = 0; down < 4; ++down)
        x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return"));
    x.settle(500);
    const QPoint record = recordPicture(x.screenshot(), form.client);
    ASSERT_FALSE(record.isNull()) << "Record is lit";
    x.click(record);
    EXPECT_EQ(x.frames(1), (std::vector<std::string>{"r 05 00"}));
    EXPECT_TRUE(x.waitForWindow(QLatin1String(RecordingTitle), 3000).valid());

    // The teacher works on the main window meanwhile: a click on its seat
    // map. The window stays above it, and its Record button blinks.
    x.click(main.client.topLeft() + QPoint(120, 400));
    x.settle(300);
    EXPECT_TRUE(x.windowState(form).contains("_NET_WM_STATE_ABOVE"));
    int lit = 0, dark = 0;
    const QRect button(record - QPoint(30, 10), QSize(60, 20));
    for (int look = 0; look < 12; ++look) {
        const QImage screen = x.screenshot();
        (recordPicture(screen, button).isNull() ? dark : lit) += 1;
        x.settle(110);
    }
    EXPECT_GT(lit, 0) << "the Record picture is seen";
    EXPECT_GT(dark, 0) << "and covered in turn: it blinks";
    x.saveScreenshot(QDir::temp().filePath(QStringLiteral("voq_box_recorder_x.png")));

    x.click(record - QPoint(ButtonPitch, 0));
    EXPECT_EQ(x.frames(1), (std::vector<std::string>{"s 00 00"}));
    EXPECT_TRUE(x.waitForWindow(QLatin1String(WindowTitle), 3000).valid());
    x.framesUntilQuiet();

    // Moved, closed, and opened again: where the teacher put it.
    x.run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), form.id, QStringLiteral("60"), QStringLiteral("90")});
    x.settle(500);
    form = x.window(form.id);
    const QPoint moved = form.frame.topLeft();
    EXPECT_LT((moved - QPoint(60, 90)).manhattanLength(), 40) << moved.x() << "," << moved.y();
    x.click(form.client.topLeft() + CloseButton);
    ASSERT_TRUE(x.waitForWindowGone(QLatin1String(WindowTitle)));
    x.framesUntilQuiet();
    x.click(main.client.topLeft() + slotCentre(ItemFrame, itemSlot));
    const XSession::Window again = x.waitForWindow(QLatin1String(WindowTitle));
    ASSERT_TRUE(again.valid());
    x.settle(500);
    const XSession::Window placed = x.window(again.id);
    EXPECT_LE((placed.frame.topLeft() - moved).manhattanLength(), 2)
        << placed.frame.x() << "," << placed.frame.y() << " instead of " << moved.x() << "," << moved.y();
    EXPECT_EQ(x.endConsole(), 0);
}
