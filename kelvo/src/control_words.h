#pragma once

#include <QtGlobal>

namespace kelvo {

// A control datagram is one of these 32-bit values, little-endian, from
// control port to control port. A grant is the data port itself (8899 is
// C3 22 00 00).
inline constexpr quint32 ChannelRequest = 0xAAAAAA66; // give me a receive channel
inline constexpr quint32 ChannelRefusal = 0xAAAAAA77; // all six channels are taken
inline constexpr quint32 ChannelRelease = 0xAAAAAA88; // I stop sending to you
inline constexpr quint32 ListenRequest = 0xAAAAAA11;  // send your audio to me
inline constexpr quint32 ListenEnd = 0xAAAAAA22;      // stop sending to me
inline constexpr int ControlWordBytes = 4;

} // namespace kelvo
