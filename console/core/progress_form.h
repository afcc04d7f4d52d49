#pragma once

#include <QDialog>

class Console;
class QProgressBar;

// The progress window of long batches: shown modeless by the caller, who
// steps its bar; the main window takes no input while it exists.
class ProgressForm : public QDialog {
    Q_OBJECT
public:
    explicit ProgressForm(Console &console);
    ~ProgressForm() override;

    QProgressBar *ProgBar() const { return bar_; }

private:
    Console &console_;
    QProgressBar *bar_ = nullptr;
};

// The shared progress window of a long batch of frames: shown modeless with
// its bar from minimum to maximum, set or stepped by the caller, and closed
// when the batch ends. Only one is shown at a time; showing it again resets
// the range.
void ShowProgressWindow(Console &console, int minimum, int maximum);
void SetProgressWindowValue(Console &console, int value);
void StepProgressWindow(Console &console);
void CloseProgressWindow(Console &console);
