// The roster services the rest of the console shares: the class combos,
// the student-number bounds, the save checks and the seat-flag reset.
#include "classes/class_lists.h"
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/seat_tables_state.h"
#include "panel/panel_state.h"
#include "seatmap/seat_controls.h"
#include "support/test_console.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Each test gets its own TestConsole, so folders, panels and tables start fresh; t-> reaches the
// console's state and t.console() is what the functions under test receive.
class ClassLists : public ::testing::Test {
protected:
    // Builds the path from the teacher name exactly as given, without trimming, so tests can check
    // which folder a padded or odd name really touched.
    QString classFolder(const QString &teacher) { return t->folders.ClassFolder + u'/' + teacher; }
    void classFile(const QString &teacher, const QString &name)
    {
        // writeFile takes a path relative to the console folder, so the absolute class path is
        // converted first; each file holds one CRLF-ended line with an empty quoted string.
        t.writeFile(QDir(t.folder()).relativeFilePath(classFolder(teacher) + u'/' + name), "\"\"\r\n");
    }
    TestConsole t;
};

} // namespace

TEST_F(ClassLists, CombosListTheTeachersClassFilesAndCreateAMissingFolder)
{
    ConsoleWindowPanel &w = t->panel.window(PanelWindow::Main);
    w.ClassComboEnabled = true;
    // The padded name " Rossi " lands in the folder "Rossi", which does not exist yet and gets
    // created; the list comes back empty, and that disables the combo.
    EXPECT_TRUE(FillClassCombos(t.console(), QStringLiteral(" Rossi "), ClassCombosOfConsoles).isEmpty());
    EXPECT_TRUE(QFileInfo(classFolder(QStringLiteral("Rossi"))).isDir());
    EXPECT_FALSE(w.ClassComboEnabled) << "an empty combo cannot be opened";

    // Of the five files only those ending in ".class" in any letter case are listed, by the name
    // before the first dot: "a.class.class" gives "a", while "x.class.bak" and "notes.txt" are
    // skipped, and the result comes sorted.
    classFile(QStringLiteral("Rossi"), QStringLiteral("7B.Class"));
    classFile(QStringLiteral("Rossi"), QStringLiteral("6a.CLASS"));
    classFile(QStringLiteral("Rossi"), QStringLiteral("notes.txt"));
    classFile(QStringLiteral("Rossi"), QStringLiteral("x.class.bak"));
    classFile(QStringLiteral("Rossi"), QStringLiteral("a.class.class"));
    EXPECT_EQ(FillClassCombos(t.console(), QStringLiteral("Rossi"), ClassCombosOfConsoles),
              (QStringList{"6a", "7B", "a"}));
    EXPECT_TRUE(w.ClassComboEnabled);
    // ClassCombosOfConsoles reaches the HandBox window's combo as well as the Main one.
    EXPECT_TRUE(t->panel.window(PanelWindow::HandBox).ClassComboEnabled) << "both consoles' combos";
    // With flags 0 the same list is still returned.
    EXPECT_EQ(FillClassCombos(t.console(), QStringLiteral("Rossi"), 0), (QStringList{"6a", "7B", "a"}));

    // While a function runs the combos keep their state.
    w.ClassComboEnabled = false;
    // A nonzero CurrentFunction leaves ClassComboEnabled untouched, so the false set just above
    // survives the refill.
    t->core.CurrentFunction = 2;
    FillClassCombos(t.console(), QStringLiteral("Rossi"), ClassCombosOfConsoles);
    EXPECT_FALSE(w.ClassComboEnabled);
}

TEST_F(ClassLists, PublicClassesComeAfterAnEmptyEntry)
{
    ConsoleWindowPanel &w = t->panel.window(PanelWindow::Main);
    // An empty teacher name reads the Public folder and, for the consoles, starts the list with an
    // empty entry, so even an empty folder leaves the combo enabled.
    EXPECT_EQ(FillClassCombos(t.console(), QString(), ClassCombosOfConsoles), QStringList{QString()});
    EXPECT_TRUE(w.ClassComboEnabled);
    EXPECT_TRUE(QFileInfo(classFolder(QStringLiteral("Public"))).isDir());
    classFile(QStringLiteral("Public"), QStringLiteral("Demo.Class"));
    // A name of spaces only counts as empty and also reads Public.
    EXPECT_EQ(FillClassCombos(t.console(), QStringLiteral("  "), ClassCombosOfConsoles),
              (QStringList{QString(), "Demo"}));
    EXPECT_EQ(FillClassCombos(t.console(), QString(), 0), QStringList{"Demo"}) << "the window lists no empty entry";
}

TEST_F(ClassLists, ATeacherNameThatLeavesTheClassFolderListsNothing)
{
    // Names that would step out of ClassFolder or into a subfolder give an empty list and create
    // no folder.
    EXPECT_TRUE(FillClassCombos(t.console(), QStringLiteral(".."), ClassCombosOfConsoles).isEmpty());
    EXPECT_TRUE(FillClassCombos(t.console(), QStringLiteral("a/b"), 0).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(classFolder(QStringLiteral("a"))));
}

