// Grouping on the started console: the console built and started as the
// program starts it (fake host unit on a pseudo-terminal), its real seat
// map, settings files and team file. The function-mode steps around the
// grouping (entering group exercise, the plan action) are played here by
// setting the state they set; the seat colours, the painted seat map and
// the team file are checked as the teacher and the next lesson find them.
#include "classes/assign_number_form.h"
#include "classes/class_state.h"
#include "classes/classes.h"
#include "classes/teacher_files.h"
#include "mainwin/mainwin_state.h"
#include "modes/modes_state.h"
#include "seatmap/rect_selection.h"
#include "seatmap/seat_map_widget.h"
#include "seatmap/seat_table_ops.h"
#include "seatmap/seat_views.h"
#include "seatmap/seatmap_state.h"
#include "settings/fixture_lines.h"
#include "support/running_console.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <map>

namespace {

// The group colours of a lab without RefColor.Par: rows 1 to 6 and 11 to
// 16 of the palette, in the order they are handed out.
constexpr qint32 DefaultPalette[] = {0xDBE1FD, 0xD9FFD9, 0xFFD5DF, 0xF8F8F8, 0xF0EEC1, 0xC7FAF9,
                                     0x80FF80, 0xFFFF80, 0x8000FF, 0x00FFFF, 0xFF80FF, 0xFFBA75};

qint32 teamColour(int team)
{
    return DefaultPalette[(team - 1) % 12];
}

// Operations of this subsystem that must never reach the placeholder log.
const char *const GroupingOperations[] = {
    "SelectRectTeams",    "AssignBroadcastGroup", "AssignExerciseTeam",  "AssignExerciseTeamB",
    "ShowBgAssignForm",   "ShowEtAssignForm",     "GroupSeatsByChannel", "GroupTeamsVertical",
    "GroupTeamsCustom",   "NormalizeTeams",       "FillTeamList",        "ShowExerciseTeamForm",
    "ShowBroadcastGroupForm", "ShowSetBlockTeamForm",
};

class GroupingOnTheRunningConsole : public ::testing::Test {
protected:
    GroupingOnTheRunningConsole()
    {
        if (!running.started())
            return;
        Console &c = console();
        // Desks as printed: desk row = row from the front, desk column = place.
        for (int seat = 1; seat <= 64; ++seat)
            c.seats.SeatLocate[seat] = {QString::number(8 - (seat - 1) / 8), QString::number((seat - 1) % 8 + 1)};
        // Class 1A of teacher Ann, a student at every seat.
        c.core.CurrentTeacher = QStringLiteral("Ann");
        c.core.CurrentClass = QStringLiteral("1A");
        for (int seat = 1; seat <= 64; ++seat) {
            c.classes.Students[seat].Name = QStringLiteral("Student %1").arg(seat);
            c.seats.SeatInfo[seat].StudentNo = qint16(seat);
        }
        c.options.OptRecTeamNo = QStringLiteral("True");
        QDir().mkpath(QFileInfo(TeamInfoPath(c)).absolutePath());
        // Group exercise entered, as its entry leaves the seat map.
        c.core.CurrentFunction = 3;
        LoadExerciseIcons(c);
        SeatTableToPending(c);
    }

    Console &console() { return running.console(); }

    // What the team plan does before it forms teams.
    void startPlan(int plan, int size)
    {
        Console &c = console();
        ResetSeatTeams(c);
        ClearGroupPickState(c);
        c.modes.ExercisePlan = plan;
        c.modes.ExerciseTeamSize = size;
        c.classes.LastPaletteIndex = 0;
        c.classes.ExerciseTeamsMade = 0;
    }

