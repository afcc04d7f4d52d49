#pragma once

#include "camera/camera_view.h"
#include "camera/camera_window_view.h"

#include <QDialog>

class CameraMoveControls;
class Console;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The camera view window of a stage area: the list of the area's camera
// targets (and the interpreting booths), the hold-to-move controls that
// adjust the chosen target's camera and save its position, and Close.
class VideoSpyForm : public QDialog, public CameraWindowView {
    Q_OBJECT
public:
    explicit VideoSpyForm(Console &console);
    ~VideoSpyForm() override;

    QGroupBox *AdjustFrame() const { return frame_; }
    QComboBox *MoveCombo() const { return combo_; }
    CameraMoveControls *MoveControls() const { return controls_; }
    QPushButton *SetButton() const { return setButton_; }
    const CameraView &view() const { return view_; }

    void syncMoveButtons() override;
    bool isSetupWindow() const override { return false; }

    // Close and the close box: refused while a camera command of the window
    // waits; otherwise the camera is let go and the target remembered.
    void done(int result) override;

private:
    void takeFocus();

    Console &console_;
    CameraView view_;
    QGroupBox *frame_ = nullptr;
    QComboBox *combo_ = nullptr;
    CameraMoveControls *controls_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QLineEdit *tempText_ = nullptr;
};
