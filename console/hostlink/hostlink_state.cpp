#include "hostlink_state.h"

#include <QTimer>

HostLinkState::HostLinkState() = default;
HostLinkState::~HostLinkState() = default;
