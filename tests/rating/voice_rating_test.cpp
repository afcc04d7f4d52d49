// The interpreter's rating state: its reset, the segment list, the rows of
// a segment in both windows, the export controls, the reading of a
// transfer folder and the look-up of its recordings, and the two reports
// read back byte for byte and cell by cell.
#include "transfer_folder.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/runtime_state.h"
#include "core/settings_tables.h"
#include "platform/spreadsheet.h"
#include "rating/console_recording.h"
#include "rating/rating_state.h"
#include "rating/voice_rating.h"
#include "rating/voice_rating_report.h"
#include "support/test_console.h"
#include "support/xlsx_reader.h"
#include "texts/text_sets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The fixed moment that every report in these tests is stamped with; it is why the text reports
// can be compared byte for byte against "2026/12/10" and "13:45:10".
const QDateTime Now(QDate(2026, 12, 10), QTime(13, 45, 10));

// Each test gets a fresh console whose message texts and text option are set to language 2, with
// the voice folder pointing at a private temporary directory. The rating state is reset after the
// folder is set, so the reset sees that folder.
class VoiceRatingTest : public ::testing::Test {
protected:
    VoiceRatingTest()
    {
        ApplyMessageTexts(c(), 2);
        c().options.OptTextLang = 2;
        c().folders.VoiceFolder = dir.path();
        ResetRatingState(c());
        // Every message the code under test raises is recorded and answered with Ok, so a test can
        // assert the exact messages shown, such as "Export completely.", without any dialog
        // blocking.
        c().messageResponder = [this](const MessageRequest &r) {
            messages << r.text;
            return int(MsgOk);
        };
    }
    Console &c() { return t.console(); }
    VoiceRatingData &v() { return c().rating.Voice; }
    // Sets the segment range and marks the chosen channels. Earlier flags are not cleared, so a
    // test calls this once on its fresh fixture.
    void list(int first, int last, std::initializer_list<int> channels)
    {
        v().List.First = qint16(first);
        v().List.Last = qint16(last);
        for (int channel : channels)
            v().List.Flags[size_t(channel)] = true;
    }
    // Column 0 of a channel's row holds a flag and the other columns hold the entry per segment. A
    // booth whose flag is unset shows no name even when it is chosen (booth 4 below).
    void name(int channel, int segment, const QString &entry)
    {
        v().Table[size_t(channel)][0] = SettingsCell::flag(true);
        v().Table[size_t(channel)][size_t(segment)] = SettingsCell::text(entry);
    }
    // Gives an empty array when the file cannot be opened, so a report that was never written
    // fails the comparison instead of stopping the test.
    QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TestConsole t;
    // Removed with the fixture, which keeps exports and transfer folders from leaking between
    // tests.
    QTemporaryDir dir;
    QStringList messages;
};

} // namespace

TEST_F(VoiceRatingTest, TheResetClearsListsAndScoresAndKeepsTheEntries)
{
    // The reset copies the voice folder into the rating folder, so the value set here must come
    // back from VoiceRatingFolder.
    c().folders.VoiceFolder = QStringLiteral("/voice/Ann");
    list(3, 5, {1, 2, 13});
    name(1, 3, QStringLiteral(" 3.  Student 3"));
    v().Segment = 2;
    SetVoiceScore(c(), 1, 3, 85);
    v().Unsaved = true;
    ResetRatingState(c());
    EXPECT_EQ(c().folders.VoiceRatingFolder, QStringLiteral("/voice/Ann"));
    EXPECT_FALSE(v().Unsaved);
    EXPECT_EQ(v().List.First, 0);
    EXPECT_EQ(v().List.Last, 0);
    EXPECT_FALSE(v().List.Flags[1]);
    EXPECT_EQ(v().Segment, 0);
    EXPECT_FALSE(v().Table[1][0].toFlag());
    EXPECT_EQ(v().Table[1][3].toText(), QStringLiteral(" 3.  Student 3")) << "entries stay until a scan";
    // After a reset every cell of the 12 by 20 score table reads as not rated, including the one
    // scored 85 above.
    for (int channel = 1; channel <= 12; ++channel)
        for (int segment = 1; segment <= 20; ++segment)
            ASSERT_EQ(VoiceScore(c(), channel, segment), VoiceNotRated);
}

