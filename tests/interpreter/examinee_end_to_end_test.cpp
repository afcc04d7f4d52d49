// The examinee list on the started console: opened by the interpreter's
// item on the panel, the booths of the lab's booth page offered, the names
// chosen and saved; the seats then show the examinee of their booth, and a
// seat whose student sits in a booth list shows its "?".
#include "interpreter_lab.h"

#include "core/advance_options.h"
#include "core/core_state.h"
#include "interpreter/exam_list_form.h"
#include "interpreter/interpreter_state.h"
#include "options/window_input.h"
#include "support/modal_answerer.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(ExamineeConsole, TheSeatsShowTheExamineesChosenInTheList)
{
    InterpreterLab lab;
    // Booths 1 and 2 at seats 3 and 4, booth 0 at seat 7.
    lab.start({{3, 1}, {4, 2}, {7, 0}}, [](AdvanceOptions &o) { o.OptTranVoice = true; });
    Console &c = lab.c();
    lab.clickFunction(10);
    ASSERT_EQ(c.core.CurrentFunction, 10);
    // The booth seats are left out of the numbering: students 3 and 4 sit
    // at seats 5 and 6.
    ASSERT_EQ(c.seats.SeatInfo[5].StudentNo, 3);
    ASSERT_EQ(c.seats.SeatInfo[6].StudentNo, 4);

    ModalAnswerer<ExamListForm> list([&](ExamListForm &form) {
        EXPECT_EQ(c.core.CurrentFunctionItem, 4);
        for (int booth = 1; booth <= 6; ++booth)
            EXPECT_EQ(form.NoCombo(booth)->isEnabled(), booth <= 2) << booth;
        PickWithKeys(form.NoCombo(1), QStringLiteral(" 3.  Student 3"));
        PickWithKeys(form.NoCombo(2), QStringLiteral(" 4.  Student 4"));
        mouseClick(form.UpdateButton());
        // Segment 2 names nobody.
        PressAndReleaseKey(form.SegCombo(), Qt::Key_Down);
        mouseClick(form.SetButton());
    });
    lab.clickItem(10, 4);
    ASSERT_EQ(list.shown(), 1);
    EXPECT_EQ(lab.lab.app.messages, QStringList{QStringLiteral("The 1 segment name has been saved.")});
    EXPECT_FALSE(lab.itemLit(10, 4));
    EXPECT_EQ(c.core.CurrentFunctionItem, 0);
    EXPECT_EQ(c.interpreter.ExamineeSegment, 1);

    // Back on segment 1: the booth seats name their examinees, the seats of
    // students 3 and 4 show "?".
    list.answerWith([&](ExamListForm &form) {
        PressAndReleaseKey(form.SegCombo(), Qt::Key_Up);
        EXPECT_EQ(form.NoCombo(1)->currentText(), QStringLiteral(" 3.  Student 3"));
        mouseClick(form.SetButton());
    });
    lab.clickItem(10, 4);
    ASSERT_EQ(list.shown(), 2);
    EXPECT_EQ(lab.shownCaption(SeatElement::StdNameLabel, 3), QStringLiteral("Student 3"));
    EXPECT_EQ(lab.shownCaption(SeatElement::StdNameLabel, 4), QStringLiteral("Student 4"));
    for (int seat : {5, 6})
        EXPECT_EQ(lab.shownCaption(SeatElement::StdNameLabel, seat), QStringLiteral("?")) << seat;
    EXPECT_EQ(lab.shownCaption(SeatElement::StdNameLabel, 2), QStringLiteral("Student 2"));
}

} // namespace
