#pragma once

class Console;

// Sets the volume of one input port of the audio unit (VOQ-PB on host
// versions 1 and 2, VOQ-VB on 3 and 4) through the host: "K", the port's
// letter, the first character of the level, "00". Port 0, and a port the
// host version has no letter for, send nothing.
void SendChannelVolume(Console &console, int port, int level);
