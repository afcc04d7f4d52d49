// The course-work download's file-list and result lines, Add's refusals
// and the job table's reset, character for character.
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/program_folders.h"
#include "core/seat_tables_state.h"
#include "coursework/acc_download_job.h"
#include "coursework/coursework_audio.h"
#include "coursework/coursework_state.h"
#include "hostlink/hostlink_state.h"
#include "support/test_console.h"
#include "texts/language_loading.h"
#include "texts/text_sets.h"
#include "usbxfer/download_script_rules.h"
#include "usbxfer/download_tables.h"
#include "usbxfer/material_load_state.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh TestConsole. SetUp scans the fixed drives, loads the work driver and
// loads language 2 with its option and message texts, so that the result lines and refusal keys
// below come from that language set.
class AccDownloadJob : public ::testing::Test {
protected:
    void SetUp() override
    {
        ScanFixedDrives(c());
        LoadWorkDriver(c());
        LoadLanguage(c(), 2);
        ApplyOptionTexts(c(), 2);
        ApplyMessageTexts(c(), 2);
    }
    Console &c() { return t.console(); }
    // The job lives inside the console, so rows written through job() are the same rows that the
    // formatting and reset functions read.
    LoadJob &job() { return c().coursework.AccDownload; }
    void choose(int n, AccEntryKind kind, const QString &fileName)
    {
        const bool teacher = kind == AccEntryKind::Teacher;
        job().LoadScriptTable[size_t(ScriptRowOf(n, teacher ? ScriptTrack::Teacher : ScriptTrack::Students))] =
            {true, teacher, !teacher, QStringLiteral("C:\\Course\\") + fileName, fileName, QString()};
    }
    void seat(int seat, qint16 student)
    {
        // seat(4, 5) puts student 5 at seat 4; only active seats are read as holding a student.
        c().seats.SeatInfo[seat].Active = true;
        c().seats.SeatInfo[seat].SeatText = student;
    }
    TestConsole t;
};

// The name is right-aligned in 17 columns after the bracketed two-digit number, then two blanks
// follow. A base of ten characters is kept whole, but ABCDEFGHIJK, at eleven, becomes ABCDEFGHI~.
// For ABCDEFGH IJK the first nine characters end in a blank, and the result is ABCDEFGH~.
TEST_F(AccDownloadJob, FileLinesRightAlignTheNameAndCutALongBase)
{
    struct Case {
        int n;
        QString fileName;
        QString line;
    };
    const Case cases[] = {
        {5, QStringLiteral("LESSON1.MP3"), QStringLiteral("[ 05 ]      LESSON1.MP3  ")},
        {12, QStringLiteral("ABCDEFGHIJ.MP3"), QStringLiteral("[ 12 ]   ABCDEFGHIJ.MP3  ")},
        {99, QStringLiteral("ABCDEFGHIJK.MP3"), QStringLiteral("[ 99 ]   ABCDEFGHI~.MP3  ")},
        // A blank does not end a cut name.
        {1, QStringLiteral("ABCDEFGH IJK.WAV"), QStringLiteral("[ 01 ]    ABCDEFGH~.WAV  ")},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.fileName.toStdString());
        choose(k.n, AccEntryKind::Student, k.fileName);
        EXPECT_EQ(FormatAccFileLine(c(), k.n, AccEntryKind::Student), k.line);
        // Only a students entry was chosen for this number, so the teacher lookup yields an empty
        // string.
        EXPECT_EQ(FormatAccFileLine(c(), k.n, AccEntryKind::Teacher), QString()) << "no teacher entry";
        // The number read back from the formatted line must match the number it was made from.
        EXPECT_EQ(AccFileLineNumber(k.line), k.n);
    }
    // A teacher entry stands before the students' entry of its number.
    choose(5, AccEntryKind::Teacher, QStringLiteral("T.MP3"));
    // Rows chosen in the loop are never cleared, so entries 1, 5, 12 and 99 all stand here. Only
    // the first three lines are checked, in ascending number with the teacher entry first.
    EXPECT_EQ(AccFileLines(c()).mid(0, 3), (QStringList{QStringLiteral("[ 01 ]    ABCDEFGH~.WAV  "),
                                                         QStringLiteral("[ 05 ]            T.MP3  "),
                                                         QStringLiteral("[ 05 ]      LESSON1.MP3  ")}));
}

