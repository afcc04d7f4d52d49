#pragma once

#include "coursework/acc_segments.h"

#include <QString>

// The course-work audio's tables for the whole run.
struct CourseworkState {
    AccSegmentTable AccSegments;
    // The setup dialog's drive, folder list and file list at its last
    // closing; empty before the first.
    QString AccSetupDrive;
    QString AccSetupFolder;
    QString AccSetupFileFolder;
};
