// The recorder command set at the fake host unit: every sender, each with
// the single-box demonstration off and on, byte for byte, with the waits it
// adds to the link's own. One console runs the whole table; each case
// starts from the lab as it started and puts back what it changed.
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables.h"
#include "core/seat_tables_state.h"
#include "hostlink/hostlink_state.h"
#include "panel/panel_state.h"
#include "recorders/box_recorders.h"
#include "support/fake_host_console.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Frames = std::vector<std::string>;

struct SenderCase {
    const char *name;
    std::function<void(Console &)> call;
    Frames frames;
    // The frames in the single-box demonstration, when they differ.
    std::optional<Frames> demoFrames = std::nullopt;
    std::vector<int> waits = {};
    std::function<void(Console &)> arrange = {};
};

// The lab: 80 seats, boxes at seats 1, 2, 3, 5 and 7 (each seat's channel
// its own number), no class loaded; student 12 logs in at seat 5, student 3
// at seat 2.
constexpr int LabSeats[] = {1, 2, 3, 5, 7};

void studentsLoggedIn(Console &c)
{
    c.seats.SeatInfo[5].StudentNo = 12;
    c.seats.SeatInfo[2].StudentNo = 3;
}
void pending(Console &c, int seat)
{
    c.seats.SeatRecState[size_t(seat)].New = 5;
    c.seats.SeatRecState[size_t(seat)].Committed = 3;
}
std::function<void(Console &)> inFunction(int function, int boxType = 4)
{
    return [=](Console &c) {
        c.core.CurrentFunction = function;
        c.options.OptBoxType = quint8(boxType);
    };
}
void noRecorders(Console &c)
{
    c.options.OptStudentDigRecorder = false;
    c.options.OptTeacherDigRecorder = false;
}
std::function<void(Console &)> both(std::function<void(Console &)> a, std::function<void(Console &)> b)
{
    return [=](Console &c) {
        a(c);
        b(c);
    };
}

