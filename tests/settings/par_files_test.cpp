/*
 * Tests each settings .Par file through its loader and saver on a TestConsole. Every fixture is
 * written line by line with FixtureLines in the layout the loaders expect, and parCases pairs it
 * with its expected line count, loader and saver. The table-driven tests load each fixture and
 * save it back, then compare bytes, defaults after missing, garbage or cut-off files, and values
 * that land in the console's tables. The remaining tests cover single files: defaults that depend
 * on host version or operating system, page questions that are declined, failed writes, and
 * follow-up effects such as reset channels, voided block-team plans and per-teacher camera files.
 */
#include "app/settings_loading.h"
#include "boxcmd/channel_info_file.h"
#include "camera/camera_settings_files.h"
#include "camera/camera_state.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/damaged_files.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "fixture_lines.h"
#include "panel/panel_settings_files.h"
#include "panel/panel_state.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"
#include "seatmap/seat_settings_files.h"
#include "seatmap/seatmap_state.h"
#include "support/test_console.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Length of every per-seat block in the fixtures. The loaders size these blocks by the console's
// seat count, so this must match the TestConsole default; the 80-seat test sets SeatCount itself.
constexpr int Seats = 64;

// One settings file under test. lines is checked against the fixture and also against what a save
// of pure defaults writes, so both layouts must have the same length.
struct ParCase {
    const char *file;
    int lines;
    std::function<QByteArray()> fixture;
    std::function<void(Console &)> load;
    std::function<bool(Console &)> save;
};

// Example: name(3) is the three Big5 characters of Wang, Xiao and Ming, and name(4) is "Name 4".
QByteArray name(int i)
{
    // Alternating Latin and Big5 names, so double-byte texts pass every file.
    return i % 3 == 0 ? Big5Wang + Big5Xiao + Big5Ming : "Name " + QByteArray::number(i);
}

// 72 channels of enabled/type pairs plus one closing pair makes 146 lines. The closing pair (1, 3)
// is read into entry 0, so LoadedValuesLandInTheirTables expects ChannelSetup[0] to be enabled
// with type 3.
QByteArray channelInfo()
{
    FixtureLines f;
    for (int ch = 1; ch <= 72; ++ch)
        f.num(ch % 2).num(ch % 4);
    f.num(1).num(3);
    return f.bytes();
}

// 64 seats of four code cells, then 64 fixed colours, makes 320 lines (5 * Seats). Seat 2 gives
// 12, "2", "3", "2", which are the Voq1 and Zyl2 values the table test checks. Seat 7 is all empty
// cells.
QByteArray boxCodes()
{
    FixtureLines f;
    for (int seat = 1; seat <= Seats; ++seat) {
        if (seat == 7)
            f.str("").str("").str("").str("");
        else
            f.num(seat + 10).str(QByteArray::number(seat % 16)).str("3").str(QByteArray::number(seat % 5));
    }
    for (int seat = 1; seat <= Seats; ++seat)
        f.num(seat == 1 ? -2147483632 : 0xC0C0C0 + seat);
    return f.bytes();
}

// Cycles through four shapes by seat % 4. Seat 3 becomes Big5Xu followed by "3", whose backslash
// trail byte must come back as the single character the table test expects.
QByteArray pcNo()
{
    FixtureLines f;
    for (int seat = 1; seat <= Seats; ++seat) {
        if (seat % 4 == 0)
            f.str("A" + QByteArray::number(seat));
        else if (seat % 4 == 1)
            f.str("PC" + QByteArray::number(seat));
        else if (seat % 4 == 2)
            f.str("");
        else
            f.str(Big5Xu + QByteArray::number(seat));
    }
    return f.bytes();
}

// One line colour, then four lines per seat, makes 1 + 4 * 64 = 257 lines. The last number per
// seat is 0 or -1, so negative values take part in the round trip.
QByteArray siteLineColor()
{
    FixtureLines f;
    f.num(0x123456);
    for (int seat = 1; seat <= Seats; ++seat)
        f.num(0x400000 + seat).num(0x800000 + seat).num(seat % 2).num(-(seat % 3 == 0));
    return f.bytes();
}

// Row and column as text, eight seats to a row. Seat 10 gives row (9 / 8) + 1 = 2 and column (9 %
// 8) + 1 = 2. The 20 colour lines after them end with 0x10000 * 20 = 0x140000.
QByteArray siteLocate()
{
    FixtureLines f;
    for (int seat = 1; seat <= Seats; ++seat)
        f.str(QByteArray::number((seat - 1) / 8 + 1)).str(QByteArray::number((seat - 1) % 8 + 1));
    for (int i = 1; i <= 20; ++i)
        f.num(0x10000 * i);
    return f.bytes();
}

// Three lines: a Big5 school name, a room, and a Big5 name.
QByteArray backupInfo()
{
    return FixtureLines().str(Big5Wang + Big5Xu + " School").str("Lab 2").str(Big5Ming).bytes();
}

// Five single values, 20 palette pairs of colour and in-use flag, and a closing line that repeats
// the first value, makes 46 lines. Entry 20 reads as 0x14000 and is not in use, because 20 % 2 is
// 0.
QByteArray refColor()
{
    FixtureLines f;
    f.num(0x00AABB).num(qint32(0x8000000F)).num(0xEEEEEE).num(0x555555).num(0x0000FF);
    for (int i = 1; i <= 20; ++i)
        f.num(0x1000 * i).num(i % 2);
    f.num(0x00AABB);
    return f.bytes();
}

