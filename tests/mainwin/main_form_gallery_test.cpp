// The main window as the teacher sees it, started as the program starts
// it and grabbed offscreen: the status bar with a team's hint and members
// under the mouse, and the two pictures of the Enter button.
//
// With VOQ_SCREENSHOT_DIR set the pictures are written there; the
// docs/status_bar_team_hint.png and docs/enter_button_*.png files come
// from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/mainwin_tests --gtest_filter='MainFormGallery.*'
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/option_record.h"
#include "core/settings_files.h"
#include "core/text_variables.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "modes/plan_hints.h"
#include "panel/console_panel_view.h"
#include "platform/twips.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_map_widget.h"
#include "support/panel_input.h"
#include "support/test_console_app.h"

#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/mainwin_state.h"
#include "modes/modes_state.h"
#include "mouse_events.h"
#include "panel/panel_state.h"
#include "seatmap/seat_settings_files.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace {

void save(const QImage &image, const char *name)
{
    const QString dir = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(QDir(dir).filePath(QLatin1String(name)));
}

QImage grab(QWidget *widget)
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    return widget->grab().toImage();
}

// A started console without hardware, in English, with a class of 64
// seats in group exercise: teams of four by column.
class MainFormGallery : public ::testing::Test {
protected:
    void SetUp() override
    {
        AdvanceOptions &o = c().options;
        o.OptTextLang = 2;
        o.OptSkipHardware = true;
        o.OptBackupPending = false;
        o.OptSysFileBackup = false;
        o.OptSiteNumber = 64;
        ASSERT_TRUE(SaveAdvanceOptions(c()));
        for (int seat = 1; seat <= 64; ++seat)
            c().seats.BoxCodes[seat].Voq1 = QString::number(seat);
        ASSERT_TRUE(SaveBoxCodes(c(), -1));
        ASSERT_EQ(t.start(), StartupResult::Running);
    }
    Console &c() { return t.console(); }
    MainForm &main() { return *c().mainwin.MainWindow; }

    TestConsoleApp t;
};

} // namespace

TEST_F(MainFormGallery, StatusBarWithATeamUnderTheMouse)
{
    Console &con = c();
    ModeState &modes = con.modes;
    con.core.CurrentFunction = 3;
    modes.ExercisePlan = 1;
    modes.ExerciseTeamSize = 4;
    // Teams of four seats down each column: seat n is in team (n - 1) % 8 + 1
    // of its half of the room; each seat shows its own number.
    for (int seat = 1; seat <= 64; ++seat) {
        con.seats.SeatInfo[size_t(seat)].TeamNo = qint16((seat - 1) % 8 + 1 + ((seat - 1) / 32) * 8);
        con.seats.controls.edit(SeatElement::StdNoLabel, seat).Caption = QString::number(seat);
    }
    SetStatusBarTips(con);
    ShowModeHintB(con);
    const QPoint seat19 = con.seats.SeatPos[19].center();
    mouseMove(main().SeatMap(), seat19);
    QApplication::processEvents();
    EXPECT_EQ(con.mainwinState.HintSeat, 19);
    EXPECT_EQ(main().StatusPanel(1)->text(), QStringLiteral("  Vertical team mode ( 4 peoples. ) "));
    EXPECT_EQ(main().StatusPanel(2)->text(), QStringLiteral("16"));
    EXPECT_EQ(main().StatusPanel(3)->text(), QStringLiteral("3"));
    EXPECT_EQ(main().StatusPanel(4)->text(), QStringLiteral("3 , 11 , 19 , 27"));
    EXPECT_EQ(main().StatusPanel(4)->toolTip(), con.texts.value("MStr_TeamPeople"));
    save(grab(main().StatusBar()), "status_bar_team_hint.png");

    // Onto a console frame: the team's details go.
    auto *functions = qobject_cast<QScrollArea *>(main().ConsolePanel()->frameWidget(PanelFrameKind::Function));
    ASSERT_TRUE(functions);
    mouseMove(functions->widget(), QPoint(3, 3));
    QApplication::processEvents();
    EXPECT_TRUE(main().StatusPanel(4)->text().isEmpty());
}

TEST_F(MainFormGallery, TheTwoEnterPictures)
{
    Console &con = c();
    EXPECT_FALSE(con.panel.EnterButton.Visible) << "Enter stays hidden; its state marks a waiting selection";
    // Shown here to picture it, where the layout placed it.
    con.panel.EnterButton.Visible = true;
    ConsolePanelView &view = *main().ConsolePanel();
    auto *functions = qobject_cast<QScrollArea *>(view.frameWidget(PanelFrameKind::Function));
    ASSERT_TRUE(functions);
    const PanelButton &b = con.panel.EnterButton;
    const QRect place = rectFromTwips(b.Left, b.Top, b.Width, b.Height);
    const auto enter = [&] {
        view.sync();
        return grab(functions->widget()).copy(place);
    };
    const QImage atRest = enter();
    con.mainwin.UndoButtonEnabled = con.mainwin.EnterButtonEnabled = true;
    StartEnterFlash(con);
    EnterFlashTimer_Timer(con);
    const QImage flashing = enter();
    EXPECT_TRUE(drawnPanelButton(con, PanelWindow::Main, PanelFrameKind::Function, 0, FunctionEnter).Enabled);
    EXPECT_NE(atRest, flashing);
    EXPECT_EQ(EnterPicture(false).pixel(16, 4), QColor(Qt::white).rgba());
    EXPECT_EQ(EnterPicture(true).pixel(16, 4), QColor(255, 230, 0).rgba());
    save(atRest, "enter_button_at_rest.png");
    save(flashing, "enter_button_flashing.png");
    UndoButton_Click(con);
    EXPECT_EQ(enter(), atRest);
}
