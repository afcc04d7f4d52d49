// The floating console: its arrangements as data, and the started
// console of an 80-seat lab driven through real keys and mouse events:
// where the window opens, how the keys, its tab strips, the right click and
// the settings move it, where a teacher's place is kept; one key press is
// one key however long its handler runs events.
#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/ask_form.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/console_arrangements.h"
#include "mainwin/hand_box_form.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/teacher_class_change.h"
#include "mainwin/teacher_class_frame.h"
#include "panel/console_panel_view.h"
#include "panel/panel_state.h"
#include "seatmap/seat_map_widget.h"
#include "support/fake_host_console.h"
#include "support/run_events.h"

#include "mouse_events.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

void mouseClick(QWidget *widget, const QPoint &at, Qt::MouseButton button = Qt::LeftButton)
{
    mousePress(widget, at, button);
    mouseRelease(widget, at, button);
}

void runEventsFor(int ms)
{
    runEventsUntil([] { return false; }, ms);
}

// ---- The arrangements as data ----

TEST(ConsoleArrangements, EveryLayoutAndPagePlacesTheWindowAndItsFrames)
{
    using R = FrameRule;
    struct Case {
        int layout, page;
        int width, height;
        bool tab2, tab4;
        FramePlacement teacher, pub, function, items, music, noMusic;
    };
    const auto at = [](int l, int t) { return FramePlacement{R::At, qint16(l), qint16(t)}; };
    const FramePlacement hidden{R::Hidden, 0, 0}, keep{R::Keep, 0, 0}, perEar{R::PerEar, 0, 0};
    const Case cases[] = {
        {1, 1, 3000, 5330, true, false, at(10, 10), at(10, 120), at(10, 190), hidden, hidden, hidden},
        {1, 2, 3000, 5330, true, false, hidden, hidden, hidden, at(10, 10), at(10, 188), perEar},
        {2, 1, 5810, 3150, true, false, at(10, 10), at(10, 108), at(245, 10), hidden, hidden, hidden},
        {2, 2, 5810, 3150, true, false, hidden, hidden, hidden, at(10, 10), at(245, 10), perEar},
        {3, 1, 3000, 3180, false, true, at(10, 10), at(10, 108), hidden, hidden, hidden, hidden},
        {3, 2, 3000, 3180, false, true, hidden, hidden, at(10, 10), hidden, hidden, hidden},
        {3, 3, 3000, 3180, false, true, hidden, hidden, hidden, at(10, 10), hidden, hidden},
        {3, 4, 3000, 3180, false, true, hidden, hidden, hidden, hidden, at(10, 10), perEar},
        {4, 1, 3000, 9000, false, false, at(10, 10), at(10, 120), at(10, 190), at(10, 368), at(10, 546), keep},
        {5, 1, 11405, 2585, false, false, at(10, 10), at(10, 108), at(244, 10), at(478, 10), at(712, 10), keep},
    };
    const auto same = [](const FramePlacement &a, const FramePlacement &b) {
        return a.Rule == b.Rule && (a.Rule != R::At || (a.Left == b.Left && a.Top == b.Top));
    };
    for (const Case &c : cases) {
        const auto a = ConsoleArrangementFor(c.layout, c.page);
        ASSERT_TRUE(a) << c.layout;
        const std::string at = std::to_string(c.layout) + "/" + std::to_string(c.page);
        EXPECT_EQ(a->Page, c.page) << at;
        EXPECT_EQ(QSize(a->WidthTwips, a->HeightTwips), QSize(c.width, c.height)) << at;
        EXPECT_EQ(a->Tab2.Visible, c.tab2) << at;
        EXPECT_EQ(a->Tab4.Visible, c.tab4) << at;
        EXPECT_TRUE(same(a->TeacherClass, c.teacher)) << at;
        EXPECT_TRUE(same(a->Public, c.pub)) << at;
        EXPECT_TRUE(same(a->Function, c.function)) << at;
        EXPECT_TRUE(same(a->Items, c.items)) << at;
        EXPECT_TRUE(same(a->Music, c.music)) << at;
        EXPECT_TRUE(same(a->NoMusic, c.noMusic)) << at;
    }
    // The tab strips of layouts 1 to 3 (pixels).
    EXPECT_EQ(QRect(ConsoleArrangementFor(1, 1)->Tab2.Left, ConsoleArrangementFor(1, 1)->Tab2.Top,
                    ConsoleArrangementFor(1, 1)->Tab2.Width, ConsoleArrangementFor(1, 1)->Tab2.Height),
              QRect(69, 378, 114, 32));
    EXPECT_EQ(QRect(ConsoleArrangementFor(2, 2)->Tab2.Left, ConsoleArrangementFor(2, 2)->Tab2.Top,
                    ConsoleArrangementFor(2, 2)->Tab2.Width, ConsoleArrangementFor(2, 2)->Tab2.Height),
              QRect(188, 197, 114, 32));
    EXPECT_EQ(QRect(ConsoleArrangementFor(3, 4)->Tab4.Left, ConsoleArrangementFor(3, 4)->Tab4.Top,
                    ConsoleArrangementFor(3, 4)->Tab4.Width, ConsoleArrangementFor(3, 4)->Tab4.Height),
              QRect(17, 196, 214, 32));
    // A page left over from layout 3 counts as page 1 in layouts 1 and 2;
    // layouts 4 and 5 have one page; no other layout is arranged.
    EXPECT_EQ(ConsoleArrangementFor(1, 3)->Page, 1);
    EXPECT_EQ(ConsoleArrangementFor(2, 4)->Page, 1);
    EXPECT_EQ(ConsoleArrangementFor(3, 0)->Page, 1);
    EXPECT_EQ(ConsoleArrangementFor(4, 2)->Page, 1);
    EXPECT_FALSE(ConsoleArrangementFor(0, 1));
    EXPECT_FALSE(ConsoleArrangementFor(6, 1));
}

