#include "netbox/netbox_state.h"

#include "core/state_owner.h"
#include "netbox/box_links.h"
#include "platform/kelvo_host.h"

NetBoxState::NetBoxState() = default;
NetBoxState::~NetBoxState() = default;

VOQ_DEFINE_STATE(NetBoxState)
