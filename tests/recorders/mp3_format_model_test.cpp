// The box storage formatting window's rules apart from the window: what
// it offers when it opens for each set of recorder options, how the target
// and area choices enable Run, and how long the bar runs per box type.
#include "recorders/mp3_format_model.h"

#include "core/advance_options.h"
#include "core/seat_tables_state.h"
#include "support/test_console.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

namespace {

struct Offered {
    bool studentTarget;
    int area;
    bool studentChoice;
    int listIndex;
    bool listEnabled;
    bool runEnabled;
    bool operator==(const Offered &) const = default;
};

void PrintTo(const Offered &o, std::ostream *os)
{
    *os << "students " << o.studentTarget << ", area " << o.area << ", choice " << o.studentChoice << ", entry "
        << o.listIndex << ", list " << o.listEnabled << ", run " << o.runEnabled;
}

Offered offered(const Mp3FormatModel &m)
{
    return {m.studentTarget, m.area, m.studentChoice, m.listIndex, m.listEnabled, m.runEnabled};
}

// A seat with a box, numbered in seat order.
void useSeat(Console &console, int seat)
{
    console.seats.SeatInfo[size_t(seat)].Active = true;
    console.seats.SeatInfo[size_t(seat)].SeatText = qint16(seat);
}

class Mp3FormatRules : public ::testing::Test {
protected:
    Console &c() { return lab.console(); }
    void seatsInUse(std::initializer_list<int> seats)
    {
        for (int seat : seats)
            useSeat(c(), seat);
    }
    void recorders(bool students, bool teacher, bool skipHardware = false)
    {
        c().options.OptStudentDigRecorder = students;
        c().options.OptTeacherDigRecorder = teacher;
        c().options.OptSkipHardware = skipHardware;
    }
    TestConsole lab;
};

} // namespace

TEST_F(Mp3FormatRules, TheWindowOpensOnWhatTheRecorderOptionsAllow)
{
    struct Case {
        const char *name;
        bool students;
        bool teacher;
        bool skipHardware;
        bool seats;
        Offered expected;
    };
    const Case cases[] = {
        {"both recorders", true, true, false, true, {true, 2, true, 0, true, true}},
        {"student recorders only", true, false, false, true, {true, 2, true, 0, true, true}},
        // Only the teacher's box can be formatted: nothing of the students'
        // can be chosen, and Run stays.
        {"teacher recorder only", false, true, false, true, {false, 0, false, -1, false, true}},
        {"no recorder", false, false, false, true, {true, 2, true, 0, true, false}},
        {"hardware skipped", true, true, true, true, {true, 2, true, 0, true, false}},
        {"no seat in use", true, true, false, false, {true, 2, true, -1, false, false}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        TestConsole fresh;
        Console &console = fresh.console();
        if (k.seats) {
            for (int seat : {2, 5})
                useSeat(console, seat);
        }
        console.options.OptStudentDigRecorder = k.students;
        console.options.OptTeacherDigRecorder = k.teacher;
        console.options.OptSkipHardware = k.skipHardware;
        const Mp3FormatModel m(console);
        EXPECT_EQ(offered(m), k.expected);
        EXPECT_TRUE(m.idle);
        EXPECT_EQ(m.students, k.seats ? QStringList({"  2", "  5"}) : QStringList());
    }
}

TEST_F(Mp3FormatRules, ListHoldsTheNumbersTheTeacherSeesOnTheSeatsInUse)
{
    seatsInUse({1, 4, 9});
    c().seats.SeatInfo[4].StudentNo = 12; // logged in from the box
    c().seats.SeatInfo[9].StudentNo = 100;
    // 100 is beyond the lab's seat count; seat 4 shows 12, not 4.
    EXPECT_EQ(Mp3FormatModel(c()).students, QStringList({"  1", " 12"}));
}

TEST_F(Mp3FormatRules, TargetAndAreaChoicesEnableRun)
{
    seatsInUse({3});
    Mp3FormatModel m(c());
    // The target's choice counts only once the window is up.
    m.chooseStudents(false);
    EXPECT_TRUE(m.areaShown);
    m.activate();

    m.chooseStudents(false);
    EXPECT_FALSE(m.areaShown);
    EXPECT_TRUE(m.runEnabled);
    m.chooseStudents(true);
    EXPECT_TRUE(m.areaShown);
    EXPECT_EQ(offered(m), (Offered{true, 2, true, 0, true, true}));
    m.chooseStudent(-1);
    m.chooseAllStudents(true);
    EXPECT_EQ(offered(m), (Offered{true, 1, true, -1, false, true}));
    // The area rule picks the first entry again.
    m.chooseAllStudents(false);
    EXPECT_EQ(offered(m), (Offered{true, 2, true, 0, true, true}));

    // Run follows the student recorders alone: with those off, choosing a
    // target disables it.
    recorders(false, true);
    m.chooseStudents(false);
    EXPECT_FALSE(m.runEnabled);
}

TEST_F(Mp3FormatRules, WithNoSeatInUseAssignmentDisablesRunAndAllEnablesIt)
{
    Mp3FormatModel m(c());
    m.activate();
    m.chooseAllStudents(true);
    EXPECT_TRUE(m.runEnabled);
    m.chooseAllStudents(false);
    EXPECT_FALSE(m.runEnabled);
    EXPECT_EQ(m.listIndex, -1);
}

TEST_F(Mp3FormatRules, RunLastsOneTickMoreThanTheBarHoldsAndEndsIdleAtZero)
{
    struct Case {
        int boxType;
        int barMax;
    };
    for (const Case &k : {Case{1, 126}, Case{3, 126}, Case{4, 5}, Case{6, 5}}) {
        SCOPED_TRACE(k.boxType);
        c().options.OptBoxType = quint8(k.boxType);
        // The teacher's box: without a host nothing is sent and the bar
        // still runs.
        recorders(false, true);
        Mp3FormatModel m(c());
        m.activate();
        ASSERT_EQ(m.barMax, k.barMax);
        ASSERT_EQ(m.run(), Mp3FormatModel::Started::Running);
        std::vector<int> values;
        int ticks = 0;
        while (!m.idle && ticks < 1000) {
            m.tick();
            ++ticks;
            values.push_back(m.barValue);
        }
        EXPECT_EQ(ticks, k.barMax + 1);
        EXPECT_EQ(values.front(), 1);
        EXPECT_EQ(values[size_t(k.barMax - 1)], k.barMax);
        EXPECT_EQ(values.back(), 0);
        // Idle: a tick more changes nothing.
        m.tick();
        EXPECT_EQ(m.barValue, 0);
    }
}
