#include "netbox/netbox_state.h"

#include "core/state_owner.h"
#include "netbox/box_links.h"
#include "netbox/media_web_server.h"
#include "platform/kelvo_host.h"

namespace {

// The boxes' two ports as the environment configures them
// (VOQ_BOX_PORTS=<command>,<file>, a lab whose boxes were set to others, or
// a test's free ports); the boxes' own 9000 and 9001 otherwise.
ListenPorts configuredPorts()
{
    ListenPorts ports;
    const QStringList configured = qEnvironmentVariable("VOQ_BOX_PORTS").split(QLatin1Char(','));
    if (configured.size() == 2) {
        bool command = false;
        bool file = false;
        const uint commandPort = configured[0].trimmed().toUInt(&command);
        const uint filePort = configured[1].trimmed().toUInt(&file);
        if (command && file && commandPort > 0 && commandPort <= 65535 && filePort > 0 && filePort <= 65535) {
            ports.CommandPort = quint16(commandPort);
            ports.FilePort = quint16(filePort);
        }
    }
    return ports;
}

} // namespace

NetBoxState::NetBoxState() : Ports(configuredPorts()) {}
NetBoxState::~NetBoxState() = default;

VOQ_DEFINE_STATE(NetBoxState)
