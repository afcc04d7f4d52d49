#pragma once

#include "usbxfer/transfer_progress.h"
#include "usbxfer/usb_link_cycle.h"

#include <QString>

#include <optional>

class Console;

// The window a run shows its progress in: its progress, the function that
// draws the window again (nothing when it is not open) and the stop flag
// the run's waits end on. Each transfer window has one function that makes
// it (DownloadTransfer, SubmitTransfer, DoctorTransfer); everything a run
// does to its window goes through here.
class TransferWindow : public UsbDelayBar {
public:
    using Redraw = void (*)(Console &);
    TransferWindow(Console &console, TransferProgress &progress, Redraw redraw, const bool &stop)
        : console_(console), progress_(progress), redraw_(redraw), stop_(stop)
    {
    }

    TransferProgress &progress() const { return progress_; }
    void redraw() const { redraw_(console_); }
    // The wait bar (DelayBar) at value of maximum.
    void setDelayBar(int value, int maximum) override;
    // Box box (a student number, 0 the teacher's box) is taken up: the boxes
    // bar advances, the files bar starts again (files, when given, is its
    // new maximum), the box's icon names it in its tooltip.
    void showBoxStarting(int box, std::optional<int> files = std::nullopt) const;
    // Draws the window and lets the window's events run once.
    void pump() const;
    // Waits ms milliseconds on the console's clock, the wait bar following
    // it when showBar; true as soon as the stop flag is set. The window's
    // events run meanwhile (its stop handling disables every button first,
    // so nothing enters it twice).
    bool waitWithDelayBar(int ms, bool showBar);
    // With step tips on, the caption "Seat No. : n   ->   <step text>" the
    // per-file steps show; nothing otherwise.
    void showFileStep(int student, const QString &stepText) const;
    // With step tips on, the caption "Stop   ->   <step text>" of a stop
    // handling's steps; nothing otherwise.
    void showStopStep(const char *stepTextKey) const;

private:
    Console &console_;
    TransferProgress &progress_;
    Redraw redraw_;
    const bool &stop_;
};
