#pragma once

#include "core/seat_control_model.h"

class Console;

// Load and unload of a set: a second load and the unload of an absent set do
// nothing. Elements are created for seats 1 to SeatCount row by row and
// placed relative to the seat rectangles of SeatPos; an unload destroys the
// elements of the count the set was loaded with.
void LoadControlSet(Console &console, SeatControlSet set);
void UnloadControlSet(Console &console, SeatControlSet set);

void LoadDeskCodePanel(Console &console);
void UnloadDeskCodePanel(Console &console);
void LoadBoxCodePanel(Console &console);
void UnloadBoxCodePanel(Console &console);
void LoadConnectPanel(Console &console);
void UnloadConnectPanel(Console &console);
void LoadDividerPanel(Console &console);
void UnloadDividerPanel(Console &console);
void LoadPcNoPanel(Console &console);
void UnloadPcNoPanel(Console &console);
void LoadVideoChannelPanel(Console &console);
void UnloadVideoChannelPanel(Console &console);
void LoadBoothPanel(Console &console);
void UnloadBoothPanel(Console &console);
void LoadBoothCodePanel(Console &console);
void UnloadBoothCodePanel(Console &console);
void LoadHubPanel(Console &console);
void UnloadHubPanel(Console &console);
void LoadIpPanel(Console &console);
void UnloadIpPanel(Console &console);
void LoadBoxCallPanel(Console &console);
void UnloadBoxCallPanel(Console &console);
// The background shapes and the faces go only with every other set: at
// shutdown (UnloadAllControlSets) and when the seat count changes.
void LoadSeatBackShapes(Console &console);
void LoadSeatFacePanel(Console &console);
void LoadTuitionIcons(Console &console);
void UnloadTuitionIcons(Console &console);
void LoadExerciseIcons(Console &console);
void UnloadExerciseIcons(Console &console);
void LoadBroadcastIcons(Console &console);
void UnloadBroadcastIcons(Console &console);
void LoadFreeMusicIcons(Console &console);
void UnloadFreeMusicIcons(Console &console);
void LoadExamIcons(Console &console);
void UnloadExamIcons(Console &console);
void LoadQaIcons(Console &console);
void UnloadQaIcons(Console &console);
void LoadTranSysIcons(Console &console);
void UnloadTranSysIcons(Console &console);
void LoadCallIcons(Console &console);
void UnloadCallIcons(Console &console);

// Puts every seat's background shape under the rest of the seat.
void SendSeatShapesToBack(Console &console);
// Every seat's background shape back to the seat normal colour.
void ResetSeatColorsBoxCode(Console &console);

// Unloads every set, in the order of the console's shutdown.
void UnloadAllControlSets(Console &console);
