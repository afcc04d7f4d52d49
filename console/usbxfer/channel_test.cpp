/*
 * Lays out the channel test buttons and sends the test frame. The host version picks one of two
 * layouts, which sets how many buttons there are and how many rows per column. Each button's
 * caption and place in twips are derived from its 1-based index. SendChannelTest builds an "F"
 * frame whose channel bitmap holds at most the given channel.
 */
#include "usbxfer/channel_test.h"

#include "core/console.h"
#include "hostlink/command_frame.h"

#include <array>

namespace {

// Hosts 1 and 2 switch 72 channels (captions from 0), hosts 3 and 4 80
// (captions from 1).
constexpr std::array<ChannelTestLayout, 2> Layouts{{
    {72, 9, 0, 8084, 5588},
    {80, 10, 1, 8134, 6088},
}};

constexpr int ButtonWidth = 708;
constexpr int ButtonHeight = 420;
constexpr int RowPitch = 540;
constexpr int RowOffset = 290;
constexpr int ColumnPitch = 970;
constexpr int ColumnOffset = 720;

} // namespace

ChannelTestLayout ChannelTestLayoutFor(int hostVersion)
{
    // Any version below 3, 0 included, takes the 72-channel layout.
    return Layouts[hostVersion >= 3 ? 1 : 0];
}

QString ChannelButtonCaption(int hostVersion, int button)
{
    return QStringLiteral("CH  %1").arg(button - 1 + ChannelTestLayoutFor(hostVersion).firstNumber);
}

QRect ChannelButtonTwips(int hostVersion, int button)
{
    const int rows = ChannelTestLayoutFor(hostVersion).rows;
    // Host 1 (9 rows), button 10: column 2, row 1, so left 2 × 970 − 720 = 1220 and top 540 − 290
    // = 250.
    const int column = (button - 1) / rows + 1;
    const int row = (button - 1) % rows + 1;
    return {column * ColumnPitch - ColumnOffset, row * RowPitch - RowOffset, ButtonWidth, ButtonHeight};
}

void SendChannelTest(Console &console, int channel)
{
    CommandSequence sequence(console);
    // The buffer is cleared and the header written before the marks, and the bitmap is packed only
    // after the channel is marked; -1 leaves every mark clear.
    ClearCommandBuffer(console);
    SetCommandHeader(console, QStringLiteral("F"), 0, 0, false);
    ClearChannelMarks(console);
    if (channel >= 0)
        MarkChannel(console, channel);
    PackChannelBitmap(console);
    SendBoxCommand(console, 0);
}
