#include "camera/channel_volume.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "hostlink/command_frame.h"

#include <QString>

#include <array>
#include <string_view>

namespace {

// The letter of ports 1, 2, ... by host version: seven ports on the
// VOQ-PB of versions 1 and 2, eight on the VOQ-VB of versions 3 and 4.
constexpr std::string_view OldHostPortLetters = "ACBDGEF";
constexpr std::string_view NewHostPortLetters = "HABCDIJK";

char portLetter(int hostVersion, int port)
{
    const std::string_view letters = hostVersion >= 3 ? NewHostPortLetters : OldHostPortLetters;
    if (port < 1 || port > int(letters.size()))
        return 0;
    return letters[size_t(port - 1)];
}

} // namespace

void SendChannelVolume(Console &console, int port, int level)
{
    const char letter = portLetter(console.options.OptVoqHostVer, port);
    if (!letter)
        return;
    const QChar digit = QString::number(level).at(0);
    SetBoxCommandBytes(console, QStringLiteral("K"), quint8(letter), quint8(digit.toLatin1()), 0, true);
    SendBoxCommand(console, 0);
}
