// The interpreter system's shared tables: the examinee list and its booth
// rows, the seat's place in a booth list, the transfer channels and list
// with their resets.
#include "boxcmd/booths.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "interpreter/audio_routing.h"
#include "interpreter/interpreter_state.h"
#include "interpreter/voice_folders.h"
#include "modes/modes_state.h"
#include "support/test_console.h"

#include <gtest/gtest.h>

namespace {

class TranTables : public ::testing::Test {
protected:
    TranTables()
    {
        c().core.SeatCount = 64;
        c().core.CurrentFunction = 10;
        c().options.OptTranVoice = true;
    }
    Console &c() { return t.console(); }
    SettingsCell &cell(int channel, int segment) { return c().settings.ExamineeList[size_t(channel)][size_t(segment)]; }
    void booth(int seat, int label) { c().settings.SeatBoothTable[size_t(seat)] = qint16(label + 1); }
    void entry(int channel, int segment, const char *text, bool enabled = true)
    {
        cell(channel, 0) = SettingsCell::flag(enabled);
        cell(channel, segment) = SettingsCell::text(QString::fromLatin1(text));
    }

    TestConsole t;
};

TEST_F(TranTables, ExamineeEntriesAndTheirStudentNumbers)
{
    EXPECT_EQ(MakeExamineeEntry(3, QStringLiteral(" Ann Lee  ")), QStringLiteral(" 3.  Ann Lee"));
    EXPECT_EQ(MakeExamineeEntry(12, QStringLiteral("Bob")), QStringLiteral("12.  Bob"));
    const std::pair<const char *, int> numbers[] = {
        {" 3.  Ann", 3}, {"12.  Bob", 12}, {"12.", 12}, {"7.x.y", 7}, {".  Ann", 0}, {"Ann", 0}, {"", 0},
        {"Ann. Lee", 0}, {"  5 . Eve", 5},
    };
    for (const auto &[text, number] : numbers)
        EXPECT_EQ(ExamineeStudentNo(QString::fromLatin1(text)), number) << '"' << text << '"';
}

// The booth rows of the examinee list follow the seats' booths: labels 1 to
// 9 enable their rows, label 0 and seats without a booth none; every entry
// and the chosen segment go.
TEST_F(TranTables, ResetBoothChannelsEnablesTheRowsOfTheSeatsBooths)
{
    for (int channel = 1; channel <= 14; ++channel)
        entry(channel, 5, "old", true);
    c().interpreter.ExamineeSegment = 4;
    booth(2, 3);
    booth(9, 3);
    booth(10, 0);
    booth(11, 8);
    c().settings.SeatBoothTable[12] = -1;
    booth(70, 5); // beyond the seat count
    ResetBoothChannels(c());
    for (int channel = 1; channel <= 14; ++channel) {
        EXPECT_EQ(cell(channel, 0), SettingsCell::flag(channel == 3 || channel == 8)) << channel;
        for (int segment = 1; segment <= 20; ++segment)
            ASSERT_EQ(cell(channel, segment), SettingsCell::text({})) << channel << " " << segment;
    }
    EXPECT_EQ(c().interpreter.ExamineeSegment, 0);
}

// A seat is in a booth list when its student (the log-in's, else the
// roster's) is the examinee of an enabled booth 1 to 6 in the current
// segment, in the interpreter function with the audio integrator.
TEST_F(TranTables, ASeatIsInTheBoothListByItsStudentInTheCurrentSegment)
{
    SeatInfoRow &seat = c().seats.SeatInfo[5];
    seat.SeatText = 9;
    seat.StudentNo = 0;
    c().interpreter.ExamineeSegment = 2;
    struct Case {
        const char *name;
        int channel;
        const char *text;
        bool enabled;
        std::function<void()> also;
        bool listed;
    };
    const Case cases[] = {
        {"the roster's student", 2, " 9.  Ann", true, {}, true},
        {"the log-in's student first", 2, " 9.  Ann", true, [&] { seat.StudentNo = 4; }, false},
        {"the log-in's student", 6, " 4.  Bob", true, [&] { seat.StudentNo = 4; }, true},
        {"another segment", 2, " 9.  Ann", true, [&] { c().interpreter.ExamineeSegment = 3; }, false},
        {"a row not enabled", 2, " 9.  Ann", false, {}, false},
        {"booth 7", 7, " 9.  Ann", true, {}, false},
        {"no full stop", 2, "9 Ann", true, {}, false},
        {"full stop first", 2, ".9 Ann", true, {}, false},
        {"another function", 2, " 9.  Ann", true, [&] { c().core.CurrentFunction = 2; }, false},
        {"without the integrator", 2, " 9.  Ann", true, [&] { c().options.OptTranVoice = false; }, false},
    };
    for (const Case &test : cases) {
        for (int channel = 1; channel <= 14; ++channel)
            entry(channel, 3, "", true);
        seat.StudentNo = 0;
        c().interpreter.ExamineeSegment = 2;
        c().core.CurrentFunction = 10;
        c().options.OptTranVoice = true;
        entry(test.channel, 3, test.text, test.enabled);
        if (test.also)
            test.also();
        EXPECT_EQ(IsSeatInBoothList(c(), 5), test.listed) << test.name;
    }
    // A seat without any student is in no list, even against a blank number.
    seat.SeatText = 0;
    entry(1, 3, "x.  Nobody");
    EXPECT_FALSE(IsSeatInBoothList(c(), 5));
}

// The channels get their names back and lose what a run found and marked;
// without keep the transfer list goes back to the default of the audio
// integrator option and the class folder to today's.
TEST_F(TranTables, InitTranChannelsResetsTheChannelsAndUnlessKeptTheList)
{
    InterpreterState &tran = c().interpreter;
    SettingsTables &list = c().settings;
    const auto dirty = [&] {
        for (int channel = 1; channel <= 14; ++channel) {
            tran.TranChannelTable[size_t(channel)] = {true, QStringLiteral("Kiosk No:4"), QStringLiteral("E"), 3};
            tran.TranCopyMarks[size_t(channel)].fill(true);
            tran.TranLoadChannelTable[size_t(channel)] = {true, QStringLiteral("x"), QStringLiteral("?"), 2};
            tran.TranLoadMarks[size_t(channel)].fill(true);
        }
        list.TranListFlags.fill(true);
        list.TranListFirst = 4;
        list.TranListLast = 9;
    };
    const auto channelsReset = [&](const TranChannelRows &table, const TranMarkTable &marks) {
        for (int channel = 1; channel <= 14; ++channel) {
            const TranChannelRow &row = table[size_t(channel)];
            EXPECT_FALSE(row.Tried);
            EXPECT_TRUE(row.Drive.isEmpty());
            EXPECT_EQ(row.FilesCopied, 0);
            for (bool mark : marks[size_t(channel)])
                ASSERT_FALSE(mark) << channel;
        }
        EXPECT_EQ(table[1].Name, QStringLiteral("Students Channel 1"));
        EXPECT_EQ(table[12].Name, QStringLiteral("Students Channel 12"));
        EXPECT_EQ(table[13].Name, QStringLiteral("Audio Source Channel"));
        EXPECT_EQ(table[14].Name, QStringLiteral("Teacher Channel"));
    };

    dirty();
    InitTranChannels(c(), true);
    channelsReset(tran.TranChannelTable, tran.TranCopyMarks);
    EXPECT_TRUE(tran.TranLoadMarks[1][0]) << "the PC-to-recorder tables are its own";
    EXPECT_TRUE(list.TranListFlags[13]);
    EXPECT_EQ(list.TranListFirst, 4);
    EXPECT_EQ(list.TranListLast, 9);

    for (bool integrator : {true, false}) {
        dirty();
        c().options.OptTranVoice = integrator;
        InitTranChannels(c(), false);
        channelsReset(tran.TranChannelTable, tran.TranCopyMarks);
        for (int channel = 1; channel <= 14; ++channel) {
            const bool listed = integrator ? channel != 13 : channel <= 10;
            EXPECT_EQ(list.TranListFlags[size_t(channel)], listed) << channel;
        }
        EXPECT_EQ(list.TranListFirst, 0);
        EXPECT_EQ(list.TranListLast, 0);
    }

    dirty();
    InitTranLoadChannels(c());
    channelsReset(tran.TranLoadChannelTable, tran.TranLoadMarks);
    EXPECT_TRUE(tran.TranCopyMarks[1][0]);
    EXPECT_EQ(list.TranListFirst, 4);
}

TEST_F(TranTables, ResetSpeakListTakesThePhonePictureOff)
{
    c().modes.PhoneTalkFlag = true;
    ResetSpeakList(c());
    EXPECT_FALSE(c().modes.PhoneTalkFlag);
}

// The examinee a booth seat's face names: booths 1 to 6 with the audio
// integrator, the name part of the current segment's entry.
TEST_F(TranTables, TheExamineeOfABoothSeat)
{
    booth(3, 2);
    booth(4, 7);
    booth(5, 0);
    entry(2, 2, " 4.  Ann Lee ");
    entry(7, 2, " 5.  Bob");
    entry(1, 2, " 6.  Eve");
    c().interpreter.ExamineeSegment = 1;
    EXPECT_EQ(SeatExamineeName(c(), 3), QStringLiteral("Ann Lee"));
    EXPECT_EQ(SeatExamineeName(c(), 4), QString()) << "booth 7";
    EXPECT_EQ(SeatExamineeName(c(), 5), QString()) << "booth 0";
    EXPECT_EQ(SeatExamineeName(c(), 6), QString()) << "no booth";
    c().interpreter.ExamineeSegment = 0;
    EXPECT_EQ(SeatExamineeName(c(), 3), QString());
    c().interpreter.ExamineeSegment = 1;
    c().options.OptTranVoice = false;
    EXPECT_EQ(SeatExamineeName(c(), 3), QString());
}

} // namespace

namespace {

// The folders of a dated class folder and the segment files' names.
TEST_F(TranTables, TheLayoutOfAVoiceFolder)
{
    const std::pair<int, const char *> voice[] = {{1, "01"}, {3, "03"}, {12, "12"}, {13, "Audio"},
                                                  {14, "Teacher"}, {0, ""}, {15, ""}};
    for (const auto &[channel, name] : voice)
        EXPECT_EQ(VoiceChannelFolderName(channel), QLatin1String(name)) << channel;
    const std::pair<int, const char *> room[] = {{1, "1"}, {9, "9"}, {10, "0"}, {11, ""}, {0, ""}};
    for (const auto &[channel, name] : room)
        EXPECT_EQ(RoomChannelFolderName(channel), QLatin1String(name)) << channel;
    const std::tuple<int, int, const char *> files[] = {{3, 7, "07.MP3"}, {1, 20, "20.MP3"}, {4, 7, "007.MP3"},
                                                        {6, 12, "012.MP3"}};
    for (const auto &[boxType, segment, name] : files) {
        c().options.OptBoxType = quint8(boxType);
        EXPECT_EQ(VoiceSegmentFileName(c(), segment), QLatin1String(name)) << boxType;
    }
}

} // namespace
