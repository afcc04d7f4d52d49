#include "hostlink_state.h"

#include "hostlink/serial_history_form.h"

#include <QTimer>

HostLinkState::HostLinkState() = default;
HostLinkState::~HostLinkState() = default;
