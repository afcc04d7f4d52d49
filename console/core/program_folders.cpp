/*
 * Derives, validates and creates the console's folder paths. SetProgramFolders names the folders
 * below the program folder, and CreateProgramFolders makes them. ScanFixedDrives lists the fixed
 * disks, and LoadWorkDriver accepts only a stored drive from that list, so the scan must run
 * first. LoadWorkDriver then builds the Voq folders and calls SetTeacherFolders, which fills the
 * teacher's default folders and, through SelectTeacherFolders, the current ones. Every folder is
 * created through EnsureFolderPath, which resolves drive letters through the drive map.
 */
#include "core/program_folders.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/damaged_files.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "platform/program_folder.h"
#include "platform/settings_text.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Deepest path EnsureFolderPath will walk, counted in folder names below the drive or root.
constexpr int MaxFolderLevels = 100;

// Current folders, the teacher column each is remembered in, whether the
// column counts only when it does not begin with "?", and the default.
struct CurrentFolderColumn {
    QString FolderState::*current;
    int column;
    // True: a stored value beginning with "?" leaves the current folder as it already was, rather
    // than taking the stored value or the default.
    bool unlessUnset;
    QString FolderState::*fallback;
};

// Teacher columns 23 and 24 have no entry here. ClassListFolder and DownloadFolder both fall back
// to DefaultExportFolder, and both voice folders fall back to DefVoiceFolder.
constexpr CurrentFolderColumn CurrentFolderColumns[] = {
    {&FolderState::ClassListFolder, 14, false, &FolderState::DefaultExportFolder},
    {&FolderState::RollCallOutFolder, 15, false, &FolderState::DefRollCallOutFolder},
    {&FolderState::RollCallInFolder, 16, false, &FolderState::DefRollCallInFolder},
    {&FolderState::BonusOutFolder, 17, false, &FolderState::DefBonusOutFolder},
    {&FolderState::BonusInFolder, 18, false, &FolderState::DefBonusInFolder},
    {&FolderState::ScoreOutFolder, 19, false, &FolderState::DefScoreOutFolder},
    {&FolderState::ScoreInFolder, 20, false, &FolderState::DefScoreInFolder},
    {&FolderState::RecSaveFolder, 21, false, &FolderState::DefRecSaveFolder},
    {&FolderState::RecOpenFolder, 22, false, &FolderState::DefRecOpenFolder},
    {&FolderState::WorkFolder, 25, true, &FolderState::DefWorkFolder},
    {&FolderState::RatingFolder, 26, true, &FolderState::DefRatingFolder},
    {&FolderState::DownloadFolder, 27, true, &FolderState::DefaultExportFolder},
    {&FolderState::VoiceFolder, 28, true, &FolderState::DefVoiceFolder},
    {&FolderState::VoiceFolder2, 29, true, &FolderState::DefVoiceFolder},
};

// Default folders below the teacher's export folder, in the order they are
// created (each pair of out and in folders shares one folder).
struct TeacherSubFolder {
    QString FolderState::*variable;
    const char *name;
};

// Out and in entries share one name, so the second EnsureFolderPath of each pair finds the folder
// already there.
constexpr TeacherSubFolder TeacherSubFolders[] = {
    {&FolderState::DefRollCallOutFolder, "Call"}, {&FolderState::DefRollCallInFolder, "Call"},
    {&FolderState::DefBonusOutFolder, "Add"},     {&FolderState::DefBonusInFolder, "Add"},
    {&FolderState::DefScoreOutFolder, "Score"},   {&FolderState::DefScoreInFolder, "Score"},
    {&FolderState::DefRecSaveFolder, "Rec"},      {&FolderState::DefRecOpenFolder, "Rec"},
    {&FolderState::DefWorkFolder, "Work"},        {&FolderState::DefRatingFolder, "Rating"},
    {&FolderState::DefVoiceFolder, "Voice"},
};

QString workDriveRoot(const Console &console)
{
    // Only the first letter of OptWorkDriver is used; an empty setting gives an empty root.
    const QString drive = console.options.OptWorkDriver;
    return drive.isEmpty() ? QString() : console.folders.drives.root(drive.at(0));
}

} // namespace

