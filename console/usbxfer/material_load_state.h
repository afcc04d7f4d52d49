#pragma once

#include "usbxfer/transfer_progress.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <map>
#include <memory>
#include <optional>

// The tables of a material download: the script the teacher builds (which
// file goes into which segment, for the teacher's box and for the students'
// boxes), the staged copies the preparation makes of it, and the state of
// each box in the run.

inline constexpr int MaterialSegments = 99;
inline constexpr int ScriptRows = 2 * MaterialSegments; // 2n-1 teacher, 2n students
inline constexpr int LoadSeatRows = 81;                 // student numbers 0..80, 0 the teacher's box

// One track of the script.
struct LoadScriptRow {
    bool Selected = false;
    bool ForTeacher = false;
    bool ForStudents = false;
    // Full path on the PC, or "?": the segment's recording on the teacher's box.
    QString SourcePath;
    QString FileName;
    QString Title;
};

// One box of a download, by student number.
struct LoadSeatRow {
    qint16 StudentNo = 0;
    QString StudentName;
    qint16 BoxNo = 0;      // the seat, 81 the teacher's box; 0 never listed
    QString DriveStatus;   // drive letter, "?" when the storage never came
    qint16 FilesCopied = 0;
    bool CopyError = false;
    // Tracks not copied because their conversion failed.
    qint16 TracksFailed = 0;
    // The box's drive did not come: a later pass tries it again.
    bool RetryNeeded = false;
    // The drive that came lacks the box's marker: nothing was written.
    bool NoMarker = false;
};

// A staged file of one segment: its path (empty: nothing staged) and the
// title the catalogue takes.
struct StagedFile {
    QString Path;
    QString Title;
};

// What the download window shows of a run (the boxes' status lines in
// Lines), and whether its buttons and the student range work: idle, Start
// (by its rule), Close and the range do.
struct DownloadView : TransferProgress {
    bool StartEnabled = true;
    bool StopEnabled = false;
    bool CloseEnabled = true;
    bool RangeEnabled = true;
};

// One box of a diagnosis run.
struct DoctorRow {
    qint16 StudentNo = 0;    // 0 ends the list
    qint16 DoctorStatus = 0; // 0 OFF, 1 NG, 2 OK
    // The drive held the box's marker file: only such a box is formatted.
    bool MarkerSeen = false;
};

// What the diagnosis window shows of a run.
struct DoctorView : TransferProgress {};

class BoxDoctorForm;
class LaunchedProgram;
class LoadWindow;
class Console;

// What one kind of download does its own way; the material download's
// rules are the defaults.
struct LoadKind {
    // The window's caption when idle.
    const char *CaptionKey = "MStr_StuffMakeItem(2)";
    // The name of its preparation window.
    const char *StagingWindow = "ScanTeacherFileForm";
    // Each audio file goes with its A-B segment file (same name, ".MAT"):
    // both are staged and both go onto the box, which loses its old NN.MAT
    // and NN.MP3 first. No conversion, nothing fetched from the teacher box.
    bool CompanionMat = false;
    // The result line of a box; null: the material download's own.
    std::optional<QString> (*SeatLine)(const Console &console, int studentNo, int pass, bool skipUnanswered) = nullptr;
    // What follows a run over the boxes (also a stopped one).
    void (*AfterRun)(Console &console) = nullptr;
};

// The tables and the window of one kind of download: the script the
// teacher builds (which file goes into which segment, for the teacher's
// box and for the students' boxes), the staged copies the preparation
// makes of it, the state of each box in the run, and what the window
// shows of it.
struct LoadJob {
    // Rows 1..198; row 0 unused.
    std::array<LoadScriptRow, ScriptRows + 1> LoadScriptTable{};
    std::array<LoadSeatRow, LoadSeatRows> LoadSeatTable{};
    // Segments 1..99; row 0 unused.
    std::array<StagedFile, MaterialSegments + 1> TeacherFileList{};
    std::array<StagedFile, MaterialSegments + 1> StudentFileList{};
    // A download runs: from Start to the return to idle (set again for
    // each repeat). The window refuses to close meanwhile.
    bool LoadingFlag = false;
    DownloadView View{};
    // The download window while it is open; the run redraws it.
    QPointer<LoadWindow> Window{};
    const LoadKind *Kind = nullptr;
};

struct MaterialLoadState {
    // The material download's own tables.
    LoadJob Material;
    // The download whose window is open (another kind's, such as the
    // course-work download's); null: the material download.
    LoadJob *Active = nullptr;

    // The student range of the next download; LoadSeatTo 0: no end given.
    int LoadSeatFrom = 1;
    int LoadSeatTo = 0;

    // The converters the preparation started, by the VOA file each makes;
    // null for one that could not be started.
    std::map<QString, std::shared_ptr<LaunchedProgram>> Converters;
    // The preparation went through (the teacher box's drive came in time
    // when segments were fetched from it).
    bool TeacherScanPending = false;

    // Segments whose student material went to the box in hand; they are
    // locked on the boxes once it is switched off.
    std::array<bool, MaterialSegments + 1> LoadedSegments{};
    // A staging folder that could not be deleted was reported in this
    // download.
    bool StagingFailureShown = false;

    // The box diagnosis: rows 1..80 of the last run, what its window shows,
    // and the window while it is open.
    std::array<DoctorRow, 81> BoxDoctorTable{};
    DoctorView Doctor;
    QPointer<BoxDoctorForm> DoctorWindow;
};
