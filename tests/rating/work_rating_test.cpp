// The homework rating's table, student list lines, score panel, export
// controls, the names a scan accepts, and its two reports read back byte
// for byte and cell by cell.
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/text_variables.h"
#include "platform/spreadsheet.h"
#include "rating/console_recording.h"
#include "rating/rating_state.h"
#include "rating/work_rating.h"
#include "rating/work_rating_report.h"
#include "support/test_console.h"
#include "support/xlsx_reader.h"
#include "texts/text_sets.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A fixed clock passed to every export, so the report's date and time lines can be compared
// exactly as "2026/12/10" and "13:45:10".
const QDateTime Now(QDate(2026, 12, 10), QTime(13, 45, 10));

// Each test gets a fresh TestConsole, an emptied rating table and its own temporary folder. Every
// message the console raises is collected instead of shown.
class WorkRatingTest : public ::testing::Test {
protected:
    // The responder is installed after the texts are applied and the table is reset, so every
    // message raised during the test body lands in messages.
    WorkRatingTest()
    {
        ApplyMessageTexts(c(), 2);
        ResetWorkRatingTable(c());
        // Every box is answered with MsgOk and its text is kept, so a test can check exactly which
        // messages appeared, such as the single "Export completely." after a text export.
        c().messageResponder = [this](const MessageRequest &r) {
            messages << r.text;
            return int(MsgOk);
        };
    }
    Console &c() { return t.console(); }
    // The seat indexes the row directly, but k is 1-based, so slot(3, 1) is seat 3's first slot
    // and slot(3, 10) is its tenth.
    const WorkSlot &slot(int seat, int k) { return c().rating.Work.Table[size_t(seat)][size_t(k - 1)]; }
    // Parent folders are made first, so a path like "03(Student)/07.WAV" works in an empty
    // temporary folder. A failed open aborts only this helper, because ASSERT returns from the
    // void function.
    void touch(const QString &relative)
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The item a seat folder holding only this file shows, 0 for none.
    int itemOfFile(const QString &name)
    {
        // Each call makes a new folder (item1, item2, and so on) from a counter shared by the
        // whole test. Files from earlier calls therefore never join this scan, even after
        // CurrentFunction changes.
        const QString folder = dir.filePath(QStringLiteral("item%1").arg(++folders_));
        touch(QFileInfo(folder).fileName() + QLatin1Char('/') + name);
        const QList<int> items = SeatFolderItems(c(), folder);
        // When the file is rejected the list is empty and the helper returns 0, which the tables
        // below use for "not a work file".
        return items.isEmpty() ? 0 : items.front();
    }
    int folders_ = 0;

    TestConsole t;
    QTemporaryDir dir;
    QStringList messages;
};

} // namespace

TEST_F(WorkRatingTest, WorksFillTenSlotsAndOutOfRangeEntriesChangeNothing)
{
    // Seat 0, seat 81, item 0 and item 100 are all refused. The list stays not ready and seat 3's
    // first slot still reads -1, the empty mark that a reset also leaves.
    for (const auto &[seat, item] : {std::pair{0, 5}, {81, 5}, {3, 0}, {3, 100}})
        AddWorkItem(c(), seat, item);
    EXPECT_FALSE(c().rating.Work.ListReady);
    EXPECT_EQ(slot(3, 1).Item, -1);

    // Twelve works for one seat: items 1 to 10 fill the ten slots, and 11 and 12 find no slot.
    // Because of that they also leave their ItemFlags unset.
    for (int item = 1; item <= 12; ++item)
        AddWorkItem(c(), 3, item);
    EXPECT_TRUE(c().rating.Work.ListReady);
    EXPECT_EQ(slot(3, 10).Item, 10);
    EXPECT_TRUE(c().rating.Work.ItemFlags[10]);
    EXPECT_FALSE(c().rating.Work.ItemFlags[11]) << "a dropped work flags no item";
    EXPECT_FALSE(c().rating.Work.ItemFlags[12]);

    // The same item twice takes two slots; a score goes to the first.
    AddWorkItem(c(), 4, 7);
    AddWorkItem(c(), 4, 7);
    SetWorkScore(c(), 4, 7, 60);
    // Seat 4 has no work 9, so this score lands nowhere and slot 2 keeps WorkNotRated.
    SetWorkScore(c(), 4, 9, 70);
    EXPECT_EQ(slot(4, 1).Score, 60);
    EXPECT_EQ(slot(4, 2).Score, WorkNotRated);
    // Panel buttons are indexed from 1 like slots and show the item zero-padded to two digits.
    // Both copies of 7 read "07", and button 3 has no work behind it, so it is disabled.
    const WorkPanelView panel = SeatWorkPanel(c(), 4);
    EXPECT_EQ(panel.Buttons[1].Caption, QStringLiteral("07"));
    EXPECT_EQ(panel.Buttons[2].Caption, QStringLiteral("07"));
    EXPECT_FALSE(panel.Buttons[3].Enabled);

    // The reset clears the slots, the item flags and ListReady, and it points the scan folder back
    // at the work folder.
    ResetWorkRatingTable(c());
    EXPECT_FALSE(c().rating.Work.ListReady);
    EXPECT_FALSE(c().rating.Work.ItemFlags[7]);
    EXPECT_EQ(slot(4, 1).Item, -1);
    EXPECT_EQ(c().folders.RatingScanFolder, c().folders.WorkFolder);
}

