#pragma once

#include "exam/unified_collection.h"

#include <QDialog>

class QProgressBar;
class QPushButton;
class QTimer;

// The unified fetch with its progress bar and Cancel: a one-shot timer
// starts it, a short timer drives it while the receive timer brings the
// answers in; it closes after the last seat, or at once when no seat is
// to be fetched.
class TogProgForm : public QDialog {
    Q_OBJECT
public:
    // How often the fetch looks at the seat it asks.
    static constexpr int StepIntervalMs = 10;

    explicit TogProgForm(Console &console, QWidget *parent = nullptr);

    QProgressBar *progressBar() const { return progBar_; }
    QPushButton *cancelButton() const { return cancelButton_; }
    const UnifiedFetch &fetch() const { return fetch_; }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void step();

    Console &console_;
    UnifiedFetch fetch_;
    QProgressBar *progBar_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QTimer *getTimer_ = nullptr;
    QTimer *stepTimer_ = nullptr;
    bool unloaded_ = false;
};

void ShowTogProgForm(Console &console);
