/*
 * Checks the volume frame written to the host link for each host version, port and level: one test
 * walks a table, clearing the host's written bytes before each call and comparing what was sent
 * with the expected frame.
 */
#include "camera/channel_volume.h"
#include "core/advance_options.h"
#include "hostlink/hostlink_fixture.h"

namespace {

struct VolumeCase {
    int hostVersion;
    int port;
    int level;
    QByteArray frame; // empty: nothing is sent
};

// Ports 0 and 9, and port 8 on versions 1 and 2, send nothing; level 12 goes out as 1 and level -1
// as "-00".
const VolumeCase VolumeCases[] = {
    {1, 1, 5, "KA500\r"},  {2, 2, 3, "KC300\r"},  {1, 3, 6, "KB600\r"}, {2, 5, 1, "KG100\r"},
    {1, 7, 9, "KF900\r"},  {1, 8, 5, ""},         {1, 0, 5, ""},        {3, 1, 5, "KH500\r"},
    {4, 2, 4, "KA400\r"},  {3, 6, 2, "KI200\r"},  {4, 8, 7, "KK700\r"}, {3, 9, 5, ""},
    {3, 0, 5, ""},         {3, 4, 12, "KC100\r"}, {1, 4, -1, "KD-00\r"},
};

} // namespace

TEST_F(HostLinkTest, ChannelVolumeFrameByPortAndHostVersion)
{
    for (const VolumeCase &v : VolumeCases) {
        ports.host->clearWritten();
        c().options.OptVoqHostVer = quint8(v.hostVersion);
        SendChannelVolume(c(), v.port, v.level);
        EXPECT_EQ(sent(), v.frame) << "host " << v.hostVersion << " port " << v.port << " level " << v.level;
    }
}
