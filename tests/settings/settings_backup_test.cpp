/*
 * Tests for the settings backup: the window asking for school, room and engineer names and a
 * drive, the copy of the settings folder to that drive, the report written beside it and the
 * option flags that mark the backup as owed. The Backup fixture gives every test the same console
 * and answers each modal window through ModalAnswerer, so RunSettingsBackup runs end to end
 * without a person: the backup window is filled in and confirmed, the copy window's progress is
 * recorded and can be cancelled at a chosen percent, and each message is logged and answered with
 * answer. Lower-level tests call CopyFolderTree, RunCopyWindowCopy, ConfirmBackupChoice and
 * WriteBackupReport directly, watching the copy through RecordingView.
 */
#include "app/owed_backup.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/file_copy_form.h"
#include "core/folder_state.h"
#include "core/main_windows_state.h"
#include "core/option_record.h"
#include "core/save_sys_file_form.h"
#include "core/seat_tables_state.h"
#include "core/settings_backup.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "fixture_lines.h"
#include "mainwin/main_form.h"
#include "support/modal_answerer.h"
#include "support/test_console.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A CopyProgressView that records each percent and each file name, so tests can check what a copy
// window would show; onProgress lets a test act at a given percent, for instance by setting the
// cancel flag.
class RecordingView : public CopyProgressView {
public:
    std::function<void(int)> onProgress;
    QList<int> progress;
    QStringList files;
    void setProgress(int percent) override
    {
        progress.append(percent);
        if (onProgress)
            onProgress(percent);
    }
    void setPathText(const QString &) override {}
    void setFileText(const QString &text) override
    {
        // Empty texts are skipped, leaving only the file names in the order copied.
        if (!text.isEmpty())
            files.append(text);
    }
};

// A console with boxes set up, a settings folder of four files (one
// read-only, one hidden) and a sub-folder, the animation file, drive A: and
// English texts for the messages the backup shows.
class Backup : public ::testing::Test {
public:
    // Every test starts from this same settings folder, drive A: and flag state, and builds a new
    // fixture when it needs a second run.
    void SetUp() override
    {
        t.writeFile(QStringLiteral("ParFile/BoxCode.Par"), "1\r\n");
        t.writeFile(QStringLiteral("ParFile/PcNo.Par"), "\"1\"\r\n");
        t.writeFile(QStringLiteral("ParFile/SiteLocate.Par"), "\"1\"\r\n");
        // A name starting with a dot, which the copy must leave out, as the first test checks.
        t.writeFile(QStringLiteral("ParFile/.hidden"), "h");
        t.writeFile(QStringLiteral("ParFile/Sub/Inner.Par"), "2\r\n");
        // Owner read only, so the copy has to read a file it may not write.
        QFile::setPermissions(t->parPath(QStringLiteral("PcNo.Par")), QFileDevice::ReadOwner);
        t.writeFile(QStringLiteral("Avi/FileCopy.avi"), "clip");
        drive = t.folder() + QStringLiteral("/floppy");
        QDir().mkpath(drive);
        t->folders.drives.setDrive(QLatin1Char('A'), drive, DriveRemovable);
        // A VOQ code on box 1 is what makes the backup offered at all.
        t->seats.BoxCodes[1].Voq1 = QStringLiteral("8");
        // Backup due but not yet pending, with the two service switches on so the copied option
        // record can be checked for them turned off.
        t->options.OptSysFileBackup = true;
        t->options.OptBackupPending = false;
        t->options.OptHistory = true;
        t->options.OptHandleSend = true;
        const std::pair<const char *, const char *> texts[] = {
            {"MStr_Message", "Information"},          {"MStr_FieldSpace", "Field empty, Please redefine."},
            {"MStr_DriverNoReady", "Disk driver not ready."}, {"MStr_SrcPathNoFind", "The input path doesn't exist."},
            {"MStr_DestDriverErr_1", "Disk destination"}, {"MStr_DestDriverErr_2", "is not ready."},
            {"MStr_StopFileCopy", "Stop file copy."},  {"MStr_FileCopyOk", "File backup finished."},
            {"MStr_FileLost_1", "File lost. ( "},      {"MStr_FileLost_2", " )"},
            {"MStr_BackupDate", "Backup date"},        {"MStr_BackupTime", "Backup time"},
            {"MStr_SchoolName", "School:"},            {"MStr_RoomName", "Class:"},
            {"MStr_InstallPeople", "Engineer:"},       {"MStr_OverwriteExistFloder", "Folder exist already, override it?"},
            {"MStr_CopyFile", "File :"}};
        for (const auto &[key, text] : texts)
            t->texts.set(QLatin1String(key), QLatin1String(text));
        // Every message is recorded and answered with answer, which tests change to decline a
        // question.
        t->messageResponder = [this](const MessageRequest &r) {
            messages.append(r);
            return answer;
        };
        backupWindow.answerWith([](SaveSysFileForm &form) { fillIn(form, "A:"); });
        // The copy window closes itself when the copy ends; a hand on
        // its progress bar can stop it.
        copyWindow.answerWith([this](FileCopyForm &form) {
            // The bar is found by object name; the test fails at once if the form lacks it.
            auto *bar = form.findChild<QProgressBar *>(QStringLiteral("FolderProgress"));
            ASSERT_TRUE(bar);
            QObject::connect(bar, &QProgressBar::valueChanged, &form, [this, &form](int percent) {
                progress.append(percent);
                // At stopAt the first push button found is clicked, which is the window's Cancel.
                if (percent == stopAt)
                    form.findChild<QPushButton *>()->click(); // Cancel
            });
        });
    }

