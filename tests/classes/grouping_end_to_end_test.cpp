// Grouping on the console as the program starts it, its host port on the
// fake host unit, driven as a teacher does: the teacher and class picked in
// the selectors, the function and item buttons and Enter pressed on the
// main window's panel, seats dragged over on the seat map, the group and
// team windows answered with the mouse and keys. Checked: the seat
// colours as painted, the team file and the block plans as stored, the
// frames the boxes receive.
#include "boxcmd/channel_info_file.h"
#include "classes/assign_number_form.h"
#include "classes/broadcast_group_form.h"
#include "classes/class_state.h"
#include "classes/classes.h"
#include "classes/exercise_team_form.h"
#include "classes/group_seat_forms.h"
#include "classes/set_block_team_form.h"
#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "hostlink/command_frame.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/mouse_events.h"
#include "mainwin/teacher_class_frame.h"
#include "modes/modes_state.h"
#include "panel/button_panel.h"
#include "panel/console_panel_view.h"
#include "panel/panel_state.h"
#include "platform/stored_color.h"
#include "seatmap/seat_map_widget.h"
#include "seatmap/seat_settings_files.h"
#include "settings/fixture_lines.h"
#include "support/class_pick.h"
#include "support/desk_lab_start.h"
#include "support/fake_host_console.h"
#include "support/modal_answerer.h"
#include "support/modal_windows.h"
#include "support/panel_input.h"
#include "support/run_events.h"
#include "support/seat_map_input.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <map>
#include <numeric>

namespace {

// The group colours of a lab without RefColor.Par: rows 1 to 6 and 11 to
// 16 of the palette, in the order they are handed out.
constexpr qint32 DefaultPalette[] = {0xDBE1FD, 0xD9FFD9, 0xFFD5DF, 0xF8F8F8, 0xF0EEC1, 0xC7FAF9,
                                     0x80FF80, 0xFFFF80, 0x8000FF, 0x00FFFF, 0xFF80FF, 0xFFBA75};

qint32 paletteColour(int n)
{
    return DefaultPalette[(n - 1) % 12];
}

// The desk of each seat as printed: the desk row counted from the front
// (the bottom of the seat map), the desk column from the left.
SeatLocateRow deskOf(int seat)
{
    return {QString::number(8 - (seat - 1) / 8), QString::number((seat - 1) % 8 + 1)};
}

class GroupingConsole : public ::testing::Test {
protected:
    // A lab of VOQ-KD boxes on the given seats with their desk codes,
    // teacher Ann and her class 1A (a student at every seat) picked in the
    // selectors; the team file option on.
    // channelOf gives the channel of a seat's box as typed, the box's place
    // on its channel following in order (by default each seat's number, a
    // channel of its own).
    void start(int seats, const std::function<void(AdvanceOptions &)> &adjust = {},
               const std::function<int(int)> &channelOf = {})
    {
        ASSERT_TRUE(lab.host.isReady());
        std::vector<int> boxes(static_cast<size_t>(seats));
        std::iota(boxes.begin(), boxes.end(), 1);
        lab.writeLab(4, 2, boxes, [&](AdvanceOptions &o) {
            o.OptRecTeamNo = QStringLiteral("True");
            o.OptIgnorePassword = true;
            o.OptEtSelf = true;
            o.OptBgSelf = true;
            if (adjust)
                adjust(o);
        });
        if (channelOf) {
            std::map<int, int> onChannel;
            for (int seat = 1; seat <= seats; ++seat) {
                const int channel = channelOf(seat);
                c().seats.BoxCodes[seat].Voq1 = VoqCodeHeld(QString::number(channel), 2);
                c().seats.BoxCodes[seat].Voq2 = QString::number(++onChannel[channel]);
            }
            ASSERT_TRUE(SaveBoxCodes(c(), -1));
        }
        ASSERT_NO_FATAL_FAILURE(StartLabAtDesks(lab, seats, deskOf));
    }