    QByteArray teamFile()
    {
        QFile file(TeamInfoPath(console()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The colour the seat map paints inside a seat's frame.
    QColor paintedColour(const QImage &shot, int seat)
    {
        const QRectF bounds = console().seats.controls.at(SeatElement::BackColorShap, seat).Bounds;
        return shot.pixelColor(bounds.topLeft().toPoint() + QPoint(3, 3));
    }

    void expectNoGroupingPlaceholder()
    {
        for (const char *name : GroupingOperations)
            EXPECT_FALSE(console().placeholders.called(QString::fromLatin1(name))) << name;
    }

    RunningConsole running;
};

} // namespace

TEST_F(GroupingOnTheRunningConsole, VerticalTeamsOfFourColourTheSeatsAndAreStored)
{
    ASSERT_TRUE(running.started());
    Console &c = console();
    startPlan(1, 4);
    GroupTeamsVertical(c);
    NormalizeTeams(c);
    c.modes.ExerciseTeamFileKind = 3;
    RefreshSeatMap(c, 3, 0);
    ASSERT_TRUE(SaveTeamInfo(c));

    // Teams of four along the desk rows from the front, turning at the ends.
    std::map<int, int> teamOfSeat;
    for (int seat = 1; seat <= 64; ++seat) {
        const int fromFront = 7 - (seat - 1) / 8;   // 0 for seats 57 to 64
        const int place = (seat - 1) % 8;           // 0 at the left
        const int along = fromFront % 2 == 0 ? place : 7 - place;
        teamOfSeat[seat] = fromFront * 2 + along / 4 + 1;
    }
    EXPECT_EQ(teamOfSeat[57], 1);
    EXPECT_EQ(teamOfSeat[49], 4);
    EXPECT_EQ(c.classes.ExerciseTeamsMade, 17);

    const QImage shot = running.shot();
    FixtureLines expected;
    for (int seat = 1; seat <= 64; ++seat) {
        const int team = teamOfSeat[seat];
        EXPECT_EQ(c.seats.SeatInfo[seat].TeamNo, team) << seat;
        EXPECT_EQ(c.seats.controls.at(SeatElement::BackColorShap, seat).BackColor, teamColour(team)) << seat;
        EXPECT_EQ(paintedColour(shot, seat), storedToQColor(teamColour(team))) << seat;
        expected.num(team).num(teamColour(team)).flag(true);
    }
    expected.num(1).num(4).num(3);
    EXPECT_EQ(teamFile(), expected.bytes());
    expectNoGroupingPlaceholder();
}

TEST_F(GroupingOnTheRunningConsole, HandMadeTeamsAreToppedUpCompletedAndStored)
{
    ASSERT_TRUE(running.started());
    Console &c = console();
    // Only the two front rows take part.
    for (int seat = 1; seat <= 48; ++seat) {
        c.seats.SeatInfo[seat].Selected = false;
        c.seats.PendingSelect[seat] = {false, false};
    }
    startPlan(5, 3);
    c.modes.ExerciseAssigning = true;
    c.classes.EtAssignChoice = {};
    RefreshSeatMap(c, 3, 0);

    // The teacher drags over seats, presses Enter and answers "New No." in
    // the team number window; Enter then places them and commits.
    const auto assign = [&](int from, int to) {
        ApplySeatRect(c, from, to);
        ASSERT_TRUE(c.mainwin.EnterButtonEnabled);
        QTimer::singleShot(0, [] {
            auto *form = qobject_cast<EtAssignForm *>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(form->TempText(), &enter);
        });
        ASSERT_TRUE(ShowEtAssignForm(c));
        AssignExerciseTeam(c);
        PendingToSeatTable(c);
        SeatTableToPending(c);
    };
    assign(57, 59);
    assign(60, 61);
    EXPECT_EQ(c.classes.ExerciseTeamsMade, 2);
    EXPECT_EQ(c.seats.SeatInfo[60].TeamNo, 2);
    EXPECT_EQ(c.seats.GroupState[61].Committed, 2);

    // The teacher ends the assignment.
    c.modes.ExerciseAssigning = false;
    GroupTeamsCustom(c);
    NormalizeTeams(c);
    c.modes.ExerciseTeamFileKind = 6;
    RefreshSeatMap(c, 3, 0);
    ASSERT_TRUE(SaveTeamInfo(c));

    // Team 2 grew from seat 60 to the seat behind it; the rest went along
    // the rows in teams 3 to 6, and team 6's single seat joined team 1.
    const std::map<int, int> teams{{57, 1}, {58, 1}, {59, 1}, {49, 1}, {60, 2}, {61, 2}, {52, 2}, {62, 3},
                                   {63, 3}, {64, 3}, {56, 4}, {55, 4}, {54, 4}, {53, 5}, {51, 5}, {50, 5}};
    EXPECT_EQ(c.classes.ExerciseTeamsMade, 5);
    const QImage shot = running.shot();
    FixtureLines expected;
    for (int seat = 1; seat <= 64; ++seat) {
        const auto it = teams.find(seat);
        const int team = it == teams.end() ? 0 : it->second;
        const qint32 colour = team == 0 ? -1 : teamColour(team);
        EXPECT_EQ(c.seats.SeatInfo[seat].TeamNo, team) << seat;
        EXPECT_EQ(c.seats.SeatInfo[seat].TeamColor, colour) << seat;
        if (team != 0) {
            EXPECT_EQ(paintedColour(shot, seat), storedToQColor(colour)) << seat;
        }
        expected.num(team).num(colour).flag(seat > 48);
    }
    expected.num(5).num(3).num(6);
    EXPECT_EQ(teamFile(), expected.bytes());
    expectNoGroupingPlaceholder();
}

TEST_F(GroupingOnTheRunningConsole, WithoutTeamsADragChoosesTheSeatsThatTakePart)
{
    ASSERT_TRUE(running.started());
    Console &c = console();
    startPlan(0, -1);
    SelectAllActiveSeats(c);
    RefreshSeatMap(c, 3, 0);
    ApplySeatRect(c, 2, 11);
    for (int seat = 1; seat <= 64; ++seat) {
        const bool chosen = seat == 2 || seat == 3 || seat == 10 || seat == 11;
        EXPECT_EQ(c.seats.SeatInfo[seat].Selected, !chosen) << seat;
    }
    expectNoGroupingPlaceholder();
}

TEST_F(GroupingOnTheRunningConsole, BoxesSharingAChannelFormOneTeamEach)
{
    ASSERT_TRUE(running.started());
    Console &c = console();
    c.options.OptBoxNumber = 2;
    for (int seat = 1; seat <= 64; ++seat)
        c.seats.BoxCodes[seat].Voq1 = QString::number((seat + 1) / 2);
    startPlan(7, -1);
    GroupSeatsByChannel(c);
    RefreshSeatMap(c, 3, 0);
    const QImage shot = running.shot();
    for (int seat : {1, 2, 3, 63, 64}) {
        const int team = (seat + 1) / 2;
        EXPECT_EQ(c.seats.SeatInfo[seat].TeamNo, team) << seat;
        EXPECT_EQ(paintedColour(shot, seat), storedToQColor(teamColour(team))) << seat;
    }
    expectNoGroupingPlaceholder();
}
