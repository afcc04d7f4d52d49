// The started console as a teacher meets it at the panel: the help
// switch darkens the help button on both consoles, Shift and digit keys as
// X delivers them choose the seat of the box keys, and a seat's painted
// label answers the pointer with its tooltip.
#include "classes/roll_call_forms.h"
#include "classes/switch_forms.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "mainwin/hand_box_form.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/teacher_class_frame.h"
#include "panel/console_panel_view.h"
#include "panel/panel_state.h"
#include "platform/stored_color.h"
#include "platform/twips.h"
#include "seatmap/seat_map_widget.h"
#include "seatmap/seat_settings_files.h"
#include "support/fake_host_console.h"
#include "support/modal_windows.h"
#include "support/panel_input.h"

#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

void send(QWidget *widget, QEvent::Type type, int key, Qt::KeyboardModifiers held, const QString &text = {},
          quint32 scanCode = 0)
{
    QKeyEvent event(type, key, held, scanCode, 0, 0, text);
    QApplication::sendEvent(widget, &event);
}

std::vector<int> seatsUpTo(int last)
{
    std::vector<int> seats;
    for (int seat = 1; seat <= last; ++seat)
        seats.push_back(seat);
    return seats;
}

// The desks' codes, row and place, as the seat-locate page writes them:
// the seats are numbered from them.
void deskCodes(Console &c)
{
    for (int seat = 1; seat <= 64; ++seat)
        c.seats.SeatLocate[size_t(seat)] = {QString::number((seat - 1) / 8 + 1), QString::number((seat - 1) % 8 + 1)};
    SaveSiteLocate(c, -1);
}

// A 64-seat lab whose boxes the keyboard stands in for, numbered from
// its desks, started.
bool startWithoutHardware(FakeHostConsole &lab)
{
    if (!lab.host.isReady())
        return false;
    lab.writeLab(4, 2, seatsUpTo(64), [](AdvanceOptions &o) { o.OptSkipHardware = true; });
    deskCodes(lab.console());
    return lab.start() == StartupResult::Running;
}

TEST(ConsoleFaults, SwitchingHelpOffDarkensTheHelpButtonOnBothConsoles)
{
    FakeHostConsole lab;
    ASSERT_TRUE(lab.host.isReady());
    lab.writeLab(4, 2, seatsUpTo(80), [](AdvanceOptions &o) {
        o.OptSiteNumber = 80;
        o.OptBoxHelp = true;
    });
    ASSERT_EQ(lab.start(), StartupResult::Running);
    Console &c = lab.console();
    lab.framesWithin(200);
    const auto lit = [&](PanelWindow w) {
        return drawnPanelButton(c, w, PanelFrameKind::Public, 0, PublicHelp).BackColor == c.colors.ActiveButtonColor;
    };
    ASSERT_TRUE(lit(PanelWindow::HandBox));
    ConsolePanelView &panel = *c.mainwin.HandBoxWindow->ConsolePanel();
    const auto choose = [&](bool on) {
        return workInModal<BoxHelpForm>(
            [&] { pressPanelButton(panel, c, PanelWindow::HandBox, PanelFrameKind::Public, 0, PublicHelp); },
            [on](BoxHelpForm &form) {
                (on ? form.help().on : form.help().off)->click();
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(form.TempText(), &enter);
            });
    };
    ASSERT_TRUE(choose(false));
    EXPECT_EQ(lab.framesWithin(300), std::vector<std::string>{"d 00 00"}) << "the call keys are off";
    EXPECT_FALSE(lit(PanelWindow::HandBox));
    EXPECT_EQ(c.panel.window(PanelWindow::Main).BoxHelpButton.BackColor, SysButtonFaceColor);
    EXPECT_TRUE(c.panel.window(PanelWindow::Main).BoxHelpButton.Tag.isEmpty());
    ASSERT_TRUE(choose(true));
    EXPECT_TRUE(lit(PanelWindow::HandBox));
    EXPECT_EQ(c.panel.window(PanelWindow::Main).BoxHelpButton.Tag, QStringLiteral("1"));
}