// 20 plans, each one used-flag followed by 64 seat pairs: 20 * (1 + 128) = 2580 lines. Only plans
// divisible by 3 are used and get real colours; plan 3 seat 2 gets 0x112233 * 2 = 0x224466.
QByteArray blockTeam()
{
    FixtureLines f;
    for (int plan = 1; plan <= 20; ++plan) {
        f.flag(plan % 3 == 0);
        for (int seat = 1; seat <= Seats; ++seat)
            f.num((seat + plan) % 6).num(plan % 3 == 0 ? 0x112233 * (seat % 4) : -1);
    }
    return f.bytes();
}

// 3 + 20 * 2 + 1 = 44 lines. The port settings text is the second line and the final 2 is the
// manual send target.
QByteArray protocol()
{
    FixtureLines f;
    f.num(3).str("19200,e,7,1").num(1);
    for (int i = 1; i <= 20; ++i)
        f.str(i % 2 ? "A" + QByteArray::number(i) + "B" : QByteArray()).num(i % 3);
    f.num(2);
    return f.bytes();
}

// 99 entries of five text lines makes 495. Every tenth entry is empty except for its zero
// duration, and entry 3 carries the Big5 title from name(3).
QByteArray musicMake()
{
    FixtureLines f;
    for (int i = 1; i <= 99; ++i) {
        if (i % 10 == 0)
            f.str("").str("").str("").str("").str("00 : 00 : 00");
        else
            f.str(i % 2 ? "Public" : Big5Xiao + "1").str("2024/5/7").str("10:23").str(name(i)).str("00 : 03 : 1" + QByteArray::number(i % 10));
    }
    return f.bytes();
}

// 99 flag/text pairs makes 198 lines. Only every fourth entry is set and named, so entry 8 is
// open.
QByteArray segAdm()
{
    FixtureLines f;
    for (int i = 1; i <= 99; ++i)
        f.flag(i % 4 == 0).str(i % 4 == 0 ? name(i) : QByteArray());
    return f.bytes();
}

// One line per seat; every fifth seat is an empty cell.
QByteArray videoChannel()
{
    FixtureLines f;
    for (int seat = 1; seat <= Seats; ++seat)
        f.str(seat % 5 ? QByteArray::number(seat + 100) : QByteArray());
    return f.bytes();
}

// Three tables of ten rows, five lines each, makes 150 lines.
QByteArray moveCcdInfo()
{
    FixtureLines f;
    for (int table = 0; table < 3; ++table) {
        for (int row = 1; row <= 10; ++row)
            f.str(row % 2 ? name(row + table) : QByteArray()).num(table + 1).num(row % 4).num(row).num(row + 20);
    }
    return f.bytes();
}

// Always 80 seats of six lines each (480), whatever Seats is, then two areas of ten rows of four
// lines (80), then the speed level 3 and spy video channel 7, makes 562 lines. Seat 80 has tilt
// -80.
QByteArray moveCcdPos()
{
    FixtureLines f;
    for (int seat = 1; seat <= 80; ++seat)
        f.num(seat % 3).num(seat * 10).num(-seat).num(seat % 7).flag(seat % 2).num(seat % 9);
    for (int area = 0; area < 2; ++area) {
        for (int row = 1; row <= 10; ++row)
            f.num(row * 100 + area).num(row).num(row * 2).flag(row > 5);
    }
    f.num(3).num(7);
    return f.bytes();
}

// A colour, then seat % 5 - 1 per seat, giving values from -1 to 3. Seat 1 holds 0.
QByteArray tranRoom()
{
    FixtureLines f;
    f.num(0x00FF00);
    for (int seat = 1; seat <= Seats; ++seat)
        f.num(seat % 5 - 1);
    return f.bytes();
}

// Eight pairs plus the chosen combination 4 makes 17 lines.
QByteArray videoComb()
{
    FixtureLines f;
    for (int i = 1; i <= 8; ++i)
        f.num(i + 1).num(i % 2);
    f.num(4);
    return f.bytes();
}

// A colour, 64 area numbers and 64 labels makes 129 lines. Every fourth label is empty, and label
// 3 is the Big5 name(3).
QByteArray playArea()
{
    FixtureLines f;
    f.num(0x0080FF);
    for (int seat = 1; seat <= Seats; ++seat)
        f.num(seat % 4 - 1);
    for (int seat = 1; seat <= Seats; ++seat)
        f.str(seat % 4 ? name(seat) : QByteArray());
    return f.bytes();
}

// Two lines: the web link and the supplier title.
QByteArray network()
{
    return FixtureLines().str("http://lab.example/page").str(Big5Wang + " Supplier").bytes();
}

// Always 80 lines. Seats divisible by 6 are empty, and seat 7 reads "HUB1-7".
QByteArray hubPos()
{
    FixtureLines f;
    for (int seat = 1; seat <= 80; ++seat)
        f.str(seat % 6 ? "HUB" + QByteArray::number(seat % 6) + "-" + QByteArray::number(seat) : QByteArray());
    return f.bytes();
}

// Nine triples plus two closing numbers makes 29 lines.
QByteArray musicComb()
{
    FixtureLines f;
    for (int i = 1; i <= 9; ++i)
        f.num(i - 2).num(i + 1).num(i % 8);
    f.num(3).num(9);
    return f.bytes();
}

// Three address prefix cells, then 82 rows of four cells, makes 331 lines. Row 82's last cell is
// 82 + 10 = "92".
QByteArray boxIp()
{
    FixtureLines f;
    f.str("192").str("168").str("1");
    for (int row = 1; row <= 82; ++row)
        f.str(QByteArray::number(row % 7)).str(row % 2 ? "on" : "").str(name(row)).str(QByteArray::number(row + 10));
    return f.bytes();
}

// Two numbers (first and last) and 14 flags makes 16 lines.
QByteArray transferList()
{
    FixtureLines f;
    f.num(2).num(17);
    for (int i = 1; i <= 14; ++i)
        f.flag(i % 3 == 1);
    return f.bytes();
}