TEST_F(VoiceRatingTest, TheSegmentListHoldsTheRangeOfAListTheConsoleWrites)
{
    struct Case {
        int first, last;
        QStringList segments;
    };
    // Last 0 means the single segment First, and First 0 means no list at all. A list that is
    // reversed, starts below 0 or runs past 20 yields no segments. Each segment number is
    // right-justified to four characters.
    const Case cases[] = {
        {3, 0, {QStringLiteral("   3")}},
        {0, 5, {}},
        {0, 0, {}},
        {9, 12, {QStringLiteral("   9"), QStringLiteral("  10"), QStringLiteral("  11"), QStringLiteral("  12")}},
        // Lists the console never writes are no list.
        {21, 0, {}},
        {-1, 3, {}},
        {5, 3, {}},
        {3, 25, {}},
    };
    for (const Case &k : cases) {
        v().List.First = qint16(k.first);
        v().List.Last = qint16(k.last);
        // Both windows must build the same segment list from the same range.
        for (BoothKind kind : {BoothKind::Voice, BoothKind::Room}) {
            BoothRatingView view;
            RefreshBoothRating(c(), kind, view);
            EXPECT_EQ(view.Segments, k.segments) << k.first << " " << k.last;
            EXPECT_EQ(view.SegmentsEnabled, !k.segments.isEmpty());
            EXPECT_EQ(view.SegmentIndex, k.segments.isEmpty() ? -1 : 0);
        }
    }
    // The segment last chosen is shown again; one past the list is not.
    list(9, 12, {});
    v().Segment = 2;
    BoothRatingView view;
    RefreshBoothRating(c(), BoothKind::Voice, view);
    EXPECT_EQ(view.SegmentIndex, 2);
    v().Segment = 7;
    RefreshBoothRating(c(), BoothKind::Voice, view);
    EXPECT_EQ(view.SegmentIndex, 3);
}

TEST_F(VoiceRatingTest, ASegmentShowsTheListedBoothsWithTheirScores)
{
    // Booths 1-4 and 13 chosen; booth 4 not used in the examinee list;
    // booth 5 used but not chosen.
    list(2, 3, {1, 2, 3, 4, 13});
    for (int booth : {1, 2, 3, 5})
        name(booth, 2, QStringLiteral("%1.  Student").arg(booth));
    name(13, 2, QStringLiteral("Source"));
    // A missing recording closes the box and marks it invalid, with no window background.
    SetVoiceScore(c(), 1, 2, VoiceRecordingMissing);
    SetVoiceScore(c(), 2, 2, 100);
    SetVoiceScore(c(), 3, 2, 7);

    BoothRatingView view;
    RefreshBoothRating(c(), BoothKind::Voice, view);
    ASSERT_EQ(view.Segments.value(view.SegmentIndex), QStringLiteral("   2"));
    const auto box = [&](int item) { return view.Rows[size_t(item)].Box; };
    EXPECT_TRUE(box(1).Invalid);
    EXPECT_FALSE(box(1).Enabled);
    EXPECT_FALSE(box(1).WindowBack);
    // Scores are right-justified in three characters, so 7 shows as "  7".
    EXPECT_EQ(box(2).Text, QStringLiteral("100"));
    EXPECT_EQ(box(3).Text, QStringLiteral("  7"));
    EXPECT_TRUE(box(3).Enabled && box(3).WindowBack);
    EXPECT_EQ(view.Rows[3].Name, QStringLiteral("3.  Student"));
    // Booth 4 is chosen but not flagged in the examinee list, booth 5 is flagged but not chosen,
    // and booth 6 is neither. All three show a closed box and no name.
    for (int booth : {4, 5, 6}) {
        EXPECT_FALSE(box(booth).Enabled) << booth;
        EXPECT_FALSE(box(booth).WindowBack) << booth;
        EXPECT_TRUE(view.Rows[size_t(booth)].Name.isEmpty()) << booth;
        EXPECT_TRUE(view.Rows[size_t(booth)].Button.Enabled) << "the buttons stay; their clicks are ignored";
    }
    EXPECT_TRUE(box(13).WindowBack) << "a listed source is heard";
    EXPECT_EQ(view.Rows[13].Name, QStringLiteral("Source"));
    // Booth 14 was not chosen, so even in the voice window it has no window background.
    EXPECT_FALSE(box(14).WindowBack);

    // Segment 3: booth 1 may be rated there.
    ShowBoothRatingSegment(c(), BoothKind::Voice, 3, view);
    EXPECT_TRUE(box(1).Enabled && box(1).WindowBack && !box(1).Invalid);
    EXPECT_TRUE(box(1).Text.isEmpty());

    // The room window shows booth 4 too (it has no names), and no 13.
    BoothRatingView room;
    RefreshBoothRating(c(), BoothKind::Room, room);
    EXPECT_TRUE(room.Rows[4].Box.WindowBack);
    EXPECT_TRUE(room.Rows[4].Name.isEmpty());
    EXPECT_FALSE(room.Rows[5].Box.Enabled);
    EXPECT_FALSE(room.Rows[13].Box.WindowBack);

    // No segment: the list and every box closed.
    ShowBoothRatingSegment(c(), BoothKind::Voice, 0, view);
    EXPECT_TRUE(view.Segments.isEmpty());
    EXPECT_FALSE(view.SegmentsEnabled);
    for (int item : BoothItems(BoothKind::Voice)) {
        EXPECT_FALSE(box(item).Enabled) << item;
        EXPECT_TRUE(view.Rows[size_t(item)].Name.isEmpty()) << item;
    }
}

