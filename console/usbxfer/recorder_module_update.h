#pragma once

class Console;

// After the teacher agrees, tells the boxes to rewrite their recorder
// module and waits the seconds that takes with the download window hidden
// and a progress bar of the seconds passed; the window comes back after.
void UpdateRecorderModule(Console &console);

inline constexpr int RecorderUpdateSeconds = 50;