// 14 columns of rows 0 to 20 makes 294 lines, and (col + row) % 4 picks the cell kind. Column 1
// row 1 gives 2, a true flag. Column 1 row 2 gives 3, a blank. Column 2 row 2 gives 0, the number
// 4. These are the three ExamineeList cells the table test checks.
QByteArray transferTable()
{
    FixtureLines f;
    for (int col = 1; col <= 14; ++col) {
        for (int row = 0; row <= 20; ++row) {
            switch ((col + row) % 4) {
            case 0: f.num(row * col); break;
            case 1: f.str(name(row)); break;
            case 2: f.flag(row % 2); break;
            default: f.blank(); break;
            }
        }
    }
    return f.bytes();
}

// The transfer files live in the program folder's Booth folder rather than ParFile, and their
// loader and saver take a full path.
QString transferPath(Console &c, const char *file)
{
    return c.core.ProgramFolder + QStringLiteral("/Booth/") + QLatin1String(file);
}

// Savers that take a page mode get PageSaveForced, not PageSaveFromPage, which can ask a question
// that DeclinedPageQuestions shows being cancelled. RefColor is saved in mode 1, without a dialog.
// The camera presets are loaded and saved with an empty teacher name, which is the common file.
std::vector<ParCase> parCases()
{
    return {
        {ChannelInfoFile, 146, channelInfo, LoadChannelInfo, SaveChannelInfo},
        {BoxCodeFile, 5 * Seats, boxCodes, LoadBoxCodes, [](Console &c) { return SaveBoxCodes(c, PageSaveForced); }},
        {PcNoFile, Seats, pcNo, LoadPcNo, [](Console &c) { return SavePcNo(c, PageSaveForced); }},
        {SiteLineColorFile, 1 + 4 * Seats, siteLineColor, LoadSiteLineColor, SaveSiteLineColor},
        {SiteLocateFile, 2 * Seats + 20, siteLocate, LoadSiteLocate, [](Console &c) { return SaveSiteLocate(c, PageSaveForced); }},
        {SysFileBackupInfoFile, 3, backupInfo, LoadSysFileBackupInfo, SaveSysFileBackupInfo},
        {RefColorFile, 46, refColor, [](Console &c) { LoadRefColor(c); }, [](Console &c) { return SaveRefColor(c, 1); }},
        {SelfDefBlockTeamFile, 20 * (1 + 2 * Seats), blockTeam, LoadSelfDefBlockTeam, SaveSelfDefBlockTeam},
        {ProtocolFile, 44, protocol, LoadProtocol, SaveProtocol},
        {MusicMakeFile, 495, musicMake, LoadMusicMake, SaveMusicMake},
        {SegAdmFile, 198, segAdm, LoadSegAdm, SaveSegAdm},
        {VideoChannelFile, Seats, videoChannel, LoadVideoChannel, [](Console &c) { return SaveVideoChannel(c, PageSaveForced); }},
        {MoveCcdInfoFile, 150, moveCcdInfo, LoadMoveCcdInfo, SaveMoveCcdInfo},
        {MoveCcdPosFile, 562, moveCcdPos, [](Console &c) { LoadMoveCcdPos(c, QString()); }, [](Console &c) { return SaveMoveCcdPos(c, true, QString()); }},
        {TranRoomFile, 1 + Seats, tranRoom, LoadTranRoom, [](Console &c) { return SaveTranRoom(c, PageSaveForced); }},
        {VideoCombFile, 17, videoComb, LoadVideoComb, SaveVideoComb},
        {PlayAreaFile, 1 + 2 * Seats, playArea, LoadPlayArea, [](Console &c) { return SavePlayArea(c, PageSaveForced); }},
        {NetworkFile, 2, network, LoadNetwork, SaveNetwork},
        {HubPosFile, 80, hubPos, LoadHubPos, SaveHubPos},
        {MusicCombFile, 29, musicComb, LoadMusicComb, SaveMusicComb},
        {BoxIpFile, 331, boxIp, LoadBoxIP, SaveBoxIP},
        {TransferListFile, 16, transferList,
         [](Console &c) { LoadVoiceTransferList(c, transferPath(c, TransferListFile)); },
         [](Console &c) { return SaveVoiceTransferList(c, transferPath(c, TransferListFile)); }},
        {TransferTableFile, 294, transferTable,
         [](Console &c) { LoadVoiceTransferTable(c, transferPath(c, TransferTableFile)); },
         [](Console &c) { return SaveVoiceTransferTable(c, transferPath(c, TransferTableFile)); }},
    };
}

// Must agree with transferPath, because the test console's writeFile and readFile are relative to
// its folder.
QString relativePath(const ParCase &pc)
{
    const QString file = QLatin1String(pc.file);
    if (file == QLatin1String(TransferListFile) || file == QLatin1String(TransferTableFile))
        return QStringLiteral("Booth/") + file;
    return QStringLiteral("ParFile/") + file;
}

// A console that answers every question with OK and reads Big5.
void prepare(TestConsole &t)
{
    // The fixtures hold Big5 bytes, so the codec must be Big5 for the names to decode and encode
    // back to the same bytes.
    t->codec.setName("Big5");
    t->messageResponder = [](const MessageRequest &) { return int(MsgOk); };
}

// Every settings table the cases below write, each through its own loader
// (the start-up reads them among its other steps).
void loadAllSettingsFiles(Console &console)
{
    // Same loaders as the start-up, so LoadAllReadsEveryTable can check values the per-file
    // loaders fill.
    LoadBoxIP(console);
    LoadSysFileBackupInfo(console);
    LoadSiteLineColor(console);
    LoadChannelInfo(console);
    LoadVideoComb(console);
    LoadSettingsTables(console);
    LoadNetwork(console);
    LoadHubPos(console);
    LoadMusicComb(console);
    LoadMusicMake(console);
    LoadSegAdm(console);
    // Uses the console's current teacher. The fallback test shows that an empty name reads the
    // common MoveCcdPos.Par.
    LoadMoveCcdPos(console, console.core.CurrentTeacher);
    LoadProtocol(console);
}

} // namespace