TEST(ConsoleArrangements, F3CyclesThroughTheLayoutsToTheirHomePlaces)
{
    const std::pair<int, QPoint> expected[] = {
        {1, {4635, 1600}}, {5, {420, 3000}}, {2, {3420, 3000}}, {3, {4635, 3000}}, {4, {4635, 200}},
    };
    int layout = 4;
    for (const auto &[next, home] : expected) {
        layout = NextConsoleLayout(layout);
        EXPECT_EQ(layout, next);
        int left = -1, top = -1;
        GetConsoleWindowHome(layout, left, top);
        EXPECT_EQ(QPoint(left, top), home) << layout;
    }
    EXPECT_EQ(NextConsoleLayout(0), 0) << "a damaged layout stays";
    int left = 7, top = 9;
    GetConsoleWindowHome(9, left, top);
    EXPECT_EQ(QPoint(left, top), QPoint(7, 9));
    EXPECT_EQ(QRect(DockedConsolePlace.Left, DockedConsolePlace.Top, DockedConsolePlace.Width,
                    DockedConsolePlace.Height),
              QRect(4635, 2250, 3000, 4730));
}

// ---- The started console ----

void sendKey(QWidget *widget, int key, Qt::KeyboardModifiers held = Qt::NoModifier, const QString &text = {},
             quint32 scanCode = 0)
{
    QKeyEvent press(QEvent::KeyPress, key, held, scanCode, 0, 0, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, held, scanCode, 0, 0, text);
    QApplication::sendEvent(widget, &release);
}

std::function<void(AskForm &)> typing(const QString &entry)
{
    return [entry](AskForm &ask) {
        QLineEdit *line = ask.PasswordText();
        line->setText(entry);
        sendKey(line, Qt::Key_Return);
    };
}

std::vector<int> allSeats()
{
    std::vector<int> seats;
    for (int seat = 1; seat <= 80; ++seat)
        seats.push_back(seat);
    return seats;
}

