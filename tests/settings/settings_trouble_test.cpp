// Settings and language files the console cannot use, as a teacher meets
// them at the start: each is named for what is wrong with it (cannot be
// read and why, too large, values out of range, no text in it), before the
// console leads the teacher to set the lab up again, and nothing intact is
// set aside or written over.
#include "app/startup.h"
#include "core/advance_options.h"
#include "core/box_codes.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/option_record.h"
#include "core/program_folders.h"
#include "core/save_sys_file_form.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "core/text_variables.h"
#include "fixture_lines.h"
#include "mainwin/main_form.h"
#include "platform/profile_file.h"
#include "seatmap/seat_settings_files.h"
#include "support/held_pipe.h"
#include "support/permissions_hold.h"
#include "support/resident_memory.h"
#include "support/test_console_app.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// A lab that has run before: its option record (no hardware, no backup
// owed), box codes and seat places for seats 1 to 8, written by the console
// itself; the console's tables are then as before the start.
void writeLab(TestConsoleApp &t, const std::function<void(AdvanceOptions &)> &adjust = {})
{
    Console &c = t.console();
    SetProgramFolders(c);
    c.options.OptSkipHardware = true;
    c.options.OptBackupPending = false;
    c.options.OptSysFileBackup = false;
    if (adjust)
        adjust(c.options);
    SaveAdvanceOptions(c);
    DeriveSeatGeometry(c);
    for (int seat = 1; seat <= 8; ++seat) {
        c.seats.BoxCodes[size_t(seat)].Voq1 = QString::number(seat);
        c.seats.SeatLocate[size_t(seat)] = {QStringLiteral("A"), QString::number(seat)};
    }
    SaveBoxCodes(c, PageSaveForced);
    SaveSiteLocate(c, PageSaveForced);
    for (int seat = 1; seat <= 8; ++seat) {
        c.seats.BoxCodes[size_t(seat)] = {};
        c.seats.SeatLocate[size_t(seat)] = {};
    }
    c.options = AdvanceOptions{};
}

QString native(const TestConsoleApp &t, const QString &relative)
{
    return QDir::toNativeSeparators(t.folder() + QLatin1Char('/') + relative);
}

// The files of a folder of the program folder, by name, with their bytes.
std::map<QString, QByteArray> filesIn(const TestConsoleApp &t, const QString &folder)
{
    std::map<QString, QByteArray> files;
    const QDir dir(t.folder() + QLatin1Char('/') + folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        files[name] = t.readFile(folder + QLatin1Char('/') + name);
    return files;
}

const QString PermissionDenied = QString::fromLocal8Bit(std::strerror(EACCES));

} // namespace

// ParFile/ that the console may not read (another user's, mode 000) is no
// new lab: the teacher reads which folder and why before the system
// settings ask for their password, and the saves that cannot be made do
// not bring up one message each.
TEST(SettingsTrouble, AnUnreadableSettingsFolderIsNamedWithItsReasonBeforeTheSystemSettings)
{
    TestConsoleApp t;
    writeLab(t);
    const std::map<QString, QByteArray> before = filesIn(t, QStringLiteral("ParFile"));
    int toldAtLogin = -1;
    t.login.answerWith([&](AskForm &form) {
        toldAtLogin = int(t.messages.size());
        form.reject();
    });
    const QString par = t.folder() + QStringLiteral("/ParFile");
    PermissionsHold hold;
    ASSERT_TRUE(hold.active());
    ASSERT_TRUE(QFile::setPermissions(par, {}));

    ASSERT_EQ(t.start(), StartupResult::Running);
    ASSERT_EQ(t.messages.size(), 1) << t.messages.join(QStringLiteral(" | ")).toStdString();
    const QString told = t.messages.first();
    EXPECT_TRUE(told.startsWith(t->texts.value("MStr_FolderUnreadable").arg(PermissionDenied))) << told.toStdString();
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(par))) << told.toStdString();
    if (t.login.shown() > 0) {
        EXPECT_EQ(toldAtLogin, 1) << "told before the system settings' password";
    }

    ASSERT_TRUE(t->mainwin.MainWindow->close());
    EXPECT_EQ(t.messages.size(), 1) << "the saves of the shutdown say nothing more";
    QFile::setPermissions(par, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(filesIn(t, QStringLiteral("ParFile")), before);
}