// Byte equality proves that quotes, #TRUE#/#FALSE#, negative numbers, empty cells and Big5 texts
// survive a load and save unchanged, not just their values.
TEST(ParFiles, EveryFileRoundTripsByteExact)
{
    for (const ParCase &pc : parCases()) {
        SCOPED_TRACE(pc.file);
        TestConsole t;
        prepare(t);
        const QByteArray fixture = pc.fixture();
        // Checks the fixture's own line count first, so a miscounted fixture fails here rather
        // than looking like a loader fault.
        ASSERT_EQ(fileLines(fixture).size(), pc.lines);
        t.writeFile(relativePath(pc), fixture);
        pc.load(t.console());
        ASSERT_TRUE(pc.save(t.console()));
        EXPECT_EQ(t.readFile(relativePath(pc)), fixture);
    }
}

TEST(ParFiles, MissingGarbageAndShortFilesKeepTheDefaults)
{
    for (const ParCase &pc : parCases()) {
        SCOPED_TRACE(pc.file);
        TestConsole t;
        prepare(t);
        // No file has been written, so this save writes the defaults, and their line count must
        // equal the fixture's.
        pc.load(t.console());
        ASSERT_TRUE(pc.save(t.console()));
        const QByteArray defaults = t.readFile(relativePath(pc));
        EXPECT_EQ(fileLines(defaults).size(), pc.lines);

        TestConsole g;
        prepare(g);
        // The bytes are not a valid layout and end inside an open quote; the loader must keep
        // every default rather than part of the data.
        g.writeFile(relativePath(pc), QByteArray("\x01garbage\xff\r\n\"open", 16));
        pc.load(g.console());
        ASSERT_TRUE(pc.save(g.console()));
        EXPECT_EQ(g.readFile(relativePath(pc)), defaults);

        // The first lines of the fixture, then the file ends in mid-line.
        TestConsole s;
        prepare(s);
        const QList<QByteArray> fixture = fileLines(pc.fixture());
        // Keeps at most two whole lines and always cuts at least one, so NetworkFile, with two
        // lines, keeps one. The trailing "#TR" is a flag broken off mid-line.
        const int kept = std::min<int>(2, int(fixture.size()) - 1);
        QByteArray shortFile;
        for (int i = 0; i < kept; ++i)
            shortFile += fixture[i] + "\r\n";
        shortFile += "#TR";
        s.writeFile(relativePath(pc), shortFile);
        pc.load(s.console());
        ASSERT_TRUE(pc.save(s.console()));
        const QList<QByteArray> saved = fileLines(s.readFile(relativePath(pc)));
        const QList<QByteArray> defaultLines = fileLines(defaults);
        ASSERT_EQ(saved.size(), pc.lines);
        // Kept lines come from the fixture, all later lines from the defaults. The exceptions are
        // the Booth transfer files, which keep only defaults, and RefColor's last line, which
        // copies the kept first line.
        for (int i = 0; i < pc.lines; ++i) {
            // RefColor's last line always follows the selection colour.
            const bool followsFirst = QLatin1String(pc.file) == QLatin1String(RefColorFile) && i == pc.lines - 1;
            // The transfer files take nothing from a file that fails.
            const bool allOrNothing = relativePath(pc).startsWith(QLatin1String("Booth/"));
            const QByteArray expected = followsFirst ? fixture[0]
                : (i < kept && !allOrNothing) ? fixture[i] : defaultLines[i];
            EXPECT_EQ(saved[i], expected) << "line " << i + 1;
        }
    }
}

// All files are loaded into one console in parCases order. The expectations below trace back to
// the fixture builders above.
TEST(ParFiles, LoadedValuesLandInTheirTables)
{
    TestConsole t;
    prepare(t);
    for (const ParCase &pc : parCases()) {
        t.writeFile(relativePath(pc), pc.fixture());
        pc.load(t.console());
    }
    const SettingsTables &s = t->settings;
    const SeatTablesState &seats = t->seats;
    const SeatMapState &seatmap = t->seatmap;
    EXPECT_EQ(s.ChannelSetup[0].Enabled, 1);
    EXPECT_EQ(s.ChannelSetup[0].Type, 3);
    EXPECT_EQ(s.ChannelSetup[3].Type, 3);
    EXPECT_EQ(seats.BoxCodes[2].Voq1, QStringLiteral("12")); // host version 2: no offset
    EXPECT_EQ(seats.BoxCodes[2].Zyl2, QStringLiteral("2"));
    EXPECT_EQ(seatmap.SeatFixedColor[1], qint32(-2147483632));
    EXPECT_EQ(seatmap.PcNoSnapshot[4], QStringLiteral("A4"));
    // Seat 3's PC number decodes as one Big5 character followed by "3"; the backslash trail byte
    // is not treated as an escape.
    EXPECT_EQ(seatmap.PcNoSnapshot[3], QStringLiteral("\u8A313"));
    EXPECT_EQ(seatmap.Dividers[2].HColor, 0x800002);
    EXPECT_EQ(seats.SeatLocate[10].Row, QStringLiteral("2"));
    EXPECT_EQ(seats.SeatLocate[10].Col, QStringLiteral("2"));
    EXPECT_EQ(seatmap.LocateColorTable[20], 0x140000);
    EXPECT_EQ(s.BackupSchool, QStringLiteral("\u738B\u8A31 School"));
    EXPECT_EQ(t->colors.GroupPalette[20].Color, 0x14000);
    EXPECT_FALSE(t->colors.GroupPalette[20].InUse);
    EXPECT_TRUE(s.BlockTeamUsed[3]);
    // Plan 3 is used because 3 % 3 is 0, and seat 2's colour is 0x112233 * 2.
    EXPECT_EQ(s.BlockTeamLayout[3][2].TeamColor.toNumber(), 0x224466);
    EXPECT_EQ(s.ManualSendSettings, QStringLiteral("19200,e,7,1"));
    EXPECT_EQ(s.ManualSendTarget, 2);
    EXPECT_EQ(s.MaterialCatalogue[3].Title.toText(), QStringLiteral("\u738B\u5C0F\u660E"));
    EXPECT_EQ(s.CameraSeatPresets[80].Tilt.toNumber(), -80);
    EXPECT_EQ(s.CameraSpeedLevel, 3);
    EXPECT_EQ(s.SpyVideoChannel, 7);
    EXPECT_EQ(s.SeatBoothTable[1], 0);
    EXPECT_EQ(seatmap.SeatAreaLabel[3], QStringLiteral("\u738B\u5C0F\u660E"));
    EXPECT_EQ(s.HubPosTable[7].Edit, QStringLiteral("HUB1-7"));
    // Row 82's fourth cell is 82 + 10.
    EXPECT_EQ(s.IpTable[82][3], QStringLiteral("92"));
    EXPECT_EQ(s.TranListLast, 17);
    EXPECT_TRUE(s.ExamineeList[1][1].toFlag());
    EXPECT_TRUE(s.ExamineeList[1][2].isEmpty());
    EXPECT_EQ(s.ExamineeList[2][2].toNumber(), 4);
}

