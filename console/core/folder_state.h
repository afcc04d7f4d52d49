#pragma once

#include "platform/drives.h"

#include <QString>
#include <QtGlobal>

#include <array>

// The folders the console reads and writes, derived from the program folder
// and the work drive, and the chosen teacher's current folders. Each is a
// local path without a trailing separator (files are joined with joinPath);
// ParFolder and LanguageFolder live in CoreState.
struct FolderState {
    // Which folder stands for which drive letter.
    DriveMap drives = DriveMap::fromEnvironment();

    // Below the program folder.
    QString ClassFolder;
    QString AviFolder;
    QString ReportFolder;
    QString DecoderExe;
    QString EncoderExe;

    // Below the work drive's Voq folder.
    QString WorkTempFolder;
    QString VodFolder;
    QString SiteInfoFolder;
    QString ExImFolder;
    QString TeacherLoadFolder;
    QString StudentLoadFolder;
    QString ExImTempFolder;

    // Fixed disks "C:" ... packed from entry 1; letter numbers A = 1.
    std::array<QString, 27> FixedDrives{};
    int LastFixedDrive = 0;
    int LastCdromDrive = 0;

    // Two snapshots (1 and 2) of the drive types of A..Z; index 0 unused.
    std::array<std::array<quint8, 26>, 3> DriveTypeSnapshots{};

    // The teacher's default folders. The class-list and download folders
    // start in the export folder.
    QString DefaultExportFolder;
    QString DefRollCallOutFolder;
    QString DefRollCallInFolder;
    QString DefBonusOutFolder;
    QString DefBonusInFolder;
    QString DefScoreOutFolder;
    QString DefScoreInFolder;
    QString DefRecSaveFolder;
    QString DefRecOpenFolder;
    QString DefWorkFolder;
    QString DefRatingFolder;
    QString DefVoiceFolder;

    // The teacher's current folders (remembered in teacher columns 14..29).
    QString ClassListFolder;
    QString RollCallOutFolder;
    QString RollCallInFolder;
    QString BonusOutFolder;
    QString BonusInFolder;
    QString ScoreOutFolder;
    QString ScoreInFolder;
    QString RecSaveFolder;
    QString RecOpenFolder;
    QString WorkFolder;
    QString RatingFolder;
    QString DownloadFolder;
    QString VoiceFolder;
    QString VoiceFolder2;

    // Folders last scanned by the rating windows; their names become the
    // default names of the rating exports.
    QString RatingScanFolder;
    QString VoiceRatingFolder;
};
