// Roster import and export: the lines a teacher's file may hold, the
// result and the number the import reports, the rows it keeps, and the
// fixed-column text the export writes, byte for byte.
#include "classes/roster_text.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "seatmap/seatmap_state.h"
#include "support/test_console.h"
#include "texts/text_sets.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace {

using Row = std::tuple<QString, QString, QString>; // name, note, seat code

// Fixture for import and export. It uses the Big5 codec, places seat 2 at desk 1-2 and seat 9 at
// 3-4, gives seat 5 the PC number B5, and sets Voq1 for seats 2, 5 and 9. These are the seat codes
// the import can resolve.
class RosterText : public ::testing::Test {
protected:
    RosterText()
    {
        ApplyMessageTexts(t.console(), 2);
        t->codec.setName("Big5");
        // Seat 2 at desk 1-2, seat 9 at 3-4; seat 5 has PC number B5.
        t->seats.SeatLocate[2] = {QStringLiteral("1"), QStringLiteral("2")};
        t->seats.SeatLocate[9] = {QStringLiteral("3"), QStringLiteral("4")};
        t->seatmap.PcNo[5] = QStringLiteral("B5");
        for (int seat : {2, 5, 9})
            t->seats.BoxCodes[seat].Voq1 = QString::number(seat);
    }
    // Encodes UTF-8 text through the console codec, so expectations compare the bytes the files
    // really hold.
    QByteArray big5(const char *utf8) { return t->codec.fromUnicode(QString::fromUtf8(utf8)); }
    // Keeps only students with some non-empty field. The map holds name, note and seat code; Extra
    // only decides whether a student is listed.
    static std::map<int, Row> rowsOf(const Roster &roster)
    {
        std::map<int, Row> rows;
        for (int s = 1; s <= MaxSeats; ++s) {
            const StudentRow &r = roster[s];
            if (!r.Name.isEmpty() || !r.Note.isEmpty() || !r.Locate.isEmpty() || !r.Extra.isEmpty())
                rows[s] = {r.Name, r.Note, r.Locate};
        }
        return rows;
    }
    TestConsole t;
};

// One import case: a label, the raw file bytes, the expected result code, the reported line number
// and the rows expected afterwards.
struct ImportCase {
    const char *what;
    QByteArray text;
    int result;
    int number;
    std::map<int, Row> rows;
};

// Builds an expected row from UTF-8 literals, with note and seat code empty unless given.
Row row(const char *name, const char *note = "", const char *code = "")
{
    return {QString::fromUtf8(name), QString::fromUtf8(note), QString::fromUtf8(code)};
}

} // namespace