// No files are written, so the savers write the defaults. Host 2 enables channels 2, 3 and 4 with
// types 1, 2 and 3. Host 3 puts type 1 on channel 0, the closing pair, and types 2 and 3 on
// channels 5 and 6.
TEST(ParFiles, ChannelAndVideoDefaultsFollowTheHostVersion)
{
    struct Case {
        int host;
        std::array<int, 3> channels; // enabled with types 1, 2, 3
        int videoEntries;
    } cases[] = {{2, {2, 3, 4}, 0}, {3, {0, 5, 6}, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.host);
        TestConsole t;
        t->options.OptVoqHostVer = quint8(c.host);
        LoadChannelInfo(t.console());
        ASSERT_TRUE(SaveChannelInfo(t.console()));
        FixtureLines expected;
        // Gives the 1-based type for a channel listed in the case, or 0 for an unlisted, disabled
        // channel.
        auto typeOf = [&](int ch) {
            for (int k = 0; k < 3; ++k)
                if (c.channels[size_t(k)] == ch)
                    return k + 1;
            return 0;
        };
        for (int ch = 1; ch <= 72; ++ch)
            expected.num(typeOf(ch) ? 1 : 0).num(typeOf(ch));
        // The closing pair is channel 0. Host 3 writes 1 and 1 here; host 2 writes 0 and 0.
        expected.num(typeOf(0) ? 1 : 0).num(typeOf(0));
        EXPECT_EQ(t.readFile(QStringLiteral("ParFile/ChannelInfo.Par")), expected.bytes());

        FixtureLines video;
        for (int i = 1; i <= 8; ++i)
            video.num(i <= c.videoEntries ? i : 0).num(0);
        video.num(-1);
        ASSERT_TRUE(SaveVideoComb(t.console()));
        EXPECT_EQ(t.readFile(QStringLiteral("ParFile/VideoComb.Par")), video.bytes());
    }
}

TEST(ParFiles, MissingChannelInfoAlsoResetsTheVideoCombination)
{
    TestConsole t;
    t.writeFile(QStringLiteral("ParFile/VideoComb.Par"), videoComb());
    LoadVideoComb(t.console());
    EXPECT_EQ(t->settings.VideoCombChoice, 4);
    // Without ChannelInfo.Par the channel defaults return, and the saved video combination no
    // longer applies.
    LoadChannelInfo(t.console());
    EXPECT_FALSE(QFileInfo::exists(t->parPath(QStringLiteral("VideoComb.Par"))));
    EXPECT_EQ(t->settings.VideoCombChoice, -1);
    // Set aside, not deleted: the combination can be had back.
    const QString aside = KeptFilePath(t->parPath(QStringLiteral("VideoComb.Par")), QStringLiteral("reset"),
                                       QDate::currentDate(), 1);
    EXPECT_EQ(t.readFile(QStringLiteral("ParFile/") + QFileInfo(aside).fileName()), videoComb());
    ASSERT_EQ(t->core.KeptFileNotices.size(), 1);
    EXPECT_EQ(t->core.KeptFileNotices.first().cause, t->parPath(QStringLiteral("ChannelInfo.Par")));
    // The source buttons follow the default channels: teacher, control PC,
    // content PC on channels 2 to 4 (host version 1 or 2).
    EXPECT_EQ(t->panel.SourceButtonCount, 3);
    EXPECT_EQ(t->panel.SourceButtonSlots[3].Channel, 4);
}

