#pragma once

#include <QtGlobal>

namespace kelvo {

// One format for recording, sending and playing: PCM, mono, 11025 samples a
// second, 16-bit signed samples. Every buffer, datagram and copy is one
// block of 480 samples, about 43.5 ms of sound.
inline constexpr int SampleRate = 11025;
inline constexpr int BlockSamples = 480;
inline constexpr int BlockBytes = BlockSamples * 2;
inline constexpr qint64 BlockMicroseconds = qint64(BlockSamples) * 1000000 / SampleRate;
// A player holds at most this many blocks (about 261 ms); so does the
// recorder's device.
inline constexpr int QueuedBlocks = 6;

} // namespace kelvo