// Without hardware the keyboard stands in for the boxes' keys: a source
// key needs a chosen seat, and Shift with the digit keys chooses it.
TEST(ConsoleFaults, ShiftAndDigitsAsXSendsThemChooseTheSeatOfTheBoxKeys)
{
    FakeHostConsole lab;
    ASSERT_TRUE(startWithoutHardware(lab));
    Console &c = lab.console();
    MainForm &main = *c.mainwin.MainWindow;
    ASSERT_TRUE(pressPanelButton(*main.ConsolePanel(), c, PanelWindow::Main, PanelFrameKind::Function, 0, 5));
    ASSERT_EQ(c.core.CurrentFunction, 5);
    QWidget *keys = main.TempText();
    const auto typeOne = [&] {
        send(keys, QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"), 10);
        send(keys, QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"), 10);
    };
    lab.app.messages.clear();
    typeOne();
    EXPECT_EQ(lab.app.messages, QStringList{QStringLiteral("Please select Seat Number in advance.")});

    // Shift down, the "5" key (X: the percent sign on key 14), both up.
    send(keys, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, {}, 50);
    send(keys, QEvent::KeyPress, Qt::Key_Percent, Qt::ShiftModifier, QStringLiteral("%"), 14);
    send(keys, QEvent::KeyRelease, Qt::Key_Percent, Qt::ShiftModifier, QStringLiteral("%"), 14);
    send(keys, QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, {}, 50);
    lab.app.messages.clear();
    typeOne();
    EXPECT_TRUE(lab.app.messages.isEmpty()) << lab.app.messages.join(QLatin1Char('|')).toStdString();
}

TEST(ConsoleFaults, APaintedSeatLabelShowsItsTooltip)
{
    FakeHostConsole lab;
    ASSERT_TRUE(startWithoutHardware(lab));
    Console &c = lab.console();
    MainForm &main = *c.mainwin.MainWindow;
    main.show();
    SeatMapWidget *map = main.SeatMap();
    // The first visible element of seat 1 that carries a tooltip.
    const SeatControlModel &controls = c.seats.controls;
    QString expected;
    QPoint at;
    for (SeatElement e : {SeatElement::SiteLocateLabel, SeatElement::StdNoLabel, SeatElement::StdNameLabel}) {
        if (controls.isShown(e, 1) && !controls.at(e, 1).ToolTip.isEmpty()) {
            expected = controls.at(e, 1).ToolTip;
            at = controls.at(e, 1).Bounds.center().toPoint();
            break;
        }
    }
    ASSERT_FALSE(expected.isEmpty()) << "seat 1 shows a label with a tooltip";
    QHelpEvent help(QEvent::ToolTip, at, map->mapToGlobal(at));
    QApplication::sendEvent(map, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), expected);
}

// The teacher and class frame draws the colour scheme's two-tone border
// and, while the pointer rests on a picture, the hover frame around it.
TEST(ConsoleFaults, TheTeacherPictureShowsItsHoverFrameAndTheFrameItsBorder)
{
    FakeHostConsole lab;
    ASSERT_TRUE(startWithoutHardware(lab));
    Console &c = lab.console();
    MainForm &main = *c.mainwin.MainWindow;
    main.show();
    TeacherClassFrame &frame = *main.TeacherClass();
    const QImage before = frame.grab().toImage();
    // The dark top line of the border (1, 10)-(2660, 10) twips.
    EXPECT_EQ(before.pixelColor(100, twipsToPixels(10)).rgb() & 0xFFFFFF,
              storedToQColor(c.colors.DarkLineColor).rgb() & 0xFFFFFF);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(frame.TeacherImage(), &enter);
    const QImage hovered = frame.grab().toImage();
    // Around the picture, 70 twips outside it.
    const QRect around = frame.TeacherImage()->geometry().adjusted(-7, -7, 7, 7);
    EXPECT_NE(before.copy(around), hovered.copy(around));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(frame.TeacherImage(), &leave);
    EXPECT_EQ(frame.grab().toImage().copy(around), before.copy(around));
}

} // namespace
