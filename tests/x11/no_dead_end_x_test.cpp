// The console never locks itself up: a click on a seat followed by no move
// of the pointer (the keyboard next, a touch screen, a pointer that jumps)
// leaves the next click on a function button and F9 taken; and so does
// every window the console opens, closed each way a teacher closes it: its
// own button or key, Escape, the title bar's close box and the window
// manager's close (Alt+F4).
#include "x_exam_setup.h"
#include "x_session.h"
#include "x_titles.h"

#include "core/console.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Seat 1's painted seat-locate code in the 64-seat main window.
constexpr QPoint FirstSeat{42, 46};
constexpr QPoint TeacherPicture{835, 43};

// The console takes a function click and F9: "Teaching mode" goes on and
// off (each switch talks to the host), and F9 asks for the login, which
// Escape leaves.
::testing::AssertionResult consoleTakesClicksAndF9(XSession &x, const XSession::Window &main)
{
    x.framesUntilQuiet(500);
    x.click(main.client.topLeft() + slotCentre(FunctionFrame, 2));
    if (x.framesUntilQuiet().empty())
        return ::testing::AssertionFailure() << "a click on \"Teaching mode\" was not taken";
    x.click(main.client.topLeft() + slotCentre(FunctionFrame, 2));
    if (x.framesUntilQuiet().empty())
        return ::testing::AssertionFailure() << "the second click on \"Teaching mode\" was not taken";
    x.activate(main);
    x.key(QStringLiteral("F9"));
    const XSession::Window login = x.waitForWindow(QLatin1String(PasswordTitle), 4000);
    if (!login.valid())
        return ::testing::AssertionFailure() << "F9 was not taken";
    x.activate(login);
    x.key(QStringLiteral("Escape"));
    if (!x.waitForWindowGone(QLatin1String(PasswordTitle)))
        return ::testing::AssertionFailure() << "the login did not go on Escape";
    return ::testing::AssertionSuccess();
}

XSession::Window startLab(XSession &x)
{
    x.prepareLab(64, seatsUpTo(64));
    const XSession::Window main = x.startAtMainWindow();
    if (main.valid())
        x.framesUntilQuiet();
    return main;
}

} // namespace

TEST(NoDeadEndX, AClickOnASeatWithNoMoveAfterItLeavesFunctionsAndF9Taken)
{
    X_SESSION_OR_SKIP(x);
    const XSession::Window main = startLab(x);
    ASSERT_TRUE(main.valid());
    // The pointer jumps from the seat to the function button: no move over
    // the seat map after the release.
    x.click(main.client.topLeft() + FirstSeat);
    x.settle(300);
    x.click(main.client.topLeft() + slotCentre(FunctionFrame, 2));
    EXPECT_FALSE(x.framesUntilQuiet().empty()) << "the function click after a seat click was taken";
    x.click(main.client.topLeft() + slotCentre(FunctionFrame, 2));
    x.framesUntilQuiet();
    // The keyboard right after a click on a seat.
    x.click(main.client.topLeft() + FirstSeat);
    x.settle(300);
    x.key(QStringLiteral("F9"));
    EXPECT_TRUE(x.waitForWindow(QLatin1String(PasswordTitle), 4000).valid()) << "F9 after a seat click was taken";
    x.key(QStringLiteral("Escape"));
    EXPECT_TRUE(x.waitForWindowGone(QLatin1String(PasswordTitle)));
    x.click(main.client.topLeft() + FirstSeat);
    x.settle(300);
    EXPECT_TRUE(consoleTakesClicksAndF9(x, main));
    EXPECT_EQ(x.endConsole(), 0);
}

// ---- The sweep over the console's windows ----

