#pragma once

#include "usbxfer/transfer_progress.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>

class SubmitWorkForm;

// The four values of the report logs' index, as its file holds them.
struct UsbReportIndexValues {
    QString TurninBase;
    qint16 TurninCount = 0;
    QString DownloadBase;
    qint16 DownloadCount = 0;
    bool operator==(const UsbReportIndexValues &) const = default;
};

// The students, segments and folder of a work collection, as the
// collection window stores them: numbers 0 where nothing is chosen.
struct SubmitChoice {
    int SeatFirst = 1, SeatLast = 0;             // SubmitSeatRange
    int SegFirst = 0, SegLast = 0;               // SubmitSegRange
    std::array<int, 11> SegList{};               // SubmitSegList, entries 1-10
    QString FolderName;                          // SubmitFolderName
};

// One student's row of the collection (SubmitSeatTable).
struct SubmitSeatRow {
    int StudentNo = 0; // 0 while the row is empty
    QString StudentName;
    int BoxNo = 0;        // the student's seat, 0 when not seated
    QString DriveStatus;  // the letter of the box's drive, or "?"
    int FilesCollected = 0;
    bool RetryNeeded = false; // a later pass tries the box again
};

// What the collection window shows: the run and the stop handling write
// it, the window draws it.
struct SubmitWorkView : TransferProgress {
    // Idle: the choice frames (and Start, by its rule) and Close work.
    bool ChoiceEnabled = true;
    bool StopEnabled = false;
    bool CloseEnabled = true;
};

// What one kind of collection does its own way; the work collection's
// rules are the defaults.
struct SubmitKind {
    // The window's caption as it opens, and after a run.
    const char *CaptionKey = "MStr_ExamItem(7)";
    const char *IdleCaptionKey = "MStr_DigRecItem(9)";
    // The name of its folder window.
    const char *FolderWindow = "UsbFolderForm";
    // The students' practice recordings of the chosen segments (1SS.MP3)
    // are fetched, not the segments themselves; the demonstration leaves
    // empty SSS.MP3 files.
    bool PracticeRecordings = false;
    // The segment lists name the segments "D01" to "D99" (the course
    // work's segments), not by their bare numbers.
    bool LetteredSegments = false;
};

// The choice, the tables and the window of one kind of collection.
struct SubmitJob {
    // The teacher's choice (kept between openings of the window), each
    // student's result of the last run, and what the window shows of it.
    SubmitChoice Submit{};
    std::array<SubmitSeatRow, 81> SubmitSeatTable{}; // rows 1-80 by student number
    // Per student and segment (1-99): the segment was found on the box.
    std::array<std::array<bool, 100>, 81> SubmitItemFlags{};
    // The student numbers of a repeat in order, from entry 1; 0 ends it.
    std::array<int, 81> SubmitScanOrder{};
    // A collection is running (set again by the run for each repeat).
    bool ScanFlag = false;
    SubmitWorkView SubmitView{};
    // The window while it is open, which the run redraws.
    SubmitWorkForm *SubmitWindow = nullptr;
    const SubmitKind *Kind = nullptr;
};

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

    // The service windows: a box's storage switched onto the PC by hand
    // (UsbConnectForm, its last entry), and the boxes' USB flash-drive
    // access as last chosen (UsbControlForm, true open).
    bool UsbLinkOn = false;
    int UsbConnectFrom = 0;
    bool UsbStickControlOn = false;

    // A material download put firmware onto a box: the recorder-module
    // update is offered once the download has ended.
    bool FirmwarePending = false;

    // How often a run is repeated and the repeat in hand (from 0).
    int SubmitRepeatCount = 1;
    int SubmitRound = 0;

    // The report logs' index (UsbReportIndex.Par): the current file of each
    // kind and how many runs it holds.
    QString TurninReportBase;
    qint16 TurninReportCount = 0;
    QString DownloadReportBase;
    qint16 DownloadReportCount = 0;
    // What the index file holds (read at the start or last written); none
    // while that is not known. The index is written when its values differ.
    std::optional<UsbReportIndexValues> UsbReportIndexOnDisk;
    // Per student number how often the box did not answer in the current
    // repeat: the collection's 1 to 80, the download's 0 (the teacher box)
    // to 80.
    std::array<qint16, 81> TurninSeatStatus{};
    std::array<qint16, 81> DownloadSeatStatus{};
    // Per student number: the box's drive was refused in the current
    // repeat (no marker on a drive a run writes to).
    std::array<bool, 81> TurninSeatRefused{};
    std::array<bool, 81> DownloadSeatRefused{};

    // The work collection's own choice, tables and window.
    SubmitJob Collection;
    // The collection whose window is open (another kind's, such as the
    // course-work turn-in's); null: the work collection.
    SubmitJob *ActiveSubmit = nullptr;
};

// The collection whose window is open; the collection's procedures work on
// it.
inline SubmitJob &ActiveCollection(UsbXferState &x) { return x.ActiveSubmit ? *x.ActiveSubmit : x.Collection; }
inline const SubmitJob &ActiveCollection(const UsbXferState &x)
{
    return x.ActiveSubmit ? *x.ActiveSubmit : x.Collection;
}
inline const SubmitKind &ActiveSubmitKind(const UsbXferState &x)
{
    static const SubmitKind collection{};
    const SubmitJob &job = ActiveCollection(x);
    return job.Kind ? *job.Kind : collection;
}
