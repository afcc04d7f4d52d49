// The console never locks itself up: a click on a seat followed by no move
// of the pointer (the keyboard next, a touch screen, a pointer that jumps)
// leaves the next click on a function button and F9 taken; and so does
// every window the console opens, closed each way a teacher closes it: its
// own button or key, Escape, the title bar's close box and the window
// manager's close (Alt+F4).
#include "core/advance_options.h"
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

void saveShot(XSession &x, const char *name)
{
    if (qEnvironmentVariableIsSet("VOQ_X_SHOTS"))
        x.saveScreenshot(qEnvironmentVariable("VOQ_X_SHOTS") + QLatin1Char('/') + QLatin1String(name) + ".png");
}

// The console takes a function click and F9: "Teaching mode" switches
// (each switch talks to the host and the button shows it) and back, and F9
// answers: the login with no function on, which Escape leaves, else the
// console's "cancel the current function first", which Return closes.
::testing::AssertionResult consoleTakesClicksAndF9(XSession &x, const XSession::Window &main)
{
    x.framesUntilQuiet(500);
    const bool wasOn = x.lit(main, FunctionFrame, 2);
    for (bool on : {!wasOn, wasOn}) {
        x.click(main.client.topLeft() + slotCentre(FunctionFrame, 2));
        if (x.framesUntilQuiet().empty() || x.lit(main, FunctionFrame, 2) != on) {
            saveShot(x, "function");
            return ::testing::AssertionFailure()
                   << "a click on \"Teaching mode\" did not switch it " << (on ? "on" : "off");
        }
    }
    // F9 answers with the login; once the login of this run is known, by
    // the system settings at once (their items replace the functions), and
    // F9 again leaves them; with a function on, by "cancel it first".
    const QRect teachingMode(main.client.topLeft() + slotCentre(FunctionFrame, 2) - QPoint(25, 20), QSize(50, 40));
    const QImage functionsShown = x.screenshot().copy(teachingMode);
    x.activate(main);
    x.key(QStringLiteral("F9"));
    const char *answer = wasOn ? InformationTitle : PasswordTitle;
    bool settingsShown = false;
    x.waitUntil([&] {
        settingsShown = !wasOn && x.screenshot().copy(teachingMode) != functionsShown;
        return settingsShown || x.windowShown(QLatin1String(answer));
    }, 4000);
    if (settingsShown) {
        x.settle(500);
        x.key(QStringLiteral("F9"));
        if (!x.waitUntil([&] { return x.screenshot().copy(teachingMode) == functionsShown; }, 4000)) {
            saveShot(x, "f9");
            return ::testing::AssertionFailure() << "F9 did not leave the system settings";
        }
        return ::testing::AssertionSuccess();
    }
    const XSession::Window shown = x.waitForWindow(QLatin1String(answer), 100);
    if (!shown.valid()) {
        saveShot(x, "f9");
        return ::testing::AssertionFailure() << "F9 was not answered";
    }
    // Read before it is answered.
    x.settle(700);
    x.activate(shown);
    x.key(wasOn ? QStringLiteral("Return") : QStringLiteral("Escape"));
    if (!x.waitForWindowGone(QLatin1String(answer)))
        return ::testing::AssertionFailure() << "F9's answer did not go";
    return ::testing::AssertionSuccess();
}