void SetProgramFolders(Console &console)
{
    const QString program = console.core.ProgramFolder;
    FolderState &f = console.folders;
    // These two go to the core state; the rest go to FolderState.
    console.core.ParFolder = joinPath(program, QLatin1String(ParFolderName));
    console.core.LanguageFolder = joinPath(program, QLatin1String(LanguageFolderName));
    f.ClassFolder = joinPath(program, QStringLiteral("Class"));
    f.AviFolder = joinPath(program, QStringLiteral("Avi"));
    f.ReportFolder = joinPath(program, QStringLiteral("Report"));
    f.DecoderExe = joinPath(program, QStringLiteral("Decoder.exe"));
    f.EncoderExe = joinPath(program, QStringLiteral("Encoder.exe"));
    // A new machine has no floppy drive: the backup drive A: that the start
    // offers stands for a folder of the program folder unless the drive map
    // names one, so that the owed settings backup works out of the box.
    if (f.drives.root(QLatin1Char('A')).isEmpty())
        f.drives.setDrive(QLatin1Char('A'), joinPath(program, QLatin1String(BackupDriveFolderName)), DriveRemovable);
}

void CreateProgramFolders(Console &console)
{
    for (const QString &folder : {console.core.ParFolder, console.folders.ClassFolder,
                                  console.folders.AviFolder, console.core.LanguageFolder,
                                  console.folders.ReportFolder})
        EnsureFolderPath(console, folder);
    // The backup folder is created only while A: still maps to it, that is, when SetProgramFolders
    // supplied A:. A drive map that names its own A: is left alone.
    const QString backupDrive = joinPath(console.core.ProgramFolder, QLatin1String(BackupDriveFolderName));
    if (console.folders.drives.root(QLatin1Char('A')) == backupDrive)
        EnsureFolderPath(console, backupDrive);
}

void ScanFixedDrives(Console &console)
{
    FolderState &f = console.folders;
    // Cleared first, so a second scan drops drives that are gone. Index 0 is never filled; the
    // first fixed drive goes to index 1.
    f.FixedDrives.fill(QString());
    f.LastFixedDrive = 0;
    f.LastCdromDrive = 0;
    int next = 1;
    const std::array<int, 26> types = f.drives.driveTypes();
    // Letters are counted from 1. Example: C fixed, D CD-ROM and E fixed give FixedDrives[1] "C:"
    // and [2] "E:", LastFixedDrive 5 and LastCdromDrive 4.
    for (int i = 0; i < 26; ++i) {
        const QChar letter(u'A' + i);
        const int type = types[size_t(i)];
        if (type == DriveFixed) {
            f.FixedDrives[size_t(next++)] = QString(letter) + QLatin1Char(':');
            f.LastFixedDrive = i + 1;
        } else if (type == DriveCdRom) {
            f.LastCdromDrive = i + 1;
        }
    }
}

void LoadWorkDriver(Console &console)
{
    AdvanceOptions &options = console.options;
    // Set before the read, so a missing or broken file leaves "C:".
    options.OptWorkDriver = QStringLiteral("C:");
    SettingsTextReader reader =
        SettingsTextReader::fromFile(console.parPath(WorkDriverFile), console.codec);
    QString stored;
    // The read counts only when the string was read and the reader reports the file intact;
    // otherwise the path is noted as incompletely read.
    if (reader.readString(stored) && reader.intact())
        options.OptWorkDriver = stored;
    else
        NoteIncompleteRead(console, console.parPath(WorkDriverFile));
    bool fixed = false;
    // The comparison is exact and case-sensitive: "d:" or a CD-ROM letter matches no listed drive
    // and falls back to "C:".
    for (size_t i = 1; i < console.folders.FixedDrives.size(); ++i)
        fixed = fixed || console.folders.FixedDrives[i] == options.OptWorkDriver;
    if (!fixed)
        options.OptWorkDriver = QStringLiteral("C:");

    FolderState &f = console.folders;
    // Temp, VodWebPage, SiteInfo and ExIm are created here. TLoad and SLoad below Temp are only
    // named.
    const QString voq = joinPath(workDriveRoot(console), QStringLiteral("Voq"));
    f.WorkTempFolder = joinPath(voq, QStringLiteral("Temp"));
    EnsureFolderPath(console, f.WorkTempFolder);
    f.VodFolder = joinPath(voq, QStringLiteral("VodWebPage"));
    EnsureFolderPath(console, f.VodFolder);
    f.SiteInfoFolder = joinPath(voq, QStringLiteral("SiteInfo"));
    EnsureFolderPath(console, f.SiteInfoFolder);
    f.TeacherLoadFolder = joinPath(f.WorkTempFolder, QStringLiteral("TLoad"));
    f.StudentLoadFolder = joinPath(f.WorkTempFolder, QStringLiteral("SLoad"));
    f.ExImFolder = joinPath(voq, QStringLiteral("ExIm"));
    EnsureFolderPath(console, f.ExImFolder);

    // Runs last, because the teacher's folders are built below the ExImFolder set just above.
    SetTeacherFolders(console, console.core.CurrentTeacher);
}