// A settings folder that can be read but not written is named too, and a
// save that fails later tells the teacher which file and why.
TEST(SettingsTrouble, ASettingsFolderNothingCanBeSavedInIsNamedAndSoIsEachFailedSave)
{
    TestConsoleApp t;
    writeLab(t);
    const QString par = t.folder() + QStringLiteral("/ParFile");
    PermissionsHold hold;
    ASSERT_TRUE(hold.active());
    ASSERT_TRUE(QFile::setPermissions(par, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    ASSERT_EQ(t.start(), StartupResult::Running);
    ASSERT_EQ(t.messages.size(), 1) << t.messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(t.messages.first(), t->texts.value("MStr_FolderUnwritable").arg(PermissionDenied) + QStringLiteral("\r\n")
                                      + QDir::toNativeSeparators(par));
    EXPECT_TRUE(HasAnyBoxCode(t.console())) << "the lab is read as it stands";

    EXPECT_FALSE(SaveSegAdm(t.console()));
    ASSERT_EQ(t.messages.size(), 2);
    EXPECT_EQ(t.messages.last(), t->texts.value("MStr_FileNotSaved").arg(PermissionDenied) + QStringLiteral("\r\n")
                                     + native(t, QStringLiteral("ParFile/SegAdm.Par")));
    QFile::setPermissions(par, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(t->mainwin.MainWindow->close());
}

// The option record and the box codes unreadable (mode 000): each is named
// as unreadable, with the reason, not as a format error; neither is set
// aside, copied or written over.
TEST(SettingsTrouble, UnreadableSettingsFilesAreNamedAsUnreadableAndLeftAsTheyStand)
{
    TestConsoleApp t;
    writeLab(t);
    const std::map<QString, QByteArray> before = filesIn(t, QStringLiteral("ParFile"));
    const QStringList unreadable = {QStringLiteral("ParFile/AdvanceOption.Par"), QStringLiteral("ParFile/BoxCode.Par")};
    PermissionsHold hold;
    ASSERT_TRUE(hold.active());
    for (const QString &file : unreadable)
        ASSERT_TRUE(QFile::setPermissions(t.folder() + QLatin1Char('/') + file, {}));

    ASSERT_EQ(t.start(), StartupResult::Running);
    const QString told = t.messages.join(QLatin1Char('\n'));
    for (const QString &file : unreadable) {
        EXPECT_TRUE(told.contains(t->texts.value("MStr_FileUnreadable").arg(PermissionDenied) + QStringLiteral("\r\n")
                                  + native(t, file)))
            << told.toStdString();
    }
    EXPECT_FALSE(told.contains(t->texts.value("MStr_FileFormatErr"))) << told.toStdString();
    ASSERT_TRUE(t->mainwin.MainWindow->close());

    for (const QString &file : unreadable)
        QFile::setPermissions(t.folder() + QLatin1Char('/') + file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(filesIn(t, QStringLiteral("ParFile")), before) << "nothing set aside, copied or written over";
}

// An option record with values out of range (the language 255, the port
// 99, the seat count -7) is the file named, with those lines; the intact
// box codes and seat places are read as they stand, not set aside.
TEST(SettingsTrouble, AnOptionRecordOutOfRangeIsNamedAndTheIntactFilesAreNotBlamed)
{
    TestConsoleApp t;
    writeLab(t);
    QList<QByteArray> lines = fileLines(t.readFile(QStringLiteral("ParFile/AdvanceOption.Par")));
    ASSERT_EQ(lines.size(), 126);
    lines[0] = "255";
    lines[2] = "99";
    lines[17] = "-7";
    const QByteArray record = lines.join("\r\n") + "\r\n";
    t.writeFile(QStringLiteral("ParFile/AdvanceOption.Par"), record);

    ASSERT_EQ(t.start(), StartupResult::Running);
    ASSERT_EQ(t.messages.size(), 1) << t.messages.join(QStringLiteral(" | ")).toStdString();
    const QString told = t.messages.first();
    EXPECT_TRUE(told.startsWith(t->texts.value("MStr_ValuesOutOfRange").arg(QStringLiteral("1 = 255, 3 = 99, 18 = -7"))
                                + QStringLiteral("\r\n") + native(t, QStringLiteral("ParFile/AdvanceOption.Par"))))
        << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("BoxCode.Par")) || told.contains(QStringLiteral("SiteLocate.Par")));
    EXPECT_EQ(t->core.SeatCount, 64);
    EXPECT_EQ(t->options.OptTextLang, 2);
    EXPECT_EQ(t->options.OptCom, 1);
    EXPECT_EQ(t->seats.BoxCodes[8].Voq1, QStringLiteral("8"));
    EXPECT_EQ(t->seats.SeatLocate[8].Col, QStringLiteral("8"));
    ASSERT_TRUE(t->mainwin.MainWindow->close());

    const QDir par(t.folder() + QStringLiteral("/ParFile"));
    EXPECT_EQ(par.entryList({QStringLiteral("BoxCode.Par.*"), QStringLiteral("SiteLocate.Par.*")}, QDir::Files),
              QStringList());
    const QStringList kept = par.entryList({QStringLiteral("AdvanceOption.Par.damaged-*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(t.readFile(QStringLiteral("ParFile/") + kept.first()), record);
}

// An option record of 64 MB (sparse: it costs no disk) is refused at once
// for its size: no copy of it, no time or memory spent reading it.
TEST(SettingsTrouble, AHugeOptionRecordIsRefusedForItsSizeWithoutACopy)
{
    TestConsoleApp t;
    writeLab(t);
    constexpr qint64 size = 64 * 1024 * 1024;
    const QString path = t.folder() + QStringLiteral("/ParFile/AdvanceOption.Par");
    ASSERT_TRUE(QFile::resize(path, size));
    // The defaults owe a settings backup: the teacher closes its window.
    ModalAnswerer<SaveSysFileForm> backupWindow;

    const long peakBefore = peakResidentKb();
    QElapsedTimer timer;
    timer.start();
    ASSERT_EQ(t.start(), StartupResult::Running);
    EXPECT_LT(timer.elapsed(), 10000);
    if (ResidentMemoryMeasures) {
        EXPECT_LT(peakResidentKb() - peakBefore, 48 * 1024) << "the file is not read whole";
    }
    ASSERT_FALSE(t.messages.isEmpty());
    EXPECT_TRUE(t.messages.first().startsWith(t->texts.value("MStr_FileTooLarge").arg(size) + QStringLiteral("\r\n")
                                              + QDir::toNativeSeparators(path)))
        << t.messages.first().toStdString();
    const QDir par(t.folder() + QStringLiteral("/ParFile"));
    EXPECT_EQ(par.entryList({QStringLiteral("AdvanceOption.Par.*")}, QDir::Files), QStringList()) << "no copy";
    // The next save sets the record aside and names it as the start did.
    t.messages.clear();
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    const QStringList aside = t.messages.filter(QDir::toNativeSeparators(path));
    ASSERT_EQ(aside.size(), 1) << t.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(aside.first().startsWith(t->texts.value("MStr_FileTooLarge").arg(size) + QStringLiteral("\r\n")
                                         + QDir::toNativeSeparators(path)))
        << aside.first().toStdString();
    ASSERT_TRUE(t->mainwin.MainWindow->close());
}

namespace {

QStringList *capturedWarnings = nullptr;

void captureWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (capturedWarnings && type == QtWarningMsg) {
        capturedWarnings->append(message);
    }
}

// The lines the console writes to stderr while this lives.
class StderrLines {
public:
    StderrLines() : previous_(qInstallMessageHandler(captureWarning)) { capturedWarnings = &lines; }
    ~StderrLines()
    {
        capturedWarnings = nullptr;
        qInstallMessageHandler(previous_);
    }
    QStringList lines;

private:
    QtMessageHandler previous_;
};

} // namespace

// German (a language from a file) whose file gives no text: every caption
// shows its key's name, as a missing key does, and one line on stderr and
// on the status bar names the file. A file that lacks only some keys shows
// their names and says nothing, as translators' files may.
TEST(SettingsTrouble, ALanguageFileThatGivesNoTextIsNamedOnceOnStderrAndTheStatusBar)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        bool unreadable;
        bool named;
    };
    const Case cases[] = {
        {"unreadable", "[Option]\r\nSysFontName=Arial\r\n[Message]\r\nMStr_Ok=OK\r\n", true, true},
        {"no language file in it", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), false, true},
        {"some keys only", "[Option]\r\nSysFontName=Arial\r\n[Message]\r\nMStr_Ok=OK\r\n", false, false},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        TestConsoleApp t;
        writeLab(t, [](AdvanceOptions &o) { o.OptTextLang = 4; });
        const QString relative = QStringLiteral("Language/German1.Lng");
        t.writeFile(relative, test.bytes);
        PermissionsHold hold;
        ASSERT_TRUE(hold.active());
        if (test.unreadable) {
            ASSERT_TRUE(QFile::setPermissions(t.folder() + QLatin1Char('/') + relative, {}));
        }
        StderrLines stderrLines;

        ASSERT_EQ(t.start(), StartupResult::Running);
        MainForm &main = *t->mainwin.MainWindow;
        EXPECT_TRUE(main.windowTitle().contains(QStringLiteral("MStr_MainFormTitle"))) << main.windowTitle().toStdString();
        const QString file = native(t, relative);
        const QStringList naming = stderrLines.lines.filter(file);
        const QString status = main.StatusBar()->currentMessage();
        if (test.named) {
            EXPECT_EQ(naming.size(), 1) << stderrLines.lines.join(QStringLiteral(" | ")).toStdString();
            EXPECT_EQ(status, t->texts.value("MStr_LanguageFileUnusable").arg(file));
            EXPECT_TRUE(status.contains(file));
        }
        // The notice stands alone in the bar: its panels are not drawn over it.
        for (int panel = 1; panel <= 6; ++panel) {
            EXPECT_EQ(main.StatusPanel(panel)->isVisible(), !test.named) << "panel " << panel;
        }
        if (!test.named) {
            EXPECT_TRUE(naming.isEmpty());
            EXPECT_TRUE(status.isEmpty()) << status.toStdString();
            EXPECT_EQ(t->texts.value("MStr_Ok"), QStringLiteral("OK"));
        }
        ASSERT_TRUE(main.close());
    }
}

// A language file the console must not read: a named pipe that a writer
// holds open with a whole language file waiting in it, a file one byte past
// the bound and one of 300 MB (sparse), each starting with that language
// file. Each is named at once on the status bar and on stderr for what is
// wrong with it; nothing of it is read (every caption shows its key's name,
// the pipe still holds every byte); the start goes on as for an unreadable
// language file, and the file stays as it is.
TEST(SettingsTrouble, ALanguageFileThatIsNoRegularFileOrFarTooLargeIsNamedAtOnceAndNotRead)
{
    const QByteArray german = "[Option]\r\nSysFontName=Arial\r\n[Message]\r\nMStr_Ok=Gut\r\n"
                              "MStr_MainFormTitle=Konsole\r\n";
    struct Case {
        const char *name;
        qint64 size; // 0: a named pipe
    };
    const Case cases[] = {
        {"a named pipe", 0},
        {"one byte past the bound", ProfileFile::MaxFileBytes + 1},
        {"300 MB", qint64(300) * 1024 * 1024},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        TestConsoleApp t;
        writeLab(t, [](AdvanceOptions &o) { o.OptTextLang = 4; });
        const QString relative = QStringLiteral("Language/German1.Lng");
        const QString path = t.folder() + QLatin1Char('/') + relative;
        std::unique_ptr<HeldPipe> pipe;
        if (test.size == 0) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            pipe = std::make_unique<HeldPipe>(path, german);
            ASSERT_TRUE(pipe->made());
        } else {
            t.writeFile(relative, german);
            ASSERT_TRUE(QFile::resize(path, test.size));
        }
        StderrLines stderrLines;
        const long peakBefore = peakResidentKb();

        QElapsedTimer timer;
        timer.start();
        ASSERT_EQ(t.start(), StartupResult::Running);
        EXPECT_LT(timer.elapsed(), 1000);
        MainForm &main = *t->mainwin.MainWindow;
        const QString file = native(t, relative);
        const QString named = test.size == 0 ? t->texts.value("MStr_LanguageFileNotRegular").arg(file)
                                             : t->texts.value("MStr_LanguageFileTooLarge").arg(file).arg(test.size);
        EXPECT_EQ(main.StatusBar()->currentMessage(), named);
        EXPECT_EQ(stderrLines.lines.filter(file).size(), 1) << stderrLines.lines.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(t->texts.value("MStr_Ok"), QStringLiteral("MStr_Ok")) << "nothing of the file is read";
        EXPECT_TRUE(main.windowTitle().contains(QStringLiteral("MStr_MainFormTitle"))) << main.windowTitle().toStdString();
        if (pipe) {
            EXPECT_EQ(pipe->waiting(), german.size()) << "nothing is taken from the pipe";
        }
        if (ResidentMemoryMeasures) {
            EXPECT_LT(peakResidentKb() - peakBefore, 48 * 1024) << "the file is not read";
        }
        ASSERT_TRUE(main.close());

        const QFileInfo after(path);
        if (pipe) {
            EXPECT_FALSE(after.isFile()) << "the pipe is left where it is";
            EXPECT_EQ(pipe->waiting(), german.size());
        } else {
            EXPECT_EQ(after.size(), test.size);
            EXPECT_TRUE(t.readFile(relative).startsWith(german)) << "not written over";
        }
    }
}