TEST_F(WorkRatingTest, ListLinesAndTheirSeats)
{
    c().classes.Students[5].Name = QStringLiteral(" Ann ");
    c().classes.Students[12].Name = QString();
    c().classes.Students[7].Name = QStringLiteral("Maximiliano1");
    AddWorkItem(c(), 5, 1);
    AddWorkItem(c(), 12, 1);
    AddWorkItem(c(), 12, 2);
    AddWorkItem(c(), 7, 3);
    SetWorkScore(c(), 12, 1, 0);
    SetWorkScore(c(), 12, 2, 100);
    SetWorkScore(c(), 7, 3, 5);

    // The name is trimmed, padded to 12 bytes and followed by a two-space gap, so " Ann " gives
    // "Ann" plus 11 spaces. The number after it is the count of scored works: seat 12 has two (0
    // counts) and seat 7 has one.
    const std::pair<int, const char *> lines[] = {
        {5, "   5.  Ann           "},           // no score: the line ends after the name
        {12, "  12.    2  OK"},                  // blank name: the count follows the gap
        {7, "   7.  Maximiliano1    1  OK"},     // 12 bytes fill the name field
        {9, ""},                                 // no works, no line
    };
    for (const auto &[seat, line] : lines) {
        // SeatOfRatingLine reads the leading number back, so each non-empty line must round-trip
        // to its seat. The empty line for seat 9 is not read back.
        EXPECT_EQ(BuildRatingListLine(c(), seat), QString::fromLatin1(line)) << seat;
        if (*line) {
            EXPECT_EQ(SeatOfRatingLine(QString::fromLatin1(line)), seat);
        }
    }
    // Lines come in seat order (5, 7, 12), not in the order works were added. Seat 9, which has no
    // line, is left out.
    EXPECT_EQ(RatingListLines(c()), QStringList({BuildRatingListLine(c(), 5), BuildRatingListLine(c(), 7),
                                                 BuildRatingListLine(c(), 12)}));
    EXPECT_EQ(SeatOfRatingLine(QStringLiteral("no seat here")), 0);

    // The name field counts bytes of the code page: a double-byte name of
    // three characters fills six.
    c().codec.setName("Big5");
    c().classes.Students[5].Name = QStringLiteral("王小明");
    // Three Big5 characters take 6 bytes, so 6 spaces pad the field to 12 and the two-space gap
    // follows, giving 8 spaces after the name.
    EXPECT_EQ(BuildRatingListLine(c(), 5), QStringLiteral("   5.  王小明        "));
}