// LoadRefColor with true gives defaults by OptSystem, ignoring the fixture written just before.
// The first and last lines are always 0xFFFEE8, and only palette entries 1 to 6 and 11 to 16 are
// in use.
TEST(ParFiles, RefColorDefaultsByOperatingSystem)
{
    struct Case {
        int system;
        qint32 light, dark, active;
    } cases[] = {{6, 0xFFFFFF, 0x9F9F9F, 0x8000FF}, {5, 0xFFFFFF, 0x7F7F7F, 0xDCFEFC},
                 {3, 0xFFFFFF, 0x7F7F7F, 0x8000FF}, {1, 0xDFDFDF, 0x8A8A8A, 0xDCFEFC}};
    const std::map<int, qint32> palette = {{1, 0xDBE1FD}, {2, 0xD9FFD9}, {3, 0xFFD5DF}, {4, 0xF8F8F8},
                                           {5, 0xF0EEC1}, {6, 0xC7FAF9}, {11, 0x80FF80}, {12, 0xFFFF80},
                                           {13, 0x8000FF}, {14, 0x00FFFF}, {15, 0xFF80FF}, {16, 0xFFBA75}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.system);
        TestConsole t;
        t->options.OptSystem = quint8(c.system);
        t.writeFile(QStringLiteral("ParFile/RefColor.Par"), refColor());
        LoadRefColor(t.console(), true); // defaults only: the file is not read
        ASSERT_TRUE(SaveRefColor(t.console(), 1));
        FixtureLines expected;
        expected.num(0xFFFEE8).num(qint32(0x8000000F)).num(c.light).num(c.dark).num(c.active);
        for (int i = 1; i <= 20; ++i) {
            const auto it = palette.find(i);
            expected.num(it == palette.end() ? 0 : it->second).num(it == palette.end() ? 0 : 1);
        }
        expected.num(0xFFFEE8);
        EXPECT_EQ(t.readFile(QStringLiteral("ParFile/RefColor.Par")), expected.bytes());
    }
}

TEST(ParFiles, RefColorSaveTakesTheDialogAndEndsWithTheSelectionColour)
{
    TestConsole t;
    LoadRefColor(t.console());
    t->colors.SelectColor = 0x123456;
    // Index 0 is unused; entries 1 to 20 take the place of the palette. Entry 1 holds the button
    // face value and is not in use, because 1 % 2 is not 0.
    std::array<PaletteEntry, 21> dialog{};
    for (int i = 1; i <= 20; ++i)
        dialog[size_t(i)] = {i == 1 ? qint32(0x8000000F) : 0x10 * i, i % 2 == 0};
    ASSERT_TRUE(SaveRefColor(t.console(), 0, &dialog));
    const QList<QByteArray> lines = fileLines(t.readFile(QStringLiteral("ParFile/RefColor.Par")));
    EXPECT_EQ(lines[5], "0"); // the button face counts as no colour
    EXPECT_EQ(lines[6], "0");
    // Entry 2 has colour 0x10 * 2 = 32 and is in use because 2 is even.
    EXPECT_EQ(lines[7], "32");
    EXPECT_EQ(lines[8], "1");
    // The closing line is SelectColor 0x123456 in decimal, not the first line of the dialog.
    EXPECT_EQ(lines[45], "1193046");
}

// Seat 1's page cells are " 5 " and three "9"s; the file stores the trimmed 5 for both hosts. In
// the table, host 3 holds 5 + 7 = "12" and host 2 holds "5", and reloading the file gives the same
// again.
TEST(ParFiles, BoxCodeOffsetWithNewHosts)
{
    for (int host : {2, 3}) {
        SCOPED_TRACE(host);
        TestConsole t;
        t->options.OptVoqHostVer = quint8(host);
        t->messageResponder = [](const MessageRequest &) { return int(MsgOk); };
        BuildSeatGrid(t.console());
        LoadBoxCodePanel(t.console()); // the box-code page is shown
        SeatControlModel &page = t->seats.controls;
        page.edit(SeatElement::A_CodeText1, 1).Caption = QStringLiteral(" 5 ");
        for (SeatElement e : {SeatElement::A_CodeText2, SeatElement::M_CodeText1, SeatElement::M_CodeText2})
            page.edit(e, 1).Caption = QStringLiteral("9");
        LoadRefColor(t.console());
        LoadBoxCodes(t.console());
        ASSERT_TRUE(SaveBoxCodes(t.console(), PageSaveFromPage));
        const QString held = host >= 3 ? QStringLiteral("12") : QStringLiteral("5");
        EXPECT_EQ(t->seats.BoxCodes[1].Voq1, held);
        EXPECT_TRUE(t->settings.SettingsSaved);
        const QByteArray bytes = t.readFile(QStringLiteral("ParFile/BoxCode.Par"));
        // Seat 1's four codes, then seat 2's empty cells, because only seat 1 was edited on the
        // page.
        EXPECT_TRUE(bytes.startsWith("5\r\n\"9\"\r\n\"9\"\r\n\"9\"\r\n\"\"\r\n\"\"\r\n")) << bytes.left(40).constData();
        // Defaults: empty codes, fixed colour the seat normal colour.
        EXPECT_TRUE(bytes.endsWith("\r\n-2147483633\r\n"));
        LoadBoxCodes(t.console());
        EXPECT_EQ(t->seats.BoxCodes[1].Voq1, held);
    }
}

// Every question is cancelled. The three savers show three different outcomes for a declined
// PageSaveFromPage or confirmation.
TEST(ParFiles, DeclinedPageQuestions)
{
    TestConsole t;
    t->messageResponder = [](const MessageRequest &) { return int(MsgCancel); };
    t.writeFile(QStringLiteral("ParFile/BoxCode.Par"), boxCodes());
    t.writeFile(QStringLiteral("ParFile/PcNo.Par"), pcNo());
    LoadBoxCodes(t.console());
    LoadPcNo(t.console());
    t->seats.BoxCodes[2].Voq1 = QStringLiteral("99");
    t->seatmap.PcNo[1] = QStringLiteral("edited");
    t->settings.SettingsSaved = true;

    // Box codes: reloaded from the file.
    EXPECT_FALSE(SaveBoxCodes(t.console(), PageSaveFromPage));
    EXPECT_EQ(t->seats.BoxCodes[2].Voq1, QStringLiteral("12"));
    EXPECT_FALSE(t->settings.SettingsSaved);
    // PC numbers: the table and the file stay as they are.
    EXPECT_FALSE(SavePcNo(t.console(), PageSaveFromPage));
    EXPECT_EQ(t->seatmap.PcNo[1], QStringLiteral("edited"));
    EXPECT_EQ(t.readFile(QStringLiteral("ParFile/PcNo.Par")), pcNo());
    // Divider lines: nothing written, the caller reloads.
    EXPECT_FALSE(SaveSiteLineColor(t.console()));
    EXPECT_FALSE(QFileInfo::exists(t->parPath(QStringLiteral("SiteLineColor.Par"))));
}