// A folder or a named pipe in place of a settings file is named as no
// regular file, not as a format error, at the start and when the next save
// sets it aside; nothing is taken from the pipe.
TEST(SettingsTrouble, AFolderOrANamedPipeInPlaceOfASettingsFileIsNamedAsNoRegularFile)
{
    struct Case {
        const char *name;
        const char *file;
        bool pipe;
        bool savedAtClose; // the end of the run saves it, setting the folder aside
    };
    const Case cases[] = {
        {"a folder", "ParFile/BoxCode.Par", false, false},
        {"a named pipe", "ParFile/BoxCode.Par", true, false},
        {"a folder for the teacher list", "Class/TeacherInfo.Par", false, true},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        TestConsoleApp t;
        writeLab(t);
        const QString relative = QString::fromLatin1(test.file);
        const QString path = t.folder() + QLatin1Char('/') + relative;
        const QByteArray waiting = t.readFile(relative);
        QFile::remove(path);
        std::unique_ptr<HeldPipe> pipe;
        if (test.pipe) {
            pipe = std::make_unique<HeldPipe>(path, waiting);
            ASSERT_TRUE(pipe->made());
        } else {
            ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
        }

        QElapsedTimer timer;
        timer.start();
        ASSERT_EQ(t.start(), StartupResult::Running);
        EXPECT_LT(timer.elapsed(), 1000);
        const QString named = t->texts.value("MStr_FileNotRegular") + QStringLiteral("\r\n") + native(t, relative);
        ASSERT_FALSE(t.messages.isEmpty());
        EXPECT_TRUE(t.messages.first().startsWith(named)) << t.messages.first().toStdString();
        const QString told = t.messages.join(QLatin1Char('\n'));
        EXPECT_FALSE(told.contains(t->texts.value("MStr_FileFormatErr"))) << told.toStdString();
        if (pipe) {
            EXPECT_EQ(pipe->waiting(), waiting.size()) << "nothing is taken from the pipe";
        }
        t.messages.clear();
        ASSERT_TRUE(t->mainwin.MainWindow->close());
        const QStringList aside = t.messages.filter(native(t, relative));
        EXPECT_EQ(aside.size(), test.savedAtClose ? 1 : 0) << t.messages.join(QLatin1Char('\n')).toStdString();
        for (const QString &message : aside) {
            EXPECT_TRUE(message.startsWith(named)) << message.toStdString();
        }
    }
}
