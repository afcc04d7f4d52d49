/*
 * Tests for creating and choosing the program's folders: those beside the program, the work
 * drive's Voq tree and each teacher's export folders. Drive letters resolve through the console's
 * drive map, whose roots are real folders under the test folder, so Windows-style paths such as
 * C:\Voq are checked as folders on disk. The work drive is read from WorkDriver.Par and falls back
 * to C: when the file is missing, the letter is lowercase or the drive is not fixed. Teacher
 * folders come from defaults under Voq/ExIm or, when last paths are remembered, from the teacher's
 * row, and names that could lead outside their folder get the Public folders.
 */
#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/program_folders.h"
#include "core/settings_files.h"
#include "support/test_console.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// True only for an existing directory; a plain file or a missing path gives false.
bool isDir(const QString &path)
{
    return QFileInfo(path).isDir();
}

} // namespace

TEST(ProgramFolders, EnsureFolderPathCreatesEveryLevel)
{
    TestConsole t;
    // The host folder that drive C: maps to in the console's drive map.
    const QString c = t->folders.drives.root(QLatin1Char('C'));
    // A bare drive, a drive root, a network share, a relative path and a letter the map lacks are
    // all refused.
    EXPECT_FALSE(EnsureFolderPath(t.console(), QStringLiteral("C:")));
    EXPECT_FALSE(EnsureFolderPath(t.console(), QStringLiteral("C:\\")));
    EXPECT_FALSE(EnsureFolderPath(t.console(), QStringLiteral("\\\\server\\share\\x")));
    EXPECT_FALSE(EnsureFolderPath(t.console(), QStringLiteral("relative\\x")));
    EXPECT_FALSE(EnsureFolderPath(t.console(), QStringLiteral("Q:\\x")));

    // Every missing level of the path is created under the mapped root of C:.
    EXPECT_TRUE(EnsureFolderPath(t.console(), QStringLiteral("C:\\Voq\\Temp")));
    EXPECT_TRUE(isDir(c + QStringLiteral("/Voq/Temp")));
    // Forward slashes and a trailing separator are accepted for a path that already exists.
    EXPECT_TRUE(EnsureFolderPath(t.console(), QStringLiteral("C:/Voq/Temp/")));

    // 許 carries a backslash as its second byte in Big5; it is one name.
    t->codec.setName("Big5");
    EXPECT_TRUE(EnsureFolderPath(t.console(), QStringLiteral("C:\\\u8A31\u529F\\x")));
    EXPECT_TRUE(isDir(c + QStringLiteral("/\u8A31\u529F/x")));

    // A local path works as well; a file in the way stops the walk.
    t.writeFile(QStringLiteral("C/file"), "x");
    // The path is given as a host path under C:'s root, and the file named file sits where the
    // first folder is needed.
    EXPECT_FALSE(EnsureFolderPath(t.console(), c + QStringLiteral("/file/sub")));
    QString deep = QStringLiteral("C:");
    // 101 levels are more than the walk takes; it refuses without creating even the first level,
    // as the next check shows.
    for (int i = 0; i < 101; ++i)
        deep += QStringLiteral("\\d");
    EXPECT_FALSE(EnsureFolderPath(t.console(), deep));
    EXPECT_FALSE(isDir(c + QStringLiteral("/d")));
    // Climbing above the root with .. is refused.
    EXPECT_FALSE(EnsureFolderPath(t.console(), QStringLiteral("C:\\a\\..\\..\\b")));
}