TEST_F(WorkRatingTest, ThePanelShowsEachWorkAndTheExportFollowsTheScores)
{
    AddWorkItem(c(), 2, 7);
    AddWorkItem(c(), 2, 8);
    AddWorkItem(c(), 2, 9);
    AddWorkItem(c(), 2, 10);
    SetWorkScore(c(), 2, 7, WorkInvalid);
    EXPECT_FALSE(AnyWorkScore(c())) << "an invalid mark is no score";
    SetWorkScore(c(), 2, 9, 5);
    SetWorkScore(c(), 2, 10, 0);
    EXPECT_TRUE(AnyWorkScore(c())) << "0 is a score";

    // Boxes line up with slots 1 to 5. Box 1 (work 7, invalid) is disabled and marked invalid with
    // no text. Box 2 (work 8, unrated) is enabled and empty. Boxes 3 and 4 show 5 and 0
    // right-aligned in three characters. Box 5 has no work, so it is disabled with no window
    // background.
    const WorkPanelView p = SeatWorkPanel(c(), 2);
    struct Box {
        const char *text;
        bool enabled, invalid, windowBack;
    };
    const Box boxes[] = {{"", false, true, false}, {"", true, false, true}, {"  5", true, false, true},
                         {"  0", true, false, true}, {"", false, false, false}};
    for (int i = 1; i <= 5; ++i) {
        const RatingScoreBox &b = p.Boxes[size_t(i)];
        EXPECT_EQ(b.Text, QLatin1String(boxes[i - 1].text)) << i;
        EXPECT_EQ(b.Enabled, boxes[i - 1].enabled) << i;
        EXPECT_EQ(b.Invalid, boxes[i - 1].invalid) << i;
        EXPECT_EQ(b.WindowBack, boxes[i - 1].windowBack) << i;
    }

    // With the first flag false every control is off, whatever the second says. With it true, the
    // text and out controls come on, but Excel stays off while the second flag is false.
    const RatingExportView on = RatingExportState(true, false);
    EXPECT_TRUE(on.TextEnabled && on.OutEnabled);
    EXPECT_FALSE(on.ExcelEnabled) << "a failed spreadsheet export keeps it off";
    const RatingExportView off = RatingExportState(false, true);
    EXPECT_FALSE(off.TextEnabled || off.ExcelEnabled || off.OutEnabled);

    c().core.CurrentFunction = 9;
    // Under function 9 a caption carries a "D" before the two-digit item, and ItemOfCaption reads
    // the number back past it.
    EXPECT_EQ(WorkItemCaption(c(), 7), QStringLiteral("D07"));
    EXPECT_EQ(ItemOfCaption(QStringLiteral("D07")), 7);
}

TEST(ScoreEntry, TypedScoresAreCheckedWhenTheBoxIsLeft)
{
    // Typed text is trimmed and must be 0 to 100. Leading zeros are allowed, so "007" gives 7.
    // Blank or out-of-range input gives -1 with empty text, and an accepted score is shown
    // right-aligned in three characters.
    const std::tuple<const char *, int, const char *> cases[] = {
        {"85", 85, " 85"}, {"0", 0, "  0"},   {"100", 100, "100"}, {"101", -1, ""},
        {"", -1, ""},      {"  ", -1, ""},    {"007", 7, "  7"},
    };
    for (const auto &[typed, score, shown] : cases) {
        const ScoreEntry e = ReadScoreEntry(QString::fromLatin1(typed));
        EXPECT_EQ(e.score, score) << typed;
        EXPECT_EQ(e.text, QLatin1String(shown)) << typed;
    }
}

TEST_F(WorkRatingTest, TheScanTakesSeatFoldersAndWorkFiles)
{
    // Seat folders need a two-digit seat within range at the start of the name: "03(Student)" and
    // "12" pass, while "Music", "9" and "81" do not. Files need a one- or two-digit name with a
    // WAV or MP3 extension in any case, so "x.WAV", "1234.WAV", "05.VOA" and the bare "Student"
    // are rejected.
    touch(QStringLiteral("03(Student)/07.WAV"));
    touch(QStringLiteral("03(Student)/07.MP3"));
    touch(QStringLiteral("03(Student)/10.mp3"));
    touch(QStringLiteral("03(Student)/x.WAV"));
    touch(QStringLiteral("03(Student)/Student"));
    touch(QStringLiteral("12/7.WAV"));
    touch(QStringLiteral("12/10.WAV"));
    touch(QStringLiteral("12/1234.WAV"));
    touch(QStringLiteral("12/05.VOA"));
    touch(QStringLiteral("Music/01.WAV"));
    touch(QStringLiteral("9/01.WAV"));
    touch(QStringLiteral("81/01.WAV"));

    EXPECT_TRUE(HasSeatFolders(dir.path()));
    QList<int> seats;
    for (const SeatFolder &f : ListSeatFolders(dir.path()))
        seats << f.seat;
    std::sort(seats.begin(), seats.end());
    EXPECT_EQ(seats, QList<int>({3, 12})) << "Music, a one-digit name and 81 are no seat folders";

    // 07.WAV and 07.MP3 both give item 7, so one folder can list an item twice.
    EXPECT_EQ(SeatFolderItems(c(), dir.filePath(QStringLiteral("03(Student)"))), QList<int>({7, 7, 10}));
    EXPECT_EQ(SeatFolderItems(c(), dir.filePath(QStringLiteral("12"))), QList<int>({10, 7}))
        << "names sort as text: 7 after 10";

    // A folder holding only a one-digit seat folder still counts.
    QTemporaryDir one;
    QDir(one.path()).mkdir(QStringLiteral("4"));
    EXPECT_TRUE(HasSeatFolders(one.path()));
    EXPECT_TRUE(ListSeatFolders(one.path()).isEmpty());
    // A folder that does not exist reports no seat folders rather than failing.
    EXPECT_FALSE(HasSeatFolders(dir.filePath(QStringLiteral("missing"))));
}

