#pragma once

class Console;

// The settings files the console buttons are built from: the audio
// channels of the source buttons ("ChannelInfo.Par") and the web link whose
// title the tuition button shows ("Network.Par"). Each load rebuilds what
// the buttons show.
void LoadChannelInfo(Console &console);
bool SaveChannelInfo(Console &console);
void LoadNetwork(Console &console);
bool SaveNetwork(Console &console);
