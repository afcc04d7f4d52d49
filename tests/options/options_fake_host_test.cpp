// The options dialog on the console started as the program starts it,
// against the fake host unit on a pseudo-terminal: OK closes and reopens
// the host port and the boxes receive their start-up frames again, byte
// for byte; a new seat arrangement sends every active seat its display
// set-up.
#include "core/advance_options.h"
#include "core/option_record.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "hostlink/hostlink_state.h"
#include "mainwin/mainwin_state.h"
#include "options/advance_option_form.h"
#include "options/options_dialogs.h"
#include "options/part_option_form.h"
#include "platform/serial_port.h"
#include "seatmap/seat_settings_files.h"
#include "support/fake_host_unit.h"
#include "support/test_console_app.h"
#include "window_input.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The real port, with every open and close of the host port noted.
class NotedPort : public SerialPort {
public:
    NotedPort(std::unique_ptr<SerialPort> port, std::shared_ptr<QStringList> notes)
        : port_(std::move(port)), notes_(std::move(notes))
    {
    }
    bool open(int n) override
    {
        notes_->append(QStringLiteral("open %1").arg(n));
        return port_->open(n);
    }
    void close() override
    {
        notes_->append(QStringLiteral("close"));
        port_->close();
    }
    bool isOpen() const override { return port_->isOpen(); }
    int portNumber() const override { return port_->portNumber(); }
    bool setSettings(const QString &s) override { return port_->setSettings(s); }
    QString settings() const override { return port_->settings(); }
    bool setDtr(bool on) override { return port_->setDtr(on); }
    bool setRts(bool on) override { return port_->setRts(on); }
    bool write(const QByteArray &bytes) override { return port_->write(bytes); }
    QByteArray readAll() override { return port_->readAll(); }

private:
    std::unique_ptr<SerialPort> port_;
    std::shared_ptr<QStringList> notes_;
};

// A type-4 lab on host version 2 with boxes at seats 1 to 4: seats 1 and
// 2 share desk line 1, seats 3 and 4 line 2.
class OptionsOnTheHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.isReady());
        qputenv("VOQ_COM1", host.deviceName().toLocal8Bit());
        Console &c = app.console();
        AdvanceOptions &o = c.options;
        o.OptBoxType = 4;
        o.OptVoqHostVer = 2;
        o.OptCom = 1;
        o.OptNoDelay = true;
        o.OptBackupPending = false;
        o.OptTranHearPanel = false;
        o.OptStudentLcdDisp = true;
        o.OptSiteArrange = 3;
        ASSERT_TRUE(SaveAdvanceOptions(c));
        const QString lines[] = {QString(), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"),
                                 QStringLiteral("2")};
        for (int seat = 1; seat <= 4; ++seat) {
            c.seats.BoxCodes[seat].Voq1 = QString::number(seat);
            c.seats.SeatLocate[seat] = {lines[seat], QString::number(2 - seat % 2)};
        }
        ASSERT_TRUE(SaveBoxCodes(c, -1));
        ASSERT_TRUE(SaveSiteLocate(c, -1));
        c.hostlink.makePort = [notes = notes] { return std::make_unique<NotedPort>(makeQtSerialPort(), notes); };
        host.setHostVersion(2);
        ASSERT_EQ(app.start(), StartupResult::Running);
        ASSERT_TRUE(host.waitForFrames(BoxStartupFrames().size() + 5));
        startupFrames = frames();
        c.mainwinState.SettingsLoginLevel = 1;
    }
    void TearDown() override
    {
        CloseHostLink(app.console());
        qunsetenv("VOQ_COM1");
    }

    // The box start-up of type 4 on host version 2: lock, stop, free the
    // channels, teacher, help, mode, unlock.
    static std::vector<QByteArray> BoxStartupFrames()
    {
        return {"l0000\r", "s0000\r", QByteArray("F0000") + QByteArray(9, '\0') + "\r",
                "T0000\r", "H8100\r", "D0000\r",
                "P0200\r", "L0000\r"};
    }

    std::vector<QByteArray> frames()
    {
        host.collect();
        std::vector<QByteArray> bytes;
        for (const auto &frame : host.frames())
            bytes.push_back(frame.bytes);
        return bytes;
    }

    // Opens the options dialog as the options item does and lets the
    // teacher work in it once it is shown.
    void withDialog(const std::function<void(AdvanceOptionForm &)> &teacher)
    {
        QTimer::singleShot(0, [&] {
            auto *form = qobject_cast<AdvanceOptionForm *>(QApplication::activeModalWidget());
            ASSERT_TRUE(form);
            teacher(*form);
        });
        ShowAdvanceOptionForm(app.console());
    }

    FakeHostUnit host;
    TestConsoleApp app{TestConsoleApp::RealTime};
    std::shared_ptr<QStringList> notes = std::make_shared<QStringList>();
    std::vector<QByteArray> startupFrames;
};

