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