TEST_F(VoiceRatingTest, TheExportIsOfferedWhileAScoreIsHeld)
{
    list(1, 2, {1});
    BoothRatingView view;
    // Each call refreshes the export controls and returns them together with the unsaved flag, so
    // one comparison covers all four.
    const auto offered = [&] {
        ShowBoothRatingScore(c(), view);
        return std::tuple(view.Export.TextEnabled, view.Export.ExcelEnabled, view.Export.OutEnabled, v().Unsaved);
    };
    EXPECT_EQ(offered(), std::tuple(false, false, false, false));
    SetVoiceScore(c(), 1, 1, VoiceRecordingMissing);
    EXPECT_EQ(offered(), std::tuple(false, false, false, false)) << "a missing recording is no score";
    // Segment 20 of channel 12 lies outside the listed range 1 to 2 and still counts, so any
    // stored score enables the export.
    SetVoiceScore(c(), 12, 20, 0);
    EXPECT_EQ(offered(), std::tuple(true, true, true, true)) << "0 is a score";
    // Without Excel, only the workbook export is withdrawn; the text export and the output button
    // stay offered.
    c().runtime.ExcelAvailable = false;
    EXPECT_EQ(offered(), std::tuple(true, false, true, true));
    // Cells outside the table are never written.
    SetVoiceScore(c(), 13, 1, 50);
    SetVoiceScore(c(), 1, 21, 50);
    EXPECT_EQ(VoiceScore(c(), 13, 1), VoiceNotRated);
}

TEST_F(VoiceRatingTest, AFolderIsReadWithItsListsAndItsRecordingsAreFound)
{
    TransferFolder folder{c(), dir.filePath(QStringLiteral("Ann/1A(2026-12-10)"))};
    folder.writeLists(3, 5, {1, 2, 13, 14}, {1, 2, 13});
    // Reading a transfer folder loads its lists into the rating state only; the console's own
    // transfer list must not change.
    c().settings.TranListFirst = 9;
    ASSERT_TRUE(ReadVoiceRatingFolder(c(), folder.path));
    EXPECT_EQ(c().settings.TranListFirst, 9) << "the console's own list stays";
    EXPECT_EQ(v().List.First, 3);
    EXPECT_EQ(v().List.Last, 5);
    EXPECT_TRUE(v().List.Flags[14]);
    EXPECT_FALSE(v().List.Flags[3]);
    EXPECT_TRUE(v().Table[2][0].toFlag());
    EXPECT_EQ(v().Table[2][4].toText(), QStringLiteral("24.  Student 24"));

    // A list the console never writes reads as none.
    TransferFolder bad{c(), dir.filePath(QStringLiteral("bad"))};
    bad.writeLists(6, 2, {1}, {1});
    EXPECT_TRUE(ReadVoiceRatingFolder(c(), bad.path));
    EXPECT_EQ(VoiceRatingSegmentRange(c()).count(), 0);
    EXPECT_EQ(v().List.First, 0);
    EXPECT_FALSE(ReadVoiceRatingFolder(c(), dir.filePath(QStringLiteral("none"))));

    // Recordings: both name widths, WAV before MP3, any letter case; the
    // homework of position 10 in "0".
    c().folders.VoiceRatingFolder = folder.path;
    // A booth's recording lives in its two-digit folder, and here a three-digit file name, "007",
    // is still found for segment 7.
    const QString voice = folder.record(QStringLiteral("03"), QStringLiteral("007.mp3"));
    EXPECT_EQ(BoothRecordingCandidates(c(), BoothKind::Voice, 3, 7), QStringList{voice});
    const QString source = folder.record(QStringLiteral("Audio"), QStringLiteral("07.MP3"));
    // Booth 13 is looked up in "Audio", with a two-digit upper-case name.
    EXPECT_EQ(BoothRecordingCandidates(c(), BoothKind::Voice, 13, 7), QStringList{source});
    const QString mp3 = folder.record(QStringLiteral("0"), QStringLiteral("003.MP3"));
    const QString wav = folder.record(QStringLiteral("0"), QStringLiteral("03.WAV"));
    // Position 10 maps to folder "0". The WAV comes first although the MP3 was written first, and
    // the two name widths are mixed.
    EXPECT_EQ(BoothRecordingCandidates(c(), BoothKind::Room, 10, 3), QStringList({wav, mp3}));
    // Position 1 has no file and position 11 has none either; segment 0 never matches any file.
    EXPECT_TRUE(BoothRecordingCandidates(c(), BoothKind::Room, 1, 3).isEmpty());
    EXPECT_TRUE(BoothRecordingCandidates(c(), BoothKind::Room, 11, 3).isEmpty());
    EXPECT_TRUE(BoothRecordingCandidates(c(), BoothKind::Voice, 3, 0).isEmpty());
}