class FloatingConsole : public ::testing::Test {
protected:
    void start(const std::function<void(AdvanceOptions &)> &adjust = {}, bool boxCodes = true)
    {
        ASSERT_TRUE(lab.host.isReady());
        lab.writeLab(4, 2, boxCodes ? allSeats() : std::vector<int>{}, [&](AdvanceOptions &o) {
            o.OptSiteNumber = 80;
            if (adjust)
                adjust(o);
        });
        ASSERT_EQ(lab.start(), StartupResult::Running);
        lab.framesWithin(200);
    }
    Console &c() { return lab.console(); }
    MainForm &main() { return *c().mainwin.MainWindow; }
    HandBoxForm &handBox() { return *c().mainwin.HandBoxWindow; }
    QWidget *keys() { return main().TempText(); }
    void key(int k) { sendKey(keys(), k); }
    // The window as the teacher sees it: its outer place and size (twips).
    QRect placeShown()
    {
        const HandBoxForm &w = handBox();
        return {w.x() * 12, w.y() * 12, (w.width() + 6) * 12, (w.height() + 31) * 12};
    }
    bool frameShown(PanelFrameKind kind, int family = 0)
    {
        QWidget *frame = handBox().ConsolePanel()->frameWidget(kind, family);
        return frame && frame->isVisible();
    }

    FakeHostConsole lab;
};

