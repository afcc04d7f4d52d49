// The frames of the two video integrators and of the source volumes on the
// host line, with the waits of the picture integrator and the link handling
// of the material integrator's frames.
#include "camera/camera_state.h"
#include "camera/camera_video.h"
#include "camera/picture_integrators.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/settings_tables.h"
#include "hostlink/hostlink_fixture.h"

#include <QStringList>

namespace {

class Integrators : public HostLinkTest {
protected:
    void SetUp() override
    {
        HostLinkTest::SetUp();
        c().options.OptVideoComb = true;
        c().options.OptKindMother = true;
    }
    // The frames sent since the last look, without their CR.
    QStringList frames()
    {
        QStringList out;
        for (const QByteArray &frame : QByteArray(sent()).split('\r')) {
            if (!frame.isEmpty())
                out << QString::fromLatin1(frame);
        }
        ports.host->clearWritten();
        return out;
    }
    // The integrator's own pauses (the host link's send delay of 25 ms
    // left out).
    std::vector<int> waits()
    {
        std::vector<int> out;
        for (int ms : t.clock().waits()) {
            if (ms >= 100)
                out.push_back(ms);
        }
        t.clock().clearWaits();
        return out;
    }
};

// A port that logs the settings it is given and the frames written, in
// order, so a frame's line speed can be read.
class LoggingPort final : public SerialPort {
public:
    LoggingPort(std::unique_ptr<SerialPort> port, QStringList &log) : port_(std::move(port)), log_(log) {}
    bool open(int n) override { return port_->open(n); }
    void close() override { port_->close(); }
    bool isOpen() const override { return port_->isOpen(); }
    int portNumber() const override { return port_->portNumber(); }
    bool setSettings(const QString &settings) override
    {
        log_ << settings;
        return port_->setSettings(settings);
    }
    QString settings() const override { return port_->settings(); }
    bool setDtr(bool on) override { return port_->setDtr(on); }
    bool setRts(bool on) override { return port_->setRts(on); }
    bool write(const QByteArray &bytes) override
    {
        log_ << QString::fromLatin1(bytes.trimmed());
        return port_->write(bytes);
    }
    QByteArray readAll() override { return port_->readAll(); }

private:
    std::unique_ptr<SerialPort> port_;
    QStringList &log_;
};

} // namespace

TEST_F(Integrators, MaterialInputCodesByConnector)
{
    const struct {
        int connector;
        const char *frame; // empty: none
    } cases[] = {{1, "KAA06"},  {6, "KAA11"},  {7, "KAA01"}, {8, "KAA02"}, {11, "KAA05"},
                 {101, "KAA12"}, {105, "KAA16"}, {110, "KAA21"}, {12, ""},  {0, ""},
                 {100, ""},      {111, ""},      {-1, ""}};
    for (const auto &k : cases) {
        SelectMaterialVideoInput(c(), k.connector);
        EXPECT_EQ(frames().join(QLatin1Char(' ')), QLatin1String(k.frame)) << k.connector;
    }
    // Without the integrator nothing goes out; the default input is the
    // teaching-material PC unless the screen broadcast holds the picture.
    SelectDefaultVideoInput(c());
    EXPECT_EQ(frames(), QStringList{"KAA02"});
    c().core.ScreenBroadcastLock = true;
    SelectDefaultVideoInput(c());
    EXPECT_TRUE(frames().isEmpty());
    c().core.ScreenBroadcastLock = false;
    c().options.OptVideoComb = false;
    SelectMaterialVideoInput(c(), 8);
    SelectDefaultVideoInput(c());
    EXPECT_TRUE(frames().isEmpty());
}