    Console &c() { return lab.console(); }
    MainForm &main() { return *c().mainwin.MainWindow; }
    void clickFunction(int function) { ASSERT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Function, 0, function)); }
    void clickItem(int function, int item) { ASSERT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, function, item)); }
    // The teacher drags over seats; the seat map takes the rectangle (marked
    // seats wait for Enter, unless taken done).
    void drag(int from, int to, const std::function<bool()> &taken = {})
    {
        dragSeats(c(), from, to);
        ASSERT_TRUE(runEventsUntil(taken ? taken : [&] { return c().mainwin.EnterButtonEnabled; }));
    }
    // The Enter key on the main window.
    void pressEnter()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(main().TempText(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(main().TempText(), &release);
    }
    bool itemLit(int function, int item)
    {
        return drawnPanelButton(c(), PanelWindow::Main, PanelFrameKind::Item, function, item).BackColor ==
               c().colors.ActiveButtonColor;
    }

    // The colour the seat map paints inside a seat's frame.
    QColor painted(const QImage &shot, int seat)
    {
        const QRectF bounds = c().seats.controls.at(SeatElement::BackColorShap, seat).Bounds;
        return shot.pixelColor(bounds.topLeft().toPoint() + QPoint(3, 3));
    }
    QImage shot()
    {
        main().SeatMap()->syncWithModel();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return main().SeatMap()->grab().toImage();
    }

    QByteArray teamFile()
    {
        QFile file(TeamInfoPath(c()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The team file as its layout holds the seats' teams: team, colour and
    // the take-part flag of seats 1 to 64, then plan, size and hint.
    QByteArray teamFileOf(const std::map<int, int> &teamOfSeat, int plan, int size, int hint)
    {
        FixtureLines expected;
        for (int seat = 1; seat <= 64; ++seat) {
            const auto it = teamOfSeat.find(seat);
            const int team = it == teamOfSeat.end() ? 0 : it->second;
            expected.num(team).num(team == 0 ? -1 : paletteColour(team)).flag(true);
        }
        expected.num(plan).num(size).num(hint);
        return expected.bytes();
    }
    std::map<int, int> teamsOnSeats()
    {
        std::map<int, int> teams;
        for (int seat = 1; seat <= 64; ++seat)
            if (c().seats.SeatInfo[seat].TeamNo != 0)
                teams[seat] = c().seats.SeatInfo[seat].TeamNo;
        return teams;
    }

    // Every frame the host received since the last look, as sent.
    QList<QByteArray> rawFrames()
    {
        runEventsUntil([] { return false; }, 200);
        lab.host.collect();
        QList<QByteArray> all;
        for (const auto &f : lab.host.frames())
            all << f.bytes;
        lab.host.clearFrames();
        return all;
    }

    FakeHostConsole lab;
    ModalAnswerer<ExerciseTeamForm> teamPlan;
    ModalAnswerer<BroadcastGroupForm> groupPlan;
    ModalAnswerer<EtAssignForm> teamNumber{[](EtAssignForm &form) { mouseClick(form.SetButton()); }};
    ModalAnswerer<BgAssignForm> groupNumber{[](BgAssignForm &form) { mouseClick(form.SetButton()); }};
};

// Teams of four along the desk rows from the front, turning at the ends
// (seat 57 is the front left): the team of each of the 64 seats.
std::map<int, int> verticalTeamsOfFour()
{
    std::map<int, int> teams;
    for (int seat = 1; seat <= 64; ++seat) {
        const int fromFront = 7 - (seat - 1) / 8;
        const int place = (seat - 1) % 8;
        const int along = fromFront % 2 == 0 ? place : 7 - place;
        teams[seat] = fromFront * 2 + along / 4 + 1;
    }
    return teams;
}

// The team window answered with a pattern (its option clicked, the size
// following it) and OK.
std::function<void(ExerciseTeamForm &)> choosePlan(int option)
{
    return [option](ExerciseTeamForm &form) {
        mouseClickMark(form.TypeOption(option));
        mouseClick(form.SetButton());
    };
}

// The group window answered with a pattern and OK.
std::function<void(BroadcastGroupForm &)> choosePattern(int option)
{
    return [option](BroadcastGroupForm &form) {
        mouseClickMark(form.TypeOption(option));
        mouseClick(form.SetButton());
    };
}

} // namespace

TEST_F(GroupingConsole, VerticalTeamsFromTheEntryArePaintedRoutedAndStored)
{
    start(64);
    // No team file yet: entering group exercise opens the team window.
    teamPlan.answerWith(choosePlan(1));
    clickFunction(3);
    ASSERT_EQ(teamPlan.shown(), 1);
    ASSERT_EQ(c().core.CurrentFunction, 3);
    EXPECT_EQ(c().modes.ExercisePlan, 1);
    EXPECT_EQ(c().modes.ExerciseTeamSize, 4);
    EXPECT_EQ(c().classes.ExerciseTeamsMade, 17) << "the team after the last full one is open and empty";
    EXPECT_FALSE(itemLit(3, 2)) << "the plan item goes off once the plan is formed";
    EXPECT_EQ(c().mainwin.StatusPanelText[1].trimmed(), QStringLiteral("Vertical team mode ( 4 peoples. )"));

    const std::map<int, int> teams = verticalTeamsOfFour();
    EXPECT_EQ(teams.at(57), 1);
    EXPECT_EQ(teams.at(49), 4);
    const QImage seats = shot();
    for (const auto &[seat, team] : teams) {
        EXPECT_EQ(c().seats.SeatInfo[seat].TeamNo, team) << seat;
        EXPECT_EQ(painted(seats, seat), storedToQColor(paletteColour(team))) << seat;
    }
    EXPECT_EQ(teamFile(), teamFileOf(teams, 1, 4, 3));
}

// The seat's team details in the status bar make way for the team window
// as soon as it is up, and the teacher sees them go without moving on.
TEST_F(GroupingConsole, TheTeamWindowClearsTheSeatsTeamDetailsAsItOpens)
{
    start(64);
    teamPlan.answerWith(choosePlan(1));
    clickFunction(3);
    ASSERT_EQ(c().classes.ExerciseTeamsMade, 17);
    const QRectF seat = c().seats.controls.at(SeatElement::BackColorShap, 57).Bounds;
    mouseMove(main().SeatMap(), seat.center().toPoint());
    ASSERT_TRUE(runEventsUntil([&] { return !main().StatusPanel(3)->text().isEmpty(); }, 2000))
        << "the pointer over a seat shows its team";

    QStringList shownWhileOpen;
    teamPlan.answerWith([&](ExerciseTeamForm &form) {
        for (int panel = 2; panel <= 4; ++panel)
            shownWhileOpen << main().StatusPanel(panel)->text();
        mouseClick(form.CancelButton());
    });
    clickItem(3, 2);
    EXPECT_EQ(shownWhileOpen, QStringList({QString(), QString(), QString()}));
}

TEST_F(GroupingConsole, EachPatternOfTheTeamWindowIsStoredButNoTeamsIsNot)
{
    start(64);
    teamPlan.answerWith(choosePlan(1));
    clickFunction(3);
    ASSERT_EQ(c().core.CurrentFunction, 3);

    struct Case {
        int option;
        int hint;
    };
    // Horizontal, random and vertical again: each forms teams of four from
    // nothing and writes them with its plan and hint.
    for (const Case test : {Case{2, 4}, Case{4, 9}, Case{1, 3}}) {
        QFile::remove(TeamInfoPath(c()));
        c().seats.SeatInfo[10].TeamNo = 0;
        teamPlan.answerWith(choosePlan(test.option));
        clickItem(3, 2);
        EXPECT_EQ(c().modes.ExercisePlan, test.option);
        const std::map<int, int> teams = teamsOnSeats();
        EXPECT_EQ(teams.size(), 64U) << test.option;
        std::map<int, int> members;
        for (const auto &[seat, team] : teams)
            ++members[team];
        for (const auto &[team, count] : members)
            EXPECT_EQ(count, 4) << "option " << test.option << " team " << team;
        EXPECT_EQ(teamFile(), teamFileOf(teams, test.option, 4, test.hint)) << test.option;
    }

    // "Exclude assignment": no teams, the routing reset, nothing stored.
    QFile::remove(TeamInfoPath(c()));
    teamPlan.answerWith(choosePlan(0));
    clickItem(3, 2);
    EXPECT_EQ(c().modes.ExercisePlan, 0);
    EXPECT_TRUE(teamsOnSeats().empty());
    EXPECT_FALSE(QFile::exists(TeamInfoPath(c())));
    EXPECT_FALSE(drawnPanelButton(c(), PanelWindow::Main, PanelFrameKind::Item, 3, 3).Index)
        << "monitoring needs teams";
    // The seats taking part are then dragged over.
    drag(2, 11, [&] { return !c().seats.SeatInfo[2].Selected; });
    for (int seat : {1, 2, 3, 10, 11, 12})
        EXPECT_EQ(c().seats.SeatInfo[seat].Selected, !(seat == 2 || seat == 3 || seat == 10 || seat == 11)) << seat;
}

// The stored teams come back with the class: 16 teams of four. A right
// click on a seat of team 15 offers every team with 15 chosen; OK with
// nothing changed moves no seat and sends no switch to the boxes.
TEST_F(GroupingConsole, TheSeatChangeOfStoredTeamsListsThemAllAndKeepsTheSeat)
{
    start(64);
    teamPlan.answerWith(choosePlan(1));
    clickFunction(3);
    clickFunction(3);
    ASSERT_EQ(c().core.CurrentFunction, 0);
    clickFunction(3);
    ASSERT_EQ(teamPlan.shown(), 1) << "the stored teams are loaded without the window";
    ASSERT_EQ(c().seats.SeatInfo[5].TeamNo, 15);
    rawFrames();

    QStringList listed;
    int chosen = -1;
    const bool opened = workInModal<GroupModifyForm>([&] { rightClickSeat(c(), 5); }, [&](GroupModifyForm &form) {
        for (int i = 0; i < form.NoCombo()->count(); ++i)
            listed << form.NoCombo()->itemText(i).trimmed();
        chosen = form.NoCombo()->currentIndex();
        mouseClick(form.SetButton());
    });
    ASSERT_TRUE(opened);
    QStringList teams;
    for (int team = 1; team <= 16; ++team)
        teams << QString::number(team);
    EXPECT_EQ(listed, teams);
    EXPECT_EQ(chosen, 14);
    EXPECT_EQ(main().windowTitle(), QStringLiteral("仍維持　出席、晚到，且組號一樣 ( No.= 15)   >>>  硬體不需反應"));
    EXPECT_EQ(c().seats.SeatInfo[5].TeamNo, 15);
    for (const QByteArray &frame : rawFrames())
        EXPECT_NE(frame.at(0), 'S') << frame.toHex(' ').toStdString();
}

// Teams made by hand: the marked seats take the number chosen at Enter;
// placing the last seat ends the assignment, and the teams are stored.
TEST_F(GroupingConsole, HandMadeTeamsArePlacedAtEnterAndEndWithTheLastSeat)
{
    start(16);
    teamPlan.answerWith([](ExerciseTeamForm &form) {
        mouseClickMark(form.TypeOption(5));
        PickWithKeys(form.NumberCombo(), QStringLiteral("4"));
        mouseClick(form.SetButton());
    });
    clickFunction(3);
    ASSERT_TRUE(c().modes.ExerciseAssigning);
    EXPECT_TRUE(itemLit(3, 2)) << "the plan item stays on while the teams are made";
    EXPECT_FALSE(drawnPanelButton(c(), PanelWindow::Main, PanelFrameKind::Music, 0, 1).Index) << "no source";

    // Enter with the number window cancelled places nothing.
    drag(1, 4);
    teamNumber.answerWith([](EtAssignForm &form) { mouseClick(form.CancelButton()); });
    pressEnter();
    EXPECT_EQ(c().seats.SeatInfo[1].TeamNo, 0);
    EXPECT_TRUE(c().mainwin.EnterButtonEnabled) << "the marks stay pending";
    teamNumber.answerWith([](EtAssignForm &form) { mouseClick(form.SetButton()); });
    pressEnter();
    const QImage first = shot();
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_EQ(c().seats.SeatInfo[seat].TeamNo, 1) << seat;
        EXPECT_EQ(painted(first, seat), storedToQColor(paletteColour(1))) << seat;
    }
    for (const auto &[from, to] : {std::pair{5, 8}, std::pair{9, 12}, std::pair{13, 16}}) {
        drag(from, to);
        pressEnter();
    }
    EXPECT_EQ(teamNumber.shown(), 5);
    EXPECT_EQ(lab.app.messages, QStringList{QStringLiteral("Special definition for team practice is finished.")});
    EXPECT_FALSE(c().modes.ExerciseAssigning);
    EXPECT_FALSE(itemLit(3, 2));
    std::map<int, int> teams;
    for (int seat = 1; seat <= 16; ++seat)
        teams[seat] = (seat - 1) / 4 + 1;
    EXPECT_EQ(teamsOnSeats(), teams);
    EXPECT_EQ(teamFile(), teamFileOf(teams, 5, 4, 6));
}

// A block setup of teams of four made by hand is stored as the block plan
// of four once every seat has a team; the team window then offers it.
TEST_F(GroupingConsole, ABlockSetupStoresItsPlanAndTheTeamWindowAppliesIt)
{
    start(16);
    // The block-team option (the options window's, never stored) is taken
    // and the exercise buttons laid out again, as its OK does.
    c().options.OptSelfDefBlock = true;
    LayoutExerciseButtons(c());
    clickFunction(3);
    ASSERT_EQ(c().core.CurrentFunction, 3);
    ModalAnswerer<SetBlockTeamForm> blockSize([](SetBlockTeamForm &form) { mouseClick(form.SetButton()); });
    clickItem(3, 1);
    ASSERT_EQ(blockSize.shown(), 1);
    ASSERT_TRUE(c().modes.ExerciseAssigning);
    EXPECT_FALSE(drawnPanelButton(c(), PanelWindow::Main, PanelFrameKind::Item, 3, 2).Enabled);
    // Two columns of four desks on two rows: teams 1 to 4.
    for (const auto &[from, to] : {std::pair{1, 10}, std::pair{3, 12}, std::pair{5, 14}, std::pair{7, 16}}) {
        drag(from, to);
        pressEnter();
    }
    EXPECT_EQ(lab.app.messages, QStringList{QStringLiteral("Special definition for block team practice is finished.")});
    EXPECT_FALSE(c().modes.ExerciseAssigning);
    EXPECT_EQ(c().modes.ExercisePlan, 0);
    EXPECT_TRUE(drawnPanelButton(c(), PanelWindow::Main, PanelFrameKind::Item, 3, 2).Enabled);

    FixtureLines plans;
    for (int size = 1; size <= 20; ++size) {
        plans.flag(size == 4);
        for (int seat = 1; seat <= 64; ++seat) {
            const int col = (seat - 1) % 8;
            const int team = size == 4 && seat <= 16 ? col / 2 + 1 : 0;
            plans.num(team).num(team == 0 ? -1 : paletteColour(team));
        }
    }
    EXPECT_EQ(lab.app.readFile(QStringLiteral("ParFile/SelfDefBlockTeam.Par")), plans.bytes());

    // The team window's block pattern applies the stored plan.
    teamPlan.answerWith(choosePlan(3));
    clickItem(3, 2);
    EXPECT_EQ(c().modes.ExercisePlan, 3);
    EXPECT_EQ(c().seats.SeatInfo[9].TeamNo, 1);
    EXPECT_EQ(c().seats.SeatInfo[16].TeamNo, 4);
    EXPECT_FALSE(teamFile().isEmpty());
}

// Group broadcast by desk row: the routing goes back to the teacher first,
// byte for byte (the mask and the teacher's switch carrying only the
// teacher's channel, in a batch with the boxes busy), then each desk row is
// a group in its own colour. The checkerboard then gives two groups.
TEST_F(GroupingConsole, BroadcastGroupsByDeskRowAndCheckerboard)
{
    start(64);
    groupPlan.answerWith(choosePattern(1));
    clickFunction(4);
    ASSERT_EQ(c().core.CurrentFunction, 4);
    ASSERT_EQ(c().modes.BroadcastPlan, 1);
    QImage seats = shot();
    for (int seat = 1; seat <= 64; ++seat) {
        const int row = 8 - (seat - 1) / 8;
        EXPECT_EQ(c().seats.SeatInfo[seat].GroupNo, row) << seat;
        EXPECT_EQ(painted(seats, seat), storedToQColor(paletteColour(row))) << seat;
    }

    rawFrames();
    groupPlan.answerWith(choosePattern(3));
    clickItem(4, 1);
    const int teacher = GetTeacherChannel(c());
    QByteArray teacherOnly(9, '\0');
    teacherOnly[teacher / 8] = char(1 << (teacher % 8));
    const QList<QByteArray> reset{"z0000\r", "l0000\r", "F0000" + teacherOnly + '\r',
                                  "S81" + QByteArray::number(teacher).rightJustified(2, '0') + teacherOnly + '\r',
                                  "L0000\r", "y0000\r"};
    const QList<QByteArray> sent = rawFrames();
    const qsizetype at = sent.indexOf(reset.front());
    ASSERT_GE(at, 0);
    EXPECT_EQ(sent.mid(at, reset.size()), reset);
    EXPECT_EQ(c().modes.BroadcastPlan, 3);
    seats = shot();
    for (int seat = 1; seat <= 64; ++seat) {
        const int row = 8 - (seat - 1) / 8;
        const int col = (seat - 1) % 8 + 1;
        const int group = (row + col) % 2 == 0 ? 1 : 2;
        EXPECT_EQ(c().seats.SeatInfo[seat].GroupNo, group) << seat;
        EXPECT_EQ(painted(seats, seat), storedToQColor(paletteColour(group))) << seat;
    }
}

// Groups by hand: the seats dragged over take a new group at Enter; ending
// the grouping with seats left asks for the size of the rest, which are
// grouped in twos along the desk rows.
TEST_F(GroupingConsole, HandMadeBroadcastGroupsAskTheSizeOfTheRest)
{
    start(16);
    groupPlan.answerWith(choosePattern(4));
    clickFunction(4);
    ASSERT_TRUE(c().modes.BroadcastAssigning);
    EXPECT_TRUE(itemLit(4, 1));
    drag(1, 2);
    pressEnter();
    EXPECT_EQ(groupNumber.shown(), 1);
    EXPECT_EQ(c().seats.SeatInfo[1].GroupNo, 1);
    EXPECT_EQ(c().seats.SeatInfo[2].GroupNo, 1);

    QString asked;
    ModalAnswerer<AskSelfPeopleForm> size([&](AskSelfPeopleForm &form) {
        EXPECT_FALSE(form.SetButton()->isEnabled());
        PickWithKeys(form.NumberCombo(), QStringLiteral("  2"));
        asked = form.NumberCombo()->currentText();
        mouseClick(form.SetButton());
    });
    clickItem(4, 1);
    ASSERT_EQ(size.shown(), 1);
    EXPECT_EQ(asked, QStringLiteral("  2"));
    EXPECT_FALSE(c().modes.BroadcastAssigning);
    EXPECT_EQ(c().modes.BroadcastPlan, 4);
    EXPECT_FALSE(itemLit(4, 1));
    std::map<int, int> members;
    for (int seat = 1; seat <= 16; ++seat)
        ++members[c().seats.SeatInfo[seat].GroupNo];
    EXPECT_EQ(members.count(0), 0U) << "every seat is in a group";
    for (const auto &[group, count] : members)
        EXPECT_EQ(count, 2) << group;
    const QImage seats = shot();
    for (int seat = 1; seat <= 16; ++seat)
        EXPECT_EQ(painted(seats, seat), storedToQColor(paletteColour(c().seats.SeatInfo[seat].GroupNo))) << seat;
}

// Several boxes on one channel: the teams are the channels, without a window.
TEST_F(GroupingConsole, BoxesSharingAChannelFormOneTeamEach)
{
    start(64, [](AdvanceOptions &o) { o.OptBoxNumber = 2; }, [](int seat) { return (seat + 1) / 2; });
    clickFunction(3);
    ASSERT_EQ(c().core.CurrentFunction, 3);
    EXPECT_EQ(teamPlan.shown(), 0);
    EXPECT_EQ(c().modes.ExercisePlan, 7);
    EXPECT_EQ(c().classes.ExerciseTeamsMade, 32) << "the seat change lists every channel's team";
    const QImage seats = shot();
    for (int seat : {1, 2, 3, 63, 64}) {
        const int team = (seat + 1) / 2;
        EXPECT_EQ(c().seats.SeatInfo[seat].TeamNo, team) << seat;
        EXPECT_EQ(painted(seats, seat), storedToQColor(paletteColour(team))) << seat;
    }
}

namespace {

void saveShot(const QImage &image, const char *name)
{
    const QString dir = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(QDir(dir).filePath(QLatin1String(name)));
}

} // namespace

// The main window in the group functions and the interpreter, as the
// teacher sees it. With VOQ_SCREENSHOT_DIR set the pictures are written
// there; docs/group_exercise_teams.png, docs/group_broadcast_by_hand.png
// and docs/interpreter_speaking_assignment.png come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/classes_tests --gtest_filter='*PicturesOfTheGroupFunctions*'
TEST_F(GroupingConsole, PicturesOfTheGroupFunctions)
{
    // A source panel of the teacher, the content PC, a tape and a music CD.
    auto &setup = c().settings.ChannelSetup;
    setup.fill({});
    setup[2] = {1, 1};
    setup[4] = {1, 3};
    setup[9] = {1, 4};
    setup[12] = {1, 6};
    ASSERT_TRUE(SaveChannelInfo(c()));
    start(64, [](AdvanceOptions &o) { o.OptTextLang = 2; });
    const auto window = [&] {
        main().SeatMap()->syncWithModel();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return main().grab().toImage();
    };

    // Group exercise: teams of four along the desk rows, one colour each.
    teamPlan.answerWith(choosePlan(1));
    clickFunction(3);
    ASSERT_EQ(c().modes.ExercisePlan, 1);
    saveShot(window(), "group_exercise_teams.png");
    clickFunction(3);

    // Group broadcast by hand: two groups placed, the rest waiting.
    groupPlan.answerWith(choosePattern(4));
    clickFunction(4);
    ASSERT_TRUE(c().modes.BroadcastAssigning);
    for (const auto &[from, to] : {std::pair{49, 60}, std::pair{53, 64}}) {
        drag(from, to);
        pressEnter();
    }
    EXPECT_EQ(c().seats.SeatInfo[60].GroupNo, 1);
    EXPECT_EQ(c().seats.SeatInfo[64].GroupNo, 2);
    drag(17, 19);
    saveShot(window(), "group_broadcast_by_hand.png");
    pressEnter();
    ModalAnswerer<AskSelfPeopleForm> size([](AskSelfPeopleForm &form) { mouseClick(form.CancelButton()); });
    clickItem(4, 1);
    clickFunction(4);

    // The interpreter during a speaking assignment: the teacher's source
    // alone on the source panel.
    clickFunction(10);
    ASSERT_EQ(c().core.CurrentFunction, 10);
    clickItem(10, 2);
    EXPECT_TRUE(itemLit(10, 2));
    EXPECT_TRUE(drawnPanelButton(c(), PanelWindow::Main, PanelFrameKind::Music, 0, 1).Index);
    for (int b = 2; b <= 9; ++b)
        EXPECT_FALSE(drawnPanelButton(c(), PanelWindow::Main, PanelFrameKind::Music, 0, b).Index) << b;
    saveShot(window(), "interpreter_speaking_assignment.png");
}