TEST_F(FloatingConsole, StartsAtTheHomePlaceAndFollowsF2EscF3TheTabsAndTheRightClick)
{
    start();
    ASSERT_TRUE(c().mainwin.HandBoxWindow);
    EXPECT_TRUE(handBox().isVisible());
    EXPECT_EQ(handBox().windowTitle(), QStringLiteral("Control panel"));
    EXPECT_TRUE(handBox().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(placeShown(), QRect(4632, 204, 3000, 9000)) << "layout 4 at 4635, 200 (whole pixels)";
    for (PanelFrameKind kind : {PanelFrameKind::Public, PanelFrameKind::Function, PanelFrameKind::Music})
        EXPECT_TRUE(frameShown(kind));
    EXPECT_TRUE(frameShown(PanelFrameKind::Item, 0));
    EXPECT_TRUE(handBox().TeacherClass()->isVisible());
    // The main window carries no console frame.
    EXPECT_FALSE(main().ConsolePanel()->frameWidget(PanelFrameKind::Function)->isVisible());
    EXPECT_FALSE(main().TeacherClass()->isVisible());

    key(Qt::Key_F2);
    EXPECT_FALSE(handBox().isVisible());
    key(Qt::Key_F2);
    EXPECT_TRUE(handBox().isVisible());
    key(Qt::Key_Escape);
    EXPECT_FALSE(handBox().isVisible()) << "Esc with no seat marked";
    key(Qt::Key_F3);
    EXPECT_FALSE(handBox().isVisible()) << "F3 only re-lays a shown console";
    key(Qt::Key_F2);

    // F3 from the floating console itself: layout 1, page 1 at its home.
    sendKey(handBox().TempText(), Qt::Key_F3);
    EXPECT_EQ(placeShown(), QRect(4632, 1596, 3000, 5328));
    QTabBar *tabs = handBox().TabStrip(2);
    ASSERT_TRUE(tabs->isVisible());
    EXPECT_FALSE(handBox().TabStrip(4)->isVisible());
    EXPECT_TRUE(frameShown(PanelFrameKind::Function));
    EXPECT_FALSE(frameShown(PanelFrameKind::Item, 0));
    // Its second tab shows the items and the sources.
    mouseClick(tabs, tabs->tabRect(1).center());
    EXPECT_EQ(c().mainwinState.ConsolePage, 2);
    EXPECT_FALSE(frameShown(PanelFrameKind::Function));
    EXPECT_TRUE(frameShown(PanelFrameKind::Item, 0));
    EXPECT_TRUE(frameShown(PanelFrameKind::Music));
    EXPECT_EQ(handBox().ConsolePanel()->frameWidget(PanelFrameKind::Music)->geometry().topLeft(), QPoint(10, 188));
    // Through 5, 2 and 3 back to 4.
    for (const QRect &expected : {QRect(420, 3000, 11400, 2580), QRect(3420, 3000, 5808, 3156),
                                  QRect(4632, 3000, 3000, 3180), QRect(4632, 204, 3000, 9000)}) {
        key(Qt::Key_F3);
        EXPECT_EQ(placeShown(), expected);
    }
    EXPECT_EQ(c().runtime.ConsoleLayout, 4);

    // A right click on a seat hides and shows the console.
    SeatMapWidget *map = main().SeatMap();
    const QPoint seat7 = c().seats.SeatPos[7].center();
    mouseClick(map, seat7, Qt::RightButton);
    EXPECT_FALSE(handBox().isVisible());
    mouseClick(map, seat7, Qt::RightButton);
    EXPECT_TRUE(handBox().isVisible());
    // And a right click on the console itself hides it.
    mouseClick(handBox().ConsolePanel()->frameWidget(PanelFrameKind::Function), QPoint(3, 3), Qt::RightButton);
    EXPECT_FALSE(handBox().isVisible());
    EXPECT_TRUE(c().mainwinState.HandBoxTag.isEmpty());
    // The close box hides it too; the console can be called back.
    key(Qt::Key_F2);
    EXPECT_FALSE(handBox().close());
    EXPECT_FALSE(handBox().isVisible());
    key(Qt::Key_F2);
    EXPECT_TRUE(handBox().isVisible());
}

TEST_F(FloatingConsole, F9DocksTheSettingsPageAndLeavingBringsTheConsoleBack)
{
    start();
    lab.app.login.answerWith(typing(QStringLiteral("quintel")));
    key(Qt::Key_F9);
    ASSERT_EQ(c().core.CurrentFunction, SystemSettingsFunction);
    EXPECT_EQ(placeShown(), QRect(4632, 2256, 3000, 4728));
    EXPECT_TRUE(frameShown(PanelFrameKind::Item, 99));
    for (PanelFrameKind kind : {PanelFrameKind::Public, PanelFrameKind::Function, PanelFrameKind::Music})
        EXPECT_FALSE(frameShown(kind));
    EXPECT_FALSE(handBox().TeacherClass()->isVisible());
    EXPECT_FALSE(main().ConsolePanel()->frameWidget(PanelFrameKind::Item, 99)->isVisible());
    // F2 in the settings shows and hides the docked page as it is.
    key(Qt::Key_F2);
    EXPECT_FALSE(handBox().isVisible());
    key(Qt::Key_F2);
    EXPECT_TRUE(handBox().isVisible());

    key(Qt::Key_F9);
    EXPECT_EQ(c().core.CurrentFunction, 0);
    EXPECT_EQ(placeShown(), QRect(4632, 204, 3000, 9000));
    EXPECT_TRUE(frameShown(PanelFrameKind::Function));
    EXPECT_FALSE(frameShown(PanelFrameKind::Item, 99));
    EXPECT_TRUE(handBox().isVisible());
}

TEST_F(FloatingConsole, AFirstRunWithEightySeatsShowsTheSettingsPage)
{
    lab.app.login.answerWith(typing(QStringLiteral("quintel")));
    start({}, false);
    EXPECT_EQ(lab.app.login.shown(), 1);
    EXPECT_EQ(c().core.CurrentFunction, SystemSettingsFunction);
    ASSERT_TRUE(handBox().isVisible());
    EXPECT_EQ(placeShown(), QRect(4632, 2256, 3000, 4728));
    EXPECT_TRUE(frameShown(PanelFrameKind::Item, 99));
}

// One press of F9, held while its handler sends its frames: the release
// arrives while the handler runs events, and the press then reaches the
// window behind the key box. It enters the settings once, and a second
// press leaves them once.
TEST(FloatingConsoleKeys, OnePressIsOneSwitchWhileTheHandlerRunsEvents)
{
    FakeHostConsole lab(TestConsoleApp::RealTime);
    ASSERT_TRUE(lab.host.isReady());
    lab.writeLab(4, 2, allSeats(), [](AdvanceOptions &o) { o.OptSiteNumber = 80; });
    ASSERT_EQ(lab.start(), StartupResult::Running);
    Console &c = lab.console();
    lab.app.login.answerWith(typing(QStringLiteral("quintel")));
    QWidget *keyBox = c.mainwin.MainWindow->TempText();
    const auto press = [&] {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
        // The key comes up while the handler works.
        QTimer::singleShot(0, keyBox, [keyBox] {
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_F9, Qt::NoModifier);
            QApplication::sendEvent(keyBox, &up);
        });
        QApplication::sendEvent(keyBox, &down);
    };
    press();
    EXPECT_EQ(c.core.CurrentFunction, SystemSettingsFunction);
    EXPECT_EQ(lab.app.login.shown(), 1);
    press();
    EXPECT_EQ(c.core.CurrentFunction, 0) << "the remembered login leaves at once";
    runEventsFor(300);
    EXPECT_EQ(c.core.CurrentFunction, 0);
    EXPECT_EQ(lab.app.login.shown(), 1);
}