TEST(ProgramFolders, ProgramAndWorkDriveFolders)
{
    TestConsole t;
    const QString program = t.folder();
    // The settings, class and encoder paths all derive from the program folder.
    EXPECT_EQ(t->core.ParFolder, program + QStringLiteral("/ParFile"));
    EXPECT_EQ(t->folders.ClassFolder, program + QStringLiteral("/Class"));
    EXPECT_EQ(t->folders.EncoderExe, program + QStringLiteral("/Encoder.exe"));
    CreateProgramFolders(t.console());
    for (const char *name : {"ParFile", "Class", "Avi", "Language", "Report"})
        EXPECT_TRUE(isDir(program + QLatin1Char('/') + QLatin1String(name))) << name;

    // D: is a fixed drive backed by a real folder; E: is a CD-ROM drive.
    t->folders.drives.setDrive(QLatin1Char('D'), program + QStringLiteral("/D"), DriveFixed);
    t->folders.drives.setDrive(QLatin1Char('E'), program + QStringLiteral("/E"), DriveCdRom);
    QDir().mkpath(program + QStringLiteral("/D"));
    ScanFixedDrives(t.console());
    // Fixed drives fill the list from index 1 in letter order, C: then D:, and the CD-ROM drive is
    // left out.
    EXPECT_EQ(t->folders.FixedDrives[1], QStringLiteral("C:"));
    EXPECT_EQ(t->folders.FixedDrives[2], QStringLiteral("D:"));
    EXPECT_EQ(t->folders.FixedDrives[3], QString());
    EXPECT_EQ(t->folders.LastFixedDrive, 4);
    EXPECT_EQ(t->folders.LastCdromDrive, 5);

    // Missing file, exact fixed letter, lowercase letter and a CD-ROM letter: only the exact fixed
    // letter is taken, the others fall back to C:.
    struct Case {
        const char *stored; // nullptr: no file
        const char *drive;
    } cases[] = {{nullptr, "C:"}, {"D:", "D:"}, {"d:", "C:"}, {"E:", "C:"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        // Each case starts with no file, so a value stored by the case before cannot carry over.
        QFile::remove(t->parPath(QStringLiteral("WorkDriver.Par")));
        if (c.stored)
            t.writeFile(QStringLiteral("ParFile/WorkDriver.Par"), "\"" + QByteArray(c.stored) + "\"\r\n");
        LoadWorkDriver(t.console());
        EXPECT_EQ(t->options.OptWorkDriver, QLatin1String(c.drive));
        const QString root = t->folders.drives.root(QLatin1Char(c.drive[0]));
        // The temp and student-load folders follow the chosen drive's root.
        EXPECT_EQ(t->folders.WorkTempFolder, root + QStringLiteral("/Voq/Temp"));
        EXPECT_EQ(t->folders.StudentLoadFolder, root + QStringLiteral("/Voq/Temp/SLoad"));
        // Loading the work drive also creates the Voq tree on that drive.
        for (const char *made : {"Temp", "VodWebPage", "SiteInfo", "ExIm/Public/Call", "ExIm/Public/Voice"})
            EXPECT_TRUE(isDir(root + QStringLiteral("/Voq/") + QLatin1String(made))) << made;
    }
    t->options.OptWorkDriver = QStringLiteral("D:");
    ASSERT_TRUE(SaveWorkDriver(t.console()));
    // The drive is saved as one quoted line ended by CR LF.
    EXPECT_EQ(t.readFile(QStringLiteral("ParFile/WorkDriver.Par")), QByteArray("\"D:\"\r\n"));
}

TEST(ProgramFolders, TeacherFoldersFromTheRowOrTheDefaults)
{
    TestConsole t;
    // Drives and the work drive are set up first, since the teacher folders are built in the work
    // drive's Voq tree.
    ScanFixedDrives(t.console());
    LoadWorkDriver(t.console());
    const QString c = t->folders.drives.root(QLatin1Char('C'));
    // Until a My Documents folder exists on C:, the default export folder is the drive root
    // itself.
    EXPECT_EQ(t->folders.DefaultExportFolder, c);
    QDir().mkpath(c + QStringLiteral("/My Documents"));

    // A name of spaces only counts as no teacher and gets the Public folders, and the default
    // export folder now picks up My Documents.
    SetTeacherFolders(t.console(), QStringLiteral("  "));
    EXPECT_EQ(t->folders.DefaultExportFolder, c + QStringLiteral("/My Documents"));
    EXPECT_TRUE(isDir(t->folders.ClassFolder + QStringLiteral("/Public")));
    EXPECT_EQ(t->folders.RollCallInFolder, c + QStringLiteral("/Voq/ExIm/Public/Call"));
    EXPECT_EQ(t->folders.ClassListFolder, t->folders.DefaultExportFolder);
    EXPECT_EQ(t->folders.ExImTempFolder, c + QStringLiteral("/Voq/ExIm/Temp"));

    // A teacher row with remembered folders; "?" marks one never set.
    TeacherRow &row = t->core.Teachers[3];
    row[1] = SettingsCell::text(QStringLiteral("*"));
    // The stored name has spaces around it and is still found when asked for Ann.
    row[2] = SettingsCell::text(QStringLiteral(" Ann "));
    // Columns 13 to 29 each hold a saved folder written with a trailing backslash.
    for (int col = 13; col <= 29; ++col)
        row[size_t(col)] = SettingsCell::text(QStringLiteral("C:\\Saved\\%1\\").arg(col));
    row[25] = SettingsCell::text(QStringLiteral("?(0)"));
    row[29] = SettingsCell::text(QStringLiteral("?(1)"));

    // With remembered paths off the row's folders are ignored and the defaults under ExIm/Ann are
    // created.
    t->options.OptRecLastPath = false;
    SetTeacherFolders(t.console(), QStringLiteral("Ann"));
    EXPECT_TRUE(isDir(c + QStringLiteral("/Voq/ExIm/Ann/Rating")));
    EXPECT_EQ(t->folders.WorkFolder, c + QStringLiteral("/Voq/ExIm/Ann/Work"));

    t->folders.WorkFolder = QStringLiteral("/kept");
    t->folders.VoiceFolder2 = QStringLiteral("/kept2");
    t->options.OptRecLastPath = true;
    SelectTeacherFolders(t.console(), QStringLiteral("Ann"));
    EXPECT_EQ(t->folders.ClassListFolder, c + QStringLiteral("/Saved/14"));
    EXPECT_EQ(t->folders.RecOpenFolder, c + QStringLiteral("/Saved/22"));
    // WorkFolder and VoiceFolder2 are left as set above rather than taken from the row.
    EXPECT_EQ(t->folders.WorkFolder, QStringLiteral("/kept"));
    EXPECT_EQ(t->folders.VoiceFolder, c + QStringLiteral("/Saved/28"));
    EXPECT_EQ(t->folders.VoiceFolder2, QStringLiteral("/kept2"));

    // "Public" is looked up like any name; an empty name is not.
    row[2] = SettingsCell::text(QStringLiteral("Public"));
    // An empty name is not looked up, so the row now named Public is not used and the defaults
    // apply.
    SelectTeacherFolders(t.console(), QStringLiteral(""));
    EXPECT_EQ(t->folders.ClassListFolder, t->folders.DefaultExportFolder);
    // Through SetTeacherFolders a null name does reach the row named Public, giving its column 14
    // folder.
    SetTeacherFolders(t.console(), QString());
    EXPECT_EQ(t->folders.ClassListFolder, c + QStringLiteral("/Saved/14"));
}

// A teacher name never leads a folder out of its place: names that would
// nest, climb or stay in the class folder itself get the "Public" folders.
TEST(ProgramFolders, TeacherNamesThatWouldLeaveTheirFolderAreRefused)
{
    TestConsole t;
    ScanFixedDrives(t.console());
    LoadWorkDriver(t.console());
    const QString c = t->folders.drives.root(QLatin1Char('C'));
    // Lists every sub-folder at any depth, so equal lists before and after show nothing was
    // created anywhere.
    const auto listing = [](const QString &folder) {
        QStringList names;
        QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            names << it.next();
        return names;
    };
    const QStringList classBefore = listing(t->folders.ClassFolder);
    const QStringList voqBefore = listing(c + QStringLiteral("/Voq"));
    // Dot names, both kinds of separator, control characters and a drive letter are each refused.
    for (const char *name : {".", "..", "a/b", "../x", "..\\x", "a\\b", "x\ty", "x\x7fy", "C:"}) {
        SCOPED_TRACE(name);
        SetTeacherFolders(t.console(), QString::fromLatin1(name));
        EXPECT_EQ(t->folders.DefWorkFolder, c + QStringLiteral("/Voq/ExIm/Public/Work"));
        EXPECT_EQ(t->folders.DefRollCallOutFolder, c + QStringLiteral("/Voq/ExIm/Public/Call"));
    }
    EXPECT_EQ(listing(t->folders.ClassFolder), classBefore);
    EXPECT_EQ(listing(c + QStringLiteral("/Voq")), voqBefore);
    // No folder was made from any part of a bad name.
    EXPECT_FALSE(isDir(t->folders.ClassFolder + QStringLiteral("/a")));
    EXPECT_FALSE(isDir(c + QStringLiteral("/Voq/x")));
    EXPECT_FALSE(isDir(t->folders.ClassFolder + QStringLiteral("/../x")));

    // A name of its own still gets folders of its own.
    SetTeacherFolders(t.console(), QStringLiteral("Ann"));
    EXPECT_EQ(t->folders.DefWorkFolder, c + QStringLiteral("/Voq/ExIm/Ann/Work"));
    // An accepted name gets its own class sub-folder.
    EXPECT_TRUE(isDir(t->folders.ClassFolder + QStringLiteral("/Ann")));
}
