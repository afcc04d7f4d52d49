// A choice in the teacher or class selector that the console refuses (the
// password question cancelled, a wrong password, the question about
// unsaved work cancelled) leaves the selectors showing the teacher and the
// class still in force, at once and with no further input: every dialog is
// closed with the mouse and nothing is touched after it, since a key or a
// move of the pointer makes the console repaint its windows and would hide
// a selector left showing the refused choice. In the main window of a
// 64-seat lab and in the floating console of an 80-seat one. What the
// selectors show is read off the screen; the screens of each step are kept
// where VOQ_X_LOOK says.
#include "x_session.h"
#include "x_titles.h"

#include "classes/teacher_files.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/program_folders.h"

#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

// The lab has run before: teachers Anna and Bert, each with a password, and
// Anna's classes 1A and 2B.
constexpr const char *AnnasPassword = "anna7";
constexpr const char *WrongPassword = "bert4";

void twoTeachersAndTwoClasses(Console &c)
{
    CreateProgramFolders(c);
    const char *names[] = {"Anna", "Bert"};
    const char *passwords[] = {AnnasPassword, "bert5"};
    for (int row : {1, 2}) {
        TeacherRow &teacher = c.core.Teachers[size_t(row)];
        teacher[1] = SettingsCell::text(QStringLiteral("*"));
        teacher[2] = SettingsCell::text(QLatin1String(names[row - 1]));
        teacher[5] = SettingsCell::text(QLatin1String(passwords[row - 1]));
    }
    ASSERT_TRUE(SaveTeacherInfo(c));
    for (const char *name : {"1A", "2B"}) {
        Roster roster{};
        for (int n = 1; n <= 3; ++n)
            roster[size_t(n)].Name = QStringLiteral("%1 pupil %2").arg(QLatin1String(name)).arg(n);
        ASSERT_TRUE(WriteClassFile(c, QStringLiteral("Anna"), QLatin1String(name), roster));
    }
}

// The lines of the selectors' lists: the teacher list begins with the
// empty entry.
constexpr int TeacherLines = 3;
constexpr int AnnasLine = 1;
constexpr int BertsLine = 2;
constexpr int ClassLines = 2;
constexpr int LineOf1A = 0;
constexpr int LineOf2B = 1;

// Where the console's controls lie in the client area of the window that
// holds them: the main window with 64 seats, the floating console (in its
// first arrangement) with 80.
struct ConsolePlaces {
    int seats;
    QPoint teacherClassFrame;
    QPoint functionFrame;
    QPoint itemFrame;
};
constexpr ConsolePlaces InMainWindow{64, {792, 6}, FunctionFrame, ItemFrame};
constexpr ConsolePlaces InFloatingConsole{80, {10, 10}, {10, 190}, {10, 368}};

// The selectors' middles in their frame, and the part of each that shows
// the entry chosen (its text and its arrow, inside the border that the
// focus and the pointer light).
constexpr QPoint TeacherSelectorInFrame{148, 32};
constexpr QPoint ClassSelectorInFrame{148, 76};
QRect shownPart(const QPoint &middle) { return {middle - QPoint(60, 9), QSize(120, 18)}; }

// The password question's buttons; the message box's buttons stand
// 65 pixels above its bottom, OK alone in the middle, Cancel right of it.
constexpr QPoint PasswordOk{67, 75};
constexpr QPoint PasswordCancel{176, 75};
QPoint messageOk(const XSession::Window &box) { return {box.client.width() / 2, box.client.height() - 65}; }
QPoint messageCancel(const XSession::Window &box) { return {box.client.width() / 2 + 55, box.client.height() - 65}; }

// The roll call: its window's Call, and Close of the report that switching
// "Data management" off brings.
constexpr const char *RollCallTitle = "^Roll call$";
constexpr const char *RollCallReportTitle = "^The report of roll call$";
constexpr QPoint RollCallCall{411, 356};
constexpr QPoint RollCallReportClose{164, 274};
constexpr int DataManagementSlot = 1;
constexpr int RollCallSlot = 1;