TEST_F(FloatingConsole, ATeachersPlaceIsKeptInTheTeacherFile)
{
    // Two teachers; Ann's console stands in layout 2 at 1200, 900.
    start([](AdvanceOptions &o) { o.OptIgnorePassword = true; });
    for (int row : {1, 2}) {
        TeacherRow &t = c().core.Teachers[size_t(row)];
        t[1] = SettingsCell::text(QStringLiteral("*"));
        t[2] = SettingsCell::text(row == 1 ? QStringLiteral("Ann") : QStringLiteral("Bo"));
    }
    TeacherRow &ann = c().core.Teachers[1];
    ann[6] = SettingsCell::number(2);
    ann[7] = SettingsCell::number(1200);
    ann[8] = SettingsCell::number(900);
    for (int column : {9, 10, 24})
        ann[size_t(column)] = SettingsCell::number(1);
    ann[12] = SettingsCell::flag(true);
    ASSERT_TRUE(SaveTeacherInfo(c()));
    FillTeacherCombos(c());
    RefreshConsoleWindows(c());
    QComboBox *teachers = handBox().TeacherClass()->TeacherCombo();
    ASSERT_EQ(teachers->count(), 3);

    // Ann chosen with the keyboard: her layout at her place.
    sendKey(teachers, Qt::Key_Down);
    ASSERT_EQ(c().core.CurrentTeacher, QStringLiteral("Ann"));
    EXPECT_EQ(c().runtime.ConsoleLayout, 2);
    EXPECT_EQ(placeShown().topLeft(), QPoint(1200, 900));
    EXPECT_EQ(c().core.CurrentTeacherRow, 1);
    // She moves the window; the place is taken within half a second.
    handBox().move(50, 40);
    runEventsFor(700);
    // Bo has no place of his own: the default layout, not stored.
    sendKey(teachers, Qt::Key_Down);
    ASSERT_EQ(c().core.CurrentTeacher, QStringLiteral("Bo"));
    EXPECT_EQ(c().runtime.ConsoleLayout, 4);
    EXPECT_EQ(placeShown().topLeft(), QPoint(4632, 204));
    EXPECT_EQ(c().core.CurrentTeacherRow, 0);
    runEventsFor(700);
    EXPECT_TRUE(c().core.Teachers[2][6].toNumber() == 0) << "no place is stored for a teacher without one";
    // Back to Ann: where she left it.
    sendKey(teachers, Qt::Key_Up);
    ASSERT_EQ(c().core.CurrentTeacher, QStringLiteral("Ann"));
    EXPECT_EQ(placeShown().topLeft(), QPoint(600, 480));
    EXPECT_EQ(c().runtime.ConsoleLayout, 2);

    // The teacher file (30 values a row) holds her layout and place in
    // columns 6 to 8.
    const QList<QByteArray> lines = lab.app.readFile(QStringLiteral("Class/TeacherInfo.Par")).split('\n');
    ASSERT_GT(lines.size(), 8);
    EXPECT_EQ(lines[5], QByteArray("2\r"));
    EXPECT_EQ(lines[6], QByteArray("600\r"));
    EXPECT_EQ(lines[7], QByteArray("480\r"));
}

} // namespace
