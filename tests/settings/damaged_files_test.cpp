// Settings and people files that a start-up could not read completely keep
// their original bytes through the start, the saves of their tables and the
// shutdown, and the teacher is told which files they are.
#include "app/startup.h"
#include "boxcmd/channel_info_file.h"
#include "camera/camera_settings_files.h"
#include "classes/teacher_files.h"
#include "core/core_state.h"
#include "core/damaged_files.h"
#include "core/main_windows_state.h"
#include "core/option_record.h"
#include "core/program_folders.h"
#include "core/save_sys_file_form.h"
#include "core/settings_files.h"
#include "core/text_variables.h"
#include "fixture_lines.h"
#include "hostlink/link_delays.h"
#include "mainwin/main_form.h"
#include "panel/panel_settings_files.h"
#include "seatmap/seat_settings_files.h"
#include "support/modal_answerer.h"
#include "support/test_console_app.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace {

// A file the console saves back, and one save of its table as the teacher
// (or the console) would make it.
struct SavedFile {
    const char *path; // below the program folder
    std::function<bool(Console &)> save;
};

const std::vector<SavedFile> &savedFiles()
{
    static const std::vector<SavedFile> files = {
        {"ParFile/AdvanceOption.Par", SaveAdvanceOptions},
        {"ParFile/WorkDriver.Par", SaveWorkDriver},
        {"ParFile/DelayTime.Par", SaveLinkDelays},
        {"ParFile/ChannelInfo.Par", SaveChannelInfo},
        {"ParFile/BoxCode.Par", [](Console &c) { return SaveBoxCodes(c, PageSaveForced); }},
        {"ParFile/PcNo.Par", [](Console &c) { return SavePcNo(c, PageSaveForced); }},
        {"ParFile/SiteLineColor.Par", SaveSiteLineColor},
        {"ParFile/SiteLocate.Par", [](Console &c) { return SaveSiteLocate(c, PageSaveForced); }},
        {"ParFile/SysFileBackupInfo.Par", SaveSysFileBackupInfo},
        {"ParFile/RefColor.Par", [](Console &c) { return SaveRefColor(c, 1); }},
        {"ParFile/SelfDefBlockTeam.Par", SaveSelfDefBlockTeam},
        // The manual send window reads its file when it opens, then saves.
        {"ParFile/Protocol.Par", [](Console &c) { LoadProtocol(c); return SaveProtocol(c); }},
        {"ParFile/MusicMake.Par", SaveMusicMake},
        {"ParFile/SegAdm.Par", SaveSegAdm},
        {"ParFile/VideoChannel.Par", [](Console &c) { return SaveVideoChannel(c, PageSaveForced); }},
        {"ParFile/MoveCcdInfo.Par", SaveMoveCcdInfo},
        {"ParFile/MoveCcdPos.Par", [](Console &c) { return SaveMoveCcdPos(c, true, QString()); }},
        {"ParFile/TranRoom.Par", [](Console &c) { return SaveTranRoom(c, PageSaveForced); }},
        {"ParFile/VideoComb.Par", SaveVideoComb},
        {"ParFile/PlayArea.Par", [](Console &c) { return SavePlayArea(c, PageSaveForced); }},
        {"ParFile/Network.Par", SaveNetwork},
        {"ParFile/HubPos.Par", SaveHubPos},
        {"ParFile/MusicComb.Par", SaveMusicComb},
        {"ParFile/BoxIP.Par", SaveBoxIP},
        {"Class/TeacherInfo.Par", SaveTeacherInfo},
    };
    return files;
}

// A readable start of a file: twelve numbers, the shape most of them have,
// fewer lines than any of them holds.
QByteArray plainFile()
{
    FixtureLines f;
    for (int i = 0; i < 12; ++i)
        f.num(i % 3);
    return f.bytes();
}

QByteArray replaceLine(const QByteArray &file, const QByteArray &line)
{
    QList<QByteArray> lines = fileLines(file);
    lines[lines.size() / 2] = line;
    return lines.join("\r\n") + "\r\n";
}

QByteArray utf16(const QByteArray &file)
{
    QByteArray out("\xff\xfe", 2);
    for (char c : file)
        out.append(c).append('\0');
    return out;
}

QByteArray garbage(int size)
{
    std::mt19937 random(1234);
    QByteArray bytes(size, '\0');
    for (char &c : bytes)
        c = char(random() & 0xFF);
    return bytes;
}

struct Damage {
    const char *name;
    std::function<QByteArray(const QByteArray &readable)> make;
};