TEST_F(AccDownloadJob, ResultLinesShowEachBoxByItsState)
{
    seat(4, 5);
    c().classes.Students[5].Name = QStringLiteral("Wang");
    // With four retry passes, passes 1 to 4 of a failed box show the busy text and pass 5 shows
    // its status.
    c().hostlink.Delays.UsbRetryPasses = 4;
    // The line functions read the tables of the active download, and the pointer is cleared again
    // at the end.
    c().download.Active = &job();
    SetLoadSeatStatus(c(), 5, QStringLiteral("G"));
    // The copied count is right-aligned in four columns: "   3".
    job().LoadSeatTable[5].FilesCopied = 3;
    SetLoadSeatStatus(c(), 0, QStringLiteral("F"));
    struct Case {
        const char *what;
        QString className;
        int row;
        int pass;
        bool skip;
        std::optional<QString> line;
    };
    const std::optional<QString> none;
    const Case done[] = {
        {"no class, no names", {}, 5, 1, false, QStringLiteral("   5.  G:   3 OK")},
        {"the teacher box", {}, 0, 1, false, QStringLiteral("   T.  F:   0 OK")},
        {"with a class", QStringLiteral("5A"), 5, 1, false, QStringLiteral("   5.  Wang          G:   3 OK")},
        {"a student without a seat", {}, 9, 1, false, none},
    };
    for (const Case &k : done) {
        SCOPED_TRACE(k.what);
        // With no current class the name column is left out. With class 5A, the student's name is
        // padded to 14 characters before the status.
        c().core.CurrentClass = k.className;
        EXPECT_EQ(LoadSeatLine(c(), k.row, k.pass, k.skip), k.line);
    }
    // A copy error replaces the file count with DISK FULL.
    job().LoadSeatTable[5].CopyError = true;
    EXPECT_EQ(AccJobLine(c(), 5, 1, false), QStringLiteral("   5.  G:   DISK FULL"));
    SetLoadSeatStatus(c(), 5, QStringLiteral("?"));
    const Case failed[] = {
        {"pass 1: tried again", {}, 5, 1, false, QStringLiteral("   5.        The box is busy")},
        {"pass 4 of 4 retries: tried again", {}, 5, 4, false, QStringLiteral("   5.        The box is busy")},
        {"pass 5: failed for good", {}, 5, 5, false, QStringLiteral("   5.         ?")},
        {"only the boxes with a drive", {}, 5, 1, true, none},
    };
    for (const Case &k : failed) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(AccJobLine(c(), k.row, k.pass, k.skip), k.line);
    }
    // With skip set, row 5, now failed with "?", is left out, so only the teacher box's OK line
    // remains.
    EXPECT_EQ(LoadSeatLines(c(), 0, true), QStringList{QStringLiteral("   T.  F:   0 OK")});
    c().download.Active = nullptr;
}

TEST_F(AccDownloadJob, AddRefusesWithoutSegmentAudioOrSegmentFile)
{
    const QString course = c().folders.drives.root(u'C') + QStringLiteral("/Course");
    ASSERT_TRUE(QDir().mkpath(course));
    // a.MAT and notes.MAT exist, so a.b.wav and notes.txt are refused for their kind and not for a
    // missing segment file. talk.wav has no segment file beside it.
    for (const char *name : {"lesson.mp3", "lesson.MAT", "talk.wav", "a.b.wav", "a.MAT", "notes.txt", "notes.MAT"}) {
        QFile file(course + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case {
        int segment;
        const char *file;
        QString refusal;
    };
    const Case cases[] = {
        {7, "lesson.mp3", {}},
        {0, "lesson.mp3", QStringLiteral("MStr_SegmentNoSelect")},
        {7, "notes.txt", QStringLiteral("MStr_AcceptWavMp3Kind")},
        {7, "a.b.wav", QStringLiteral("MStr_AcceptWavMp3Kind")},
        {7, "talk.wav", QStringLiteral("MStr_AB_MarkerFileNoFound")},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.file);
        ScriptAddition addition;
        addition.students = true;
        addition.segment = k.segment;
        addition.fileName = QLatin1String(k.file);
        addition.sourcePath = course + QLatin1Char('/') + addition.fileName;
        // An empty refusal means the addition is accepted.
        EXPECT_EQ(AccAdditionRefusal(c(), addition), k.refusal);
    }
}

TEST_F(AccDownloadJob, TheResetsKeepOrClearTheEntriesAndTheMaterialDownloadsOwn)
{
    seat(1, 2);
    seat(2, 6);
    choose(3, AccEntryKind::Student, QStringLiteral("a.MP3"));
    c().download.Material.LoadScriptTable[6].Selected = true;
    job().LoadSeatTable[2].BoxNo = 1;
    ASSERT_TRUE(QDir().mkpath(c().folders.StudentLoadFolder));

    // Passing true clears the seat table's box numbers but keeps the script entries and the
    // student load folder.
    ResetAccJobTable(c(), true);
    EXPECT_EQ(job().LoadSeatTable[2].BoxNo, 0);
    EXPECT_FALSE(FormatAccFileLine(c(), 3, AccEntryKind::Student).isEmpty()) << "kept";
    EXPECT_TRUE(QDir(c().folders.StudentLoadFolder).exists());

    c().options.OptOneBoxDemo = false;
    // Passing false also clears the entries, deletes the student load folder and sets the seat
    // range. With seats 1 and 2 holding students 2 and 6, that range is 1 to 6.
    ResetAccJobTable(c(), false);
    EXPECT_TRUE(FormatAccFileLine(c(), 3, AccEntryKind::Student).isEmpty());
    EXPECT_EQ(c().download.LoadSeatFrom, 1);
    EXPECT_EQ(c().download.LoadSeatTo, 6);
    EXPECT_FALSE(QDir(c().folders.StudentLoadFolder).exists());
    // The reset touches only the course-work job, so the material download's own script row stays
    // selected.
    EXPECT_TRUE(c().download.Material.LoadScriptTable[6].Selected) << "the material download's script stays";

    c().options.OptOneBoxDemo = true;
    ResetAccJobTable(c(), false);
    EXPECT_EQ(c().download.LoadSeatTo, 0) << "the one-box demonstration serves one box";
}

} // namespace
