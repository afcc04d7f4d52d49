#include "netbox/network_boxes.h"

#include "core/placeholder_log.h"

namespace {
constexpr int NetworkBoxes = 20;
}

void StartBoxListeners(Console &c) { RecordPlaceholder(c, NetworkBoxes, "StartBoxListeners"); }
void StartVodServer(Console &c) { RecordPlaceholder(c, NetworkBoxes, "StartVodServer"); }
void ResetTcpTransferTable(Console &c, bool keep) { RecordPlaceholder(c, NetworkBoxes, "ResetTcpTransferTable", keep); }
void CloseBoxConnections(Console &c) { RecordPlaceholder(c, NetworkBoxes, "CloseBoxConnections"); }
void UnloadBoxSockets(Console &c) { RecordPlaceholder(c, NetworkBoxes, "UnloadBoxSockets"); }
void StopWinsock(Console &c) { RecordPlaceholder(c, NetworkBoxes, "StopWinsock"); }
void SendSourceIpTalk(Console &c) { RecordPlaceholder(c, NetworkBoxes, "SendSourceIpTalk"); }
void SendExerciseRouting(Console &c) { RecordPlaceholder(c, NetworkBoxes, "SendExerciseRouting"); }
void SendJoinPracticeIpTalk(Console &c, bool allOff) { RecordPlaceholder(c, NetworkBoxes, "SendJoinPracticeIpTalk", allOff); }
void ListenToSwitchedSeats(Console &c, bool allOff) { RecordPlaceholder(c, NetworkBoxes, "ListenToSwitchedSeats", allOff); }
QString SeatIpAddress(Console &c, int seat)
{
    RecordPlaceholder(c, NetworkBoxes, "SeatIpAddress", seat);
    return QString();
}
void ShowSeatLinkState(Console &c, int seat) { RecordPlaceholder(c, NetworkBoxes, "ShowSeatLinkState", seat); }
void ShowIpForm(Console &c) { RecordPlaceholder(c, NetworkBoxes, "ShowIpForm"); }
void ShowIpDownloadForm(Console &c) { RecordPlaceholder(c, NetworkBoxes, "ShowIpDownloadForm"); }
void SendPeerControl(Console &c, const QString &tag) { RecordPlaceholder(c, NetworkBoxes, "SendPeerControl", tag); }

void ShowSubmitWorkTcpIpForm(Console &c) { RecordPlaceholder(c, NetworkBoxes, "ShowSubmitWorkTcpIpForm"); }
void ShowStuffMakeLoadTcpIpForm(Console &c) { RecordPlaceholder(c, NetworkBoxes, "ShowStuffMakeLoadTcpIpForm"); }
void ShowMusicAdmForm(Console &c) { RecordPlaceholder(c, NetworkBoxes, "ShowMusicAdmForm"); }