    // The teacher types the names, picks the drive and presses OK.
    static void fillIn(SaveSysFileForm &form, const char *drive)
    {
        // The three name fields are set by index: school, room, engineer.
        form.field(0)->setText(QStringLiteral("North"));
        form.field(1)->setText(QStringLiteral("Lab 2"));
        form.field(2)->setText(QStringLiteral("Ann"));
        form.diskList()->setCurrentText(QLatin1String(drive));
        form.setButton()->click();
    }

    // The backup folder is named from school and room joined by " - ".
    QString backupFolder() const { return drive + QStringLiteral("/North - Lab 2"); }

    TestConsole t;
    QString drive;
    QList<MessageRequest> messages;
    int answer = MsgOk;
    ModalAnswerer<SaveSysFileForm> backupWindow;
    ModalAnswerer<FileCopyForm> copyWindow;
    // The copy window's progress as its bar showed it, and where the
    // teacher presses Cancel (-1: never).
    QList<int> progress;
    int stopAt = -1;
    RecordingView view;

    // The settings folder, sub-folders and all, to \\out\\ on drive A:.
    CopyRequest copyToOut()
    {
        // The lowercase drive letter and the backslashes around the folder are left for the copy
        // to handle; the files land in drive/out.
        CopyRequest request;
        request.CopySourceFolder = t->core.ParFolder;
        request.CopyDestDrive = QStringLiteral("a");
        request.CopyDestFolder = QStringLiteral("\\out\\");
        request.CopySubFolders = true;
        return request;
    }

    // A body of its own lets a test build extra Backup fixtures directly, since ::testing::Test
    // leaves TestBody pure virtual.
    void TestBody() override {}
};

} // namespace

TEST_F(Backup, CopiesTheSettingsFolderAndWritesTheReport)
{
    t->texts.set(QStringLiteral("MStr_MainFormTitle"), QStringLiteral("Console 3"));
    // With a VOQ box code and the backup owed, the backup window opens and then the copy window.
    RunSettingsBackup(t.console());
    ASSERT_EQ(backupWindow.shown(), 1);
    ASSERT_EQ(copyWindow.shown(), 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, QStringLiteral("File backup finished."));
    // The completion message is the only message shown.
    EXPECT_EQ(messages[0].style, 64);

    const QString copy = backupFolder() + QStringLiteral("/ParFile");
    // AdvanceOption.Par is written by the backup itself before copying, so it appears in the copy.
    for (const char *file : {"BoxCode.Par", "PcNo.Par", "SiteLocate.Par", "AdvanceOption.Par", "Sub/Inner.Par"})
        EXPECT_TRUE(QFileInfo::exists(copy + QLatin1Char('/') + QLatin1String(file))) << file;
    EXPECT_FALSE(QFileInfo::exists(copy + QStringLiteral("/.hidden")));
    // Sub-folders before the folder's own files; progress per folder.
    // Progress per folder as the bar moves: the sub-folder's one file, then
    // the folder's four.
    EXPECT_EQ(progress, QList<int>({100, 25, 50, 75, 100}));
    // Five waits of 200, as many as the files copied: Inner.Par and the four in ParFile.
    EXPECT_EQ(t.clock().waits(), std::vector<int>(5, 200));

    // The option record, here and in the copy, carries the service switches off.
    EXPECT_FALSE(t->options.OptSysFileBackup);
    EXPECT_FALSE(t->options.OptBackupPending);
    // A second console rooted at the backup folder reads the copied option record back.
    Console copied(t.folder() + QStringLiteral("/floppy/North - Lab 2"));
    LoadAdvanceOptions(copied);
    EXPECT_FALSE(copied.options.OptHistory);
    EXPECT_FALSE(copied.options.OptHandleSend);
    EXPECT_FALSE(copied.options.OptSysFileBackup);
    // The three names are remembered for the next backup, one quoted line each.
    EXPECT_EQ(t.readFile(QStringLiteral("ParFile/SysFileBackupInfo.Par")),
              QByteArray("\"North\"\r\n\"Lab 2\"\r\n\"Ann\"\r\n"));

    QFile report(backupFolder() + QStringLiteral("/Report.txt"));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = fileLines(report.readAll());
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[1], "VOQ Console 3 V1.82") << "the main caption";
    EXPECT_TRUE(lines[3].startsWith("Backup date : "));
    EXPECT_TRUE(lines[4].startsWith("Backup time : "));
    // The text's own colon is followed by the report's " : " separator.
    EXPECT_EQ(lines[6], "School: : North");
}

