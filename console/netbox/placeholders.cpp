/*
 * Logs a placeholder call for ShowStuffMakeLoadTcpIpForm under the NetworkBoxes code.
 */
#include "netbox/network_boxes.h"

#include "core/placeholder_log.h"

namespace {
constexpr int NetworkBoxes = 20;
}

void ShowStuffMakeLoadTcpIpForm(Console &c) { RecordPlaceholder(c, NetworkBoxes, "ShowStuffMakeLoadTcpIpForm"); }
