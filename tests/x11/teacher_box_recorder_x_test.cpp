// The teacher box's recorder window under a real window manager: in
// teaching, the right button on the teacher's source opens it on top of
// the main window; the box's length reply shows in it, and a click on its
// record button reaches the host.
#include "x_session.h"
#include "x_titles.h"

#include "support/fake_host_unit.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

constexpr const char *RecorderTitle = "^Recording program";
// The audio frame of the 64-seat main window, in its pixels; the teacher's
// source takes its slot 1.
constexpr QPoint MusicFrame{792, 541};
// The record button, the fourth of the row at the window's foot.
constexpr QPoint RecordButton{248, 244};

} // namespace

TEST(TeacherBoxRecorderX, TheTeachersSourceOpensItOnTopAndItRecords)
{
    X_SESSION_OR_SKIP(x);
    x.prepareLab(64, seatsUpTo(64));
    const XSession::Window main = x.startAtMainWindow();
    ASSERT_TRUE(main.valid());
    x.click(main.client.topLeft() + slotCentre(FunctionFrame, 2));
    x.framesUntilQuiet();

    x.click(main.client.topLeft() + slotCentre(MusicFrame, 1), 3);
    const XSession::Window form = x.waitForWindow(QLatin1String(RecorderTitle));
    ASSERT_TRUE(form.valid());
    EXPECT_EQ(x.frames(2), (std::vector<std::string>{"t 81 00", "X 01 00"}));
    // Over the main window, whose middle it covers.
    EXPECT_TRUE(main.client.contains(form.client.center()));
    x.host().send(FakeHostUnit::replyFrame(81, QByteArray("T") + char(0) + char(2) + char(0) + char(5)));
    x.settle(1000);
    x.saveScreenshot(QDir::temp().filePath(QStringLiteral("voq_teacher_box_recorder_x.png")));

    x.click(form.client.topLeft() + RecordButton);
    EXPECT_EQ(x.frames(4), (std::vector<std::string>{"P 03 00", "t 81 00", "Q 01 00", "t 99 00"}));
    EXPECT_TRUE(x.waitForWindow(QStringLiteral("^Recording program \\[Recording program\\]$"), 3000).valid());
    EXPECT_EQ(x.endConsole(), 0);
}
