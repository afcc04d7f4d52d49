/*
 * Feeds byte streams through PollHostPort and checks how the host receive buffer splits them into
 * frames for each box type and link mode. The cases cover frames split across polls, several
 * frames in one read, garbage before a start byte, a restart on a later start byte, three-byte ZYL
 * frames, trimming on overflow, the guard against nested polls, replies handled during a box
 * operation, flushes from a handler, and skipped hardware. Bytes are appended to the fixture's
 * port and then polled, so input builds up over several polls exactly as the port delivers it.
 */
#include "hostlink_fixture.h"

#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "exam/exam_state.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/receive_poll.h"
#include "modes/modes_state.h"
#include "panel/panel_state.h"
#include "recorders/recorders_state.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"

namespace {

// Frames are read as exam keys of reply mode 5: every handled frame shows
// in its seat's answer box, as "HandledKey(seat,key)" in seat order.
struct PollTest : HostLinkTest {
    // Sets up 80 active seats in a 10-column grid and paints every answer box with a marker
    // colour, so any box a handler writes stands out.
    void SetUp() override
    {
        HostLinkTest::SetUp();
        c().core.SeatCount = 80;
        c().core.GridCols = 10;
        c().options.OptSiteNumber = 80;
        c().options.OptMaxAnswer = true;
        BuildSeatGrid(c());
        LoadExamIcons(c());
        for (int seat = 1; seat <= 80; ++seat) {
            c().seats.SeatInfo[seat].Active = true;
            c().seats.controls.edit(SeatElement::ExamAnswerText, seat).BackColor = Unanswered;
        }
        c().exam.ExamAnswerAlphabet = AlphabetDigits;
        c().hostlink.ExpectedReplyMode = 5;
        c().hostlink.AcceptBoxReplies = true;
    }
    void poll(const QByteArray &incoming)
    {
        // Appends rather than replaces, so bytes the poll left unread stay ahead of the new ones.
        ports.host->incoming += incoming;
        PollHostPort(c());
    }
    QStringList handled()
    {
        QStringList out;
        // Reports in seat order rather than arrival order. An empty caption is shown as 0.
        for (int seat = 1; seat <= 80; ++seat) {
            const SeatControl &box = c().seats.controls.at(SeatElement::ExamAnswerText, seat);
            if (box.BackColor != Unanswered)
                out << QStringLiteral("HandledKey(%1,%2)").arg(seat).arg(box.Caption.isEmpty() ? QStringLiteral("0") : box.Caption);
        }
        return out;
    }
    static constexpr qint32 Unanswered = 0x010203;
    // Only the first HostReceiveCount bytes of the buffer are live; the rest is stale storage.
    QByteArray held() { return t->hostlink.HostReceiveBuffer.left(t->hostlink.HostReceiveCount); }
};

} // namespace

TEST_F(PollTest, TypeOneFrameSplitAcrossPollsIsHandledOnceAtTheSecond)
{
    c().options.OptBoxType = 1;
    // Without its CR the type-one frame stays buffered and nothing is handled.
    poll(QByteArray("05"));
    EXPECT_TRUE(handled().isEmpty());
    poll(QByteArray("A\r"));
    EXPECT_EQ(handled(), QStringList{QStringLiteral("HandledKey(5,1)")});
    EXPECT_EQ(c().hostlink.HostReceiveCount, 0);
}

TEST_F(PollTest, TypeOneTwoFramesInOrderAndALoneCrEmptiesTheBuffer)
{
    c().options.OptBoxType = 1;
    poll(QByteArray("05A\r12B\r"));
    EXPECT_EQ(handled(), (QStringList{QStringLiteral("HandledKey(5,1)"),
                                      QStringLiteral("HandledKey(12,2)")}));
    EXPECT_EQ(c().hostlink.HostReceiveCount, 0);
    poll(QByteArray("\r"));
    EXPECT_EQ(handled().size(), 2);
    EXPECT_EQ(c().hostlink.HostReceiveCount, 0);
    // "x05A" plus CR is five bytes, one more than a type-one frame, so it is dropped. The trailing
    // "05A" waits for its CR.
    poll(QByteArray("x05A\r05A"));
    EXPECT_EQ(handled().size(), 2); // a 5-byte piece is dropped
    EXPECT_EQ(held(), QByteArray("05A"));
}

