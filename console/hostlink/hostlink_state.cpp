/*
 * Defaulted here, where QTimer and SerialHistoryForm are complete types, as the unique_ptr members
 * need.
 */
#include "hostlink/hostlink_state.h"

#include "core/state_owner.h"

#include "hostlink/serial_history_form.h"

#include <QTimer>

HostLinkState::HostLinkState() = default;
HostLinkState::~HostLinkState() = default;

VOQ_DEFINE_STATE(HostLinkState)