const Damage damages[] = {
    {"bad value in mid-file", [](const QByteArray &f) { return replaceLine(f, "#BAD#"); }},
    {"missing closing quote", [](const QByteArray &f) { return replaceLine(f, "\"Teacher 2"); }},
    {"UTF-16", utf16},
    {"empty", [](const QByteArray &) { return QByteArray(); }},
    {"1 MB of garbage", [](const QByteArray &) { return garbage(1 << 20); }},
};

// A console built as the program builds it, on a program folder of its own,
// with the teacher's answers recorded (TestConsoleApp answers OK).
class ProgramFolder {
public:
    // The bytes are at path, or kept beside it under a name of its own.
    bool originalKept(const QString &relative, const QByteArray &bytes) const
    {
        const QFileInfo info(t.folder() + QLatin1Char('/') + relative);
        for (const QString &name : info.dir().entryList({info.fileName() + QLatin1Char('*')}, QDir::Files)) {
            if (t.readFile(QFileInfo(relative).path() + QLatin1Char('/') + name) == bytes)
                return true;
        }
        return false;
    }

    void close()
    {
        ASSERT_TRUE(t->mainwin.MainWindow->close());
    }

    TestConsoleApp t;
    QStringList &messages = t.messages;
    // A damaged option record can owe a backup; the teacher closes its window.
    ModalAnswerer<SaveSysFileForm> backupWindow;
};

class DamagedFiles : public ::testing::Test, public ProgramFolder {};

} // namespace

TEST_F(DamagedFiles, StartSavesAndShutdownKeepEveryOriginalAndTellTheTeacher)
{
    for (const Damage &damage : damages) {
        SCOPED_TRACE(damage.name);
        ProgramFolder program; // a folder of its own for each kind of damage
        TestConsoleApp &t = program.t;
        const QStringList &messages = program.messages;
        std::map<QString, QByteArray> written;
        for (const SavedFile &file : savedFiles()) {
            const QString path = QLatin1String(file.path);
            const bool teachers = path.endsWith(QLatin1String(TeacherInfoFile));
            written[path] = damage.make(teachers ? teacherFile({1, 2, 3}) : plainFile());
            t.writeFile(path, written[path]);
        }

        ASSERT_EQ(t.start(), StartupResult::Running);
        // Every table is saved once more, as its window or the console would.
        for (const SavedFile &file : savedFiles())
            file.save(t.console());
        program.close();

        const QString told = messages.join(QLatin1Char('\n'));
        for (const SavedFile &file : savedFiles()) {
            const QString path = QLatin1String(file.path);
            SCOPED_TRACE(file.path);
            EXPECT_TRUE(program.originalKept(path, written[path]));
            EXPECT_TRUE(told.contains(QDir::toNativeSeparators(t.folder() + QLatin1Char('/') + path)));
        }
        // One message at the start names them all; none of them comes twice.
        EXPECT_EQ(told.count(QStringLiteral("TeacherInfo.Par\r\n")), 1);
    }
}

TEST_F(DamagedFiles, AFileReadCompletelyIsSavedAsItStandsWithoutAMessage)
{
    t.writeFile(QStringLiteral("Class/TeacherInfo.Par"), teacherFile({1, 2, 3}));
    ASSERT_EQ(t.start(), StartupResult::Running);
    close();
    EXPECT_EQ(t.readFile(QStringLiteral("Class/TeacherInfo.Par")), teacherFile({1, 2, 3}));
    EXPECT_EQ(QDir(t.folder() + QStringLiteral("/Class")).entryList({QStringLiteral("TeacherInfo.Par.*")}, QDir::Files),
              QStringList());
    for (const QString &message : std::as_const(messages))
        EXPECT_FALSE(message.contains(QStringLiteral("TeacherInfo.Par")));
}

// The teacher list with a bad value in row 2: what was read is saved at
// shutdown, and the original lies beside it with the day's date.
TEST_F(DamagedFiles, TheTeacherListKeptBesideItIsTheOriginal)
{
    const QByteArray damaged = replaceLine(teacherFile({1, 2, 3}), "#BAD#");
    t.writeFile(QStringLiteral("Class/TeacherInfo.Par"), damaged);
    ASSERT_EQ(t.start(), StartupResult::Running);
    const QString path = t.folder() + QStringLiteral("/Class/TeacherInfo.Par");
    const QString kept = KeptFilePath(path, QStringLiteral("damaged"), QDate::currentDate(), 1);
    EXPECT_EQ(kept, path + QStringLiteral(".damaged-") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    EXPECT_EQ(t.readFile(QStringLiteral("Class/") + QFileInfo(kept).fileName()), damaged);
    EXPECT_EQ(t->core.TeacherCount, 3) << "the rows before the bad line are read";
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first(), t->texts.value("MStr_FileFormatErr") + QStringLiteral("\r\n")
                                    + QDir::toNativeSeparators(path) + QStringLiteral("\r\n")
                                    + t->texts.value("MStr_BackupPath") + QStringLiteral(" : ")
                                    + QDir::toNativeSeparators(kept));
    close();
    EXPECT_NE(t.readFile(QStringLiteral("Class/TeacherInfo.Par")), damaged);

    // What was saved reads back completely: nothing more is kept or said.
    LoadTeacherInfo(t.console());
    EXPECT_EQ(t->core.TeacherCount, 3);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(QDir(t.folder() + QStringLiteral("/Class")).entryList({QStringLiteral("TeacherInfo.Par.*")}, QDir::Files).size(), 1);
}

