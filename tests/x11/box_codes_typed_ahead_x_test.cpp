// Box codes typed ahead on a loaded machine: the teacher types the codes of
// the seats one after another with Enter, 40 ms a key, while other programs
// keep the processors busy. Each Enter takes the typing on to the next seat
// at once, so every code lands in its own box. With host version 2 the seat
// codes are channels, and a code on a channel an audio source holds raises
// the console's question in the middle of the typing: the keys typed before
// the teacher could see it never answer it and go on into the next seats;
// once the teacher has read it and answered, every code typed is in its box
// and the page saves them all.
#include "core/core_state.h"
#include "x_session.h"
#include "x_titles.h"

#include "app/console_app.h"
#include "core/console.h"
#include "core/option_record.h"
#include "core/seat_tables_state.h"
#include "seatmap/seat_settings_files.h"

#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace {

constexpr QPoint BoxCodesItem{832, 448};
// Seat 57's box-code field (the bottom-left seat, where the walk of Enter
// starts) on the 64-seat page.
constexpr QPoint WalkStartCode{58, 665};

// Busy loops on the processors for as long as it lives.
class CpuLoad {
public:
    CpuLoad()
    {
        const int loops = qBound(2, QThread::idealThreadCount(), 8);
        for (int i = 0; i < loops; ++i) {
            auto p = std::make_unique<QProcess>();
            p->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            if (p->waitForStarted(3000))
                loops_.push_back(std::move(p));
        }
    }
    ~CpuLoad()
    {
        for (auto &p : loops_) {
            p->kill();
            p->waitForFinished(3000);
        }
    }
    size_t running() const { return loops_.size(); }

private:
    std::vector<std::unique_ptr<QProcess>> loops_;
};

// The codes typed, in the order Enter walks the seats: up the first
// column from seat 57, then up the second from seat 58. Code 4 is the
// channel of an audio source the teacher may override (a new folder's
// sources hold 2, 3 and 4; 2 and 3 are the teacher's and the control
// computer's).
const int Walk[] = {57, 49, 41, 33, 25, 17, 9, 1, 58, 50, 42, 34};
const int Codes[] = {9, 10, 11, 12, 13, 4, 14, 15, 16, 17, 18, 19};

class BoxCodesTypedAheadX : public testing::TestWithParam<int> {};

} // namespace

TEST_P(BoxCodesTypedAheadX, CodesTypedAheadUnderLoadAllLandAndAreSaved)
{
    const int hostVersion = GetParam();
    X_SESSION_OR_SKIP(x);
    x.setHostVersion(hostVersion);
    // A box on seat 8 only, far from the seats typed.
    x.prepareLab(64, {8});
    {
        // Only the seats typed and seat 8 are located: the page is whole
        // once their codes are in.
        ConsoleApp lab(x.folder());
        Console &c = lab.console();
        LoadAdvanceOptions(c);
        DeriveSeatGeometry(c);
        LoadSiteLocate(c);
        for (int seat = 1; seat <= c.core.SeatCount; ++seat) {
            if (seat != 8 && std::find(std::begin(Walk), std::end(Walk), seat) == std::end(Walk))
                c.seats.SeatLocate[size_t(seat)] = {};
        }
        ASSERT_TRUE(SaveSiteLocate(c, -1));
    }
    const XSession::Window main = x.startAtMainWindow();
    ASSERT_TRUE(main.valid());
    ASSERT_TRUE(x.logInWithF9(main));
    x.framesUntilQuiet(1500);
    x.click(main.client.topLeft() + BoxCodesItem);
    x.settle(1500);
    x.click(main.client.topLeft() + WalkStartCode);
    x.settle(500);

    // "9 Return 1 0 Return ...", 40 ms a key.
    QStringList typed{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")};
    for (int code : Codes) {
        for (const QChar digit : QString::number(code))
            typed << QString(digit);
        typed << QStringLiteral("Return");
    }
    int questions = 0;
    {
        CpuLoad load;
        ASSERT_GT(load.running(), 0u);
        x.run(QStringLiteral("xdotool"), typed, 30000);
        // The teacher reads each question before answering it: OK, the
        // seat takes the source's channel.
        for (;;) {
            const XSession::Window asked = x.waitForWindow(QLatin1String(InformationTitle), 4000);
            if (!asked.valid())
                break;
            ++questions;
            ASSERT_LT(questions, 3) << "a question for each code on a source's channel, no more";
            x.settle(1200);
            x.key(QStringLiteral("Return"));
            ASSERT_TRUE(x.waitUntil([&] { return !x.windowShown(QLatin1String(InformationTitle)); }, 8000));
        }
    }
    EXPECT_EQ(questions, hostVersion <= 2 ? 1 : 0) << "with host version 2 a code on a source's channel asks";

    // Leaving the page saves it: its question, OK.
    x.click(main.client.topLeft() + BoxCodesItem);
    ASSERT_TRUE(x.waitForWindow(QLatin1String(InformationTitle), 5000).valid()) << "the page asks to save";
    x.settle(600);
    x.key(QStringLiteral("Return"));
    // The notices after the save (the team blocks to be set again), read
    // and closed.
    for (int notice = 0; notice < 3 && x.waitForWindow(QLatin1String(InformationTitle), 1500).valid(); ++notice) {
        x.settle(600);
        x.key(QStringLiteral("Return"));
    }
    EXPECT_FALSE(x.windowShown(QLatin1String(InformationTitle)));
    EXPECT_EQ(x.endConsole(), 0);

    ConsoleApp saved(x.folder());
    Console &c = saved.console();
    LoadAdvanceOptions(c);
    DeriveSeatGeometry(c);
    LoadBoxCodes(c);
    for (size_t i = 0; i < std::size(Walk); ++i)
        EXPECT_EQ(VoqCodeShown(c.seats.BoxCodes[size_t(Walk[i])].Voq1, hostVersion).trimmed(), QString::number(Codes[i]))
            << "seat " << Walk[i];
}

INSTANTIATE_TEST_SUITE_P(HostVersions, BoxCodesTypedAheadX, testing::Values(2, 3),
                         [](const testing::TestParamInfo<int> &info) { return "HostVersion" + std::to_string(info.param); });
