#pragma once

// The part of the camera's state that the host link reads
// (console.callKeyMode, the same as console.camera's): whether a box's call
// key picks a seat for the camera instead of calling the teacher.
struct CallKeyMode {
    // True while a camera window adjusts a camera: replies are read, and the
    // host link reads a box's call key as a seat pick.
    bool CameraSetupActive = false;
};
