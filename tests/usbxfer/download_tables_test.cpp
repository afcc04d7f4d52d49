// The material catalogue's lines and entries, the download script's lines
// and selections, the per-box download lines and the resets, character for
// character.
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/program_folders.h"
#include "core/seat_tables_state.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "hostlink/hostlink_state.h"
#include "support/test_console.h"
#include "texts/language_loading.h"
#include "texts/text_sets.h"
#include "usbxfer/download_tables.h"
#include "usbxfer/material_catalogue.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/usb_transfer.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Short names so the case tables below fit one row per line.
constexpr auto T = ScriptTrack::Teacher;
constexpr auto S = ScriptTrack::Students;

// Each test starts from a fresh console with the fixed drives scanned, the work driver loaded and
// language 2 applied. Tests that need byte counting for double-byte names switch language
// themselves.
class DownloadTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        ScanFixedDrives(c());
        LoadWorkDriver(c());
        language(2);
    }
    // The language is loaded first and its option and message texts applied after. A test that
    // switches language gets matching refusal and status texts.
    void language(int code)
    {
        LoadLanguage(c(), code);
        ApplyOptionTexts(c(), code);
        ApplyMessageTexts(c(), code);
    }
    Console &c() { return t.console(); }
    // Overwrites the whole script row of that segment and track. The row is marked selected, and
    // exactly one of its teacher or students flags is set to match the track.
    void choose(int segment, ScriptTrack track, const QString &fileName, const QString &title = {},
                const QString &source = QStringLiteral("C:\\m\\x"))
    {
        LoadScriptRow &row = c().download.Material.LoadScriptTable[size_t(ScriptRowOf(segment, track))];
        row = {true, track == T, track == S, source, fileName, title};
    }
    // Only an active seat maps a student to a box. The student number lands in SeatText.
    void seat(int seat, qint16 student)
    {
        c().seats.SeatInfo[seat].Active = true;
        c().seats.SeatInfo[seat].SeatText = student;
    }
    TestConsole t;
};

// The length loses its blanks ("00 : 01 : 25" shows as 00:01:25). The segment number is padded to
// two digits inside brackets.
TEST_F(DownloadTables, CatalogueLinesShowNumberDateLengthWithoutBlanksAndTitle)
{
    CatalogueEntry &e = c().settings.MaterialCatalogue[5];
    e.Date = SettingsCell::text(QStringLiteral("2002/12/5"));
    e.Length = SettingsCell::text(QStringLiteral("00 : 01 : 25"));
    e.Title = SettingsCell::text(QStringLiteral("Unit 1"));
    EXPECT_EQ(FormatCatalogueLine(c(), 5), QStringLiteral(" [05]  2002/12/5  00:01:25  Unit 1"));
    EXPECT_EQ(FormatCatalogueLine(c(), 7), QStringLiteral(" [07]    00:00:00  ")) << "a cleared entry";
    EXPECT_EQ(FormatCatalogueLine(c(), 99).left(5), QStringLiteral(" [99]"));
    // The number is read back from the bracket, so a line from the list box identifies its
    // segment.
    EXPECT_EQ(SegmentOfListLine(QStringLiteral(" [07]    00:00:00  ")), 7);
}

// With no current teacher the entry is marked Public; once a teacher is set, their name replaces
// it on the next write.
TEST_F(DownloadTables, ACatalogueEntryBelongsToTheTeacherOrToThePublic)
{
    // The stamp on 2024-05-06 10:05:03 shows as 2024/5/6 and 10:05:03. The date has no leading
    // zeros; the time keeps them.
    t.clock().setDateTime(QDateTime(QDate(2024, 5, 6), QTime(10, 5, 3)));
    SetCatalogueEntry(c(), 12, QStringLiteral("Greetings"), QStringLiteral("--:--:--"));
    const CatalogueEntry &e = c().settings.MaterialCatalogue[12];
    EXPECT_EQ(e.ClassName.toText(), QStringLiteral("Public"));
    EXPECT_EQ(e.Date.toText(), QStringLiteral("2024/5/6"));
    EXPECT_EQ(e.Time.toText(), QStringLiteral("10:05:03"));
    EXPECT_EQ(FormatCatalogueLine(c(), 12), QStringLiteral(" [12]  2024/5/6  --:--:--  Greetings"));
    c().core.CurrentTeacher = QStringLiteral("Ann");
    SetCatalogueEntry(c(), 12, QStringLiteral("Unit 2"), QStringLiteral("--:--:--"));
    EXPECT_EQ(e.ClassName.toText(), QStringLiteral("Ann"));
    EXPECT_FALSE(QFile::exists(c().parPath(QStringLiteral("MusicMake.Par")))) << "the caller saves";
}

