#pragma once

#include "rating/recorder_window.h"

class QComboBox;
class QLabel;

// The teacher-box recorder window: the segment list, the four picture
// buttons, the length and position frames and the position slider.
// Modeless and topmost beside the console; its rules are in
// teacher_dig_rec.h, its keys go to the main window's handlers.
class TeacherDigRecForm : public RecorderWindow {
    Q_OBJECT
public:
    explicit TeacherDigRecForm(Console &console);
    ~TeacherDigRecForm() override;

    QComboBox *SegmentNoCombo() const { return segmentCombo_; }
    QLabel *NoLabel() const { return noLabel_; }

    void redraw() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *noLabel_ = nullptr;
    QComboBox *segmentCombo_ = nullptr;
};