TEST_F(ClassLists, StudentNumberBounds)
{
    ClassState &c = t->classes;
    SeatInfoTable &seats = t->seats.SeatInfo;
    t->core.SeatCount = 80;
    for (int seat = 1; seat <= 80; ++seat) {
        seats[seat].Active = true;
        seats[seat].SeatText = qint16(seat);
    }
    seats[80].Active = false;
    // The seat scan takes the highest active seat's text: seat 80 is inactive, so 79.
    EXPECT_EQ(LastSeatedStudentNo(t.console()), 79);
    EXPECT_EQ(LastStudentNoInClass(t.console()), 79) << "no class: the seated students count";

    t->core.CurrentClass = QStringLiteral("7B");
    c.Students[37].Name = QStringLiteral("Zoe");
    c.Students[38].Name = QStringLiteral("   ");
    // With a class set, the answer is the highest student with a non-blank name: 38 holds only
    // spaces, so 37; once 37 is cleared it is 0, with no fallback to the seats.
    EXPECT_EQ(LastStudentNoInClass(t.console()), 37);
    c.Students[37].Name.clear();
    EXPECT_EQ(LastStudentNoInClass(t.console()), 0);

    for (int seat = 1; seat <= 80; ++seat)
        seats[seat].Active = false;
    EXPECT_EQ(LastSeatedStudentNo(t.console()), 0);
}

TEST_F(ClassLists, SaveChecksWantASeatCodeAndNoneTwice)
{
    Roster roster{};
    // With OptRefLocate off no seat code is needed; once on, an empty roster fails and one code at
    // student 64 is enough.
    EXPECT_TRUE(HasRequiredSeatCodes(t.console(), roster));
    t->options.OptRefLocate = true;
    EXPECT_FALSE(HasRequiredSeatCodes(t.console(), roster));
    roster[64].Locate = QStringLiteral(" 1-2 ");
    EXPECT_TRUE(HasRequiredSeatCodes(t.console(), roster));
    Roster beyond{};
    beyond[65].Locate = QStringLiteral("3-3"); // a student above the seat count
    // A code held only by student 65 does not satisfy the check.
    EXPECT_FALSE(HasRequiredSeatCodes(t.console(), beyond));

    EXPECT_EQ(FindDuplicateSeatCode(t.console(), roster), QString());
    roster[2].Locate = QStringLiteral("2-2");
    roster[9].Locate = QStringLiteral("1-2");
    roster[12].Locate = QStringLiteral("2-2 ");
    // Codes are compared trimmed: "1-2" (9) matches " 1-2 " (64) and "2-2" (2) matches "2-2 "
    // (12); the earliest student holding a duplicate decides, so the answer is the trimmed "2-2".
    EXPECT_EQ(FindDuplicateSeatCode(t.console(), roster), QStringLiteral("2-2")) << "the first in student order";
}

TEST_F(ClassLists, SeatFlagResetClearsTheOperationColumnsAndTheirCopies)
{
    // Loaded first so the seat's back-shape control exists before its Tag is set.
    LoadSeatBackShapes(t.console());
    SeatInfoRow &row = t->seats.SeatInfo[7];
    row = {};
    row.Active = true;
    row.SeatText = 7;
    row.Selected = true;
    row.Talk = row.Screen = row.RemoteControl = row.ListenIn = row.Joined = true;
    row.Reserved4 = row.RecModeFlag = row.Translate = true;
    row.MusicType = 3;
    row.MusicChannel = 12;
    row.RecState = 5;
    row.GroupNo = 2;
    t->seats.controls.edit(SeatElement::BackColorShap, 7).Tag = QStringLiteral("*");
    t->seats.PendingTalk[7] = {true, true};

    ClearSeatOperFlags(t.console());

    EXPECT_FALSE(row.Talk || row.Screen || row.RemoteControl || row.ListenIn || row.Joined || row.Reserved4
                 || row.RecModeFlag || row.Translate);
    EXPECT_EQ(row.MusicType, 0);
    EXPECT_EQ(row.MusicChannel, 0);
    // RecState is not zeroed but set to 3, and the New copy in SeatRecState takes the same 3.
    EXPECT_EQ(row.RecState, 3);
    EXPECT_TRUE(row.Active && row.Selected) << "what is not an operation flag stays";
    EXPECT_EQ(row.GroupNo, 2);
    // The back-shape Tag and both PendingTalk copies are cleared along with the row's flags.
    EXPECT_TRUE(t->seats.controls.at(SeatElement::BackColorShap, 7).Tag.isEmpty());
    EXPECT_FALSE(t->seats.PendingTalk[7].New);
    EXPECT_FALSE(t->seats.PendingTalk[7].Committed);
    EXPECT_EQ(t->seats.SeatRecState[7].New, 3);
}
