#include "netbox/netbox_state.h"

#include "core/state_owner.h"
#include "netbox/box_links.h"
#include "netbox/media_web_server.h"
#include "platform/kelvo_host.h"

NetBoxState::NetBoxState() = default;
NetBoxState::~NetBoxState() = default;

VOQ_DEFINE_STATE(NetBoxState)