TEST_F(RosterText, ImportChecksEveryLineAndKeepsWhatCameBeforeAFault)
{
    // The double-byte case is 7 characters, or 14 Big5 bytes. The 12-byte cut keeps 6 characters.
    // With a leading blank, 1 + 10 bytes fit, and the 6th character would end on byte 13, so it is
    // dropped whole.
    const ImportCase cases[] = {
        {"headers and exported empty entries are skipped",
         "No.,Name,Note,Seat\r\n' 3 , , \r\n\r\n1,Ann,1001,1-2\r\n 2 ,Ben\r\n", 1, 0,
         {{1, row("Ann", "1001", "1-2")}, {2, row("Ben")}}},
        {"lines end with LF or CR too", "1,Ann\n2,Ben\r3,Cy", 1, 0, {{1, row("Ann")}, {2, row("Ben")}, {3, row("Cy")}}},
        {"an empty file", "", 1, 0, {}},
        {"a number and a comma: no name, counted by line", "Header\r\n1,Ann\r\n7,\r\n2,Ben\r\n", 3, 3,
         {{1, row("Ann")}}},
        {"no name is found before the range", "x\r\n99,\r\n", 3, 2, {}},
        {"65 with 64 seats", "1,Ann\r\n65,Zed\r\n", 6, 2, {{1, row("Ann")}}},
        {"0 is no student", "0,Zed\r\n", 6, 1, {}},
        {"a blank number reads as 0", " ,Zed\r\n", 6, 1, {}},
        {"however many digits", "123456789012,Zed\r\n", 6, 1, {}},
        {"skipped lines count", "Header\r\n\r\n' 1 , x\r\n,y\r\n0,Bad\r\n", 6, 5, {}},
        {"the same number twice", "3,Ann,1\r\n3,Bob,2\r\n", 4, 3, {{3, row("Ann", "1")}}},
        {"an empty name", "4,,x\r\n", 5, 4, {}},
        {"a blank name", "1,Ann\r\n4,   ,x\r\n", 5, 4, {{1, row("Ann")}}},
        {"tabs around name and note", "5,\tTom\t\t,\t12\t\r\n", 1, 0, {{5, row("Tom", "12")}}},
        {"a name is cut to 12 bytes", "6,ABCDEFGHIJKLM\r\n", 1, 0, {{6, row("ABCDEFGHIJKL")}}},
        {"a blank after the comma counts", "6, ABCDEFGHIJKLM\r\n", 1, 0, {{6, row("ABCDEFGHIJK")}}},
        {"a double-byte name is cut between characters",
         "7," + big5("王小明王小明王") + "\r\n8, " + big5("王小明王小明") + "\r\n", 1, 0,
         {{7, row("王小明王小明")}, {8, row("王小明王小")}}},
        {"a note keeps 8 characters", "9,Ivy, 123456789 \r\n", 1, 0, {{9, row("Ivy", "12345678")}}},
        {"leading zeros of a seat code go", "10,Jo,1,01-02\r\n", 1, 0, {{10, row("Jo", "1", "1-2")}}},
        {"letters are filtered out of a row-column code", "11,Kim,2,A12\r\n", 1, 0, {{11, row("Kim", "2")}}},
        {"a seat code naming no seat stays empty", "12,Lu,3,7-7\r\n", 1, 0, {{12, row("Lu", "3")}}},
        {"an empty note before a seat code", "13,Mo,,3-4\r\n", 1, 0, {{13, row("Mo", "", "3-4")}}},
        {"a comma after the name", "14,Ned,\r\n15,Oz,5,\r\n", 1, 0, {{14, row("Ned")}, {15, row("Oz", "5")}}},
        {"a fifth field is ignored", "16,Pia,6,1-2,extra,more\r\n", 1, 0, {{16, row("Pia", "6", "1-2")}}},
    };
    for (const ImportCase &c : cases) {
        const RosterImport import = ParseRosterText(t.console(), c.text);
        EXPECT_EQ(import.result, c.result) << c.what;
        EXPECT_EQ(import.number, c.number) << c.what;
        EXPECT_EQ(rowsOf(import.rows), c.rows) << c.what;
    }
}

// A SeatCount of 80 moves the upper limit from 64 to 80. A PC number like B5 is dropped unless
// OptPcNoLimit is set. With it set, "b05" becomes "B5" and the row-column code "1-2" is dropped.
TEST_F(RosterText, SeatCountAndLetterFormDecideWhatIsAccepted)
{
    t->core.SeatCount = 80;
    EXPECT_EQ(ParseRosterText(t.console(), "65,Zed\r\n").result, ImportComplete);
    EXPECT_EQ(ParseRosterText(t.console(), "81,Zed\r\n").result, ImportNumberRange);

    // PC numbers come through where students are placed by them.
    EXPECT_EQ(rowsOf(ParseRosterText(t.console(), "1,Ann,1,B5\r\n").rows), (std::map<int, Row>{{1, row("Ann", "1")}}));
    t->options.OptPcNoLimit = true;
    EXPECT_EQ(rowsOf(ParseRosterText(t.console(), "1,Ann,1,b05\r\n2,Ben,2,1-2\r\n").rows),
              (std::map<int, Row>{{1, row("Ann", "1", "B5")}, {2, row("Ben", "2")}}));
}

// A missing path gives ImportUnreadable. A written file goes through the same parse as the text
// cases.
TEST_F(RosterText, AFileThatCannotBeReadIsResultTwo)
{
    EXPECT_EQ(ImportClassText(t.console(), t.folder() + QStringLiteral("/missing.csv")).result, ImportUnreadable);
    t.writeFile(QStringLiteral("list.csv"), "1,Ann\r\n");
    const RosterImport import = ImportClassText(t.console(), t.folder() + QStringLiteral("/list.csv"));
    EXPECT_EQ(import.result, ImportComplete);
    EXPECT_EQ(import.rows[1].Name, QStringLiteral("Ann"));
}

