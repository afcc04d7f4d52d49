#pragma once

// Feeds arbitrary bytes to the camera port's receive side as they arrive:
// the first byte picks the camera type, the reply expected, whether one is
// awaited and whether the camera setup is open; the second the size of the
// chunks the port hands over; the rest arrive chunk by chunk. Shared by the
// libFuzzer target and the corpus replay of the tests.

#include "camera/camera_frames.h"
#include "camera/camera_link.h"
#include "camera/camera_state.h"
#include "core/console.h"
#include "platform/clock.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace camera_fuzz {

inline std::unique_ptr<Console> makeConsole()
{
    return std::make_unique<Console>(QStringLiteral("/nonexistent-voq-fuzz"), std::make_unique<TestClock>());
}

// Returns false when a rule broke: the reply buffer above its capacity.
inline bool run(Console &console, const uint8_t *data, size_t size)
{
    if (size < 2)
        return true;
    CameraState &camera = console.camera;
    camera.CameraReplyBuffer.clear();
    const uint8_t a = data[0];
    camera.CameraType = (a & 1) ? 1 : 0;
    camera.CameraExpectedReply = quint8((a >> 1) % 4);
    camera.CameraReplyArmed = (a & 0x08) != 0;
    camera.CameraSetupActive = (a & 0x10) != 0;
    const size_t step = 1 + data[1] % 64;
    for (size_t pos = 2; pos < size; pos += step) {
        const size_t n = pos + step <= size ? step : size - pos;
        // As the port's reads hand them over (camera_link.cpp).
        AddCameraReplyBytes(camera, QByteArray(reinterpret_cast<const char *>(data + pos), qsizetype(n)));
        ReadCameraReplies(console);
        if (camera.CameraReplyBuffer.size() > CameraReplyCapacity)
            return false;
    }
    return true;
}

} // namespace camera_fuzz