TEST_F(WorkRatingTest, WorkFileNamesByFunction)
{
    // By default a name of up to three characters that reads as 1 to 99 is accepted, so "007"
    // gives 7. "0007", "100" and "00" give 0, as do other extensions and names with no extension.
    const std::pair<const char *, int> anywhere[] = {
        {"07.WAV", 7}, {"7.wav", 7}, {"007.Mp3", 7}, {"99.WAV", 99}, {"100.WAV", 0},
        {"0007.WAV", 0}, {"x.WAV", 0}, {"07.VOA", 0}, {"07", 0}, {"00.WAV", 0},
    };
    for (const auto &[name, item] : anywhere)
        EXPECT_EQ(itemOfFile(QString::fromLatin1(name)), item) << name;

    c().core.CurrentFunction = 9;
    // Under function 9 only three-digit names from 101 to 199 count, as the item minus 100: 101
    // gives 1 and 199 gives 99. "100" and the two-digit "07" give 0.
    const std::pair<const char *, int> material[] = {{"101.WAV", 1}, {"100.WAV", 0}, {"07.WAV", 0}, {"199.MP3", 99}};
    for (const auto &[name, item] : material)
        EXPECT_EQ(itemOfFile(QString::fromLatin1(name)), item) << name;
}

// Numbers beyond an int in a name, a caption or a list line read as no
// number at all, by the same rule as the stored codes.
TEST_F(WorkRatingTest, NumbersBeyondAnIntAreNone)
{
    for (const int function : {0, 9}) {
        c().core.CurrentFunction = quint8(function);
        // The check runs for both the default rule and function 9. Overlong, negative and exponent
        // forms all give 0 instead of wrapping into a valid item.
        for (const char *name : {"99999999999.wav", "4294967303.WAV", "-99999999999.MP3", "1e300.wav"})
            EXPECT_EQ(itemOfFile(QString::fromLatin1(name)), 0) << name << " in function " << function;
    }
    EXPECT_EQ(SeatOfRatingLine(QStringLiteral("99999999999.  Ann")), 0);
    EXPECT_EQ(SeatOfRatingLine(QStringLiteral("-4294967296.")), 0);
    EXPECT_EQ(ItemOfCaption(QStringLiteral("D99999999999")), 0);
    // "99" lies above the seat range, so it gives 0, as folder 81 did in the scan test.
    EXPECT_EQ(SeatOfFolderName(QStringLiteral("99")), 0);
}

TEST_F(WorkRatingTest, APlayedWorkIsLookedUpAtBothNameWidthsWaveFirst)
{
    touch(QStringLiteral("s/07.WAV"));
    touch(QStringLiteral("s/007.mp3"));
    touch(QStringLiteral("s/10.MP3"));
    touch(QStringLiteral("s/101.WAV"));
    const QString s = dir.filePath(QStringLiteral("s"));
    const auto names = [&](const char *caption) {
        QStringList found;
        for (const QString &path : WorkFileCandidates(c(), s, QString::fromLatin1(caption)))
            found << QFileInfo(path).fileName();
        return found;
    };
    // With box type 2, "07" finds both widths with the WAV first, "D01" maps to the three-digit
    // 101 form, and a caption with no file gives an empty list.
    c().options.OptBoxType = 2;
    EXPECT_EQ(names("07"), QStringList({"07.WAV", "007.mp3"}));
    EXPECT_EQ(names("10"), QStringList({"10.MP3"}));
    EXPECT_EQ(names("D01"), QStringList({"101.WAV"}));
    EXPECT_TRUE(names("05").isEmpty());
    // A three-digit WAV is added before switching to box type 5. There, 007.WAV comes before
    // 07.WAV, and both WAV files still come before the MP3.
    touch(QStringLiteral("s/007.WAV"));
    c().options.OptBoxType = 5;
    EXPECT_EQ(names("07"), QStringList({"007.WAV", "07.WAV", "007.mp3"}));
}

