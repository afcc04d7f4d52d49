#pragma once

#include <QObject>

#include <array>

class Console;
class QPushButton;
class QWidget;

// The stage-area buttons A and B of the main window, over the first seat of
// each stage area of the stage camera (where the image-monitoring button
// placed them); a click aims the camera at that area (AreaButtonSub). They
// show the active button colour while a target of their area is on view.
class StageAreaButtons : public QObject {
    Q_OBJECT
public:
    StageAreaButtons(Console &console, QWidget *seatMap);

    // Place, colour and visibility from the model.
    void sync();
    QPushButton *button(int area) const { return buttons_[size_t(area)]; }

private:
    Console &console_;
    std::array<QPushButton *, 3> buttons_{}; // areas 1 (A) and 2 (B)
};