// The name column is padded with blanks to 16 bytes ("Unit1.WAV" is 9 bytes plus 7 blanks). A base
// name longer than ten bytes is cut to nine and marked with ~. An upper-case VOA name is shown as
// its box number, while a lower-case voa is shown unchanged.
TEST_F(DownloadTables, ScriptLinesCutLongNamesByBytesAndShowBoxSegmentsByNumber)
{
    struct Case {
        int segment;
        ScriptTrack track;
        const char16_t *file;
        const char16_t *title;
        const char16_t *line;
    };
    const Case cases[] = {
        {5, T, u"Unit1.WAV", u"", u" [05  T ]  Unit1.WAV       "},
        {5, S, u"Unit1.WAV", u"Greetings", u" [05  S ]  Unit1.WAV       Greetings"},
        {7, S, u"Conversation12.WAV", u"Talk", u" [07  S ]  Conversat~.WAV  Talk"},
        // A blank at the cut does not end the name.
        {8, S, u"Greeting words.MP3", u"", u" [08  S ]  Greeting~.MP3   "},
        {9, S, u"05.VOA", u"From the box", u" [09  S ]  No. 05          From the box"},
        {10, S, u"05.voa", u"", u" [10  S ]  05.voa          "},
        {11, T, u"Update.BIN", u"", u" [11  T ]  Update.BIN      "},
        // Exactly ten bytes stay whole; a name of 14 bytes or more gets no blanks.
        {12, T, u"abcdefghij.MP3", u"", u" [12  T ]  abcdefghij.MP3  "},
    };
    // Each case fills its own segment, so earlier rows stay chosen and feed the ScriptLines count
    // below.
    for (const Case &k : cases) {
        choose(k.segment, k.track, QString::fromUtf16(k.file), QString::fromUtf16(k.title));
        EXPECT_EQ(FormatScriptLine(c(), k.segment, k.track), QString::fromUtf16(k.line)) << k.segment;
    }
    // A row that is not chosen, or chosen for the other kind of box, has no line.
    EXPECT_EQ(FormatScriptLine(c(), 13, T), QString());
    // The row stays selected, but without its teacher flag the teacher line disappears.
    c().download.Material.LoadScriptTable[size_t(ScriptRowOf(5, T))].ForTeacher = false;
    EXPECT_EQ(FormatScriptLine(c(), 5, T), QString());
    // Lines come in segment order. Of the eight rows, only segment 5's teacher row was hidden,
    // leaving seven and making segment 5's student row first.
    EXPECT_EQ(ScriptLines(c()).first(), QStringLiteral(" [05  S ]  Unit1.WAV       Greetings"));
    EXPECT_EQ(ScriptLines(c()).size(), 7);
}

TEST_F(DownloadTables, ScriptLinesCountDoubleByteNamesInBytes)
{
    language(1);
    // Six characters of two bytes: the cut at nine bytes keeps four, the
    // last of which (double-byte) goes too.
    choose(3, S, QStringLiteral("中文名字測試.WAV"), QStringLiteral("課"));
    // Padding also counts bytes: three double-byte characters, the ~ and .WAV make 11 bytes, plus
    // 5 blanks gives 16.
    EXPECT_EQ(FormatScriptLine(c(), 3, S), QStringLiteral(" [03  S ]  中文名~.WAV     課"));
    choose(4, T, QStringLiteral("中文名字.MP3"));
    // Four double-byte characters are 8 bytes, within ten, so the name stays whole and gets 4
    // blanks.
    EXPECT_EQ(FormatScriptLine(c(), 4, T), QStringLiteral(" [04  T ]  中文名字.MP3    "));
}

// Delete reads the segment and the track of each selected line.
TEST_F(DownloadTables, AScriptLineNamesItsSegmentAndTrack)
{
    choose(5, T, QStringLiteral("a.WAV"));
    choose(5, S, QStringLiteral("a.WAV"));
    choose(15, T, QStringLiteral("b.MP3"));
    // Within a segment, the teacher line comes before the students line.
    const QStringList lines = ScriptLines(c());
    ASSERT_EQ(lines.size(), 3);
    // The expected order matches the listing order asserted above, so index i names line i.
    const std::pair<int, ScriptTrack> named[] = {{5, T}, {5, S}, {15, T}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ScriptLineSegment(lines[i]), named[i].first) << lines[i].toStdString();
        EXPECT_EQ(ScriptLineTrack(lines[i]), named[i].second) << lines[i].toStdString();
    }
}