namespace {

// A class of four seats: works 7 and 10 of three students with a score, an
// unrated work, an invalid one and the absent ones.
class WorkReportTest : public WorkRatingTest {
protected:
    // The report covers SeatCount2 seats, so Chris, who has no works, still gets a row. Only items
    // 7 and 10 have works, so they are the only item columns.
    WorkReportTest()
    {
        c().core.SeatCount2 = 4;
        c().core.CurrentTeacher = QStringLiteral("Lee");
        c().core.CurrentClass = QStringLiteral("3A");
        const char *names[] = {"Ann", "Bob", "", "Chris"};
        for (int s = 1; s <= 4; ++s)
            c().classes.Students[size_t(s)].Name = QString::fromLatin1(names[s - 1]);
        c().classes.Students[1].Note = QStringLiteral("0001");
        AddWorkItem(c(), 1, 7);
        AddWorkItem(c(), 1, 10);
        AddWorkItem(c(), 2, 7);
        AddWorkItem(c(), 3, 10);
        SetWorkScore(c(), 1, 7, 85);
        SetWorkScore(c(), 2, 7, WorkInvalid);
        SetWorkScore(c(), 3, 10, 0);
    }
    // The workbook is built with the fixed clock. A failed save is recorded, but the reader is
    // still returned, so the cell checks that follow fail as well.
    XlsxReader book(bool colour)
    {
        const QString path = dir.filePath(QStringLiteral("work.xlsx"));
        EXPECT_TRUE(WorkRatingWorkbook(c(), QStringLiteral("work.xlsx"), Now, colour).save(path));
        return XlsxReader(path);
    }
};

} // namespace