// What the copy window is shown: sub-folders before the folder's own
// files, and the progress of each folder from its start.
TEST_F(Backup, CopyShowsEachFileAndTheProgressPerFolder)
{
    // Run directly, before any AdvanceOption.Par exists, so ParFile holds three visible files.
    CopyRequest request = copyToOut();
    EXPECT_TRUE(CopyFolderTree(t.console(), request, &view));
    EXPECT_EQ(view.files, QStringList({QStringLiteral("Inner.Par"), QStringLiteral("BoxCode.Par"),
                                       QStringLiteral("PcNo.Par"), QStringLiteral("SiteLocate.Par")}));
    // Each folder starts at 0; the sub-folder's one file reaches 100, then ParFile's three give
    // 1/3 = 33, 2/3 = 67 and 100.
    EXPECT_EQ(view.progress, QList<int>({0, 0, 100, 33, 67, 100}));
}

TEST_F(Backup, ReportLineForLine)
{
    t->settings.BackupSchool = QStringLiteral("North");
    t->settings.BackupRoom = QStringLiteral("Lab 2");
    t->settings.BackupPeople = QStringLiteral("Ann");
    QDir().mkpath(backupFolder());
    t->texts.set(QStringLiteral("MStr_MainFormTitle"), QStringLiteral("Language Learning System"));
    // A fixed date and time so the report can be compared byte for byte.
    ASSERT_TRUE(WriteBackupReport(t.console(), backupFolder(), QDateTime(QDate(2024, 5, 7), QTime(9, 5, 3))));
    QFile report(backupFolder() + QStringLiteral("/Report.txt"));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_EQ(report.readAll(),
              QByteArray("\r\nVOQ Language Learning System V1.82\r\n\r\nBackup date : 2024/05/07\r\n"
                         "Backup time : 09:05:03\r\n\r\nSchool: : North\r\nClass: : Lab 2\r\nEngineer: : Ann\r\n\r\n"));
    report.close();

    // With the main window loaded, its caption as it stands (here with the
    // screen-broadcast lock).
    t->mainwin.MainWindow = std::make_shared<MainForm>(t.console());
    t->mainwin.MainWindow->setWindowTitle(QStringLiteral("   VOQ Language Learning System V1.82 (Locked)"));
    ASSERT_TRUE(WriteBackupReport(t.console(), backupFolder(), QDateTime(QDate(2024, 5, 7), QTime(9, 5, 3))));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    // The title's leading spaces are dropped in the report.
    EXPECT_TRUE(report.readAll().startsWith("\r\nVOQ Language Learning System V1.82 (Locked)\r\n"));
}

TEST_F(Backup, NotOfferedWithoutBoxesOrWhenNotOwed)
{
    // With no VOQ code on box 1 the window is not shown, even though a backup is pending.
    t->seats.BoxCodes[1].Voq1.clear();
    t->options.OptBackupPending = true;
    RunSettingsBackup(t.console());
    EXPECT_EQ(backupWindow.shown(), 0);

    t->seats.BoxCodes[1].Voq2 = QStringLiteral("3"); // either VOQ code counts
    t->options.OptBackupPending = false;
    // Both flags off: nothing is owed.
    t->options.OptSysFileBackup = false;
    RunSettingsBackup(t.console());
    EXPECT_EQ(backupWindow.shown(), 0);

    // Closed without OK: still owed, nothing saved.
    t->options.OptSysFileBackup = true;
    backupWindow.answerWith([](SaveSysFileForm &form) { form.closeButton()->click(); });
    RunSettingsBackup(t.console());
    EXPECT_EQ(backupWindow.shown(), 1);
    EXPECT_EQ(copyWindow.shown(), 0);
    EXPECT_TRUE(t->options.OptSysFileBackup);
    // The option record is not written when the window is closed.
    EXPECT_FALSE(QFileInfo::exists(t->parPath(QStringLiteral("AdvanceOption.Par"))));
}