XSession::Window startLab(XSession &x, const std::function<void(Console &)> &options = {})
{
    x.prepareLab(64, seatsUpTo(64), options);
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

// The source buttons act within the press and reset their pictures on the
// release: a click on each, the pointer then jumping away,
// leaves the console taking the next function click and F9. The public
// buttons open windows: the sweep below closes them.
TEST(NoDeadEndX, AClickOnThePanelWithNoMoveAfterItLeavesFunctionsAndF9Taken)
{
    X_SESSION_OR_SKIP(x);
    const XSession::Window main = startLab(x);
    ASSERT_TRUE(main.valid());
    // "Teacher", "Earphone", "Control PC", "Content PC".
    for (const QPoint &button : {QPoint(832, 573), QPoint(904, 573), QPoint(832, 626), QPoint(904, 626)}) {
        SCOPED_TRACE(::testing::Message() << "the panel button at " << button.x() << "," << button.y());
        x.click(main.client.topLeft() + button);
        x.settle(300);
        EXPECT_TRUE(consoleTakesClicksAndF9(x, main));
    }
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
    const char *name; // also the test's name
    const char *title;
    // Opens the window from the main window, as the teacher does.
    std::function<void(XSession &, const XSession::Window &main)> open;
    // Closes it by its own button (or menu); none where the window has no
    // closing control of its own.
    std::function<void(XSession &, const XSession::Window &shown)> own;
    // What takes the teacher back to the functions after it closed: the
    // system settings are left by their item switched off and F9.
    std::function<void(XSession &, const XSession::Window &main)> back = {};
    // A window whose closing button is no cancelling one stays on Escape.
    bool escapeCloses = true;
    // The lab's options, and what the teacher does once before the window
    // can open.
    std::function<void(Console &)> options = {};
    std::function<void(XSession &, const XSession::Window &main)> prepare = {};
};

void clickOn(XSession &x, const XSession::Window &main, const QPoint &place)
{
    x.click(main.client.topLeft() + place);
}

// A function switched on and one of its items clicked.
auto item(int function, int item)
{
    return [function, item](XSession &x, const XSession::Window &main) {
        x.switchOn(main, function);
        x.click(main.client.topLeft() + slotCentre(ItemFrame, item));
    };
}

// F9 (and the master login) and one of the system-settings items.
auto settingsItem(int item)
{
    return [item](XSession &x, const XSession::Window &main) {
        // The login is asked for once in a run.
        x.activate(main);
        x.key(QStringLiteral("F9"));
        const XSession::Window login = x.waitForWindow(QLatin1String(PasswordTitle), 2000);
        if (login.valid()) {
            x.type(QLatin1String(MasterLogin));
            x.key(QStringLiteral("Return"));
            ASSERT_TRUE(x.waitForWindowGone(QLatin1String(PasswordTitle)));
        }
        x.framesUntilQuiet(1500);
        x.click(main.client.topLeft() + slotCentre(ItemFrame, item));
    };
}

auto leaveSettings(int item)
{
    return [item](XSession &x, const XSession::Window &main) {
        if (x.lit(main, ItemFrame, item)) {
            x.click(main.client.topLeft() + slotCentre(ItemFrame, item));
            x.framesUntilQuiet(800);
        }
        x.activate(main);
        x.key(QStringLiteral("F9"));
        x.framesUntilQuiet(1500);
    };
}

auto at(const QPoint &place)
{
    return [place](XSession &x, const XSession::Window &main) { clickOn(x, main, place); };
}

// The window's own button at a place of its client area.
auto button(const QPoint &place)
{
    return [place](XSession &x, const XSession::Window &shown) { x.click(shown.client.topLeft() + place); };
}

// The recorder's File menu and its last entry, "Exit".
void fileExit(XSession &x, const XSession::Window &shown)
{
    x.click(shown.client.topLeft() + QPoint(33, 11));
    x.settle(400);
    x.key(QStringLiteral("Up"));
    x.key(QStringLiteral("Return"));
}

// F6 and F7 with the options that offer their windows.
auto functionKey(const char *name)
{
    return [name](XSession &x, const XSession::Window &main) {
        x.activate(main);
        x.key(QLatin1String(name));
    };
}

// The quiz switched on and F5: its one-question summary, which F5 closes
// again.
void quizSummary(XSession &x, const XSession::Window &main)
{
    x.switchOn(main, 7);
    x.activate(main);
    x.key(QStringLiteral("F5"));
}

// A teacher made in the Teacher window and chosen, as the first start does.
void makeTeacher(XSession &x, const XSession::Window &main)
{
    ASSERT_TRUE(x.makeTeacher(main, QStringLiteral("Ann Lee")));
}

constexpr QPoint AskHelpButton{832, 154};
constexpr QPoint EarphoneAdjustmentButton{904, 154};
constexpr QPoint ClassPicture{835, 85};

const SweptWindow SweptWindows[] = {
    {"Login",
     "^Password$",
     [](XSession &x, const XSession::Window &main) {
         x.activate(main);
         x.key(QStringLiteral("F9"));
     },
     button({176, 75})},
    {"Teacher", "^Teacher$", at(TeacherPicture), button({447, 289})},
    {"ClassWithNoTeacher", "^Information$", at(ClassPicture), button({201, 84})},
    {"Class", "^Class$", at(ClassPicture), button({733, 321}), {}, false, {}, makeTeacher},
    {"ProtocolTransmission", "^Protocol transmission$", functionKey("F6"), button({521, 569}), {}, true,
     [](Console &c) { c.options.OptHandleSend = true; }},
    {"TransmissionRecord", "^Transmission record$", functionKey("F7"), button({870, 468}), {}, true,
     [](Console &c) { c.options.OptHistory = true; }},
    {"QuizSummary", "^The summary of a single subject$", quizSummary,
     [](XSession &x, const XSession::Window &) { x.key(QStringLiteral("F5")); }},
    {"Help", "^Help message$",
     [](XSession &x, const XSession::Window &main) {
         x.activate(main);
         x.key(QStringLiteral("F1"));
     },
     {}},
    {"AskHelpFromStudent", "^ *Ask help from student *$", at(AskHelpButton), button({172, 205})},
    {"EarphoneAdjustment", "^Earphone adjustment$", at(EarphoneAdjustmentButton), button({173, 140})},
    // Data management
    {"RollCall", "^Roll call$", item(1, 1), button({529, 354})},
    {"GradeHomework", "^Grade homework$", item(1, 2), button({554, 574})},
    // Teaching mode
    {"RandomPickUp", "^Random pick up$", item(2, 2), button({178, 124})},
    {"RecordingProgram", "^Recording program$", item(2, 3), fileExit, {}, false},
    {"OperateStudentBox", "^Operate student box$", item(2, 4), button({190, 370}), {}, false},
    // Team practice, group broadcast, audio buffet
    {"TeamDefinition", "^Team definition$", item(3, 1), button({227, 331})},
    {"GroupDefinition", "^Group definition$", item(4, 1), button({195, 154})},
    {"AudioList", "^Audio list$", item(5, 1), button({195, 262})},
    // Quiz
    {"ExamPreparation", ExamSetupTitle, item(7, 1), button({566, 501})},
    {"QuizWithNoStandardAnswer", "^Information$", item(7, 2), button({152, 84})},
    {"Transcript", "^Transcript$", item(7, 3), button({638, 503})},
    {"AnalyticSheet", "^Analytic sheet$", item(7, 4), button({795, 104})},
    {"TurnInHomework", "^ *Turn in homework *$", item(7, 5), button({272, 337})},
    // Materials editing
    {"SegmentManagement", "^Segment management$", item(8, 1), button({560, 393})},
    {"RecordFromAudioSources", "^Record from audio sources$", item(8, 2), button({434, 385}), {}, false},
    {"DownloadAudioFile", "^ *Download audio file *$", item(8, 3), button({407, 612})},
    {"SetRepetitionPoint", "^Set repetition point$", item(8, 4), button({804, 473})},
    {"AacFileSetup", "^AAC file setup$", item(8, 5), button({802, 453})},
    {"AacFileDownload", "^ *AAC file download *$", item(8, 6), button({407, 612})},
    {"AacTurnIn", "^ *AAC trun-in *$", item(8, 7), button({272, 337})},
    {"AacFilePractice", "^AAC file practice$", item(8, 9), {}},
    // International mode
    {"KioskOperate", "^Operate student box$", item(9, 3), button({163, 251}), {}, false},
    {"KioskTurnIn", "^ *Turn in homework from kiosk *$", item(9, 4), button({619, 397})},
    {"KioskGrade", "^Grade homework$", item(9, 5), button({646, 572})},
    // System settings
    {"VoqOption", "^VOQ option$", settingsItem(1), button({746, 522}), leaveSettings(1)},
    {"SourceLinkage", "^Audio/Video source linkage$", settingsItem(2), button({562, 533}), leaveSettings(2)},
    {"ReferenceColor", "^Reference color$", settingsItem(8), button({645, 495}), leaveSettings(8)},
    {"DelayTime", "^Delay time$", settingsItem(9), button({405, 512}), leaveSettings(9)},
    {"BoxFormat", "^VOQ box format$", settingsItem(10), button({341, 152}), leaveSettings(10)},
    {"UsbDiagnostics", "^USB diagnostics$", settingsItem(11), button({277, 97}), leaveSettings(11)},
};

void closeWindow(XSession &x, const XSession::Window &shown, CloseWay way, const SweptWindow &swept)
{
    x.activate(shown);
    switch (way) {
    case CloseWay::OwnButton: swept.own(x, shown); break;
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
    const XSession::Window main = startLab(x, swept.options);
    ASSERT_TRUE(main.valid());
    if (swept.prepare)
        swept.prepare(x, main);
    for (CloseWay way : {CloseWay::OwnButton, CloseWay::Escape, CloseWay::TitleBarClose,
                         CloseWay::WindowManagerClose}) {
        if (way == CloseWay::OwnButton && !swept.own)
            continue;
        SCOPED_TRACE(std::string(swept.name) + ", closed by " + closeWayName(way));
        swept.open(x, main);
        const XSession::Window shown = x.waitForWindow(QLatin1String(swept.title));
        if (!shown.valid())
            saveShot(x, "open");
        ASSERT_TRUE(shown.valid()) << "the window opens";
        x.settle(500);
        closeWindow(x, x.window(shown.id), way, swept);
        // A question the closing asks (keep or drop the edits) is answered
        // with its default.
        x.settle(500);
        if (x.windowShown(QLatin1String(InformationTitle))) {
            x.key(QStringLiteral("Return"));
            x.waitForWindowGone(QLatin1String(InformationTitle));
        }
        if (way == CloseWay::Escape && !swept.escapeCloses) {
            EXPECT_TRUE(x.windowShown(QLatin1String(swept.title))) << "the window stays";
            closeWindow(x, x.window(shown.id), CloseWay::OwnButton, swept);
        }
        EXPECT_TRUE(x.waitForWindowGone(QLatin1String(swept.title))) << "the window closed";
        if (swept.back)
            swept.back(x, main);
        EXPECT_TRUE(consoleTakesClicksAndF9(x, main));
    }
    EXPECT_EQ(x.endConsole(), 0);
}

std::string sweptWindowName(const ::testing::TestParamInfo<int> &info)
{
    return SweptWindows[info.param].name;
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowSweepX, ::testing::Range(0, int(std::size(SweptWindows))), sweptWindowName);
