#pragma once

class Console;

// The settings file of the console buttons' web link, whose title the
// tuition button shows ("Network.Par"); the load sets the button's tip. The
// audio channels of the source buttons are boxcmd/channel_info_file.h.
void LoadNetwork(Console &console);
bool SaveNetwork(Console &console);