// The same damage met again (a later load, the next start) is kept and
// reported once; different damage gets a copy of its own.
TEST_F(DamagedFiles, OneCopyAndOneMessagePerDamage)
{
    Console &c = t.console();
    SetProgramFolders(c);
    c.core.StartupDone = true;
    const QString path = c.parPath(QLatin1String(BoxCodeFile));
    t.writeFile(QStringLiteral("ParFile/BoxCode.Par"), "#BAD#\r\n");
    LoadBoxCodes(c);
    LoadBoxCodes(c);
    EXPECT_EQ(messages.size(), 1);
    t.writeFile(QStringLiteral("ParFile/BoxCode.Par"), "\"open\r\n");
    LoadBoxCodes(c);
    EXPECT_EQ(messages.size(), 2);
    const QDir folder(c.core.ParFolder);
    EXPECT_EQ(folder.entryList({QStringLiteral("BoxCode.Par.damaged-*")}, QDir::Files).size(), 2);
    EXPECT_EQ(t.readFile(QStringLiteral("ParFile/") + QFileInfo(KeptFilePath(path, QStringLiteral("damaged"), QDate::currentDate(), 2)).fileName()),
              QByteArray("\"open\r\n"));
}

// When no copy can be made beside the damaged file, its table is never
// written over it.
TEST_F(DamagedFiles, ADamagedOriginalThatCannotBeKeptIsNotWrittenOver)
{
    Console &c = t.console();
    SetProgramFolders(c);
    const QString path = c.parPath(QLatin1String(SegAdmFile));
    // Every name of the day is taken, by files of other content.
    for (int n = 1; n <= 99; ++n)
        t.writeFile(QStringLiteral("ParFile/") + QFileInfo(KeptFilePath(path, QStringLiteral("damaged"), QDate::currentDate(), n)).fileName(),
                    QByteArray::number(n));
    t.writeFile(QStringLiteral("ParFile/SegAdm.Par"), "#BAD#\r\n");
    LoadSegAdm(c);
    EXPECT_EQ(c.core.UnkeptDamagedFiles, QStringList{path});
    EXPECT_FALSE(SaveSegAdm(c));
    EXPECT_EQ(t.readFile(QStringLiteral("ParFile/SegAdm.Par")), QByteArray("#BAD#\r\n"));

    // Once a name is free, the save moves the original there first.
    QFile::remove(KeptFilePath(path, QStringLiteral("damaged"), QDate::currentDate(), 50));
    EXPECT_TRUE(SaveSegAdm(c));
    EXPECT_EQ(t.readFile(QStringLiteral("ParFile/") + QFileInfo(KeptFilePath(path, QStringLiteral("damaged"), QDate::currentDate(), 50)).fileName()),
              QByteArray("#BAD#\r\n"));
    EXPECT_TRUE(c.core.UnkeptDamagedFiles.isEmpty());
}

// What a rewrite would lose is kept: a teacher list with more after its
// last row; and an option record that is a folder, which reads as nothing,
// is named rather than taken silently for a first run.
TEST_F(DamagedFiles, MoreThanTheConsoleReadsAndAFolderInPlaceOfAFileAreKeptAndNamed)
{
    const QByteArray longer = teacherFile({1, 2, 3}) + "\"a note of the lab's own\"\r\n";
    t.writeFile(QStringLiteral("Class/TeacherInfo.Par"), longer);
    QDir().mkpath(t.folder() + QStringLiteral("/ParFile/AdvanceOption.Par/inside"));
    ASSERT_EQ(t.start(), StartupResult::Running);
    EXPECT_EQ(t->core.TeacherCount, 3);
    EXPECT_TRUE(originalKept(QStringLiteral("Class/TeacherInfo.Par"), longer));
    const QString record = QDir::toNativeSeparators(t.folder() + QStringLiteral("/ParFile/AdvanceOption.Par"));
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                            [&](const QString &m) { return m.contains(record); }))
        << messages.join(QStringLiteral(" | ")).toStdString();
    close();
    EXPECT_TRUE(originalKept(QStringLiteral("Class/TeacherInfo.Par"), longer)) << "after the shutdown's save too";
}
