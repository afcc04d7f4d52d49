// The collection window's lists as the teacher picks them: Start follows
// its rule, a segment range and single segments exclude each other, Close
// stores what the lists make of the choice, and the window does not close
// while a collection runs.
#include "collection_fixture.h"

#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "usbxfer/submit_work_form.h"
#include "usbxfer/usbxfer_state.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// Marks seats 3, 4 and 9 active and showing students 1, 2 and 5, so each student list offers a
// blank entry followed by 1, 2 and 5.
class SubmitWindow : public CollectionTest {
protected:
    SubmitWindow()
    {
        c().core.SeatCount = 64;
        for (const auto &[student, seat] : {std::pair{1, 3}, {2, 4}, {5, 9}}) {
            c().seats.SeatInfo[size_t(seat)].Active = true;
            c().seats.SeatInfo[size_t(seat)].SeatText = qint16(student);
        }
    }
    // The teacher picks the entry showing number (0: the blank entry).
    static void pick(QComboBox *list, int number)
    {
        // Entries are numbers right-justified to three characters, such as "  5", and the blank
        // entry sits at index 0.
        const int index = number == 0 ? 0 : list->findText(QString::number(number).rightJustified(3, QLatin1Char(' ')));
        ASSERT_GE(index, 0) << number;
        list->setFocus();
        // The choice moves by arrow keys, one entry at a time, so every change passes through the
        // list's key handling just as the teacher's would.
        while (list->currentIndex() != index)
            pressKey(list, list->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }
};

TEST_F(SubmitWindow, StartWaitsForAStudentAndASegment)
{
    // The stored choice is all zeros, so the window opens with every list blank.
    c().usbxfer.Collection.Submit = SubmitChoice{0, 0, 0, 0, {}, QStringLiteral("x")};
    SubmitWorkForm form(c());
    form.show();
    EXPECT_EQ(form.StartNoCombo()->count(), 4) << "blank, 1, 2, 5";
    EXPECT_EQ(form.StartNoCombo()->itemText(3), QStringLiteral("  5"));
    EXPECT_FALSE(form.StartButton()->isEnabled());
    pick(form.EndNoCombo(), 5);
    // An end student alone is not enough. Start is enabled only once a segment is picked as well.
    EXPECT_FALSE(form.StartButton()->isEnabled());
    pick(form.SegNoCombo(2), 7);
    EXPECT_TRUE(form.StartButton()->isEnabled());
    EXPECT_FALSE(form.StopButton()->isEnabled());
}

TEST_F(SubmitWindow, ARangeAndSingleSegmentsExcludeEachOther)
{
    SubmitWorkForm form(c());
    form.show();
    pick(form.SegNoCombo(1), 4);
    pick(form.SegNoCombo(5), 9);
    // Picking a range start blanks the single segments already chosen.
    pick(form.StartSegCombo(), 2);
    EXPECT_EQ(form.SegNoCombo(1)->currentText(), QString());
    EXPECT_EQ(form.SegNoCombo(5)->currentText(), QString());
    pick(form.EndSegCombo(), 6);
    // Picking a single segment blanks the range in turn.
    pick(form.SegNoCombo(3), 8);
    EXPECT_EQ(form.StartSegCombo()->currentText(), QString());
    EXPECT_EQ(form.EndSegCombo()->currentText(), QString());
    // The seventh single-segment list is not shown at all.
    EXPECT_FALSE(form.SegNoCombo(7)->isVisible());
}

TEST_F(SubmitWindow, CloseStoresTheNormalisedChoiceAndItComesBack)
{
    {
        SubmitWorkForm form(c());
        form.show();
        // The picks are out of order (5 then 1) and segment 7 is picked twice. Close stores the
        // students as 1 to 5, and the segments as 3 then 7 with the third entry left at zero.
        pick(form.StartNoCombo(), 5);
        pick(form.EndNoCombo(), 1);
        pick(form.SegNoCombo(1), 7);
        pick(form.SegNoCombo(2), 3);
        pick(form.SegNoCombo(4), 7);
        mouseClick(form.SetButton());
        EXPECT_FALSE(form.isVisible());
    }
    const SubmitChoice &choice = c().usbxfer.Collection.Submit;
    EXPECT_EQ(choice.SeatFirst, 1);
    EXPECT_EQ(choice.SeatLast, 5);
    EXPECT_EQ(choice.SegList[1], 3);
    EXPECT_EQ(choice.SegList[2], 7);
    EXPECT_EQ(choice.SegList[3], 0);

    SubmitWorkForm again(c());
    // A new window reads the stored choice back into its lists in the same normalised form.
    EXPECT_EQ(again.lists(), (SubmitLists{1, 5, 0, 0, {0, 3, 7}}));
}

TEST_F(SubmitWindow, TheRepeatCountIsOfferedOnlyWithItsOption)
{
    {
        SubmitWorkForm form(c());
        form.show();
        EXPECT_FALSE(form.RepeatCombo()->isVisible());
    }
    c().options.OptUsbRepeat = true;
    c().usbxfer.SubmitRepeatCount = 12;
    SubmitWorkForm form(c());
    form.show();
    EXPECT_TRUE(form.RepeatCombo()->isVisible());
    // With the option on, the list holds 5000 entries and selects the stored count, 12.
    EXPECT_EQ(form.RepeatCombo()->count(), 5000);
    EXPECT_EQ(form.RepeatCombo()->currentText(), QStringLiteral("12"));
}

TEST_F(SubmitWindow, TheTitleBarDoesNotCloseItWhileACollectionRuns)
{
    SubmitWorkForm form(c());
    form.show();
    // While ScanFlag is set, both close() and Escape are refused. Once it is cleared, close()
    // works again.
    c().usbxfer.Collection.ScanFlag = true;
    form.close();
    EXPECT_TRUE(form.isVisible());
    pressKey(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    c().usbxfer.Collection.ScanFlag = false;
    form.close();
    EXPECT_FALSE(form.isVisible());
}

} // namespace
