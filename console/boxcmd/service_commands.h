#pragma once

class Console;

// The amplifier's channel with no channel marked.
void SendSpeakerRoute(Console &console);
// The teacher's box and the operated seat (or the active source) routed
// together, then the seat selected for the recorder.
void RouteRecorderSeat(Console &console);
void SelectRecorderSeat(Console &console, int seat);

// Call-lamp flashing of the random pick.
void ClearCallFlags(Console &console);
void StartCallFlash(Console &console);
void StopCallFlash(Console &console);

// Set-up and maintenance commands; each empties the receive side first.
void SendSourceChannelCheck(Console &console);
void SetHubPower(Console &console, int on);

inline constexpr int CallFlashInterval = 5500;