const SenderCase SenderCases[] = {
    // Link frames: box + 100 as raw bytes, short in the demonstration.
    {"LinkTeacherBox", [](Console &c) { SendBoxUsbLink(c, 1, -1, -1); }, {"L\\xB5\\xB500"}, Frames{"L\\xB5\\xB5"}},
    {"UnlinkEverySeat", [](Console &c) { SendBoxUsbLink(c, 2, 0, 0); }, {"le\\xB400"}, Frames{"le\\xB4"}},
    {"LinkOneStudentsBox", [](Console &c) { SendBoxUsbLink(c, 1, 12, 0); }, {"Lii00"}, Frames{"Lii"},
     {}, studentsLoggedIn},
    {"LinkByTheLastNumberAlone", [](Console &c) { SendBoxUsbLink(c, 1, 0, 12); }, {"Lii00"}, Frames{"Lii"},
     {}, studentsLoggedIn},
    {"LinkRangeInSeatOrder", [](Console &c) { SendBoxUsbLink(c, 1, 12, 3); }, {"Lfi00"}, Frames{"Lfi"},
     {}, studentsLoggedIn},
    // Byte 100 would name no box: a student on no seat sends nothing.
    {"LinkStudentOnNoSeat", [](Console &c) { SendBoxUsbLink(c, 1, 12, 0); }, {}},
    // One seat's box, up to the last seat of the lab; none past it.
    {"LinkTheLastSeat", [](Console &c) { SendSeatBoxUsbLink(c, 1, c.core.SeatCount); }, {"L\\xB4\\xB400"},
     Frames{"L\\xB4\\xB4"}},
    {"UnlinkTheLastSeat", [](Console &c) { SendSeatBoxUsbLink(c, 2, c.core.SeatCount); }, {"l\\xB4\\xB400"},
     Frames{"l\\xB4\\xB4"}},
    {"LinkNoSeatPastTheLab", [](Console &c) { SendSeatBoxUsbLink(c, 1, c.core.SeatCount + 1); }, {}},

    // Formatting.
    {"FormatTeacherBox", [](Console &c) { SendFormatBoxStorage(c, 81); }, {"t 81 00", "e\\x00A00"},
     Frames{"t81", "e\\x00A"}},
    {"FormatOneSeat", [](Console &c) { SendFormatBoxStorage(c, 7); }, {"t 07 00", "e\\x00A00"},
     Frames{"t07", "e\\x00A"}},
    // Box 00 would format every box.
    {"FormatNoBox", [](Console &c) { SendFormatBoxStorage(c, 0); }, {}},
    {"FormatBeyondTheLab", [](Console &c) { SendFormatBoxStorage(c, 82); }, {}},
    {"FormatAllBoxes", [](Console &c) { SendFormatAllBoxes(c); }, {"e 00 00"}, Frames{"e00"}},

    // Segment locks: three slots in the demonstration.
    {"LockAllSegments", [](Console &c) { SendLockAllSegments(c); }, {"n 00 00"}, Frames{"n00"}},
    {"LockSegment", [](Console &c) { SendSegmentLock(c, 5); }, {"n 05 00"}, Frames{"n05"}},
    {"UnlockSegment", [](Console &c) { SendSegmentUnlock(c, 7); }, {"d 07 00"}, Frames{"d07"}},
    // Segment 00 would lock or unlock every segment.
    {"LockNoSegment", [](Console &c) { SendSegmentLock(c, 0); }, {}},
    {"UnlockSegmentBeyond99", [](Console &c) { SendSegmentUnlock(c, 100); }, {}},

    // Box mode, pause and stop.
    {"BoxModeM", [](Console &c) { SendBoxModeMBySelection(c, false); }, {"M 00 00"}},
    {"BoxModeMWithoutRecorders", [](Console &c) { SendBoxModeMBySelection(c, true); }, {}, std::nullopt, {},
     [](Console &c) { c.options.OptStudentDigRecorder = false; }},
    {"PauseAllBoxes", [](Console &c) { SendAllBoxesPause(c); }, {"f 00 00"}},
    {"PauseOneSeat", [](Console &c) { SendSeatBoxPause(c, 3); }, {"f 03 00"}},
    {"PauseNoSeat", [](Console &c) { SendSeatBoxPause(c, 0); }, {}},
    {"PausePendingSeatsNone", [](Console &c) { SendSeatBoxPause(c, -1); }, {}},
    // Seat 4 has no box: its pending state is not its recorder's.
    {"PausePendingSeats", [](Console &c) { SendSeatBoxPause(c, -1); }, {"f 02 00", "f 05 00"}, std::nullopt, {},
     [](Console &c) {
         for (int seat : {2, 4, 5})
             pending(c, seat);
     }},
    {"StopAllBoxes", [](Console &c) { SendAllBoxesStop(c); }, {"s 00 00"}},
    {"StopAllBoxesWithoutRecorders", [](Console &c) { SendAllBoxesStop(c); }, {}, std::nullopt, {},
     [](Console &c) { c.options.OptStudentDigRecorder = false; }},

    // Recording and erasing on every box.
    {"RecordSegment", [](Console &c) { SendAllBoxesRecord(c, 9); }, {"r 09 00"}},
    {"RecordNoSegment", [](Console &c) { SendAllBoxesRecord(c, 0); }, {}},
    {"RecordWithoutSources", [](Console &c) { SendRecordSegmentWithSources(c, 4, false); }, {"r 04 00"},
     std::nullopt, {}, [](Console &c) { pending(c, 2); }},
    // Seat 2 records channel 6; seat 3 has no source (-1 after the reset),
    // which while the recorder button is the source is the teacher
    // (channel 2); seat 5 has a source but no pending change.
    {"RecordWithSources", [](Console &c) { SendRecordSegmentWithSources(c, 4, true); },
     {"r 04 00", "S 02 02 {6}", "S 03 03 {2}"}, std::nullopt, {},
     [](Console &c) {
         pending(c, 2);
         pending(c, 3);
         c.seats.SeatInfo[2].SourceChannel = 6;
         c.seats.SeatInfo[5].SourceChannel = 6;
         c.panel.ActiveSourceButton = c.panel.SourceButtonCount + 1;
     }},
    {"RecordWithSourcesSkipsSeatsWithNone", [](Console &c) { SendRecordSegmentWithSources(c, 4, true); },
     {"r 04 00"}, std::nullopt, {}, [](Console &c) { pending(c, 3); }},
    {"EraseSegment", [](Console &c) { SendEraseSegmentAll(c, 7); }, {"t0A00", "e 07 00"}, std::nullopt, {120}},
    {"EraseNoSegment", [](Console &c) { SendEraseSegmentAll(c, 0); }, {}},

    // The teacher's box.
    {"TeacherBoxPause", [](Console &c) { SendTeacherBoxPause(c); }, {"f 81 00"}},
    {"TeacherBoxStop", [](Console &c) { SendTeacherBoxStop(c); }, {"s 81 00"}},
    {"TeacherBoxPlayFrom", [](Console &c) { SendTeacherBoxPlayFromTimed(c, 75); }, {"t 81 00", "I 01 00", "o 15 00"},
     std::nullopt, {150}},
    // 100 minutes and more: the first two digits of the minutes.
    {"TeacherBoxPlayFromPast100Minutes", [](Console &c) { SendTeacherBoxPlayFromTimed(c, 6005); },
     {"t 81 00", "I 10 00", "o 05 00"}, std::nullopt, {150}},
    {"TeacherBoxRecord", [](Console &c) { SendTeacherBoxRecord(c, 12); }, {"t 81 00", "Q 12 00", "t 99 00"}},
    {"TeacherBoxQuery", [](Console &c) { SendTeacherBoxSegmentQuery(c, 3); }, {"t 81 00", "X 03 00"}},
    {"TeacherBoxQueryNoSegment", [](Console &c) { SendTeacherBoxSegmentQuery(c, 0); }, {}},

    {"CommandIAll", [](Console &c) { SendBoxCommandIAll(c); }, {"IAA00"}, Frames{"IAA"}},
    {"CommandHAll", [](Console &c) { SendBoxCommandHAll(c); }, {"hAA00"}},

    // The audio path of a recorder state.
    {"PathStopped", [](Console &c) { SendBoxAudioPath(c, 3); }, {"P 01 00"}},
    {"PathPlaying", [](Console &c) { SendBoxAudioPath(c, 4); }, {"P 02 00"}},
    {"PathRecording", [](Console &c) { SendBoxAudioPath(c, 5); }, {"P 03 00"}},
    {"PathSourceOn", [](Console &c) { SendBoxAudioPath(c, 11); }, {"P 04 00"}},
    {"PathSourceOff", [](Console &c) { SendBoxAudioPath(c, 12); }, {"P 01 00"}},
    {"PathOfNoState", [](Console &c) { SendBoxAudioPath(c, 10); }, {}},

    // The audio path of the current function.
    {"RestoreNoFunction", RestoreBoxAudioPath, {"P 02 00", "P0R00"}, Frames{"P 02 00", "P0O"}, {}, inFunction(0)},
    {"RestoreTeaching", RestoreBoxAudioPath, {"P 01 00", "P0P00"}, Frames{"P 01 00", "P0P"}, {}, inFunction(2)},
    {"RestoreExercise", RestoreBoxAudioPath, {"P 01 00", "P0O00"}, std::nullopt, {}, inFunction(3)},
    {"RestoreBroadcast", RestoreBoxAudioPath, {"P 01 00", "P0O00"}, std::nullopt, {}, inFunction(4)},
    {"RestoreFreeSource", RestoreBoxAudioPath, {"P 01 00", "P0O00"}, std::nullopt, {}, inFunction(5)},
    {"RestoreFreeSourceTypeSix", RestoreBoxAudioPath, {"P 01 00", "P0P00"}, std::nullopt, {}, inFunction(5, 6)},
    {"RestoreExam", RestoreBoxAudioPath, {"P 02 00", "P0P00"}, std::nullopt, {}, inFunction(6)},
    {"RestorePhone", RestoreBoxAudioPath, {"P0O00"}, std::nullopt, {}, inFunction(8)},
    {"RestoreMaterial", RestoreBoxAudioPath, {"P 01 00", "P0Q00"}, std::nullopt, {}, inFunction(9)},
    {"RestoreInterpreter", RestoreBoxAudioPath, {"P 01 00"}, std::nullopt, {}, inFunction(10)},
    {"RestoreDigitalRecorder", RestoreBoxAudioPath, {}, std::nullopt, {}, inFunction(7)},
    {"RestoreSystemSettings", RestoreBoxAudioPath, {}, std::nullopt, {}, inFunction(99)},
    {"RestoreTeacherRecorderOnly", RestoreBoxAudioPath, {"P 01 00", "P0P00"}, Frames{"P 01 00", "P0P"}, {},
     both(inFunction(2), [](Console &c) { c.options.OptStudentDigRecorder = false; })},
    {"RestoreWithoutRecorders", RestoreBoxAudioPath, {}, std::nullopt, {}, both(inFunction(2), noRecorders)},
};