// Writing the first line as 0x010203 = 66051 succeeds even though the file was made read-only for
// its owner.
TEST(ParFiles, SavesReportAFailedWriteAndClearReadOnly)
{
    TestConsole t;
    t->messageResponder = [](const MessageRequest &) { return int(MsgOk); };
    t.writeFile(QStringLiteral("ParFile/SiteLineColor.Par"), siteLineColor());
    const QString path = t->parPath(QStringLiteral("SiteLineColor.Par"));
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    LoadSiteLineColor(t.console());
    t->seatmap.SiteLineColor = 0x010203;
    EXPECT_TRUE(SaveSiteLineColor(t.console()));
    EXPECT_TRUE(t.readFile(QStringLiteral("ParFile/SiteLineColor.Par")).startsWith("66051\r\n"));

    // A file that cannot be written (a folder stands in its way): the
    // saver says so.
    QDir().mkpath(t->parPath(QStringLiteral("Network.Par")));
    EXPECT_FALSE(SaveNetwork(t.console()));
}

TEST(ParFiles, SiteLocateAfterSteps)
{
    TestConsole t;
    // The second line reads "1" but the first holds "?", which is not a row number, so the load
    // switches off both the seat-locate display and its colour partition.
    t->options.OptDispSiteLocate = 1;
    t->options.OptSiteLocateColorPartition = true;
    FixtureLines f;
    f.str("?").str("1");
    t.writeFile(QStringLiteral("ParFile/SiteLocate.Par"), f.bytes());
    LoadSiteLocate(t.console());
    EXPECT_EQ(t->options.OptDispSiteLocate, 0);
    EXPECT_FALSE(t->options.OptSiteLocateColorPartition);

    // A changed seat arrangement voids the block-team plans.
    t->messageResponder = [](const MessageRequest &) { return int(MsgOk); };
    t.writeFile(QStringLiteral("ParFile/SelfDefBlockTeam.Par"), blockTeam());
    LoadSelfDefBlockTeam(t.console());
    ASSERT_TRUE(t->settings.BlockTeamUsed[3]);
    // A save with SiteLocateChanged set deletes SelfDefBlockTeam.Par, clears the loaded plans,
    // writes BoxCode.Par and marks the settings saved.
    t->seatmap.SiteLocateChanged = true;
    EXPECT_TRUE(SaveSiteLocate(t.console(), PageSaveFromPage));
    EXPECT_FALSE(t->seatmap.SiteLocateChanged);
    EXPECT_FALSE(t->settings.BlockTeamUsed[3]);
    EXPECT_FALSE(QFileInfo::exists(t->parPath(QStringLiteral("SelfDefBlockTeam.Par"))));
    EXPECT_TRUE(QFileInfo::exists(t->parPath(QStringLiteral("BoxCode.Par"))));
    EXPECT_TRUE(t->settings.SettingsSaved);
}

TEST(ParFiles, EditedChannelsLoseTheirSourceAfterTheBoxCodes)
{
    TestConsole t;
    LoadChannelInfo(t.console());
    // Channel 3 becomes enabled with type 2, the control PC in the source button order teacher,
    // control PC, content PC. Marking its code as edited makes the box-code save disable it again.
    t->settings.ChannelSetup[3] = {1, 2};
    t->seatmap.ChannelSetupChanged = true;
    t->seatmap.ChannelCodeEdited[3] = true;
    // The speaker channel points at the channel that loses its source, so the save resets it to -1
    // and writes AdvanceOption.Par.
    t->options.OptSpeakerChannel = 3;
    ASSERT_TRUE(SaveBoxCodes(t.console(), PageSaveForced));
    EXPECT_EQ(t->settings.ChannelSetup[3].Enabled, 0);
    EXPECT_EQ(t->options.OptSpeakerChannel, -1);
    EXPECT_TRUE(QFileInfo::exists(t->parPath(QStringLiteral("AdvanceOption.Par"))));
    // The source buttons are laid out afresh without the control PC, and
    // the cascade order loses it too.
    EXPECT_EQ(t->panel.SourceButtonCount, 2);
    EXPECT_EQ(t->panel.SourceButtons[2].SourceType, 3);
    EXPECT_EQ(t->panel.SourceButtons[2].Channel, 4);
    EXPECT_EQ(t->panel.CascadeChannels[1].Type, 3);
}

TEST(ParFiles, SeatFilesFollowTheCurrentSeatCount)
{
    // Written with 80 seats, read with 64: what follows seat 64 is read as
    // the next block.
    TestConsole t;
    FixtureLines f;
    f.num(0x0080FF);
    for (int seat = 1; seat <= 80; ++seat)
        f.num(seat);
    for (int seat = 1; seat <= 80; ++seat)
        f.str("L" + QByteArray::number(seat));
    t.writeFile(QStringLiteral("ParFile/PlayArea.Par"), f.bytes());
    LoadPlayArea(t.console());
    EXPECT_EQ(t->seatmap.SeatAreaTable[64], 64);
    // Seat 65's number stands where the first label belongs: the labels keep their defaults.
    EXPECT_EQ(t->seatmap.SeatAreaLabel[1], QString());
}

