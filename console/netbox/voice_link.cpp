/*
 * Learns the PC's name and IPv4 address at start-up and, with the software-voice option on, opens
 * and initialises the voice control. It keeps two lists that mirror what the control was told:
 * talk destinations and terminals listened to. Every procedure reaches the control through
 * voiceControl. With OptPellar off, or no control loaded or left after ReleaseVoiceLink, nothing
 * is called and the lists stay as they are. Additions pass handOver, which calls the control
 * before listing the address. The bulk removals call the control once for each listed address and
 * then clear the list.
 */
#include "netbox/voice_link.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/settings_tables.h"
#include "netbox/netbox_state.h"
#include "platform/host_addresses.h"
#include "platform/kelvo_host.h"

namespace {

// The text returned whenever no address can be found: no interfaces, a blank name or a failed
// lookup.
const QString NoAddress = QStringLiteral("0.0.0.0");
// Only the seats' terminals are ever listed.
constexpr qsizetype MaxListed = 80;

// The control that the console's calls reach, or null: the option is off,
// or the library was not there at start-up.
KelvoHost *voiceControl(Console &console)
{
    // Both conditions are needed: a loaded control is ignored while the option is off, and an
    // option left on without a control yields null.
    return console.options.OptPellar ? console.netbox.Kelvo.get() : nullptr;
}

// Hands an address to the control and lists it, unless it is blank or
// listed already.
void handOver(Console &console, QStringList &list, const QString &address,
              void (KelvoHost::*call)(const QString &))
{
    KelvoHost *kelvo = voiceControl(console);
    // Blankness is judged on the trimmed text, but duplicates are matched on the exact text. Once
    // 80 addresses are listed, further ones reach neither the control nor the list.
    if (!kelvo || address.trimmed().isEmpty() || list.contains(address) || list.size() >= MaxListed)
        return;
    (kelvo->*call)(address);
    // Listed only after the call, so the list holds only addresses the control was actually given.
    list << address;
}

} // namespace

QString PickLocalHostIp(const QList<QString> &interfaceAddresses, const std::array<QString, 4> &ipPrefix)
{
    if (interfaceAddresses.isEmpty())
        return NoAddress;
    QString network;
    for (int octet = 1; octet <= 3; ++octet) {
        bool ok = false;
        const int value = ipPrefix[size_t(octet)].trimmed().toInt(&ok);
        // A single non-number entry empties the network, so the choice falls to the first address.
        if (!ok) {
            network.clear();
            break;
        }
        network += QString::number(value) + QLatin1Char('.');
    }
    if (!network.isEmpty())
        for (const QString &address : interfaceAddresses)
            if (address.startsWith(network))
                return address;
    return interfaceAddresses.first();
}

void InitVoiceLink(Console &console)
{
    NetBoxState &net = console.netbox;
    // Cleared and relearned on every call, so a repeated start-up begins with an empty talk list.
    // The name and address are learned even with the option off.
    net.TalkDestList.clear();
    net.LocalHostName.clear();
    net.LocalHostIp.clear();
    net.LocalHostName = ConnectSub_VOQKDSoft::GetLocalHostName();
    net.LocalHostIp = ConnectSub_VOQKDSoft::GetHostIpText(console, net.LocalHostName);
    if (!console.options.OptPellar)
        return;
    // A control already loaded is kept rather than reopened; Init still runs again on it.
    if (!net.Kelvo)
        net.Kelvo = KelvoHost::open(KelvoLibraryPath());
    if (net.Kelvo)
        net.Kelvo->Init();
}

QString LocalHostIp(const Console &console)
{
    return console.netbox.LocalHostIp;
}

void ListenToSeatIp(Console &console, const QString &address)
{
    handOver(console, console.netbox.ListenList, address, &KelvoHost::ListenTo);
}

void ReleaseVoiceLink(Console &console)
{
    // After this, voiceControl yields null, and every later call here does nothing.
    console.netbox.Kelvo.reset();
}

namespace ConnectSub_VOQKDSoft {

QString GetLocalHostName()
{
    return LocalHostName();
}

QString GetHostIpText(const Console &console, const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return NoAddress;
    // The PC's own name, in any letter case, takes the interface address picked by the IP prefix
    // rather than a lookup.
    if (trimmed.compare(LocalHostName(), Qt::CaseInsensitive) == 0)
        return PickLocalHostIp(InterfaceIpv4Addresses(), console.settings.IpPrefix);
    const QString resolved = ResolveIpv4(trimmed);
    return resolved.isEmpty() ? NoAddress : resolved;
}

void AddTalkDestination(Console &console, const QString &address)
{
    handOver(console, console.netbox.TalkDestList, address, &KelvoHost::AddDestIp);
}

void RemoveTalkDestination(Console &console, const QString &address)
{
    KelvoHost *kelvo = voiceControl(console);
    QStringList &list = console.netbox.TalkDestList;
    // Matched on the exact text the address was added with.
    const qsizetype at = list.indexOf(address);
    // Without a control, or when the address is not listed, neither the control nor the list
    // changes.
    if (!kelvo || at < 0)
        return;
    kelvo->DelDestIp(address);
    list.removeAt(at);
}

void RemoveAllTalkDestinations(Console &console)
{
    KelvoHost *kelvo = voiceControl(console);
    if (!kelvo)
        return;
    for (const QString &address : std::as_const(console.netbox.TalkDestList))
        kelvo->DelDestIp(address);
    console.netbox.TalkDestList.clear();
}

void StartVoiceTalk(Console &console)
{
    if (KelvoHost *kelvo = voiceControl(console))
        kelvo->Start();
}

void StopVoiceTalk(Console &console)
{
    if (KelvoHost *kelvo = voiceControl(console))
        kelvo->Stop();
}

void StopAllListening(Console &console)
{
    KelvoHost *kelvo = voiceControl(console);
    if (!kelvo)
        return;
    for (const QString &address : std::as_const(console.netbox.ListenList))
        kelvo->ListenExit(address);
    console.netbox.ListenList.clear();
}

} // namespace ConnectSub_VOQKDSoft