// Only selected rows count, and the extension matches regardless of case ("talk.wav").
TEST_F(DownloadTables, TheSelectionNeedsTheConverterOnlyForWavFiles)
{
    choose(1, T, QStringLiteral("a.MP3"));
    EXPECT_FALSE(SelectionHasWav(c()));
    choose(2, S, QStringLiteral("talk.wav"));
    EXPECT_TRUE(SelectionHasWav(c()));
    c().download.Material.LoadScriptTable[size_t(ScriptRowOf(2, S))].Selected = false;
    EXPECT_FALSE(SelectionHasWav(c()));
}

TEST_F(DownloadTables, ClearingASegmentTakesItsTracksAndSegmentZeroTakesAll)
{
    for (int segment : {4, 9}) {
        choose(segment, T, QStringLiteral("a.MP3"));
        choose(segment, S, QStringLiteral("a.MP3"));
    }
    // Here only segment 4's teacher track is cleared and its students track survives.
    ClearScriptSelection(c(), 4, true, false);
    EXPECT_FALSE(ScriptTrackChosen(c(), 4, T));
    EXPECT_TRUE(ScriptTrackChosen(c(), 4, S));
    // Segment 0 clears every row. The loop below checks that the file names are emptied too, not
    // just deselected.
    ClearScriptSelection(c(), 0, false, false);
    EXPECT_EQ(ScriptLines(c()), QStringList());
    for (int row = 1; row <= ScriptRows; ++row)
        EXPECT_TRUE(c().download.Material.LoadScriptTable[size_t(row)].FileName.isEmpty()) << row;
}

// SegAdm.Par as the core writes it: every segment locked with no name but
// those given.
QByteArray segAdmBytes(const std::map<int, QByteArray> &open)
{
    // Each of the 99 segments takes two lines: a #TRUE# or #FALSE# flag and a quoted name.
    // Segments missing from the map get #FALSE# and an empty name.
    QByteArray bytes;
    for (int segment = 1; segment <= 99; ++segment) {
        const auto it = open.find(segment);
        bytes += it == open.end() ? QByteArray("#FALSE#\r\n\"\"\r\n") : "#TRUE#\r\n\"" + it->second + "\"\r\n";
    }
    return bytes;
}

// Counting rewrites SegAdm.Par on every call. A segment chosen for the students loses its #TRUE#
// flag and name. A segment chosen only for the teacher keeps its own.
TEST_F(DownloadTables, CountingTheSelectionLocksTheStudentsSegmentsAndSavesTheLocks)
{
    for (int segment : {3, 6})
        c().settings.SegmentLockTable[size_t(segment)] = {SettingsCell::flag(true), SettingsCell::text(QStringLiteral("Ann"))};
    choose(3, T, QStringLiteral("a.MP3"));
    int teacher = -1;
    int students = -1;
    CountScriptSelection(c(), teacher, students);
    EXPECT_EQ(teacher, 1);
    EXPECT_EQ(students, 0);
    EXPECT_EQ(t.readFile(QStringLiteral("ParFile/SegAdm.Par")), segAdmBytes({{3, "Ann"}, {6, "Ann"}}))
        << "saved although nothing changed";

    choose(6, S, QStringLiteral("b.MP3"));
    choose(7, S, QStringLiteral("c.MP3"));
    // Segment 6, chosen for the students, drops out of the file. Segment 3, teacher only, stays
    // "Ann". Segment 7 is counted too, making two students rows.
    CountScriptSelection(c(), teacher, students);
    EXPECT_EQ(teacher, 1);
    EXPECT_EQ(students, 2);
    EXPECT_EQ(t.readFile(QStringLiteral("ParFile/SegAdm.Par")), segAdmBytes({{3, "Ann"}}));
}