TEST_F(WorkReportTest, TheTextReportByteForByte)
{
    const QString path = dir.filePath(QStringLiteral("work.txt"));
    ASSERT_TRUE(ExportWorkRatingText(c(), path, QStringLiteral("work.txt"), Now, {}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Lines end in CRLF. The total adds only real scores, so Bob's invalid work and seat 3's 0
    // both total 0. "!" marks an invalid work, "x" marks a work the seat does not have, and an
    // unrated work is left blank.
    const QByteArray expected = "\r\n"
                                "* File name : work.txt\r\n"
                                "\r\n"
                                "* Date : 2026/12/10\r\n"
                                "* Time : 13:45:10\r\n"
                                "\r\n"
                                "* Teacher : Lee\r\n"
                                "* Class : 3A\r\n"
                                "\r\n"
                                "* ( ! ) : The work is invalid\r\n"
                                "* ( x ) : The work is absent\r\n"
                                "\r\n"
                                "\r\n"
                                "Seat No.   Name    Student No.   Total    [07]  [10]  \r\n"
                                "------------------------------------------------------\r\n"
                                "  *\r\n"
                                "  1        Ann     0001            85      85         \r\n"
                                "  2        Bob                      0       !     x   \r\n"
                                "  3                                 0       x     0   \r\n"
                                "  4        Chris                    0       x     x   \r\n"
                                "  *\r\n";
    EXPECT_EQ(file.readAll(), expected);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Export completely.")});
}

TEST_F(WorkReportTest, TwelveItemsGiveTenColumnsAndABlankTeacherReadsPublic)
{
    c().core.CurrentTeacher = QStringLiteral("  ");
    c().core.CurrentClass.clear();
    for (int item = 1; item <= 12; ++item)
        AddWorkItem(c(), 4, item);
    // With twelve items, only the first ten become report columns, so the header ends at [10].
    EXPECT_EQ(WorkReportItems(c()), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    const QStringList lines = WorkRatingTextLines(c(), QStringLiteral("w"), Now);
    // A teacher of only spaces and an empty class both print "Public".
    EXPECT_EQ(lines.at(6), QStringLiteral("* Teacher : Public"));
    EXPECT_EQ(lines.at(7), QStringLiteral("* Class : Public"));
    EXPECT_TRUE(lines.at(13).endsWith(QStringLiteral("[10]  "))) << lines.at(13).toStdString();
    // 16 lines before the seat rows: the header block, the column titles at index 13, the dashes
    // and the first "  *". Then four seat rows and the closing "  *" make 21.
    EXPECT_EQ(lines.size(), 16 + 4 + 1);
}

TEST_F(WorkReportTest, TheWorkbookCellsTypesAndLooks)
{
    // With language 2 the sheet name keeps its surrounding spaces. Seats 1 to 4 fill rows 16 to
    // 19, and columns A to F hold seat, name, number, total, [07] and [10].
    c().options.OptTextLang = 2;
    const XlsxReader r = book(true);
    const QString s = QStringLiteral(" Grade homework ");
    ASSERT_EQ(r.sheetNames(), QStringList{s});
    EXPECT_EQ(r.cell(s, "A2").text, QStringLiteral("File name : work.xlsx"));
    EXPECT_EQ(r.cell(s, "A10").text, QStringLiteral("( ! ) : The work is invalid"));
    EXPECT_EQ(r.cell(s, "A11").text, QStringLiteral("( x ) : The work is absent"));
    EXPECT_EQ(r.cell(s, "D13").fill, SheetPaletteColor(20));
    for (const char *title : {"A15", "F15"}) {
        EXPECT_EQ(r.cell(s, title).fill, SheetPaletteColor(15)) << title;
        EXPECT_EQ(r.cell(s, title).align, QStringLiteral("center")) << title;
        EXPECT_EQ(r.cell(s, title).font, QStringLiteral("Courier New")) << title;
    }
    EXPECT_EQ(r.cell(s, "E15").text, QStringLiteral("[07]"));
    EXPECT_EQ(r.cell(s, "F15").text, QStringLiteral("[10]"));

    const XlsxReader::Cell seat = r.cell(s, "A16");
    // The seat, the total and the scores are text, as the text report
    // writes them: the total right-aligned in 4, a score in 3.
    EXPECT_FALSE(seat.isNumber);
    EXPECT_EQ(seat.text, QStringLiteral("1"));
    EXPECT_FALSE(r.cell(s, "C16").isNumber) << "school numbers stay text";
    EXPECT_EQ(r.cell(s, "C16").text, QStringLiteral("0001"));
    EXPECT_EQ(r.cell(s, "C16").align, QStringLiteral("left"));
    EXPECT_FALSE(r.cell(s, "D16").isNumber);
    EXPECT_EQ(r.cell(s, "D16").text, QStringLiteral("  85"));
    EXPECT_FALSE(r.cell(s, "E16").isNumber);
    EXPECT_EQ(r.cell(s, "E16").text, QStringLiteral(" 85"));
    EXPECT_FALSE(r.cell(s, "F16").exists && !r.cell(s, "F16").text.isEmpty()) << "not rated: empty";
    EXPECT_EQ(r.cell(s, "E17").text, QStringLiteral("!"));
    EXPECT_EQ(r.cell(s, "E17").fill, SheetPaletteColor(3));
    EXPECT_EQ(r.cell(s, "F17").text, QStringLiteral("x"));
    EXPECT_EQ(r.cell(s, "F17").fill, SheetPaletteColor(36));
    EXPECT_EQ(r.cell(s, "F17").align, QStringLiteral("center"));
    EXPECT_EQ(r.cell(s, "F18").text, QStringLiteral("  0"));
    EXPECT_EQ(r.cell(s, "A19").text, QStringLiteral("4"));

    // Width 0 for column D is checked exactly, and the others are checked to within one unit.
    const std::pair<int, double> widths[] = {{1, 12}, {2, 16}, {3, 16}, {4, 0}, {5, 7}, {6, 7}};
    for (const auto &[column, width] : widths) {
        if (width == 0)
            EXPECT_EQ(r.columnWidth(s, column), 0) << column;
        else
            EXPECT_NEAR(r.columnWidth(s, column), width, 1) << column;
    }
}

TEST_F(WorkReportTest, WithoutColourOnlyAbsentAndInvalidWorksAreFilledAndOtherLanguagesKeepTheirWidths)
{
    c().options.OptTextLang = 3;
    // With this text set to blanks under language 3, the single sheet comes out named "Report".
    c().texts.set(QStringLiteral("MStr_DataAdItem(6)"), QStringLiteral("  "));
    const XlsxReader r = book(false);
    const QString s = QStringLiteral("Report");
    ASSERT_EQ(r.sheetNames(), QStringList{s});
    // Without colour, the filled cells D13 and A15 lose their fills. The invalid and absent marks
    // in E17 and F17 still carry theirs.
    EXPECT_FALSE(r.cell(s, "D13").fill.isValid());
    EXPECT_FALSE(r.cell(s, "A15").fill.isValid());
    EXPECT_EQ(r.cell(s, "E17").fill, SheetPaletteColor(3));
    EXPECT_EQ(r.cell(s, "F17").fill, SheetPaletteColor(36));
    for (int column = 1; column <= 4; ++column)
        EXPECT_EQ(r.columnWidth(s, column), 0) << column;
    EXPECT_NEAR(r.columnWidth(s, 5), 7, 1);
}
