#pragma once

#include "platform/audio_devices.h"

// The module that holds the PC's sound devices (libvoqsound.so, beside the
// console's library): Qt Multimedia and the sound server's libraries are
// loaded with it, when the console first opens a sound device, not at each
// start. Its one entry makes the devices; the caller owns them.
inline constexpr char SoundModuleFile[] = "libvoqsound.so";
inline constexpr char SoundModuleCreateSymbol[] = "VoqCreateSoundDevices";
using SoundModuleCreateFunction = AudioDevices *(*)();
