#pragma once

class Console;

// The audio channels of the source buttons ("ChannelInfo.Par"): each
// channel's enabled mark and source type. A load builds the source table
// again (and sets the video combination back to its defaults when the file
// was incomplete).
void LoadChannelInfo(Console &console);
bool SaveChannelInfo(Console &console);
