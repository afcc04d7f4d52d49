#pragma once

// What the camera link asks of the camera window that is open (the setup
// window or the view window): to show its move and save buttons as the
// camera state says, while a command waits.
class CameraWindowView {
public:
    virtual ~CameraWindowView() = default;
    virtual void syncMoveButtons() = 0;
    // The setup window, whose seat a student's call key may pick.
    virtual bool isSetupWindow() const = 0;
};