// Roster cells are given as name, seat code, note, Extra. The export trims the teacher and the
// names. It pads names to 12 bytes and notes to 8, each followed by " , ", and adds a seat code
// only when one is present. Seat 4's wider name and note are written whole.
TEST_F(RosterText, ExportWritesFixedColumns)
{
    t->core.CurrentTeacher = QStringLiteral(" Rossi ");
    Roster roster{};
    roster[1] = {QStringLiteral(" Ann "), QStringLiteral("1-2"), QStringLiteral("1001"), {}};
    roster[2] = {QString::fromUtf8("王小明"), {}, QStringLiteral("12345678"), {}};
    roster[3] = {QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("3-4"), {}, {}};
    roster[4] = {QString::fromUtf8("王小明王小明王"), {}, QString::fromUtf8("一二三四五"), {}};
    roster[10] = {{}, QStringLiteral("9-9"), QStringLiteral("7"), {}};
    const QByteArray text = FormatRosterText(t.console(), roster, t.folder() + QStringLiteral("/out/7B.txt"),
                                             QStringLiteral("7B"), QDateTime(QDate(2024, 3, 5), QTime(9, 7, 30)));
    QByteArray expected = QByteArray("\r\n")
        + "File name : 7B.txt\r\n"
        + "\r\n"
        + "Date : 2024/03/05\r\n"
        + "Time : 09:07:30\r\n"
        + "Teacher : Rossi\r\n"
        + "Class : 7B\r\n"
        + "\r\n"
        + " 1 , Ann          , 1001     , 1-2\r\n"
        + " 2 , " + big5("王小明") + "       , 12345678\r\n"
        + " 3 , ABCDEFGHIJKL ,          , 3-4\r\n"
        + " 4 , " + big5("王小明王小明王") + " , " + big5("一二三四五") + "\r\n";
    // Every seat up to 64 gets a line. A seat with no name starts with an apostrophe instead of a
    // blank, the form the import skips.
    for (int s = 5; s <= 64; ++s) {
        // Right-justified to 2 characters, so seat 5 reads " 5" after the apostrophe.
        const QByteArray number = QByteArray::number(s).rightJustified(2, ' ');
        expected += "'" + number + " ,              ,         " + (s == 10 ? " , 9-9" : "") + "\r\n";
    }
    // Seat 10 has no name but does have a note and a seat code, so it keeps its apostrophe and
    // shows note 7 and code 9-9.
    expected.replace("'10 ,              ,         ", "'10 ,              , 7       ");
    EXPECT_EQ(text, expected);
}

// Export and import agree on the rows compared by rowsOf. The export writes a blank after each
// comma, and the import counts that blank inside the 12 name bytes, so a 12-byte name comes back
// with 11.
TEST_F(RosterText, ExportThenImportGivesTheRosterBack)
{
    Roster roster{};
    roster[1] = {QStringLiteral("Ann"), QStringLiteral("1-2"), QStringLiteral("1001"), {}};
    roster[2] = {QString::fromUtf8("王小明"), {}, QStringLiteral("12345678"), {}};
    roster[7] = {QStringLiteral("Zed"), QStringLiteral("3-4"), {}, {}};
    roster[64] = {QStringLiteral("Last"), {}, QStringLiteral("64"), {}};
    const QString path = t.folder() + QStringLiteral("/roster.txt");
    ASSERT_TRUE(ExportClassText(t.console(), roster, path, QStringLiteral("Public")));
    const RosterImport back = ImportClassText(t.console(), path);
    EXPECT_EQ(back.result, ImportComplete);
    EXPECT_EQ(rowsOf(back.rows), rowsOf(roster));

    // A name of exactly 12 bytes loses its last byte to the blank after the comma.
    roster[3] = {QStringLiteral("ABCDEFGHIJKL"), {}, {}, {}};
    ASSERT_TRUE(ExportClassText(t.console(), roster, path, QStringLiteral("Public")));
    EXPECT_EQ(ImportClassText(t.console(), path).rows[3].Name, QStringLiteral("ABCDEFGHIJK"));
}

// The path puts a folder where a file already stands, so the export cannot be written and returns
// false.
TEST_F(RosterText, AnExportThatCannotBeWrittenFails)
{
    t.writeFile(QStringLiteral("blocked"), "x"); // a file where the folder should be
    EXPECT_FALSE(ExportClassText(t.console(), Roster{}, t.folder() + QStringLiteral("/blocked/out.txt"),
                                 QStringLiteral("Public")));
}