TEST_F(VoiceRatingTest, TheVoiceTextReportListsSixBoothsPerSegment)
{
    c().core.CurrentClass = QStringLiteral("1A");
    // First segment 4 alone: one block. Booth 2 is not listed and still
    // has its row; booth 5's entry is wider than its column.
    list(4, 0, {1, 3, 4, 5, 6});
    name(1, 4, QStringLiteral(" 4.  Ann"));
    name(2, 4, QStringLiteral(" 5.  Bob"));
    name(5, 4, QStringLiteral("12.  Maximiliana Bartholomew"));
    SetVoiceScore(c(), 1, 4, 85);
    SetVoiceScore(c(), 2, 4, 0);
    SetVoiceScore(c(), 3, 4, VoiceRecordingMissing);
    SetVoiceScore(c(), 6, 4, 100);
    SetVoiceScore(c(), 1, 5, 50); // outside the list: not written

    // The progress callback is called once per step with the running count. One segment of six
    // booths gives steps 1 to 6, as BoothReportSteps reports.
    std::vector<int> steps;
    const QStringList lines =
        BoothRatingTextLines(c(), BoothKind::Voice, QStringLiteral("a.txt"), Now, [&](int v) { steps.push_back(v); });
    EXPECT_EQ(BoothReportSteps(c(), BoothKind::Voice), 6);
    EXPECT_EQ(steps, std::vector<int>({1, 2, 3, 4, 5, 6}));

    const QString path = dir.filePath(QStringLiteral("a.txt"));
    // The export writes CRLF lines and reports success through the message responder.
    ASSERT_TRUE(ExportBoothRatingText(c(), BoothKind::Voice, path, QStringLiteral("a.txt"), Now, {}));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Export completely.")});
    const QByteArray expected = "\r\n"
                                "* File name : a.txt\r\n"
                                "\r\n"
                                "* Date : 2026/12/10\r\n"
                                "* Time : 13:45:10\r\n"
                                "\r\n"
                                "* Teacher : Public\r\n"
                                "* Class : 1A\r\n"
                                "\r\n"
                                "\r\n"
                                "\r\n"
                                "Segment No.   Kiosk No.   Name                   Score    \r\n"
                                "----------------------------------------------------------\r\n"
                                "* \r\n"
                                "[04]          1           4.  Ann                 85      \r\n"
                                "[04]          2           5.  Bob                  0      \r\n"
                                "[04]          3                                           \r\n"
                                "[04]          4                                           \r\n"
                                "[04]          5           12.  Maximiliana Bartho         \r\n"
                                "[04]          6                                  100      \r\n"
                                "* \r\n";
    EXPECT_EQ(readAll(path).toStdString(), expected.toStdString());
    for (const QByteArray &line : expected.split('\n').mid(11, 9)) {
        if (!line.startsWith('*')) {
            EXPECT_EQ(line.size(), 59) << line.constData();
        }
    }
}

TEST_F(VoiceRatingTest, TheRoomTextReportListsTheListedPositions)
{
    // Position 10 is written as "0" and comes after 1 and 3. The missing recording at position 1
    // in segment 3 prints a blank score, the same as no score at all.
    list(2, 3, {1, 3, 10});
    SetVoiceScore(c(), 10, 2, 5);
    SetVoiceScore(c(), 3, 3, 70);
    SetVoiceScore(c(), 1, 3, VoiceRecordingMissing);
    SetVoiceScore(c(), 2, 3, 90); // not listed: no row
    // The room report counts 20 steps regardless of the two listed segments.
    EXPECT_EQ(BoothReportSteps(c(), BoothKind::Room), 20);
    const QString path = dir.filePath(QStringLiteral("room.txt"));
    ASSERT_TRUE(ExportBoothRatingText(c(), BoothKind::Room, path, QStringLiteral("room.txt"), Now, {}));
    // The first 11 lines are the same file header as the voice report, so only the table is
    // compared.
    const QByteArray body = readAll(path).split('\n').mid(11).join('\n');
    EXPECT_EQ(body, "Segment No.   Kiosk No.   Score    \r\n"
                    "-----------------------------------\r\n"
                    "* \r\n"
                    "[02]          1                    \r\n"
                    "[02]          3                    \r\n"
                    "[02]          0             5      \r\n"
                    "* \r\n"
                    "[03]          1                    \r\n"
                    "[03]          3            70      \r\n"
                    "[03]          0                    \r\n"
                    "* \r\n");
}

