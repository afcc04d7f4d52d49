// The collection window's choice: when Start works, what Start and Close
// make of the lists, the lists as the window opens, and the order of the
// boxes.
#include "collection_fixture.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "usbxfer/submit_selection.h"
#include "usbxfer/submit_table.h"
#include "usbxfer/usb_transfer.h"
#include "usbxfer/usbxfer_state.h"

namespace {

// Fills SubmitLists from start and end student, start and end segment, and single segments stored
// into SegNo from slot 1 upward, leaving slot 0 untouched. For example, singles {0, 4} give
// SegNo[1] = 0 and SegNo[2] = 4.
SubmitLists lists(int startNo, int endNo, int startSeg, int endSeg, std::initializer_list<int> singles = {})
{
    SubmitLists l;
    l.StartNo = startNo;
    l.EndNo = endNo;
    l.StartSeg = startSeg;
    l.EndSeg = endSeg;
    size_t slot = 1;
    for (int k : singles)
        l.SegNo[slot++] = k;
    return l;
}

TEST(SubmitChoice, StartNeedsAStudentAndASegment)
{
    // Start is refused with no student in either student box, and refused with no segment in any
    // segment box.
    EXPECT_FALSE(SubmitStartAllowed(lists(0, 0, 1, 2)));
    EXPECT_FALSE(SubmitStartAllowed(lists(1, 3, 0, 0)));
    // An end student alone and an end segment alone are already enough to start.
    EXPECT_TRUE(SubmitStartAllowed(lists(0, 4, 0, 7)));
    // The tenth single lands in SegNo[10], so one segment chosen in the last box is enough.
    EXPECT_TRUE(SubmitStartAllowed(lists(2, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 9})));
}

// One case: the lists as picked, and what NormaliseSubmitLists must turn them into; `what` names
// the case when it fails.
struct Normalising {
    const char *what;
    SubmitLists chosen;
    SubmitLists stored;
};

class SubmitNormalising : public ::testing::TestWithParam<Normalising> {};

TEST_P(SubmitNormalising, StartAndCloseStoreTheListsThisWay)
{
    EXPECT_EQ(NormaliseSubmitLists(GetParam().chosen), GetParam().stored) << GetParam().what;
}

// In these cases, singles {7,0,3,7,0,0} become {3,7}: zeros are dropped, the duplicate 7 is
// removed, and the rest are sorted and packed from SegNo[1]. A segment range with only one end, or
// with equal ends, becomes that one single segment.
INSTANTIATE_TEST_SUITE_P(
    Cases, SubmitNormalising,
    ::testing::Values(Normalising{"end student alone", lists(0, 7, 1, 2), lists(7, 0, 1, 2)},
                      Normalising{"reversed students", lists(9, 4, 1, 2), lists(4, 9, 1, 2)},
                      Normalising{"equal students", lists(5, 5, 1, 2), lists(5, 0, 1, 2)},
                      Normalising{"singles gathered", lists(1, 0, 0, 0, {7, 0, 3, 7, 0, 0}),
                                  lists(1, 0, 0, 0, {3, 7})},
                      Normalising{"range of one", lists(1, 0, 5, 5), lists(1, 0, 0, 0, {5})},
                      Normalising{"range start alone", lists(1, 0, 5, 0), lists(1, 0, 0, 0, {5})},
                      Normalising{"range end alone", lists(1, 0, 0, 8), lists(1, 0, 0, 0, {8})},
                      Normalising{"reversed range", lists(1, 0, 9, 2), lists(1, 0, 2, 9)}));

class SubmitOpening : public CollectionTest {
protected:
    // Students at their seats.
    void seat(std::initializer_list<std::pair<int, int>> studentSeats)
    {
        // SeatCount is raised to 64 so that seat numbers up to 64 fall inside the table. Each
        // listed seat is marked active and carries its student's number as its text.
        c().core.SeatCount = 64;
        for (const auto &[student, seatNo] : studentSeats) {
            SeatInfoRow &row = c().seats.SeatInfo[size_t(seatNo)];
            row.Active = true;
            row.SeatText = qint16(student);
        }
    }
};