enum class Selector { Teacher, Class };
enum class Refusal { PasswordCancelled, WrongPassword, UnsavedWorkKept };

struct RefusedChoice {
    const char *name; // also the test's name
    const ConsolePlaces *console;
    Selector selector;
    Refusal refusal;
};

const RefusedChoice RefusedChoices[] = {
    {"MainWindowTeacherPasswordCancelled", &InMainWindow, Selector::Teacher, Refusal::PasswordCancelled},
    {"MainWindowTeacherWrongPassword", &InMainWindow, Selector::Teacher, Refusal::WrongPassword},
    {"MainWindowTeacherUnsavedWorkKept", &InMainWindow, Selector::Teacher, Refusal::UnsavedWorkKept},
    {"MainWindowClassUnsavedWorkKept", &InMainWindow, Selector::Class, Refusal::UnsavedWorkKept},
    {"FloatingConsoleTeacherPasswordCancelled", &InFloatingConsole, Selector::Teacher, Refusal::PasswordCancelled},
    {"FloatingConsoleTeacherWrongPassword", &InFloatingConsole, Selector::Teacher, Refusal::WrongPassword},
    {"FloatingConsoleTeacherUnsavedWorkKept", &InFloatingConsole, Selector::Teacher, Refusal::UnsavedWorkKept},
    {"FloatingConsoleClassUnsavedWorkKept", &InFloatingConsole, Selector::Class, Refusal::UnsavedWorkKept},
};

// The console as the teacher works it: its selectors read off the screen
// and chosen from with the mouse.
class TeacherAtConsole {
public:
    TeacherAtConsole(XSession &x, const XSession::Window &main, const XSession::Window &console,
                     const ConsolePlaces &places, const char *name)
        : x_(x), main_(main), console_(console), places_(places), name_(name)
    {
    }

    QPoint at(const QPoint &inClient) const { return console_.client.topLeft() + inClient; }
    QPoint selector(Selector which) const
    {
        return at(places_.teacherClassFrame
                  + (which == Selector::Teacher ? TeacherSelectorInFrame : ClassSelectorInFrame));
    }

    // What each selector shows now.
    struct Shown {
        QImage teacher;
        QImage classes;
        const QImage &of(Selector which) const { return which == Selector::Teacher ? teacher : classes; }
        bool operator==(const Shown &other) const { return teacher == other.teacher && classes == other.classes; }
    };
    Shown shown()
    {
        const QImage screen = x_.screenshot();
        return {screen.copy(shownPart(selector(Selector::Teacher))), screen.copy(shownPart(selector(Selector::Class)))};
    }

    // A line of the selector's list, clicked in the list that opens over
    // the selector.
    ::testing::AssertionResult choose(Selector which, int line, int lines)
    {
        const QPoint middle = selector(which);
        x_.click(middle);
        XSession::Window list;
        x_.waitUntil([&] {
            list = listOver(middle);
            return list.valid();
        }, 3000);
        if (!list.valid())
            return ::testing::AssertionFailure() << "no list opened on a click on the selector";
        x_.settle(300);
        look("list");
        const QRect r = list.client;
        x_.click(QPoint(r.center().x(), r.top() + (2 * line + 1) * r.height() / (2 * lines)));
        return ::testing::AssertionSuccess();
    }

    // The password question answered with the mouse: `typed` and OK.
    ::testing::AssertionResult answerPassword(const char *typed)
    {
        const XSession::Window asked = x_.waitForWindow(QLatin1String(PasswordTitle), 4000);
        if (!asked.valid())
            return ::testing::AssertionFailure() << "no password question";
        x_.settle(300);
        x_.type(QLatin1String(typed));
        look("password");
        x_.click(asked.client.topLeft() + PasswordOk);
        if (!x_.waitForWindowGone(QLatin1String(PasswordTitle)))
            return ::testing::AssertionFailure() << "the password question stayed";
        return ::testing::AssertionSuccess();
    }

