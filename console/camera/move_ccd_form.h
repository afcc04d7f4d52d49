#pragma once

#include "camera/camera_setup.h"
#include "camera/camera_window_view.h"

#include <QDialog>

#include <array>

class CameraMoveControls;
class Console;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;

// The movable-camera setup window: on three pages the seat cameras and the
// cameras of stage areas A and B, each row with its button (take the camera
// into use to teach it, or stop), label, model, port, camera id, video
// channel and, for seat cameras, the list of seats taught. The hold-to-move
// controls steer the camera of the row being taught and save its position
// as a preset. OK writes the camera settings and the common presets, Apply
// makes every teacher use the common presets, Cancel closes.
class MoveCcdForm : public QDialog, public CameraWindowView {
    Q_OBJECT
public:
    explicit MoveCcdForm(Console &console);
    ~MoveCcdForm() override;

    struct RowControls {
        QPushButton *button = nullptr;
        QLineEdit *label = nullptr;
        QComboBox *type = nullptr;
        QComboBox *port = nullptr;
        QComboBox *id = nullptr;
        QComboBox *channel = nullptr;
        QComboBox *locate = nullptr; // page S only
    };

    QTabWidget *SSTab() const { return tabs_; }
    QFrame *Frame(SetupPage page) const { return frames_[size_t(page)]; }
    const RowControls &Row(SetupPage page, int n) const { return rows_[size_t(page)][size_t(n)]; }
    CameraMoveControls *MoveControls() const { return controls_; }
    QPushButton *ApplyButton() const { return applyButton_; }
    QPushButton *SetButton() const { return setButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }
    const CameraSetup &setup() const { return setup_; }

    void syncMoveButtons() override;
    bool isSetupWindow() const override { return true; }

    // OK, Cancel, Esc and the close box all end here: the window stays
    // open while a row is taught, and asks before dropping saved presets.
    void done(int result) override;

private:
    void buildPage(SetupPage page);
    void syncFromModel();
    void blink();
    void takeFocus();

    Console &console_;
    CameraSetup setup_;
    QTabWidget *tabs_ = nullptr;
    std::array<QFrame *, 3> frames_{};
    std::array<std::array<RowControls, 7>, 3> rows_{};
    CameraMoveControls *controls_ = nullptr;
    QPushButton *applyButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    QTimer *blinkTimer_ = nullptr;
    bool blinkOn_ = false;
};