TEST_F(Backup, FailuresLeaveTheBackupOwed)
{
    struct Case {
        const char *name;
        std::function<void(Backup &)> arrange;
        QString message;
    };
    const Case cases[] = {
        {"destination gone", [](Backup &b) {
             // Once OK is pressed the letters are configured again, without A:.
             b.backupWindow.answerWith([&b](SaveSysFileForm &form) {
                 fillIn(form, "A:");
                 // A map with only C:, keeping the volume and free-space hooks, so A: is gone by
                 // the time the copy starts.
                 DriveMap again;
                 again.setDrive(QLatin1Char('C'), b.t->folders.drives.root(QLatin1Char('C')));
                 again.listVolumes = b.t->folders.drives.listVolumes;
                 again.freeBytes = b.t->folders.drives.freeBytes;
                 b.t->folders.drives = again;
             });
         },
         QStringLiteral("Disk destination ( A: ) is not ready.")},
        {"stopped", [](Backup &b) { b.stopAt = 25; },
         QStringLiteral("Stop file copy.")},
        {"file in the way", [](Backup &b) { QDir().mkpath(b.backupFolder() + QStringLiteral("/ParFile/PcNo.Par")); },
         QStringLiteral("File : PcNo.Par\r\nStop file copy.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds a fresh fixture and runs its SetUp by hand, so windows, messages and
        // files do not carry over between cases.
        Backup b;
        b.SetUp();
        b.answer = MsgOk;
        c.arrange(b);
        RunSettingsBackup(b.t.console());
        // The overwrite question of the folder in the way comes first.
        ASSERT_FALSE(b.messages.isEmpty());
        // The last message names the failure.
        EXPECT_EQ(b.messages.last().text, c.message);
        // A failed backup moves the debt from OptSysFileBackup to OptBackupPending, and no report
        // is written.
        EXPECT_TRUE(b.t->options.OptBackupPending);
        EXPECT_FALSE(b.t->options.OptSysFileBackup);
        EXPECT_FALSE(QFileInfo::exists(b.backupFolder() + QStringLiteral("/Report.txt")));
    }
}

// The copy window shows a progress bar; a program folder without the copy
// clip of old installs backs up all the same and owes nothing after.
TEST_F(Backup, ANewInstallWithoutTheCopyClipBacksUp)
{
    // Without the clip the copy must run and finish just the same.
    QFile::remove(t->folders.AviFolder + QStringLiteral("/FileCopy.avi"));
    RunSettingsBackup(t.console());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, QStringLiteral("File backup finished."));
    EXPECT_TRUE(QFileInfo::exists(backupFolder() + QStringLiteral("/ParFile/BoxCode.Par")));
    EXPECT_TRUE(QFileInfo::exists(backupFolder() + QStringLiteral("/Report.txt")));
    EXPECT_FALSE(t->options.OptBackupPending);
    EXPECT_FALSE(t->options.OptSysFileBackup);
}

TEST_F(Backup, StopLetsTheCurrentFileThrough)
{
    CopyRequest request = copyToOut();
    // Cancel during the wait before the first file of the folder.
    view.onProgress = [&](int p) { if (p == 33) request.CopyCancelFlag = true; };
    // The file waiting when the flag is set, BoxCode.Par, is still copied; PcNo.Par is not, and
    // the result is CopyStopped.
    EXPECT_FALSE(CopyFolderTree(t.console(), request, &view));
    EXPECT_EQ(request.CopyErrorCode, CopyStopped);
    EXPECT_TRUE(QFileInfo::exists(drive + QStringLiteral("/out/Sub/Inner.Par")));
    EXPECT_TRUE(QFileInfo::exists(drive + QStringLiteral("/out/BoxCode.Par")));
    EXPECT_FALSE(QFileInfo::exists(drive + QStringLiteral("/out/PcNo.Par")));

    CopyRequest missing = request;
    missing.CopyCancelFlag = false;
    // A source folder that does not exist is reported by message.
    missing.CopySourceFolder += QStringLiteral("/gone");
    EXPECT_FALSE(RunCopyWindowCopy(t.console(), missing, nullptr));
    EXPECT_EQ(messages.last().text, QStringLiteral("The input path doesn't exist."));

    CopyRequest noDrive = request;
    noDrive.CopyCancelFlag = false;
    // A letter the map lacks fails with CopyDestDriveError, and the message shows the letter
    // uppercased with a colon.
    noDrive.CopyDestDrive = QStringLiteral("h");
    EXPECT_FALSE(RunCopyWindowCopy(t.console(), noDrive, nullptr));
    EXPECT_EQ(noDrive.CopyErrorCode, CopyDestDriveError);
    EXPECT_EQ(messages.last().text, QStringLiteral("Disk destination ( H: ) is not ready."));
}

TEST_F(Backup, BackupWindowChecksTheNamesTheDriveAndTheFolder)
{
    auto confirm = [&](const char *school, const char *room, const char *people, const char *disk) {
        return ConfirmBackupChoice(t.console(), QLatin1String(school), QLatin1String(room), QLatin1String(people),
                                   QLatin1String(disk));
    };
    // A blank room fails and puts the focus on the room field.
    BackupConfirmOutcome o = confirm("North", "   ", "Ann", "A:");
    EXPECT_FALSE(o.choice.DialogConfirmed);
    EXPECT_EQ(o.focus, FocusRoom);
    EXPECT_EQ(messages.last().text, QStringLiteral("Field empty, Please redefine."));

    // E: is not in this drive map, so the drive test fails, after the names are already stored.
    o = confirm("North", "Lab 2", "Ann", "E:");
    EXPECT_FALSE(o.choice.DialogConfirmed);
    EXPECT_EQ(messages.last().text, QStringLiteral("E: Disk driver not ready."));
    EXPECT_EQ(t->settings.BackupRoom, QStringLiteral("Lab 2")); // taken over before the drive test

    // A separator in the school name is refused with focus on the school field.
    o = confirm("No/rth", "Lab 2", "Ann", "A:");
    EXPECT_FALSE(o.choice.DialogConfirmed);
    EXPECT_EQ(o.focus, FocusSchool);

    // Names are trimmed; on success the target folder and its ParFile sub-folder are made, and the
    // ParFile path is given relative to the drive.
    o = confirm(" North ", "Lab 2", "Ann", "A:");
    ASSERT_TRUE(o.choice.DialogConfirmed);
    EXPECT_EQ(o.choice.BackupTarget, backupFolder());
    EXPECT_EQ(o.choice.BackupParFolderPath, QStringLiteral("North - Lab 2/ParFile"));
    EXPECT_TRUE(QFileInfo(backupFolder() + QStringLiteral("/ParFile")).isDir());

    // An existing folder: the question can be declined.
    messages.clear();
    // The last confirm made the folder, so the overwrite question is asked and Cancel declines it.
    answer = MsgCancel;
    o = confirm("North", "Lab 2", "Ann", "A:");
    EXPECT_FALSE(o.choice.DialogConfirmed);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].style, 68);
    EXPECT_TRUE(messages[0].showCancel);
    answer = MsgOk;
    EXPECT_TRUE(confirm("North", "Lab 2", "Ann", "A:").choice.DialogConfirmed);

    // BackupDriveChoices takes no console, so the offered list is A: and E: through H: whatever
    // the drive map holds.
    EXPECT_EQ(BackupDriveChoices(), QStringList({QStringLiteral("A:"), QStringLiteral("E:"), QStringLiteral("F:"),
                                                 QStringLiteral("G:"), QStringLiteral("H:")}));
}

