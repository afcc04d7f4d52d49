#pragma once

#include <QtGlobal>

class Console;

// Each builder empties both lists (console.hostlink.SwitchOnList and
// SwitchOffList) and fills them in ascending seat order.
void BuildSourceSwitchLists(Console &console);
void BuildExerciseSwitchLists(Console &console, bool tearDown);
void BuildBroadcastGroupLists(Console &console);
void BuildZylTuitionLists(Console &console);
void BuildZylBroadcastLists(Console &console);
void BuildTranslateSwitchLists(Console &console);
void BuildTuitionSwitchLists(Console &console, bool allOn, bool allOff);
void BuildHearSpySwitchLists(Console &console);

// New and old team (function 3) or call-group (function 8) code of the
// seats whose column-11 flag is set; 0, 0 in other functions.
void GetExerciseSourceCodes(Console &console, qint16 &newCode, qint16 &oldCode);

// A seat's audio channel (first VOQ code part), 0 when unreadable.
int SeatAudioChannel(const Console &console, int seat);
// A seat's ZYL address (part 1 x 16 + part 2; an unset part counts 0), or
// -1 when a part lies outside 0 to 15: such an address would not fit the
// one-byte field, and the ZYL senders skip entries with a negative code.
int SeatZylAddress(const Console &console, int seat);
