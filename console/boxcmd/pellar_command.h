#pragma once

#include <QString>

class Console;

namespace boxcmd {

// The companion program's command tool after teaching items 16 and 17:
// "Dravel /stop" when a seat was switched off, then "Dravel /sd" (item 16)
// or "Dravel /rctl" (item 17) with the network box address of the first
// seat switched on. Nothing unless the tool was found at start-up.
void StartPellarTool(Console &c);

// A network box's address is handed to the tool only as a dotted quad.
bool isDottedQuad(const QString &text);

} // namespace boxcmd