TEST_F(Integrators, OnBoxTypeOneWithZylBoxesTheMaterialFrameGoesAtTheVersionTwoSpeed)
{
    QStringList log;
    c().hostlink.ControlPcCom = std::make_unique<LoggingPort>(std::move(c().hostlink.ControlPcCom), log);
    c().options.OptBoxType = 1;
    c().options.OptVoqHostVer = 1;
    c().options.OptZylBox = true;
    SelectMaterialVideoInput(c(), 8);
    EXPECT_EQ(log, QStringList({"9600,n,8,1", "KAA02", "2400,n,8,1"}));
    EXPECT_EQ(c().options.OptVoqHostVer, 1);
    // Without ZYL boxes the port keeps its settings.
    log.clear();
    c().options.OptZylBox = false;
    SelectMaterialVideoInput(c(), 8);
    EXPECT_EQ(log, QStringList{"KAA02"});
}

TEST_F(Integrators, LayoutsGoOutOnlyWhenTheyChange)
{
    ShowFullScreenPicture(c(), 5);
    EXPECT_EQ(frames(), QStringList({"v0A05", "v0F01"}));
    EXPECT_EQ(waits(), (std::vector<int>{100, 100}));
    ShowFullScreenPicture(c(), 5);
    EXPECT_EQ(frames(), QStringList{"v0A05"});
    EXPECT_EQ(waits(), std::vector<int>{100});

    ShowPictureInPicture(c(), 7);
    EXPECT_EQ(frames(), QStringList({"v0A07", "v0F04"}));
    EXPECT_EQ(waits(), (std::vector<int>{100, 2200}));
    ShowPictureInPicture(c(), 7);
    EXPECT_EQ(frames(), QStringList{"v0A07"});
    // Picture in picture left the full screen: it is sent again.
    ShowFullScreenPicture(c(), 5);
    EXPECT_EQ(frames(), QStringList({"v0A05", "v0F01"}));

    // Channels 3, a blank (0), 12 and a missing fourth seat (-1).
    ShowQuadPicture(c(), {3, 0, 12, -1});
    EXPECT_EQ(frames(), QStringList({"v0A03", "v0B00", "v0C12", "v0D00", "v0F03"}));
    waits();
    ShowQuadPicture(c(), {3, 0, 12, -1});
    EXPECT_EQ(frames(), QStringList({"v0A03", "v0B00", "v0C12", "v0D00"}));
    EXPECT_EQ(waits(), (std::vector<int>{100, 100, 100, 100}));

    // The camera picture always sends its layout; the reset forgets both.
    ShowCameraPicture(c(), 9);
    ShowCameraPicture(c(), 9);
    EXPECT_EQ(frames(), QStringList({"v0A09", "v0F01", "v0A09", "v0F01"}));
    ResetPictureLayout(c());
    EXPECT_EQ(frames(), QStringList{"v0F02"});
    ShowFullScreenPicture(c(), 5);
    EXPECT_EQ(frames(), QStringList({"v0A05", "v0F01"}));

    c().options.OptKindMother = false;
    ResetPictureLayout(c());
    ShowQuadPicture(c(), {1, 2, 3, 4});
    ShowPictureInPicture(c(), 1);
    EXPECT_TRUE(frames().isEmpty()) << "no picture integrator installed";
}

TEST_F(Integrators, SourceVolumesOfTheConfiguredChannelsThenChannelsSixAndSeven)
{
    SettingsTables &s = c().settings;
    s.MusicCombTable.fill({});
    s.MusicCombTable[1] = {SettingsCell::number(0), SettingsCell::number(2), SettingsCell::number(7)};
    s.MusicCombTable[2] = {SettingsCell::number(-1), SettingsCell::number(3), SettingsCell::number(4)};
    s.MusicCombTable[4] = {SettingsCell::number(6), SettingsCell::number(0), SettingsCell::number(4)};
    s.MusicCombTable[9] = {SettingsCell::number(3), SettingsCell::number(5), SettingsCell::number(12)};
    s.Channel6Volume = 3;
    s.Channel7Volume = 9;
    c().options.OptVoqHostVer = 2;
    ApplySourceVolumes(c());
    EXPECT_EQ(frames(), QStringList({"KC700", "KG100", "KE300", "KF900"}));
    c().options.OptVoqHostVer = 3;
    ApplySourceVolumes(c());
    EXPECT_EQ(frames(), QStringList({"KA700", "KD100", "KI300", "KJ900"}));
}