bool SaveWorkDriver(Console &console)
{
    SettingsTextWriter writer(console.codec);
    writer.writeString(console.options.OptWorkDriver);
    const QString path = console.parPath(WorkDriverFile);
    // The file holds the single drive string, and it is written only through CommitSettingsFile.
    return CommitSettingsFile(console, path, writer);
}

bool SetTeacherFolders(Console &console, const QString &teacher)
{
    FolderState &f = console.folders;
    const QString cRoot = f.drives.root(QLatin1Char('C'));
    const QString myDocuments = joinPath(cRoot, QStringLiteral("My Documents"));
    // "My Documents" on the C: root is the export default only when it exists as a folder;
    // otherwise the C: root itself is used.
    f.DefaultExportFolder = QFileInfo(myDocuments).isDir() ? myDocuments : cRoot;

    QString name = teacher.trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Public");
    // A name that would leave its folder ("..", "a/b", ".") never becomes a
    // path: such a teacher works in the "Public" folders.
    const QString folderName = IsSafeFileNamePart(name) ? name : QStringLiteral("Public");
    bool made = EnsureFolderPath(console, joinPath(f.ClassFolder, folderName));

    // Named only; nothing here creates it.
    f.ExImTempFolder = joinPath(f.ExImFolder, QStringLiteral("Temp"));

    const QString exportFolder = joinPath(f.ExImFolder, folderName);
    for (const TeacherSubFolder &sub : TeacherSubFolders)
        f.*sub.variable = joinPath(exportFolder, QLatin1String(sub.name));
    // EnsureFolderPath comes first in the expression, so each folder is still attempted after an
    // earlier failure.
    for (const TeacherSubFolder &sub : TeacherSubFolders)
        made = EnsureFolderPath(console, f.*sub.variable) && made;

    // Passes the trimmed name rather than folderName, so a teacher whose name is no safe folder
    // name still finds their own row. An empty name searches for a row named "Public".
    SelectTeacherFolders(console, name);
    return made;
}

void SelectTeacherFolders(Console &console, const QString &teacher)
{
    FolderState &f = console.folders;
    const QString name = teacher.trimmed();
    // Remembered folders are read only when OptRecLastPath is on; the teacher's name is matched
    // against column 2 of rows 1 to TeacherRows.
    if (!name.isEmpty() && console.options.OptRecLastPath) {
        for (int row = 1; row <= TeacherRows; ++row) {
            const TeacherRow &cells = console.core.Teachers[size_t(row)];
            if (cells[2].toText().trimmed() != name)
                continue;
            for (const CurrentFolderColumn &c : CurrentFolderColumns) {
                const QString stored = cells[size_t(c.column)].toText();
                if (c.unlessUnset && stored.startsWith(QLatin1Char('?')))
                    continue;
                // Stored cells hold drive paths; the drive map turns them into local paths.
                f.*c.current = f.drives.toLocalPath(stored);
            }
            // The first matching row decides; its skipped "?" columns keep their previous values
            // rather than the defaults.
            return;
        }
    }
    // No name, the option off, or no matching row: every current folder takes its default.
    for (const CurrentFolderColumn &c : CurrentFolderColumns)
        f.*c.current = f.*c.fallback;
}

bool EnsureFolderPath(const Console &console, const QString &path)
{
    // Example: "D:\Voq\Temp" becomes "D:/Voq/Temp", with base the mapped root of D and names "Voq"
    // and "Temp", creating root/Voq and then root/Voq/Temp. A bare "D:" gives no names and fails.
    QString stored = path.trimmed();
    // A network path has no drive of ours.
    if (stored.startsWith(QLatin1String("\\\\")) || stored.startsWith(QLatin1String("//")))
        return false;
    stored.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool hasDrive = stored.size() >= 2 && stored.at(1) == QLatin1Char(':');
    if (!hasDrive && !stored.startsWith(QLatin1Char('/')))
        return false;
    QString base;
    QString rest;
    if (hasDrive) {
        base = console.folders.drives.root(stored.at(0));
        if (base.isEmpty())
            return false;
        rest = stored.mid(2);
    } else {
        base = QStringLiteral("/");
        rest = stored;
    }
    // Skipping empty parts collapses doubled and trailing separators.
    const QStringList names = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (names.isEmpty() || names.size() > MaxFolderLevels)
        return false;
    QString built = base;
    for (const QString &name : names) {
        // "." and ".." are refused anywhere, so the built path cannot climb above its base.
        if (name == QLatin1String("..") || name == QLatin1String("."))
            return false;
        built = joinPath(built, name);
        const QFileInfo info(built);
        if (info.isDir())
            continue;
        // A file of that name blocks the folder. mkdir makes one level only, which is enough
        // because each parent was handled on the loop before.
        if (info.exists() || !QDir().mkdir(built))
            return false;
    }
    return true;
}
