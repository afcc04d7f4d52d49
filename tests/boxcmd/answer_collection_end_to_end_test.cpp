// Answer collection on box type 1 through the started console and the fake
// host unit: the collection opens the answer keys and waits; the host sends
// each box's key and then its end mark, which the receive timer reads while
// the console waits; the answers land in the seats' answer boxes.
#include "boxcmd/boxcmd_state.h"
#include "boxcmd/connect_sub.h"
#include "core/seat_tables_state.h"
#include "exam/exam_engine.h"
#include "exam/exam_state.h"
#include "hostlink/hostlink_state.h"
#include "platform/stored_color.h"
#include "seatmap/seat_controls.h"
#include "support/fake_host_console.h"
#include "support/frame_render.h"
#include "support/seat_map_input.h"

#include <QTimer>

#include <gtest/gtest.h>

TEST(AnswerCollectionEndToEnd, KeysAndTheEndMarkFromTheHostAreStoredWhileTheConsoleWaits)
{
    FakeHostConsole lab(TestConsoleApp::RealTime);
    lab.writeLab(1, 1, {4, 5, 30});
    ASSERT_EQ(lab.start(), StartupResult::Running);
    lab.framesWithin(300);
    Console &c = lab.console();

    // The exam function with question 3, whose right answer is B, as the
    // exam engine sets it up (letters, fixed by the standard answers).
    showFunction(c, 6, LoadExamIcons);
    c.exam.ExamIssueQuestion = 3;
    c.exam.StdAnswers[3] = QStringLiteral("B");
    c.exam.ExamAnswerAlphabet = AlphabetLetters;
    ConnectSub::StartExamMode(c);
    EXPECT_EQ(c.boxcmd.AnswerPollLimit, 30 * 80) << "the highest seat with a box, 80 ms each";
    lab.framesWithin(100);

    // The host answers the opening of the keys: seat 4 presses B, seat 5 C,
    // then the end mark (the teacher's address).
    QTimer host;
    bool answered = false;
    QObject::connect(&host, &QTimer::timeout, [&] {
        lab.host.collect();
        for (const auto &frame : lab.host.frames()) {
            if (!answered && frame.bytes == "G0000\r") {
                answered = true;
                lab.host.send(FakeHostUnit::keyFrame(4, 'B') + FakeHostUnit::keyFrame(5, 'C')
                              + FakeHostUnit::keyFrame(81, 'A'));
            }
        }
    });
    host.start(5);
    ConnectSub::CollectExamAnswers(c, 3);
    host.stop();

    ASSERT_TRUE(answered);
    EXPECT_TRUE(c.hostlink.AnswerReplyReceived) << "the wait ended with the host's end mark";
    EXPECT_FALSE(c.hostlink.AcceptBoxReplies);
    const SeatControl &four = c.seats.controls.at(SeatElement::ExamAnswerText, 4);
    const SeatControl &five = c.seats.controls.at(SeatElement::ExamAnswerText, 5);
    EXPECT_EQ(four.Caption, QStringLiteral("B"));
    EXPECT_EQ(four.BackColor, packRgb(192, 255, 192)); // light green: right
    EXPECT_EQ(five.Caption, QStringLiteral("C"));
    EXPECT_EQ(five.BackColor, packRgb(255, 128, 128)); // light red: wrong
    EXPECT_TRUE(c.seats.controls.at(SeatElement::ExamAnswerText, 30).Caption.isEmpty());

    // Busy, the keys open; after the wait they close: batch end, then "g".
    lab.host.collect();
    std::vector<std::string> frames;
    for (const auto &frame : lab.host.frames())
        frames.push_back(renderFrame(frame.bytes, 1));
    ASSERT_GE(frames.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(frames.begin(), frames.begin() + 4),
              (std::vector<std::string>{"l 00 00", "G 00 00", "y 00 00", "g 00 00"}));
}