TEST_F(OptionsOnTheHost, OkReopensTheHostPortAndSendsTheStartUpFramesAgain)
{
    // The program's start adds the recorders' mode, the teacher's earphone on
    // the boxes at level 3 and the stored volumes of audio channels 6 and 7.
    std::vector<QByteArray> atStart = BoxStartupFrames();
    atStart.push_back("M0000\r");
    atStart.push_back("B8100\r");
    atStart.push_back("V0300\r");
    atStart.push_back("KE500\r");
    atStart.push_back("KF500\r");
    EXPECT_EQ(startupFrames, atStart);
    host.clearFrames();
    notes->clear();
    withDialog([](AdvanceOptionForm &form) { form.SetButton()->click(); });

    EXPECT_TRUE(HostPortOpen(app.console()));
    EXPECT_EQ(notes->first(), QStringLiteral("close"));
    EXPECT_TRUE(notes->contains(QStringLiteral("open 1")));
    ASSERT_TRUE(host.waitForFrames(BoxStartupFrames().size()));
    // Nothing more comes once the start-up is sent.
    host.waitForFrames(BoxStartupFrames().size() + 1, 300);
    EXPECT_EQ(frames(), BoxStartupFrames());
}

TEST_F(OptionsOnTheHost, ANewSeatArrangementSendsEveryActiveSeatItsDisplaySetUp)
{
    host.clearFrames();
    withDialog([](AdvanceOptionForm &form) {
        auto *arrange = qobject_cast<QComboBox *>(form.control(QStringLiteral("SiteArrangeCombo")));
        ASSERT_TRUE(arrange);
        // Horizontal from the left: across the desk lines place by place.
        form.model().pick(QStringLiteral("SiteArrangeCombo"), 0);
        form.mirror();
        EXPECT_EQ(arrange->currentIndex(), 0);
        form.SetButton()->click();
    });
    EXPECT_EQ(app->options.OptSiteArrange, 1);
    const std::vector<QByteArray> setUps = {"t0100\r", QByteArray("ND\x01") + "00\r", "t0200\r",
                                            QByteArray("ND\x03") + "00\r", "t0300\r", QByteArray("ND\x02") + "00\r",
                                            "t0400\r", QByteArray("ND\x04") + "00\r"};
    ASSERT_TRUE(host.waitForFrames(setUps.size() + BoxStartupFrames().size()));
    std::vector<QByteArray> all = frames();
    ASSERT_GE(all.size(), setUps.size());
    EXPECT_EQ(std::vector<QByteArray>(all.begin(), all.begin() + std::ptrdiff_t(setUps.size())), setUps);
    EXPECT_EQ(std::vector<QByteArray>(all.begin() + std::ptrdiff_t(setUps.size()), all.end()), BoxStartupFrames());
}

// The options dialog without advanced rights ends its OK the same way.
TEST_F(OptionsOnTheHost, TheReducedDialogsOkAlsoRestartsTheHostLink)
{
    host.clearFrames();
    notes->clear();
    withWindow<PartOptionForm>(ShowPartOptionForm, app.console(), [](PartOptionForm &form) {
        EXPECT_EQ(form.control(QStringLiteral("HistoryCheck")), nullptr) << "the tab strip is not shown";
        mouseClick(form.SetButton());
    });
    EXPECT_TRUE(HostPortOpen(app.console()));
    EXPECT_EQ(notes->first(), QStringLiteral("close"));
    ASSERT_TRUE(host.waitForFrames(BoxStartupFrames().size()));
    host.waitForFrames(BoxStartupFrames().size() + 1, 300);
    EXPECT_EQ(frames(), BoxStartupFrames());
}

} // namespace
