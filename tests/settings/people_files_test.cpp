/*
 * Tests for the teacher list, class rosters and team files kept under the Class folder, each run
 * against a TestConsole whose files live under t.folder(). Most tests write a fixture's bytes,
 * load them into the console state, check chosen fields, then save and compare the bytes written
 * with the fixture, so a load followed by a save must give back the file exactly. Big5 is set as
 * the code page wherever a fixture holds non-ASCII names. Other cases feed missing, cut-short or
 * damaged files and names that would leave the class folder, and check that loads stay in bounds
 * and saves refuse.
 */
#include "classes/class_state.h"
#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "fixture_lines.h"
#include "modes/modes_state.h"
#include "seatmap/seatmap_state.h"
#include "support/test_console.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(TeacherFiles, TeacherListRoundTripsAndCountsRowsInUse)
{
    TestConsole t;
    // Big5 makes the name bytes in row 7 read as the two characters checked below.
    t->codec.setName("Big5");
    const QByteArray fixture = teacherFile({7, 9});
    // The round trip at the end compares whole files, so the fixture's shape is pinned first; a
    // wrong line count would otherwise show up only as a byte mismatch.
    ASSERT_EQ(fileLines(fixture).size(), 3000);
    t.writeFile(QStringLiteral("Class/TeacherInfo.Par"), fixture);
    LoadTeacherInfo(t.console());
    // Only rows 7 and 9 were filled, so the count of rows in use is 2 although the file holds
    // every row.
    EXPECT_EQ(t->core.TeacherCount, 2);
    EXPECT_EQ(t->core.Teachers[7][2].toText(), QStringLiteral("\u738B\u8A31"));
    // A negative number in the row survives the load as a number, not as text.
    EXPECT_EQ(t->core.Teachers[7][8].toNumber(), -40);
    // A row that was never filled reads as empty in its last column.
    EXPECT_TRUE(t->core.Teachers[1][29].isEmpty());
    ASSERT_TRUE(SaveTeacherInfo(t.console()));
    // Saving must give back the very bytes that were read.
    EXPECT_EQ(t.readFile(QStringLiteral("Class/TeacherInfo.Par")), fixture);
}