struct SenderRun {
    SenderCase sender;
    bool demo;
};

void PrintTo(const SenderRun &run, std::ostream *out)
{
    *out << run.sender.name << (run.demo ? " in the demonstration" : "");
}

std::vector<SenderRun> senderRuns()
{
    std::vector<SenderRun> runs;
    for (const SenderCase &sender : SenderCases)
        for (bool demo : {false, true})
            runs.push_back({sender, demo});
    return runs;
}

class RecorderCommands : public ::testing::TestWithParam<SenderRun> {
protected:
    static void SetUpTestSuite()
    {
        lab = std::make_unique<FakeHostConsole>();
        lab->writeLab(4, 2, {std::begin(LabSeats), std::end(LabSeats)},
                      [](AdvanceOptions &o) { o.OptSiteNumber = 80; });
        ASSERT_EQ(lab->start(), StartupResult::Running);
        lab->framesWithin(200);
    }
    static void TearDownTestSuite() { lab.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(lab);
        Console &c = lab->console();
        options_ = c.options;
        seatInfo_ = c.seats.SeatInfo;
        recStates_ = c.seats.SeatRecState;
        function_ = c.core.CurrentFunction;
        activeSource_ = c.panel.ActiveSourceButton;
        lab->app.clock().clearWaits();
    }
    void TearDown() override
    {
        Console &c = lab->console();
        c.options = options_;
        c.seats.SeatInfo = seatInfo_;
        c.seats.SeatRecState = recStates_;
        c.core.CurrentFunction = function_;
        c.panel.ActiveSourceButton = activeSource_;
        lab->framesWithin(20);
    }

