// Roll call end to end: the console started as the program starts it, the
// host port on the fake host unit. Box answers, logins and a latecomer's
// call key reach the attendance; the help switch reaches the boxes.
#include "classes/class_state.h"
#include "classes/classes.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/seat_tables_state.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_table_ops.h"
#include "support/run_events.h"
#include "support/running_console.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class RollCallFakeHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rc.started());
        host().collect(); // the start-up frames
        host().clearFrames();
    }
    Console &c() { return rc.console(); }
    FakeHostUnit &host() { return rc.hostUnit(); }
    bool poll(const std::function<bool()> &done) { return runEventsUntil(done); }
    // The frames the console sent since the last clear.
    QList<QByteArray> sent()
    {
        host().collect();
        QList<QByteArray> frames;
        for (const auto &f : host().frames())
            frames.append(f.bytes);
        return frames;
    }
    void rollCallItem(quint8 kind)
    {
        c().core.CurrentFunction = 1;
        c().core.CurrentFunctionItem = 1;
        ClearAttendance(c());
        c().classes.RollCallKind = kind;
        c().classes.RollCallRunning = true;
    }
    RunningConsole rc;
};

} // namespace

TEST_F(RollCallFakeHost, BoxAnswersBecomeAttendance)
{
    rollCallItem(NewRollCall);
    for (int seat : {3, 4})
        ASSERT_TRUE(c().seats.SeatInfo[seat].Active);
    host().send(FakeHostUnit::replyFrame(3, "F"));
    ASSERT_TRUE(poll([&] { return c().classes.Presence[3].BoxAnswer == BoxAnswered; }));
    EXPECT_EQ(c().classes.Presence[4].BoxAnswer, 0);

    EvaluateRollCall(c());
    EXPECT_EQ(c().classes.Presence[3].State, Present);
    EXPECT_EQ(c().classes.Presence[4].State, Absent);

    // A spot check: seat 4 answers late, seat 3 has left.
    c().classes.RollCallKind = SpotCheck;
    host().send(FakeHostUnit::replyFrame(4, "F"));
    ASSERT_TRUE(poll([&] { return c().classes.Presence[4].BoxAnswer == BoxAnswered; }));
    EvaluateRollCall(c());
    EXPECT_EQ(c().classes.Presence[3].State, LeftEarly);
    EXPECT_EQ(c().classes.Presence[4].State, Late);
}

TEST_F(RollCallFakeHost, ALatecomersCallKeyMarksTheSeatPresent)
{
    c().options.OptInstantCall = true;
    c().classes.Presence[6] = {0, Absent};
    host().send(FakeHostUnit::replyFrame(6, "F"));
    ASSERT_TRUE(poll([&] { return c().classes.Presence[6].State == Present; }));
    EXPECT_EQ(c().classes.Presence[6].BoxAnswer, Present);
}

TEST_F(RollCallFakeHost, ABoxLoginSeatsTheStudentOnceAndIsRecorded)
{
    Console &console = c();
    console.options.OptSchoolNoCall = true;
    console.core.CurrentClass = QStringLiteral("7B");
    console.classes.Students[4] = {QStringLiteral("Dee"), {}, QStringLiteral("1004"), {}};
    console.classes.Students[5] = {QStringLiteral("Eli"), {}, QStringLiteral("1005"), {}};
    console.seats.SeatLocate[9] = {QStringLiteral("2"), QStringLiteral("1")};
    ResetSeatTable(console); // with logins the seats wait for their students
    ASSERT_FALSE(console.seats.SeatInfo[9].Active);
    rollCallItem(NewRollCall);
    LoadCallIcons(console); // as the roll-call item shows them

    host().send(FakeHostUnit::replyFrame(9, "1004"));
    ASSERT_TRUE(poll([&] { return console.seats.SeatInfo[9].Active; }));
    EXPECT_EQ(console.seats.SeatInfo[9].StudentNo, 4);
    EXPECT_EQ(console.classes.Presence[9].BoxAnswer, BoxAnswered);
    // The seat shows the check-in: the red calling picture, "Present".
    const SeatControl &calling = console.seats.controls.at(SeatElement::Call_Image, 9);
    EXPECT_EQ(calling.Picture, QStringLiteral("RedImage"));
    EXPECT_EQ(calling.ToolTip, QStringLiteral(" Present "));
    EXPECT_TRUE(calling.Visible);

    // The same student at a second seat is refused.
    host().send(FakeHostUnit::replyFrame(10, "1004"));
    host().send(FakeHostUnit::replyFrame(11, "1005")); // read after it
    ASSERT_TRUE(poll([&] { return console.seats.SeatInfo[11].Active; }));
    EXPECT_FALSE(console.seats.SeatInfo[10].Active);

    const QString name = WriteSeatAllocationRecord(console);
    ASSERT_FALSE(name.isEmpty());
    QFile record(QDir(console.folders.SiteInfoFolder).filePath(name));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QByteArray text = record.readAll();
    EXPECT_TRUE(text.contains("\r\n  4        Dee    1004           2-1\r\n")) << text.toStdString();
}

TEST_F(RollCallFakeHost, TheHelpSwitchSendsTheCallKeysOutsideTheRollCall)
{
    SetBoxHelpMode(c(), false);
    ASSERT_TRUE(host().waitForFrames(1));
    SetBoxHelpMode(c(), true);
    ASSERT_TRUE(host().waitForFrames(2));
    EXPECT_EQ(sent(), (QList<QByteArray>{"d0000\r", "D0000\r"}));

    host().clearFrames();
    c().core.CurrentFunction = 1;
    c().core.CurrentFunctionItem = 1;
    SetBoxHelpMode(c(), false);
    c().core.CurrentFunction = 0;
    c().core.CurrentFunctionItem = 0;
    SetBoxHelpMode(c(), true);
    ASSERT_TRUE(host().waitForFrames(1));
    EXPECT_EQ(sent(), QList<QByteArray>{"D0000\r"}) << "the roll call kept the call keys";
}
