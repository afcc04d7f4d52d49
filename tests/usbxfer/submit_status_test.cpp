// The collection window's status lines, byte for byte: number, name column
// (with a class), drive and files, or the unanswered box.
#include "collection_fixture.h"

#include "core/core_state.h"
#include "usbxfer/submit_table.h"
#include "usbxfer/usbxfer_state.h"

namespace {

// One row of the table: the seat row's inputs, the pass number and done-only flag passed to
// SubmitStatusLine, the case's label for failure output, and the exact line expected, where an
// empty line means the row is left out.
struct StatusCase {
    const char *what;
    const char *className;
    const char *name;
    const char *drive;
    int files;
    int pass;
    bool onlyDone;
    const char *line;
};

class SubmitStatusLines : public CollectionTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(SubmitStatusLines, ReadThisWay)
{
    const StatusCase &s = GetParam();
    // The class is set before the line is built: the cases with class "3A" show the name in a
    // padded column, and those with an empty class show no name at all.
    c().core.CurrentClass = QLatin1String(s.className);
    SubmitSeatRow row;
    // The student number is fixed at 5, so every expected line begins "  5.".
    row.StudentNo = 5;
    row.StudentName = QLatin1String(s.name);
    row.DriveStatus = QLatin1String(s.drive);
    row.FilesCollected = s.files;
    // The label is streamed after the check so that a failing case names itself.
    EXPECT_EQ(SubmitStatusLine(c(), row, s.pass, s.onlyDone), QLatin1String(s.line)) << s.what;
}

// A twenty-character name fills its column whole, and a 21-character one is cut to 19 characters
// plus "_". An unanswered seat ("?") reads "The box is busy" at pass 4 but a bare "?" at pass 6.
// With only-done set, a seat that is unanswered or has no files gives an empty line.
INSTANTIATE_TEST_SUITE_P(
    Cases, SubmitStatusLines,
    ::testing::Values(
        StatusCase{"two files", "", "Ann", "E", 2, 1, false, "  5. E:  2 OK"},
        StatusCase{"name column", "3A", "Ann", "E", 12, 1, false, "  5. Ann                   E: 12 OK"},
        StatusCase{"twenty bytes whole", "3A", "ABCDEFGHIJKLMNOPQRST", "E", 1, 1, false,
                   "  5. ABCDEFGHIJKLMNOPQRST  E:  1 OK"},
        StatusCase{"longer cut", "3A", "ABCDEFGHIJKLMNOPQRSTU", "E", 1, 1, false,
                   "  5. ABCDEFGHIJKLMNOPQRS_  E:  1 OK"},
        StatusCase{"busy before the last pass", "", "", "?", 0, 4, false, "  5.      The box is busy"},
        StatusCase{"unanswered after it", "", "", "?", 0, 6, false, "  5.       ?"},
        StatusCase{"done only: unanswered left out", "", "", "?", 0, 6, true, ""},
        StatusCase{"done only: no file left out", "", "", "E", 0, 1, true, ""},
        StatusCase{"done only: shown", "", "", "E", 1, 1, true, "  5. E:  1 OK"}));

// Seats 7 and 2 get drive E and as many files as their number. A first argument of 7 lists that
// seat alone, and 0 lists every filled row in seat order, so 2 comes before 7.
TEST_F(CollectionTest, TheListShowsOneRowOrEveryFilledRow)
{
    for (int n : {7, 2}) {
        SetSubmitSeatStatus(c(), n, QStringLiteral("E"));
        c().usbxfer.Collection.SubmitSeatTable[size_t(n)].FilesCollected = n;
    }
    ShowSubmitStatusList(c(), 7, 1, false);
    EXPECT_EQ(c().usbxfer.Collection.SubmitView.Lines, QStringList{QStringLiteral("  7. E:  7 OK")});
    ShowSubmitStatusList(c(), 0, 5, false);
    EXPECT_EQ(c().usbxfer.Collection.SubmitView.Lines,
              (QStringList{QStringLiteral("  2. E:  2 OK"), QStringLiteral("  7. E:  7 OK")}));
}

} // namespace