    // A roll call taken and ended as the teacher ends it, "Data management"
    // switched off: the attendance is left unsaved.
    ::testing::AssertionResult takeTheRoll()
    {
        x_.click(at(slotCentre(places_.functionFrame, DataManagementSlot)));
        x_.framesUntilQuiet();
        x_.click(at(slotCentre(places_.itemFrame, RollCallSlot)));
        const XSession::Window rollCall = x_.waitForWindow(QLatin1String(RollCallTitle));
        if (!rollCall.valid())
            return ::testing::AssertionFailure() << "no roll call window";
        x_.settle(400);
        look("roll call");
        x_.click(rollCall.client.topLeft() + RollCallCall);
        if (!x_.waitForWindowGone(QLatin1String(RollCallTitle)))
            return ::testing::AssertionFailure() << "the roll call window stayed";
        x_.framesUntilQuiet();
        x_.click(at(slotCentre(places_.functionFrame, DataManagementSlot)));
        const XSession::Window report = x_.waitForWindow(QLatin1String(RollCallReportTitle));
        if (!report.valid())
            return ::testing::AssertionFailure() << "no roll call report";
        x_.settle(400);
        look("report");
        x_.click(report.client.topLeft() + RollCallReportClose);
        if (!x_.waitForWindowGone(QLatin1String(RollCallReportTitle)))
            return ::testing::AssertionFailure() << "the roll call report stayed";
        x_.framesUntilQuiet();
        return ::testing::AssertionSuccess();
    }

    // The screen, kept where VOQ_X_LOOK says.
    void look(const char *step)
    {
        const QString folder = qEnvironmentVariable("VOQ_X_LOOK");
        if (!folder.isEmpty())
            x_.saveScreenshot(QStringLiteral("%1/%2-%3-%4.png")
                                  .arg(folder, QLatin1String(name_))
                                  .arg(++looks_, 2, 10, QLatin1Char('0'))
                                  .arg(QString::fromLatin1(step).replace(QLatin1Char(' '), QLatin1Char('-'))));
    }

private:
    // The program's window other than the console's own that lies over
    // the point.
    XSession::Window listOver(const QPoint &point)
    {
        const QStringList search{QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
                                 QStringLiteral("voq")};
        const QStringList ids = QString::fromLocal8Bit(x_.run(QStringLiteral("xdotool"), search))
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &id : ids) {
            if (id.trimmed() == main_.id || id.trimmed() == console_.id)
                continue;
            const XSession::Window w = x_.window(id.trimmed());
            if (w.valid() && w.client.contains(point))
                return w;
        }
        return {};
    }

    XSession &x_;
    XSession::Window main_;
    XSession::Window console_;
    ConsolePlaces places_;
    const char *name_;
    int looks_ = 0;
};

std::string describe(Selector which) { return which == Selector::Teacher ? "teacher" : "class"; }

class RefusedChoiceX : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(RefusedChoiceX, TheSelectorsShowWhatIsInForceAtOnce)
{
    const RefusedChoice &refused = RefusedChoices[GetParam()];
    X_SESSION_OR_SKIP(x);
    const int seats = refused.console->seats;
    x.prepareLab(seats, seatsUpTo(seats), twoTeachersAndTwoClasses);
    const XSession::Window main = x.startAtMainWindow();
    ASSERT_TRUE(main.valid());
    const XSession::Window window =
        seats == 80 ? x.waitForWindow(QLatin1String(ControlPanelTitle)) : main;
    ASSERT_TRUE(window.valid()) << "the floating console is shown";
    TeacherAtConsole console(x, main, window, *refused.console, refused.name);