// A byte the code page cannot read in a teacher's name: the list is read to
// its end without that byte, the original is kept beside it, and the list
// saves again (a text that no byte could stand for once made every save
// of the list fail).
TEST(TeacherFiles, ANameWithAByteTheCodePageCannotReadIsKeptAndSavedWithoutIt)
{
    TestConsole t;
    t->codec.setName("Big5");
    const QByteArray fixture = teacherFile({7, 9});
    QByteArray damaged = fixture;
    // Two extra bytes go between the two characters of row 7's name; the name must still load as
    // those two characters alone.
    damaged.replace(Big5Wang + Big5Xu, Big5Wang + "\xA3\xDF" + Big5Xu);
    ASSERT_NE(damaged, fixture);
    t.writeFile(QStringLiteral("Class/TeacherInfo.Par"), damaged);
    LoadTeacherInfo(t.console());
    EXPECT_EQ(t->core.TeacherCount, 2);
    EXPECT_EQ(t->core.Teachers[7][2].toText(), QStringLiteral("\u738B\u8A31"));
    // Row 9 lies after the damaged bytes, so its name shows the read went on past them.
    EXPECT_EQ(t->core.Teachers[9][2].toText(), QStringLiteral("T9"));
    ASSERT_TRUE(SaveTeacherInfo(t.console()));
    // The save writes the undamaged fixture, since the unreadable bytes were dropped on load.
    EXPECT_EQ(t.readFile(QStringLiteral("Class/TeacherInfo.Par")), fixture);
    // The damaged original is kept beside the list under a name starting TeacherInfo.Par.damaged-,
    // and exactly one such copy is made.
    const QStringList kept =
        QDir(t.folder() + QStringLiteral("/Class")).entryList({QStringLiteral("TeacherInfo.Par.damaged-*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(t.readFile(QStringLiteral("Class/") + kept.first()), damaged);
}

TEST(TeacherFiles, MissingOrShortTeacherList)
{
    TestConsole t;
    // A stale current row must be reset to 0 when no list exists.
    t->core.CurrentTeacherRow = 5;
    LoadTeacherInfo(t.console());
    EXPECT_EQ(t->core.TeacherCount, 0);
    EXPECT_EQ(t->core.CurrentTeacherRow, 0);
    // With no file, saving still succeeds and writes the empty list's full layout.
    ASSERT_TRUE(SaveTeacherInfo(t.console()));
    EXPECT_EQ(t.readFile(QStringLiteral("Class/TeacherInfo.Par")), teacherFile({}));

    // A list that ends inside row 9 counts only the complete row 7.
    const QList<QByteArray> lines = fileLines(teacherFile({7, 9}));
    QByteArray cut;
    // With 30 lines a row, as 8 * 30 assumes, the 243 lines hold rows 1 to 8 whole and the first
    // three lines of row 9, each ended with CR LF.
    for (int i = 0; i < 8 * 30 + 3; ++i)
        cut += lines[i] + "\r\n";
    t.writeFile(QStringLiteral("Class/TeacherInfo.Par"), cut);
    LoadTeacherInfo(t.console());
    // Row 9 is incomplete and is not counted, yet its name from the lines that were read is still
    // loaded.
    EXPECT_EQ(t->core.TeacherCount, 1);
    EXPECT_EQ(t->core.Teachers[9][2].toText(), QStringLiteral("T9"));
}

TEST(ClassFiles, RosterRoundTripsInTheTeacherFolder)
{
    TestConsole t;
    t->codec.setName("Big5");
    FixtureLines f;
    // 64 rows of four text fields: a name, a seat code, a student number and a field that is empty
    // on odd rows; row 9 gets (8 / 8 + 1)-(8 % 8 + 1) = "2-1".
    for (int row = 1; row <= 64; ++row)
        f.str(row == 2 ? Big5Wang + Big5Xiao + Big5Ming : "Student " + QByteArray::number(row))
            .str(QByteArray::number((row - 1) / 8 + 1) + "-" + QByteArray::number((row - 1) % 8 + 1))
            .str("S" + QByteArray::number(1000 + row))
            .str(row % 2 ? QByteArray() : QByteArray("x"));
    t.writeFile(QStringLiteral("Class/Ann/1A.Class"), f.bytes());
    // With the last argument false the roster's names and seat codes are loaded.
    LoadClassList(t.console(), QStringLiteral("Ann"), QStringLiteral("1A"), false);
    EXPECT_EQ(t->classes.Students[2].Name, QStringLiteral("\u738B\u5C0F\u660E"));
    EXPECT_EQ(t->classes.Students[9].Locate, QStringLiteral("2-1"));
    // Without the PC-number limit the roster's seat-locate codes stand for the PC numbers.
    EXPECT_EQ(t->seatmap.PcNoSnapshot[9], QStringLiteral("2-1"));
    // Writing the loaded roster under another class name must reproduce the original bytes.
    ASSERT_TRUE(WriteClassFile(t.console(), QStringLiteral("Ann"), QStringLiteral("1B"), t->classes.Students));
    EXPECT_EQ(t.readFile(QStringLiteral("Class/Ann/1B.Class")), f.bytes());

    // No teacher: the Public folder.
    ASSERT_TRUE(WriteClassFile(t.console(), QStringLiteral("  "), QStringLiteral("1A"), t->classes.Students));
    EXPECT_EQ(t.readFile(QStringLiteral("Class/Public/1A.Class")), f.bytes());

    // With the last argument true the same roster leaves the name and the PC snapshot empty.
    LoadClassList(t.console(), QStringLiteral("Ann"), QStringLiteral("1A"), true);
    EXPECT_EQ(t->classes.Students[2].Name, QString());
    EXPECT_EQ(t->seatmap.PcNoSnapshot[9], QString());
}

TEST(ClassFiles, NamesThatLeaveTheClassFolderAreRefused)
{
    TestConsole t;
    t->classes.Students[1].Name = QStringLiteral("A");
    // Each bad name is tried both as the class and as the teacher, and every write must fail.
    for (const char *bad : {"../x", "a/b", "..", "a\\b", "C:x"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(WriteClassFile(t.console(), QStringLiteral("Ann"), QLatin1String(bad), t->classes.Students));
        EXPECT_FALSE(WriteClassFile(t.console(), QLatin1String(bad), QStringLiteral("1A"), t->classes.Students));
    }
    EXPECT_FALSE(QFileInfo::exists(t.folder() + QStringLiteral("/Class/x.Class")));
    // A roster placed two levels above the teacher folder must not be reachable by climbing with
    // ../../x.
    t.writeFile(QStringLiteral("x.Class"), "\"Intruder\"\r\n");
    LoadClassList(t.console(), QStringLiteral("Ann"), QStringLiteral("../../x"), false);
    EXPECT_EQ(t->classes.Students[1].Name, QString());
}

TEST(ClassFiles, RosterNamesLoseTheirImportTabs)
{
    // The cases pin the exact tab handling: spaces are never touched, and "\t\tAnn" keeps one tab
    // where "\t\tAnn\t" keeps none.
    struct Case {
        const char *stored;
        const char *loaded;
    } cases[] = {{"\t\tAnn\t", "Ann"}, {"\t\tAnn", "\tAnn"}, {"\t", ""}, {"  Bob  ", "  Bob  "}, {"\tC d\t\t", "C d"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(CleanRosterName(QString::fromLatin1(c.stored)), QString::fromLatin1(c.loaded));
    }
    TestConsole t;
    // With an empty teacher the roster is read from Class/Public, and its name is cleaned on load.
    t.writeFile(QStringLiteral("Class/Public/T.Class"), "\"\t\tAnn\t\"\r\n\"1-1\"\r\n");
    LoadClassList(t.console(), QString(), QStringLiteral("T"), false);
    EXPECT_EQ(t->classes.Students[1].Name, QStringLiteral("Ann"));
    EXPECT_EQ(t->classes.Students[1].Locate, QStringLiteral("1-1"));
}

TEST(TeamFiles, TeamsRoundTripAndFollowTheOption)
{
    TestConsole t;
    // Team files are read and written only while this option holds the text True.
    t->options.OptRecTeamNo = QStringLiteral("True");
    t->core.CurrentTeacher = QStringLiteral("Ann");
    t->core.CurrentClass = QStringLiteral("1A");
    FixtureLines f;
    // Each seat takes three lines: team number seat % 4, a colour number or -1 when the team is 0,
    // and a flag on every third seat; seat 3 is team 3 and flagged.
    for (int seat = 1; seat <= 64; ++seat)
        f.num(seat % 4).num(seat % 4 ? 0x00FF00 * (seat % 4) : -1).flag(seat % 3 == 0);
    // Three numbers follow the 64 seats; the first two come back as the exercise plan and team
    // size.
    f.num(2).num(4).num(1);
    t.writeFile(QStringLiteral("Class/Ann/TeamInfo(1A).DAT"), f.bytes());
    ASSERT_TRUE(LoadTeamInfo(t.console()));
    EXPECT_EQ(t->seats.SeatInfo[3].TeamNo, 3);
    EXPECT_TRUE(t->seats.SeatInfo[3].Selected);
    // The flag on seat 3 sets both its selection and its committed pending choice.
    EXPECT_TRUE(t->seats.PendingSelect[3].Committed);
    EXPECT_EQ(t->modes.ExercisePlan, 2);
    EXPECT_EQ(t->modes.ExerciseTeamSize, 4);
    // The file is emptied first so the save has to write every line itself.
    t.writeFile(QStringLiteral("Class/Ann/TeamInfo(1A).DAT"), QByteArray());
    ASSERT_TRUE(SaveTeamInfo(t.console()));
    EXPECT_EQ(t.readFile(QStringLiteral("Class/Ann/TeamInfo(1A).DAT")), f.bytes());

    // A short file is not a complete read.
    t.writeFile(QStringLiteral("Class/Ann/TeamInfo(1A).DAT"), "1\r\n2\r\n");
    EXPECT_FALSE(LoadTeamInfo(t.console()));

    // With the option off the team file goes away.
    t->options.OptRecTeamNo = QStringLiteral("False");
    EXPECT_FALSE(LoadTeamInfo(t.console()));
    EXPECT_FALSE(QFileInfo::exists(t.folder() + QStringLiteral("/Class/Ann/TeamInfo(1A).DAT")));
    // Saving is refused as well while the option is off.
    EXPECT_FALSE(SaveTeamInfo(t.console()));

    t->options.OptRecTeamNo = QStringLiteral("True");
    // A class name that climbs out, or one that is only blank, makes the save fail.
    t->core.CurrentClass = QStringLiteral("../1A");
    EXPECT_FALSE(SaveTeamInfo(t.console()));
    t->core.CurrentClass = QStringLiteral(" ");
    EXPECT_FALSE(SaveTeamInfo(t.console()));
}

TEST(TeamFiles, WithoutATeacherTheTeamFileLiesInTheClassFolder)
{
    TestConsole t;
    t->options.OptRecTeamNo = QStringLiteral("True");
    t->core.CurrentClass = QStringLiteral("1A");
    ASSERT_TRUE(SaveTeamInfo(t.console()));
    EXPECT_TRUE(QFileInfo::exists(t.folder() + QStringLiteral("/Class/TeamInfo(1A).DAT")));
    // A console with nothing loaded still writes the full layout, 3 * 64 + 3 = 195 lines.
    EXPECT_EQ(fileLines(t.readFile(QStringLiteral("Class/TeamInfo(1A).DAT"))).size(), 3 * 64 + 3);
    // Nothing to delete without a teacher.
    DeleteTeamInfo(t.console());
    EXPECT_TRUE(QFileInfo::exists(t.folder() + QStringLiteral("/Class/TeamInfo(1A).DAT")));
}
