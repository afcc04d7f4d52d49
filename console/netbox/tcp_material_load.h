#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Console;
struct ScriptAddition;

// The material loading over the network (box type 6, material item 2): the
// download script of the USB window, staged without conversion, goes to the
// teacher's box and the students' boxes over their file links as a job of
// the TCP transfer engine (tcp_transfer.h); the students' segments are then
// catalogued and locked, and firmware leads to the recorder-module update.
// Its window is the USB download window (StuffMakeLoadForm), shown as
// StuffMakeLoadTcpIpForm.

// Why Add adds nothing over the network, or empty when it may add: the USB
// window's rules, and no segment of the teacher's box for the students
// (nothing fetches it over the network).
QString TcpScriptAdditionRefusal(const ScriptAddition &addition);

// Start, once the window has stored the range: the window goes running,
// the script is staged, and the run goes. Returns when the run has
// unwound.
void StartMaterialLoadTcp(Console &console);

// The download list line of a box row: "  5.  Wang          3 OK", the
// files it took and " ?" for a box that failed a file; none for a row
// without a box.
std::optional<QString> TcpLoadSeatLine(const Console &console, int studentNo);
QStringList TcpLoadSeatLines(const Console &console);
