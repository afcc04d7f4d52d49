#pragma once

#include "usbxfer/load_staging.h"

#include <QDialog>

class Console;
class QLabel;
class QProgressBar;

// The preparation window of a material download (ScanTeacherFileForm): it
// stands modal, without a close box, while the script's tracks are staged
// (StageLoadScript: copies, the converter, the teacher box's segments) and
// closes itself when that is done. Without the hardware it only marks the
// chosen tracks and runs its bar through 50 steps.
class ScanTeacherFileForm : public QDialog, public StagingProgress {
    Q_OBJECT
public:
    explicit ScanTeacherFileForm(Console &console, QWidget *parent = nullptr);

    QLabel *MessageLabel() const { return messageLabel_; }
    QProgressBar *Progress() const { return progress_; }

    void stagingStep(int done, int steps) override;

protected:
    // A preparation window of another transfer: its name, its staging's
    // rules, and whether it demonstrates without the hardware.
    ScanTeacherFileForm(Console &console, const QString &name, const StagingRules &rules, bool demonstrates,
                        QWidget *parent);

    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    bool demonstrating() const;
    void prepare();
    void demonstrate();

    Console &console_;
    const StagingRules rules_;
    const bool demonstrates_;
    QLabel *messageLabel_ = nullptr;
    QProgressBar *progress_ = nullptr;
    bool started_ = false;
    bool done_ = false;
};

// The preparation's steps without the hardware.
inline constexpr int DemoStagingSteps = 50;
// The pause before the preparation starts and after it ends.
inline constexpr int StagingPauseMs = 500;

// Shows the preparation window until the staging is done; false when the
// teacher box's drive did not come for its segments (TeacherScanPending).
bool RunScanTeacherFileForm(Console &console);