TEST_F(PollTest, StartedFramesSkipGarbageAndKeepTheUnfinishedFrame)
{
    c().options.OptBoxType = 3;
    // The leading 0x41 comes before any start byte and is skipped. AA '0' '7' '3' CR is seat 7,
    // key 3, and the unfinished AA '1' is kept.
    poll(bytes({0x41, 0xAA, '0', '7', '3', 13, 0xAA, '1'}));
    EXPECT_EQ(handled(), QStringList{QStringLiteral("HandledKey(7,3)")});
    EXPECT_EQ(held(), bytes({0xAA, '1'}));
    // '2' '4' CR completes the kept frame as seat 12, key 4. 'z' CR has no start byte and is
    // dropped, which leaves the buffer empty.
    poll(bytes({'2', '4', 13, 'z', 13}));
    EXPECT_EQ(handled().last(), QStringLiteral("HandledKey(12,4)"));
    EXPECT_EQ(c().hostlink.HostReceiveCount, 0);
}

TEST_F(PollTest, ALaterStartByteRestartsTheFrame)
{
    c().options.OptBoxType = 2;
    // The second 0xAA abandons the half-frame AA '0', so only seat 12, key 5 is handled.
    poll(bytes({0xAA, '0', 0xAA, '1', '2', '5', 13}));
    EXPECT_EQ(handled(), QStringList{QStringLiteral("HandledKey(12,5)")});
}

TEST_F(PollTest, ZylVersionOneTakesThreeBytesAndDropsTheRest)
{
    c().hostlink.LinkMode = ZylLinkMode;
    c().options.OptZylVer = 1;
    // A ZYL version-one frame is three bytes. Two bytes wait for the third; then 0x13 gives seat
    // 19 with an empty key, and the extra 0x41 is dropped.
    poll(bytes({0xA5, 0x00}));
    EXPECT_TRUE(handled().isEmpty());
    poll(bytes({0x13, 0x41}));
    EXPECT_EQ(handled(), QStringList{QStringLiteral("HandledKey(19,0)")});
    EXPECT_EQ(c().hostlink.HostReceiveCount, 0);
}

TEST_F(PollTest, ZylVersionTwoKeepsTheBytesForTheVoqRulesLater)
{
    c().options.OptBoxType = 3;
    c().hostlink.LinkMode = ZylLinkMode;
    c().options.OptZylVer = 2;
    // In ZYL version two a VOQ-style frame is neither handled nor dropped. After the switch back
    // to VOQ, the next poll handles it and the trailing "x" is junk.
    poll(bytes({0xAA, '0', '4', '2', 13}));
    EXPECT_TRUE(handled().isEmpty());
    c().hostlink.LinkMode = VoqLinkMode;
    poll(QByteArray("x"));
    EXPECT_EQ(handled(), QStringList{QStringLiteral("HandledKey(4,2)")});
}

TEST_F(PollTest, OverflowDropsTheOldestBytesBackToAFrameBoundary)
{
    c().options.OptBoxType = 4;
    // An endless unfinished frame, then a whole one.
    QByteArray flood(1, char(0xAA));
    // A start byte followed by 3000 bytes with no CR must not grow the buffer past its capacity.
    // The whole frame that follows still has to be found.
    flood += QByteArray(3000, 'q');
    poll(flood);
    EXPECT_LE(c().hostlink.HostReceiveCount, HostReceiveCapacity);
    poll(bytes({0xAA, '0', '9', '1', 13}));
    EXPECT_EQ(handled(), QStringList{QStringLiteral("HandledKey(9,1)")});

    QByteArray unfinished = bytes({0xAA}) + QByteArray(2000, 'w');
    poll(unfinished);
    // Overflow trims from the oldest bytes up to a frame boundary, so the newest start byte AA '1'
    // '0' '2' ends up at the head of the buffer.
    poll(bytes({0xAA, '1', '0', '2'}) + QByteArray(100, 'e'));
    EXPECT_LE(c().hostlink.HostReceiveCount, HostReceiveCapacity);
    EXPECT_EQ(held().left(4), bytes({0xAA, '1', '0', '2'}));
}

