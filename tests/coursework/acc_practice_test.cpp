// Practice on all boxes from material item 8: the host frames of start
// and stop, byte for byte, and the window that stops practice when it is
// closed while practice runs.
#include "support/control_pc_lab.h"

#include "core/advance_options.h"
#include "core/core_state.h"
#include "coursework/acc_practice_form.h"
#include "support/modal_windows.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using Frames = std::vector<QByteArray>;

const Frames StartFrames{QByteArray::fromHex("4E4D3130300D"), QByteArray::fromHex("50304130300D")};
const Frames StopFrames{QByteArray::fromHex("4E4D3230300D"), QByteArray::fromHex("50304A30300D"),
                        QByteArray::fromHex("50304530300D"), QByteArray::fromHex("50305130300D")};

} // namespace

class AccPractice : public ::testing::TestWithParam<int> {};

// Item 8 is on the panel for every box type.
INSTANTIATE_TEST_SUITE_P(BoxTypes, AccPractice, ::testing::Values(2, 4));

TEST_P(AccPractice, StartsAndStopsOnAllBoxesAndClosingWhilePractisingStopsFirst)
{
    ControlPcLab lab;
    ASSERT_TRUE(lab.start([](AdvanceOptions &o) { o.OptBoxType = quint8(GetParam()); }));
    ASSERT_TRUE(lab.clickFunction(9));
    lab.framesWithin(200);
    int itemWhileOpen = -1;
    const auto item8 = [&] { EXPECT_TRUE(lab.clickItem(9, 8)); };
    const bool opened = workInModal<AccPracticeForm>(item8, [&](AccPracticeForm &form) {
        itemWhileOpen = lab.c().core.CurrentFunctionItem;
        EXPECT_FALSE(form.StopButton()->isEnabled());
        EXPECT_TRUE(lab.click(form.PracticeButton()));
        EXPECT_EQ(lab.frames(2), StartFrames);
        EXPECT_FALSE(lab.click(form.PracticeButton())) << "practice cannot be started twice";
        EXPECT_TRUE(lab.click(form.StopButton()));
        EXPECT_EQ(lab.frames(4), StopFrames);
        EXPECT_TRUE(form.PracticeButton()->isEnabled());
        EXPECT_FALSE(form.StopButton()->isEnabled());
        EXPECT_TRUE(lab.click(form.PracticeButton()));
        EXPECT_EQ(lab.frames(2), StartFrames);
        ControlPcLab::closeBox(&form);
    });
    ASSERT_TRUE(opened);
    EXPECT_EQ(itemWhileOpen, 8);
    EXPECT_EQ(lab.frames(4), StopFrames) << "the close box stops practice first";
    EXPECT_EQ(lab.c().core.CurrentFunctionItem, 0);
    // Closed while idle, nothing is sent.
    workInModal<AccPracticeForm>(item8, [&](AccPracticeForm &form) { ControlPcLab::closeBox(&form); });
    EXPECT_TRUE(lab.framesWithin(300).empty());
}
