#pragma once

#include "rating/recorder_window.h"

class QLineEdit;

// The MP3 recorder window: the four picture buttons in a frame, the
// sound's wave while it records, the position slider, length and position,
// and the button that names the MP3 file the recording is copied to.
// Modeless, topmost; its rules are in mp3_recorder.h.
class RecorderForm_V2 : public RecorderWindow {
    Q_OBJECT
public:
    explicit RecorderForm_V2(Console &console);
    ~RecorderForm_V2() override;

    QToolButton *BrowseButton() const { return browse_; }
    QLineEdit *PathText() const { return pathText_; }
    QLabel *LabelSize() const { return labelSize_; }

    void redraw() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QToolButton *browse_ = nullptr;
    QLineEdit *pathText_ = nullptr;
    QLabel *labelSize_ = nullptr;
    QWidget *pictureWave_ = nullptr;
};