TEST_F(SubmitOpening, StoredStudentsShowWhereTheListsHoldThem)
{
    // Students 1, 2 and 5 sit at seats 3, 4 and 9.
    seat({{1, 3}, {2, 4}, {5, 9}});
    EXPECT_EQ(SubmitStudentNumbers(c()), (QList<int>{1, 2, 5}));
    SubmitChoice &choice = c().usbxfer.Collection.Submit;
    choice.SeatFirst = 1;
    choice.SeatLast = 5;
    // The stored SegList[2] = 4 comes back as SegNo[2] = 4 in the opening lists.
    choice.SegList[2] = 4;
    SubmitLists opening = OpeningSubmitLists(c(), SubmitStudentNumbers(c()));
    EXPECT_EQ(opening, lists(1, 5, 0, 0, {0, 4}));
    choice.SeatLast = 3; // not seated: its list opens blank
    EXPECT_EQ(OpeningSubmitLists(c(), SubmitStudentNumbers(c())).EndNo, 0);
}

TEST_F(SubmitOpening, TheScanOrderRunsOverTheRangeSeatedOrNot)
{
    SubmitChoice &choice = c().usbxfer.Collection.Submit;
    choice.SeatFirst = 3;
    choice.SeatLast = 6;
    // The scan order counts every number from SeatFirst to SeatLast, even though no seats were set
    // up here. With SeatLast 0, only SeatFirst is scanned.
    EXPECT_EQ(SubmitScanStudents(c()), (QList<int>{3, 4, 5, 6}));
    choice.SeatLast = 0;
    EXPECT_EQ(SubmitScanStudents(c()), QList<int>{3});
}

TEST_F(SubmitOpening, ResetGoesBackToTheDefaultsUnlessTheChoiceIsKept)
{
    seat({{1, 3}, {2, 4}, {5, 9}});
    c().core.CurrentClass = QStringLiteral(" Class3A ");
    tc.clock().setDateTime(QDateTime(QDate(2024, 5, 6), QTime(10, 5, 3)));
    UsbXferState &x = c().usbxfer;
    x.Collection.Submit.SeatFirst = 4;
    x.Collection.Submit.SegFirst = 2;
    x.Collection.Submit.SegLast = 6;
    x.Collection.SubmitSeatTable[3].StudentNo = 3;
    x.Collection.SubmitItemFlags[3][6] = true;
    x.Collection.SubmitScanOrder[1] = 3;

    // Passing true clears the seat table, the item flags and the scan order, but keeps the
    // teacher's choice.
    ResetSubmitState(c(), true);
    EXPECT_EQ(x.Collection.SubmitSeatTable[3].StudentNo, 0);
    EXPECT_FALSE(x.Collection.SubmitItemFlags[3][6]);
    EXPECT_EQ(x.Collection.SubmitScanOrder[1], 0);
    EXPECT_EQ(x.Collection.Submit.SeatFirst, 4) << "kept";

    // Passing false also resets the choice: students run from the first to the last seated one, no
    // segment range is set, and the folder name is the trimmed class name with an unpadded date.
    ResetSubmitState(c(), false);
    EXPECT_EQ(x.Collection.Submit.SeatFirst, 1);
    EXPECT_EQ(x.Collection.Submit.SeatLast, 5);
    EXPECT_EQ(x.Collection.Submit.SegFirst, 0);
    EXPECT_EQ(x.Collection.Submit.SegLast, 0);
    EXPECT_EQ(x.Collection.Submit.FolderName, QStringLiteral("Class3A(2024-5-6)"));

    // With OptOneBoxDemo and no current class, SeatLast becomes 0 and the folder is named Public.
    c().options.OptOneBoxDemo = true;
    c().core.CurrentClass.clear();
    ResetSubmitState(c(), false);
    EXPECT_EQ(x.Collection.Submit.SeatLast, 0);
    EXPECT_EQ(x.Collection.Submit.FolderName, QStringLiteral("Public(2024-5-6)"));
}

} // namespace
