#pragma once

#include "camera/camera_state.h"
#include "core/console.h"

#include <QTimer>

#include <functional>
#include <memory>

// Runs action once, from the event loop, as soon as a camera sender waits
// for a completion (and ready() holds, when given): the test acts inside the
// wait, as the teacher or the camera would meanwhile, whatever the console's
// clock says. Keep the timer for as long as the wait may come.
inline std::unique_ptr<QTimer> whenCameraWaits(const Console &console, std::function<void()> action,
                                               std::function<bool()> ready = {})
{
    auto timer = std::make_unique<QTimer>();
    QTimer *self = timer.get();
    QObject::connect(self, &QTimer::timeout, [&console, self, action = std::move(action), ready = std::move(ready)] {
        if (console.camera.CameraWaitDepth > 0 && (!ready || ready())) {
            self->stop();
            action();
        }
    });
    timer->start(0);
    return timer;
}
