#include "netbox/net_host_commands.h"

#include "boxcmd/frames.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/settings_tables.h"
#include "hostlink/command_frame.h"
#include "netbox/netbox_state.h"
#include "seatmap/seat_code_value.h"

#include <span>

namespace {

constexpr int ControlPcRow = 82;
constexpr int PublishWaitMs = 200;

// What stands in slots 2 and 3 of a frame: a byte as it is (a character's
// code or a number), an octet of the prefix (1 to 3), the host octet of the
// control PC or of the seat published, or the seat as two digits (both
// slots). Slots 4 and 5 always hold "00".
enum class Arg : quint8 { Byte, PrefixOctet, ControlPcOctet, SeatOctet, SeatDigits, None };

struct Step {
    char letter; // 0: a wait of 200 ms
    Arg first;
    int firstValue;
    Arg second;
    int secondValue;
};

constexpr Step Wait{0, Arg::None, 0, Arg::None, 0};

constexpr Step TransferBegin[] = {{'N', Arg::Byte, 'Q', Arg::Byte, 1}};
constexpr Step TransferEnd[] = {{'N', Arg::Byte, 'Q', Arg::Byte, 2}};
constexpr Step SetupEnter[] = {{'N', Arg::Byte, 'R', Arg::Byte, '0'}};
constexpr Step SetupLeave[] = {{'N', Arg::Byte, 'J', Arg::Byte, 'J'}};
constexpr Step PrefixPublish[] = {
    {'N', Arg::Byte, '1', Arg::PrefixOctet, 1}, {'N', Arg::Byte, '2', Arg::PrefixOctet, 2}, Wait,
    {'N', Arg::Byte, '3', Arg::PrefixOctet, 3}, {'N', Arg::Byte, '4', Arg::ControlPcOctet, 0},
};
constexpr Step SeatPublish[] = {
    {'t', Arg::SeatDigits, 0, Arg::None, 0},
    {'N', Arg::Byte, '5', Arg::PrefixOctet, 1}, {'N', Arg::Byte, '6', Arg::PrefixOctet, 2}, Wait,
    {'N', Arg::Byte, '7', Arg::PrefixOctet, 3}, {'N', Arg::Byte, '8', Arg::SeatOctet, 0},
};

int octet(const QString &text)
{
    return LeadingWholeNumber(text.trimmed());
}

int argValue(const Console &console, Arg arg, int value, int seat)
{
    switch (arg) {
    case Arg::PrefixOctet: return octet(console.settings.IpPrefix[size_t(value)]);
    case Arg::ControlPcOctet: return octet(console.settings.IpTable[ControlPcRow][3]);
    case Arg::SeatOctet: return seat >= 1 && seat < ControlPcRow ? octet(console.settings.IpTable[size_t(seat)][3]) : 0;
    default: return value;
    }
}

void send(Console &console)
{
    if (console.options.OptOneBoxDemo)
        SendShortBoxCommand(console, 0);
    else
        SendBoxCommand(console, 0);
}

// The buffer is cleared before the first frame; later frames overwrite its
// first five slots.
void run(Console &console, std::span<const Step> steps, int seat = 0)
{
    bool first = true;
    for (const Step &step : steps) {
        if (step.letter == 0) {
            console.WaitMs(PublishWaitMs);
            continue;
        }
        const QString letter(QChar::fromLatin1(step.letter));
        if (step.first == Arg::SeatDigits) {
            SetCommandHeader(console, letter, seat, 0, first);
        } else {
            const int a = argValue(console, step.first, step.firstValue, seat);
            const int b = argValue(console, step.second, step.secondValue, seat);
            if (a < 0 || a > 255 || b < 0 || b > 255) {
                // An address octet outside a byte cannot be published.
                boxcmd::logSkip(console, QStringLiteral("%1 %2 %3").arg(letter).arg(a).arg(b));
                continue;
            }
            SetBoxCommandBytes(console, letter, quint8(a), quint8(b), 0, first);
        }
        first = false;
        send(console);
    }
}

} // namespace

void NetTransferBeginCommand(Console &console)
{
    run(console, TransferBegin);
}

void NetTransferEndCommand(Console &console)
{
    run(console, TransferEnd);
}

void BeginTcpUpload(Console &console)
{
    NetTransferBeginCommand(console);
    console.netbox.TcpUploadSession = true;
}

void EndTcpUpload(Console &console)
{
    NetTransferEndCommand(console);
    console.netbox.TcpUploadSession = false;
    console.netbox.TcpUploadFileBusy = false;
}

void SendIpSetupMode(Console &console, bool enter)
{
    run(console, enter ? std::span<const Step>(SetupEnter) : std::span<const Step>(SetupLeave));
}

void PublishNetPrefix(Console &console)
{
    run(console, PrefixPublish);
}

void PublishSeatIp(Console &console, int seat)
{
    run(console, SeatPublish, seat);
}
