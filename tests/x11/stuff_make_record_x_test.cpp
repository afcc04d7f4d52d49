// The material recording window under a real window manager: material
// item 1 opens it on top of the main window; the teacher ticks the
// students' boxes, picks segment 3, types a title and records the
// teacher's source; at Stop the length the boxes report is shown while the
// window waits for it, and it enters MusicMake.Par.
#include "x_session.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "support/fake_host_unit.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdlib>

namespace {

constexpr const char *WindowTitle = "^Record from audio sources$";
constexpr QPoint MusicFrame{792, 541};
// Material making is the function frame's slot 8, recording from the
// sources the item frame's slot 2 (after segment management).
constexpr int MaterialSlot = 8;
constexpr int RecordItemSlot = 2;
// In the window's client area (the first tab's page begins below its
// tabs): the students' target, the segment list, the title, Stop and
// Record.
constexpr QPoint StudentTarget{211, 96};
constexpr QPoint SegmentList{241, 134};
constexpr QPoint Title{326, 172};
constexpr QPoint StopButton{315, 249};
constexpr QPoint RecordButton{393, 249};

} // namespace

TEST(StuffMakeRecordX, RecordAndStopShowTheLengthTheBoxesReport)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(64, seatsUpTo(4), [](Console &c) { c.options.OptStudentDigRecorder = true; });
    const XSession::Window main = x.startAtMainWindow();
    ASSERT_TRUE(main.valid());
    x.click(main.client.topLeft() + slotCentre(FunctionFrame, MaterialSlot));
    x.framesUntilQuiet();
    x.click(main.client.topLeft() + slotCentre(ItemFrame, RecordItemSlot));
    const XSession::Window form = x.waitForWindow(QLatin1String(WindowTitle));
    ASSERT_TRUE(form.valid());
    x.settle(500);
    x.framesUntilQuiet();
    EXPECT_TRUE(x.windowState(form).contains("_NET_WM_STATE_ABOVE"));
    x.saveScreenshot(QDir::temp().filePath(QStringLiteral("voq_stuff_make_record_x_open.png")));

    x.click(form.client.topLeft() + StudentTarget);
    x.settle(300);
    x.click(form.client.topLeft() + SegmentList);
    x.settle(300);
    // The list opens on its blank entry; segment 3 is three below.
    for (int down = 0; down < 3; ++down)
        x.key(QStringLiteral("Down"));
    x.key(QStringLiteral("Return"));
    x.settle(300);
    x.click(form.client.topLeft() + Title);
    x.type(QStringLiteral("Lesson three"));
    x.settle(300);
    // The teacher's own source is what gets recorded.
    x.click(main.client.topLeft() + slotCentre(MusicFrame, 1));
    x.framesUntilQuiet();

    x.click(form.client.topLeft() + RecordButton);
    EXPECT_EQ(x.frames(1), (std::vector<std::string>{"r 03 00"}));
    x.settle(2500);
    x.saveScreenshot(QDir::temp().filePath(QStringLiteral("voq_stuff_make_record_x_recording.png")));

    // The boxes answer the stop with the length they recorded.
    x.host().onFrame = [&x](const QByteArray &frame) {
        if (frame.startsWith("s00"))
            x.host().send(QByteArray("\xAA" "A1T\x00\x01\x04\x02\r", 9));
    };
    x.host().watch();
    x.click(form.client.topLeft() + StopButton);
    EXPECT_EQ(x.frames(1), (std::vector<std::string>{"s 00 00"}));
    EXPECT_TRUE(x.waitUntil([&] { return x.readFile(QStringLiteral("ParFile/MusicMake.Par")).contains("00 : 01 : 42"); },
                            5000))
        << "the reported length enters the catalogue";
    EXPECT_TRUE(x.readFile(QStringLiteral("ParFile/MusicMake.Par")).contains("Lesson three"));
    x.host().onFrame = nullptr;
    EXPECT_EQ(x.endConsole(), 0);
}