// The table is indexed by student number, with 0 standing for the teacher. The box number comes
// from the student's seat (student 5 sits at seat 4) or 81 for the teacher. The teacher's name is
// stored trimmed.
TEST_F(DownloadTables, DownloadLinesShowEachBoxByItsState)
{
    seat(4, 5);
    c().classes.Students[5].Name = QStringLiteral("Wang");
    c().core.CurrentTeacher = QStringLiteral(" Ann ");
    c().hostlink.Delays.UsbRetryPasses = 4;

    SetLoadSeatStatus(c(), 5, QStringLiteral("F"));
    c().download.Material.LoadSeatTable[5].FilesCopied = 3;
    SetLoadSeatStatus(c(), 0, QStringLiteral("G"));
    EXPECT_EQ(c().download.Material.LoadSeatTable[0].StudentName, QStringLiteral("Ann"));
    EXPECT_EQ(c().download.Material.LoadSeatTable[0].BoxNo, 81);
    EXPECT_EQ(c().download.Material.LoadSeatTable[5].BoxNo, 4);

    // No class loaded: no names.
    EXPECT_EQ(LoadSeatLine(c(), 5, 1, false), QStringLiteral("   5.  F:  3  OK"));
    // The teacher's line shows T in place of a seat number.
    EXPECT_EQ(LoadSeatLine(c(), 0, 1, false), QStringLiteral("   T.  G:  0  OK"));
    c().core.CurrentClass = QStringLiteral("5A");
    // With a class loaded, the name takes a 14-column field after the seat.
    EXPECT_EQ(LoadSeatLine(c(), 5, 1, false), QStringLiteral("   5.  Wang          F:  3  OK"));
    c().download.Material.LoadSeatTable[5].CopyError = true;
    // A copy error replaces the copied count with DISK FULL.
    EXPECT_EQ(LoadSeatLine(c(), 5, 1, false), QStringLiteral("   5.  Wang          F:     DISK FULL"));

    SetLoadSeatStatus(c(), 5, QStringLiteral("?"));
    EXPECT_FALSE(c().download.Material.LoadSeatTable[5].CopyError) << "a new attempt starts clean";
    // With four retry passes set, a "?" box reads as busy on pass 4. It shows the bare ? only once
    // pass 5 exceeds the retries. The true flag suppresses a student's line.
    EXPECT_EQ(LoadSeatLine(c(), 5, 4, false), QStringLiteral("   5.  Wang                The box is busy"));
    EXPECT_EQ(LoadSeatLine(c(), 5, 5, false), QStringLiteral("   5.  Wang                 ?"));
    EXPECT_EQ(LoadSeatLine(c(), 5, 1, true), std::nullopt);

    // A student without a seat is never listed; nor is a negative number set.
    SetLoadSeatStatus(c(), 9, QStringLiteral("H"));
    // Student 9 has no active seat, so the box number stays 0 and no line is produced. A negative
    // student number changes nothing in the lines below.
    EXPECT_EQ(c().download.Material.LoadSeatTable[9].BoxNo, 0);
    EXPECT_EQ(LoadSeatLine(c(), 9, 1, false), std::nullopt);
    SetLoadSeatStatus(c(), -1, QStringLiteral("H"));
    EXPECT_EQ(LoadSeatLines(c(), 5, false),
              QStringList({QStringLiteral("   T.  Ann           G:  0  OK"),
                           QStringLiteral("   5.  Wang                 ?")}));
    // With the flag set, only the teacher's line remains.
    EXPECT_EQ(LoadSeatLines(c(), 0, true), QStringList({QStringLiteral("   T.  Ann           G:  0  OK")}));
}

// Seats 1 and 2 are active and hold students 2 and 6.
TEST_F(DownloadTables, AFullResetEmptiesScriptAndStagingAndSetsTheRange)
{
    seat(1, 2);
    seat(2, 6);
    for (const QString &folder : {c().folders.TeacherLoadFolder, c().folders.StudentLoadFolder}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("/LESSON1.WAV"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    choose(3, S, QStringLiteral("a.MP3"));
    SetLoadSeatStatus(c(), 6, QStringLiteral("F"));

    // A partial reset clears only the per-box table. The script and the staging folders survive.
    ResetLoadTables(c(), true);
    EXPECT_EQ(c().download.Material.LoadSeatTable[6].BoxNo, 0);
    EXPECT_TRUE(ScriptTrackChosen(c(), 3, S)) << "kept";
    EXPECT_TRUE(QDir(c().folders.StudentLoadFolder).exists());

    // A full reset also empties the script and deletes both staging folders. Here it sets the
    // range to 1 to 6.
    ResetLoadTables(c(), false);
    EXPECT_FALSE(ScriptTrackChosen(c(), 3, S));
    EXPECT_EQ(c().download.LoadSeatFrom, 1);
    EXPECT_EQ(c().download.LoadSeatTo, 6);
    EXPECT_FALSE(QDir(c().folders.TeacherLoadFolder).exists());
    EXPECT_FALSE(QDir(c().folders.StudentLoadFolder).exists());

    // In one-box demonstration mode, a full reset leaves the end of the range at 0.
    c().options.OptOneBoxDemo = true;
    ResetLoadTables(c(), false);
    EXPECT_EQ(c().download.LoadSeatTo, 0) << "a one-box demonstration has no end";
}

} // namespace
