#pragma once

class MusicConnectModel;

// OK of the audio-source link dialog. Checks the rows first (a refusal
// shows its message, leaves the dialog showing its cleaned rows and stores
// nothing), then writes the channel setup, the video and music
// combinations (every set row's volume back to 5), on host versions 1 and
// 2 the amplifier's channel and the box codes of the seats given up,
// saves each file, rebuilds the source buttons, tells the host which
// source channels are in use and empties the audio list's names. True
// when stored: the dialog then closes.
bool CommitMusicConnect(MusicConnectModel &model);