    static std::unique_ptr<FakeHostConsole> lab;

private:
    AdvanceOptions options_;
    SeatInfoTable seatInfo_;
    PendingColumn<quint8> recStates_;
    int function_ = 0;
    int activeSource_ = 0;
};

std::unique_ptr<FakeHostConsole> RecorderCommands::lab;

} // namespace

TEST_P(RecorderCommands, SendsItsFramesAndWaits)
{
    const SenderRun &run = GetParam();
    Console &c = lab->console();
    ASSERT_EQ(c.core.SeatCount, 80);
    ASSERT_TRUE(c.seats.SeatInfo[7].Active);
    ASSERT_FALSE(c.seats.SeatInfo[4].Active);
    if (run.sender.arrange)
        run.sender.arrange(c);
    c.options.OptOneBoxDemo = run.demo;

    run.sender.call(c);

    const Frames &expected = run.demo && run.sender.demoFrames ? *run.sender.demoFrames : run.sender.frames;
    if (expected.empty())
        EXPECT_TRUE(lab->framesWithin(100).empty());
    else
        EXPECT_EQ(lab->frames(expected.size()), expected);
    std::vector<int> waits;
    for (int ms : lab->app.clock().waits())
        if (ms > 0)
            waits.push_back(ms);
    EXPECT_EQ(waits, run.sender.waits);
}

INSTANTIATE_TEST_SUITE_P(Senders, RecorderCommands, ::testing::ValuesIn(senderRuns()),
                         [](const auto &info) {
                             return std::string(info.param.sender.name) + (info.param.demo ? "InDemo" : "");
                         });

// The length query is the one frame after which the host's reply is read
// as the teacher box's time.
TEST(RecorderReplyMode, TheLengthQueryReadsTheReplyAsTheTeacherBoxsTime)
{
    FakeHostConsole lab;
    lab.writeLab(4, 2, {1});
    ASSERT_EQ(lab.start(), StartupResult::Running);
    lab.framesWithin(100);
    SendTeacherBoxSegmentQuery(lab.console(), 3);
    EXPECT_EQ(lab->hostlink.ExpectedReplyMode, 9);
    SendTeacherBoxRecord(lab.console(), 3);
    EXPECT_EQ(lab->hostlink.ExpectedReplyMode, 0);
    EXPECT_EQ(lab.frames(5), Frames({"t 81 00", "X 03 00", "t 81 00", "Q 03 00", "t 99 00"}));
}
