#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The state of the box file exchange over USB that lives for the whole run:
// the flags of the link cycle that the transfer windows read in their stop
// handling, and the index of the transfer report logs.
struct UsbXferState {
    // The link cycle (usb_link_cycle.h). A box is active from its link
    // command until its drive has gone after the switch-off, and linked from
    // the moment its drive was found until the pause after its work.
    bool UsbRunActive = false;
    bool UsbBoxLinked = false;
    // False until the first box's drive was found after start-up: that box
    // may take twice the drive wait.
    bool UsbFirstBoxDone = false;
    // The student number of the box being linked by the collection run, so
    // that a stop switches exactly that box off.
    int SubmitScanSeatCount = 0;

    // Stop handshake. The windows' Stop button sets TransferStopRequested
    // (the run ends after the box in hand); their return to idle sets
    // StopRequested (collection) or LoadStopRequested (download), which end
    // every running wait at once.
    bool TransferStopRequested = false;
    bool StopRequested = false;
    bool LoadStopRequested = false;

    // How often a run is repeated and the repeat in hand (from 0).
    int SubmitRepeatCount = 1;
    int SubmitRound = 0;

    // The report logs' index (UsbReportIndex.Par): the current file of each
    // kind and how many runs it holds.
    QString TurninReportBase;
    qint16 TurninReportCount = 0;
    QString DownloadReportBase;
    qint16 DownloadReportCount = 0;
    // Per student number how often the box did not answer in the current
    // repeat: the collection's 1 to 80, the download's 0 (the teacher box)
    // to 80.
    std::array<qint16, 81> TurninSeatStatus{};
    std::array<qint16, 81> DownloadSeatStatus{};
};
