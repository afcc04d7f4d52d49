#include "netbox/network_boxes.h"

#include "core/placeholder_log.h"

namespace {
constexpr int NetworkBoxes = 20;
}

void ResetTcpTransferTable(Console &c, bool keep) { RecordPlaceholder(c, NetworkBoxes, "ResetTcpTransferTable", keep); }

void ShowSubmitWorkTcpIpForm(Console &c) { RecordPlaceholder(c, NetworkBoxes, "ShowSubmitWorkTcpIpForm"); }
void ShowStuffMakeLoadTcpIpForm(Console &c) { RecordPlaceholder(c, NetworkBoxes, "ShowStuffMakeLoadTcpIpForm"); }
void ReceiveTcpFileData(Console &c, int slot, const QByteArray &bytes)
{
    RecordPlaceholder(c, NetworkBoxes, "ReceiveTcpFileData", slot, int(bytes.size()));
}