TEST_F(VoiceRatingTest, TheWorkbooksHoldTheRowsAsTheTextDoes)
{
    list(4, 5, {1, 2, 10});
    name(1, 4, QStringLiteral(" 4.  Ann"));
    SetVoiceScore(c(), 1, 4, 85);
    SetVoiceScore(c(), 10, 5, 60);

    const QString voicePath = dir.filePath(QStringLiteral("voice.xlsx"));
    ASSERT_TRUE(ExportBoothRatingExcel(c(), BoothKind::Voice, voicePath, QStringLiteral("voice.xlsx"), Now, true, {}));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Export completely.")});
    const XlsxReader r(voicePath);
    const QString s = QStringLiteral(" Audio grading ");
    ASSERT_EQ(r.sheetNames(), QStringList{s});
    EXPECT_EQ(r.cell(s, "A2").text, QStringLiteral("File name : voice.xlsx"));
    EXPECT_EQ(r.cell(s, "A11").text, QStringLiteral("Segment No."));
    EXPECT_EQ(r.cell(s, "D11").text, QStringLiteral("Score"));
    // Rows 12 to 17 hold booths 1 to 6 of segment 4, row 18 is empty, and segment 5 starts at row
    // 19.
    EXPECT_EQ(r.cell(s, "A12").text, QStringLiteral("[04]"));
    // Every value is text.
    EXPECT_FALSE(r.cell(s, "B12").isNumber);
    EXPECT_EQ(r.cell(s, "B12").text, QStringLiteral("1"));
    EXPECT_EQ(r.cell(s, "C12").text, QStringLiteral("4.  Ann"));
    EXPECT_FALSE(r.cell(s, "D12").isNumber);
    // Scores keep the text report's three-character right justification, so 85 becomes " 85" as
    // text.
    EXPECT_EQ(r.cell(s, "D12").text, QStringLiteral(" 85"));
    EXPECT_TRUE(r.cell(s, "D13").text.isEmpty() && !r.cell(s, "D13").isNumber);
    EXPECT_EQ(r.cell(s, "B17").text, QStringLiteral("6"));
    EXPECT_TRUE(r.cell(s, "A18").text.isEmpty()) << "a row left empty after each segment";
    EXPECT_EQ(r.cell(s, "A19").text, QStringLiteral("[05]"));
    // Column widths are checked to within one unit, since the reader returns the stored widths.
    for (const auto &[column, width] : {std::pair{1, 22}, {2, 14}, {3, 22}, {4, 14}})
        EXPECT_NEAR(r.columnWidth(s, column), width, 1) << column;

    // The room book: listed positions only, 10 written 0, three columns.
    c().options.OptTextLang = 1;
    const QString roomPath = dir.filePath(QStringLiteral("room.xlsx"));
    ASSERT_TRUE(ExportBoothRatingExcel(c(), BoothKind::Room, roomPath, QStringLiteral("room.xlsx"), Now, false, {}));
    const XlsxReader room(roomPath);
    EXPECT_EQ(room.cell(s, "C11").text, QStringLiteral("Score"));
    EXPECT_TRUE(room.cell(s, "D11").text.isEmpty());
    EXPECT_FALSE(room.cell(s, "B14").isNumber);
    // The room book lists only positions 1, 2 and 10 per segment. Row 14 is position 10, written
    // "0", and segment 5's block begins at row 16 after the empty row 15.
    EXPECT_EQ(room.cell(s, "B14").text, QStringLiteral("0"));
    EXPECT_EQ(room.cell(s, "A16").text, QStringLiteral("[05]"));
    EXPECT_FALSE(room.cell(s, "C18").isNumber);
    EXPECT_EQ(room.cell(s, "C18").text, QStringLiteral(" 60"));
    for (const auto &[column, width] : {std::pair{1, 10}, {2, 12}, {3, 10}})
        EXPECT_NEAR(room.columnWidth(s, column), width, 1) << column;
}