TEST_F(Backup, WindowsRunTheCopyAndTakeTheNames)
{
    t->settings.BackupSchool = QStringLiteral("North");
    // The form opens with the remembered school name filled in.
    SaveSysFileForm form(t.console());
    EXPECT_EQ(form.findChild<QLineEdit *>(QStringLiteral("SchoolText"))->text(), QStringLiteral("North"));
    form.findChild<QLineEdit *>(QStringLiteral("RoomText"))->setText(QStringLiteral("Lab 2"));
    form.findChild<QLineEdit *>(QStringLiteral("PeopleText"))->setText(QStringLiteral("Ann"));
    // SetButton is the OK that runs the checks.
    form.findChild<QPushButton *>(QStringLiteral("SetButton"))->click();
    EXPECT_TRUE(form.choice().DialogConfirmed);

    CopyRequest request;
    request.CopySourceFolder = t->core.ParFolder;
    // A drive given with its colon and a folder without backslashes are accepted as well.
    request.CopyDestDrive = QStringLiteral("A:");
    request.CopyDestFolder = QStringLiteral("win");
    EXPECT_TRUE(FileCopyForm::run(t.console(), request));
    EXPECT_TRUE(QFileInfo::exists(drive + QStringLiteral("/win/SiteLocate.Par")));
    // run shows the completion message itself.
    EXPECT_EQ(messages.last().text, QStringLiteral("File backup finished."));
}