namespace {

enum class CloseWay { OwnButton, Escape, TitleBarClose, WindowManagerClose };

const char *closeWayName(CloseWay way)
{
    switch (way) {
    case CloseWay::OwnButton: return "its own button";
    case CloseWay::Escape: return "Escape";
    case CloseWay::TitleBarClose: return "the title bar's close box";
    case CloseWay::WindowManagerClose: return "the window manager's close";
    }
    return "";
}

struct SweptWindow {
    const char *name;
    const char *title;
    // Opens the window from the main window, as the teacher does.
    std::function<void(XSession &, const XSession::Window &main)> open;
    // Its own closing button, in its client area.
    QPoint ownButton;
};

void clickOn(XSession &x, const XSession::Window &main, const QPoint &place)
{
    x.click(main.client.topLeft() + place);
}

void functionAndItem(XSession &x, const XSession::Window &main, int function, int item)
{
    x.click(main.client.topLeft() + slotCentre(FunctionFrame, function));
    x.settle(500);
    x.framesUntilQuiet();
    x.click(main.client.topLeft() + slotCentre(ItemFrame, item));
}

const SweptWindow SweptWindows[] = {
    {"the login of F9", "^Password$",
     [](XSession &x, const XSession::Window &main) {
         x.activate(main);
         x.key(QStringLiteral("F9"));
     },
     {176, 75}},
    {"Exam preparation", ExamSetupTitle,
     [](XSession &x, const XSession::Window &main) { functionAndItem(x, main, 7, 1); }, {566, 501}},
    {"Roll call", "^Roll call$", [](XSession &x, const XSession::Window &main) { functionAndItem(x, main, 1, 1); },
     {529, 354}},
    {"Teacher", "^Teacher$", [](XSession &x, const XSession::Window &main) { clickOn(x, main, TeacherPicture); },
     {447, 289}},
};

void closeWindow(XSession &x, const XSession::Window &shown, CloseWay way, const QPoint &ownButton)
{
    x.activate(shown);
    switch (way) {
    case CloseWay::OwnButton: x.click(shown.client.topLeft() + ownButton); break;
    case CloseWay::Escape: x.key(QStringLiteral("Escape")); break;
    case CloseWay::TitleBarClose:
        // openbox draws the close box at the right end of the title bar.
        x.click(QPoint(shown.frame.right() - 10, (shown.frame.top() + shown.client.top()) / 2));
        break;
    case CloseWay::WindowManagerClose: x.key(QStringLiteral("alt+F4")); break;
    }
}

class WindowSweepX : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(WindowSweepX, EachWayOfClosingLeavesFunctionsAndF9Taken)
{
    const SweptWindow &swept = SweptWindows[GetParam()];
    X_SESSION_OR_SKIP(x);
    const XSession::Window main = startLab(x);
    ASSERT_TRUE(main.valid());
    for (CloseWay way : {CloseWay::OwnButton, CloseWay::Escape, CloseWay::TitleBarClose,
                         CloseWay::WindowManagerClose}) {
        SCOPED_TRACE(std::string(swept.name) + ", closed by " + closeWayName(way));
        swept.open(x, main);
        const XSession::Window shown = x.waitForWindow(QLatin1String(swept.title));
        ASSERT_TRUE(shown.valid()) << "the window opens";
        x.settle(500);
        closeWindow(x, x.window(shown.id), way, swept.ownButton);
        // A question the closing asks (keep or drop the edits) is answered
        // with its default.
        x.settle(500);
        if (x.windowShown(QLatin1String(InformationTitle))) {
            x.key(QStringLiteral("Return"));
            x.waitForWindowGone(QLatin1String(InformationTitle));
        }
        EXPECT_TRUE(x.waitForWindowGone(QLatin1String(swept.title))) << "the window closed";
        EXPECT_TRUE(consoleTakesClicksAndF9(x, main));
    }
    EXPECT_EQ(x.endConsole(), 0);
}

std::string sweptWindowName(const ::testing::TestParamInfo<int> &info)
{
    static const char *const names[] = {"Login", "ExamPreparation", "RollCall", "Teacher"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowSweepX, ::testing::Range(0, int(std::size(SweptWindows))), sweptWindowName);
