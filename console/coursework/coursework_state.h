#pragma once

#include "coursework/acc_download_job.h"
#include "coursework/acc_segments.h"
#include "usbxfer/material_load_state.h"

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
};