    // Anna with her password and her class 1A.
    ASSERT_TRUE(console.choose(Selector::Teacher, AnnasLine, TeacherLines));
    ASSERT_TRUE(console.answerPassword(AnnasPassword));
    x.framesUntilQuiet();
    ASSERT_TRUE(console.choose(Selector::Class, LineOf1A, ClassLines));
    x.framesUntilQuiet();
    if (refused.refusal == Refusal::UnsavedWorkKept) {
        ASSERT_TRUE(console.takeTheRoll());
    }
    x.settle(300);
    console.look("in force");
    const TeacherAtConsole::Shown inForce = console.shown();

    // Bert, or Anna's other class.
    ASSERT_TRUE(refused.selector == Selector::Teacher ? console.choose(Selector::Teacher, BertsLine, TeacherLines)
                                                      : console.choose(Selector::Class, LineOf2B, ClassLines));
    const char *askedTitle = refused.refusal == Refusal::UnsavedWorkKept ? InformationTitle : PasswordTitle;
    const XSession::Window asked = x.waitForWindow(QLatin1String(askedTitle), 4000);
    ASSERT_TRUE(asked.valid()) << "the console asks before it takes the choice";
    x.settle(300);
    console.look("asked");
    // The choice shows while the console asks: the look below can tell it
    // from what is in force.
    const TeacherAtConsole::Shown choice = console.shown();
    ASSERT_NE(choice.of(refused.selector), inForce.of(refused.selector))
        << "the " << describe(refused.selector) << " selector shows the choice while the console asks";

    // Refused with the mouse; then nothing more.
    switch (refused.refusal) {
    case Refusal::PasswordCancelled: x.click(asked.client.topLeft() + PasswordCancel); break;
    case Refusal::WrongPassword: {
        x.type(QLatin1String(WrongPassword));
        x.click(asked.client.topLeft() + PasswordOk);
        const XSession::Window error = x.waitForWindow(QLatin1String(InformationTitle), 4000);
        ASSERT_TRUE(error.valid()) << "the wrong password is named";
        x.settle(300);
        console.look("password error");
        x.click(error.client.topLeft() + messageOk(error));
        break;
    }
    case Refusal::UnsavedWorkKept: x.click(asked.client.topLeft() + messageCancel(asked)); break;
    }
    TeacherAtConsole::Shown now;
    QDeadlineTimer second(1000);
    bool putBack = false;
    while (!putBack && !second.hasExpired())
        putBack = (now = console.shown()) == inForce;
    console.look("refused");
    // And it stays so.
    const bool cameBack = putBack;
    if (cameBack) {
        x.settle(1000);
        putBack = (now = console.shown()) == inForce;
    }
    if (!putBack) {
        const bool dialogShown =
            x.windowShown(QLatin1String(askedTitle)) || x.windowShown(QLatin1String(InformationTitle));
        for (Selector which : {Selector::Teacher, Selector::Class}) {
            if (now.of(which) == inForce.of(which))
                continue;
            ADD_FAILURE() << (cameBack ? "two seconds" : "a second") << " after the refusal the " << describe(which)
                          << " selector does not show what is in force: it shows "
                          << (now.of(which) == choice.of(which) ? "the refused choice" : "something else")
                          << (dialogShown ? " (a dialog is still shown)" : "");
            // Beside the screen a failed scenario keeps: the selector as it
            // was in force and as it stayed.
            const QString shots = qEnvironmentVariable("VOQ_X_SHOTS");
            if (!shots.isEmpty()) {
                const QString kept = QStringLiteral("%1/RefusedChoiceX.%2-%3-")
                                         .arg(shots, QLatin1String(refused.name),
                                              QString::fromStdString(describe(which)));
                inForce.of(which).save(kept + QStringLiteral("in-force.png"));
                now.of(which).save(kept + QStringLiteral("shown.png"));
            }
        }
    }
    EXPECT_EQ(x.endConsole(), 0);
}

std::string refusedChoiceName(const ::testing::TestParamInfo<int> &info)
{
    return RefusedChoices[info.param].name;
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedChoiceX, ::testing::Range(0, int(std::size(RefusedChoices))),
                         refusedChoiceName);