TEST_F(PollTest, TypeOneHostThatNeverSendsCrStaysWithinTheBuffer)
{
    c().options.OptBoxType = 1;
    // 7000 bytes with no CR stay bounded. The CR then closes that junk, and the frame after it is
    // handled normally.
    for (int i = 0; i < 10; ++i)
        poll(QByteArray(700, '7'));
    EXPECT_LE(c().hostlink.HostReceiveCount, HostReceiveCapacity);
    poll(QByteArray("\r05A\r"));
    EXPECT_EQ(handled(), QStringList{QStringLiteral("HandledKey(5,1)")});
}

TEST_F(PollTest, PollIsNeverNested)
{
    c().options.OptBoxType = 3;
    // A timer firing inside a handler's wait finds a poll under way.
    c().hostlink.PollActive = true;
    poll(bytes({0xAA, '0', '1', '1', 13}));
    EXPECT_TRUE(handled().isEmpty());
    c().hostlink.PollActive = false;
    PollHostPort(c());
    EXPECT_EQ(handled(), QStringList{QStringLiteral("HandledKey(1,1)")});
}

// A box operation waits between its frames; the replies that arrive then
// are handled at once, and the operation finds its next frame as it left it.
TEST_F(PollTest, RepliesAreHandledInsideABoxOperationThatKeepsItsFrame)
{
    c().options.OptBoxType = 3;
    c().core.CurrentFunction = 5; // a free-source key sends "Y" and resends the seat's route
    c().hostlink.ExpectedReplyMode = 4;
    c().modes.FreeSourceKeys[1] = true;
    c().options.OptDispControlPc = false;
    c().panel.CascadeChannels[1] = {2, 33};
    c().seats.BoxCodes[5].Voq1 = QStringLiteral("5");

    CommandSequence operation(c());
    // Fills the operation's header, channel marks and switch list, then snapshots them. The reply
    // handled mid-operation must leave all three exactly as they were.
    SetCommandHeader(c(), QStringLiteral("S"), 81, 40, true);
    ClearChannelMarks(c());
    MarkChannel(c(), 7);
    c().hostlink.SwitchOnList = {{9, 9}};
    const BoxCommandBuffer buffer = c().hostlink.CommandBuffer;
    const ChannelMarks marks = c().hostlink.Marks;

    poll(bytes({0xAA, '0', '5', '0', 13}));
    // Key '0' with free source 1 picks cascade channel 1, which is {2, 33}, so seat 5 moves to
    // channel 33.
    EXPECT_EQ(c().seats.SeatInfo[5].MusicChannel, 33) << "the key was handled during the operation";
    EXPECT_TRUE(sent().startsWith("Y0500\r"));
    EXPECT_EQ(c().hostlink.CommandBuffer, buffer);
    EXPECT_EQ(c().hostlink.Marks, marks);
    EXPECT_EQ(c().hostlink.SwitchOnList, (SwitchList{{9, 9}}));
}

TEST_F(PollTest, FlushInsideAHandlerDropsTheRestOfTheScan)
{
    // The teacher box's recorder plays from 10 s while the host still
    // reports an older position: the first report flushes the input.
    RecordersState &rec = c().recorders;
    rec.RecorderWindowOpen = true;
    rec.TeacherRecState = 4;
    rec.TeacherRecPlayFrom = 10;
    rec.TeacherRecPosition = 5;
    rec.TeacherRecSliderMax = 200;
    c().hostlink.ExpectedReplyMode = 9;
    c().options.OptBoxType = 3;
    const QByteArray flushing = bytes({0xAA, '8', '1', 'T', 0, 0, 2, 0, 13});
    const QByteArray position = bytes({0xAA, '8', '1', 'T', 0, 0, 0, 6, 13});
    // The scan goes on over the frames already read; the unfinished rest
    // is dropped with the flushed input.
    poll(flushing + position + bytes({0xAA, '0'}));
    EXPECT_EQ(c().hostlink.HostReceiveCount, 0);
    EXPECT_EQ(rec.TeacherRecPlayFrom, -1);
    EXPECT_EQ(rec.TeacherRecSliderValue, 6);
}

TEST_F(PollTest, SkippedHardwareReadsNothing)
{
    c().options.OptSkipHardware = true;
    c().options.OptBoxType = 1;
    poll(QByteArray("05A\r"));
    EXPECT_TRUE(handled().isEmpty());
    // With hardware skipped the port is never read, so the bytes stay on it untouched.
    EXPECT_EQ(ports.host->incoming, QByteArray("05A\r"));
}
