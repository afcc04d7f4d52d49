#pragma once

#include "coursework/acc_download_job.h"
#include "coursework/acc_segments.h"
#include "coursework/acc_turn_in_job.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/usbxfer_state.h"

#include <QString>

// The course-work audio's tables for the whole run.
struct CourseworkState {
    AccSegmentTable AccSegments;
    // The setup dialog's drive, folder list and file list at its last
    // closing; empty before the first.
    QString AccSetupDrive;
    QString AccSetupFolder;
    QString AccSetupFileFolder;
    // The course-work download's file entries (AccFileEntryTable), staged
    // files (AccTeacherLoadFiles, AccStudentLoadFiles), job table of the
    // boxes (AccJobTable) and window.
    LoadJob AccDownload{.Kind = &AccLoadKind};
    // The turn-in's choice of students, segments and folder
    // (AccTurnInStudentRange, AccTurnInSegRange, AccTurnInSegPicks,
    // AccTurnInFolderName), its table of students (AccTurnInTable), their
    // order (AccTurnInList), the recordings to fetch (AccTurnInFileFlags)
    // and its window.
    SubmitJob AccTurnIn{.Kind = &AccTurnInKind};
};