TEST(ParFiles, TransferFilesKeepTheirValuesOnAFailedLoad)
{
    TestConsole t;
    // These values are set before the failed loads below; neither load may touch them.
    t->settings.TranListFirst = 4;
    t->settings.TranListFlags[2] = true;
    t->settings.ExamineeList[3][5] = SettingsCell::text(QStringLiteral("kept"));
    EXPECT_FALSE(LoadVoiceTransferList(t.console(), t.folder() + QStringLiteral("/none/Target.Par")));
    t.writeFile(QStringLiteral("RecList.Par"), "1\r\n2\r\n");
    // Two lines fall far short of the 294 the table needs, so the load reports failure.
    EXPECT_FALSE(LoadVoiceTransferTable(t.console(), t.folder() + QStringLiteral("/RecList.Par")));
    EXPECT_EQ(t->settings.TranListFirst, 4);
    EXPECT_TRUE(t->settings.TranListFlags[2]);
    EXPECT_EQ(t->settings.ExamineeList[3][5].toText(), QStringLiteral("kept"));
    EXPECT_TRUE(t->settings.ExamineeList[1][0].isEmpty());
}

TEST(ParFiles, TeacherCameraPresetsFallBackToTheCommonFile)
{
    TestConsole t;
    t.writeFile(QStringLiteral("ParFile/MoveCcdPos.Par"), moveCcdPos());
    // Ann has no file of her own, so the common file's speed level 3 is loaded, along with its low
    // camera speeds.
    LoadMoveCcdPos(t.console(), QStringLiteral("Ann"));
    EXPECT_EQ(t->settings.CameraSpeedLevel, 3);
    EXPECT_EQ(t->camera.Speeds, (CameraSpeeds{1, 1, 2, 1, 1})) << "the low speeds apply";

    t->settings.CameraSpeedLevel = 1;
    // A blank name and a name that leaves the folder are both refused before anything is written.
    EXPECT_FALSE(SaveMoveCcdPos(t.console(), false, QStringLiteral("  ")));
    EXPECT_FALSE(SaveMoveCcdPos(t.console(), false, QStringLiteral("../x")));
    ASSERT_TRUE(SaveMoveCcdPos(t.console(), false, QStringLiteral("Ann")));
    // Ann now has her own file with level 1, while the common file still holds 3.
    LoadMoveCcdPos(t.console(), QStringLiteral("Ann"));
    EXPECT_EQ(t->settings.CameraSpeedLevel, 1);
    LoadMoveCcdPos(t.console(), QString());
    EXPECT_EQ(t->settings.CameraSpeedLevel, 3);
}

TEST(ParFiles, NetworkTipAndHubEditCopy)
{
    TestConsole t;
    LoadNetwork(t.console());
    // A blank supplier title becomes " ? " in the tool tip of that panel button.
    t->settings.SupplierTitle = QStringLiteral("  ");
    SaveNetwork(t.console());
    EXPECT_EQ(t->panel.ItemFamilies[2].Buttons[10].ToolTip, QStringLiteral(" ? "));

    LoadHubPos(t.console());
    t->settings.HubPosTable[80].Edit = QStringLiteral("H9");
    // The save copies each Edit into Stored before writing, so seat 80's last line is "H9".
    ASSERT_TRUE(SaveHubPos(t.console()));
    EXPECT_EQ(t->settings.HubPosTable[80].Stored, QStringLiteral("H9"));
    EXPECT_TRUE(t.readFile(QStringLiteral("ParFile/HubPos.Par")).endsWith("\"H9\"\r\n"));
}

TEST(ParFiles, TextsThatBreakALineAreRefused)
{
    TestConsole t;
    int shown = 0;
    t->messageResponder = [&](const MessageRequest &) { ++shown; return int(MsgOk); };
    // An apostrophe is allowed; a double quote or a line break would end a quoted cell early, so
    // each is refused with one message.
    EXPECT_TRUE(CheckStorableText(t.console(), QStringLiteral("O'Brien")));
    EXPECT_FALSE(CheckStorableText(t.console(), QStringLiteral("say \"hi\"")));
    EXPECT_FALSE(CheckStorableText(t.console(), QStringLiteral("two\r\nlines")));
    EXPECT_EQ(shown, 2);
}

TEST(ParFiles, LoadAllReadsEveryTable)
{
    TestConsole t;
    prepare(t);
    for (const ParCase &pc : parCases())
        t.writeFile(relativePath(pc), pc.fixture());
    loadAllSettingsFiles(t.console());
    // Each value is read from one of the case fixtures written just above.
    EXPECT_EQ(t->settings.Channel7Volume, 9);
    EXPECT_EQ(t->settings.IpPrefix[3], QStringLiteral("1"));
    EXPECT_EQ(t->settings.WebLinkAddress, QStringLiteral("http://lab.example/page"));
    EXPECT_EQ(t->seatmap.PlayAreaColor, 0x0080FF);
    EXPECT_EQ(t->settings.SegmentLockTable[8].Open.toFlag(), true);
}

TEST(ParFiles, EightySeatsWriteEightySeatBlocks)
{
    TestConsole t;
    // With 80 seats, the play area file has 1 + 80 + 80 = 161 lines. The round trip shows that
    // both the read and the write follow SeatCount.
    t->core.SeatCount = 80;
    FixtureLines f;
    f.num(-1);
    for (int seat = 1; seat <= 80; ++seat)
        f.num(seat % 3 - 1);
    for (int seat = 1; seat <= 80; ++seat)
        f.str(seat == 80 ? "Last" : "");
    t.writeFile(QStringLiteral("ParFile/PlayArea.Par"), f.bytes());
    LoadPlayArea(t.console());
    EXPECT_EQ(t->seatmap.SeatAreaLabel[80], QStringLiteral("Last"));
    ASSERT_TRUE(SavePlayArea(t.console(), PageSaveForced));
    EXPECT_EQ(t.readFile(QStringLiteral("ParFile/PlayArea.Par")), f.bytes());
    EXPECT_EQ(f.count(), 161);
}
