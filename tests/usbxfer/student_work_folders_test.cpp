// The work collected from one linked box: the student folder's names and
// bytes, the box's naming by type, the VOA decoded by the converter, and the
// box marked for a later pass when nothing or not all could be collected.
#include "collection_fixture.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/folder_state.h"
#include "hostlink/hostlink_state.h"
#include "usbxfer/student_work_folders.h"
#include "usbxfer/submit_table.h"
#include "usbxfer/usbxfer_state.h"

#include <QDir>
#include <QFile>

namespace {

// Distinct contents, so the checks below can tell which box file ended up in which PC file.
const QByteArray Voa3("VOA of segment 3");
const QByteArray Mp3Of5("ID3 segment 5");

// Box type, the VOA and MP3 names as they lie on the box, and the MP3 name expected in the student
// folder.
struct BoxCase {
    int boxType;
    const char *voaOnBox;
    const char *mp3OnBox;
    const char *mp3OnPc;
};

class BoxNaming : public CollectionTest, public ::testing::WithParamInterface<BoxCase> {};

// Segments 3 and 5 of named student 5: the name file, 03.VOA and the MP3
// under its name on the box; two files.
TEST_P(BoxNaming, TheStudentFolderHoldsTheNameFileTheVoaAndTheMp3)
{
    const BoxCase &box = GetParam();
    c().options.OptBoxType = quint8(box.boxType);
    c().options.OptDecodeVoa = false;
    // The spaces around the name are trimmed: the folder reads "05(Ann Lee)".
    c().classes.Students[5].Name = QStringLiteral(" Ann Lee ");
    // 07.VOA lies on the box but segment 7 is not chosen, so it must not be copied.
    boxFiles({{box.voaOnBox, Voa3}, {box.mp3OnBox, Mp3Of5}, {"07.VOA", "not chosen"}});
    chooseSegments({3, 5});

    // collect reports false here, as in the converter-fault cases; it reports true only in the
    // stop test below.
    EXPECT_FALSE(collect(5));

    EXPECT_EQ(workFolder(QString()), QStringList{QStringLiteral("05(Ann Lee)")});
    QStringList expected{QStringLiteral("03.VOA"), QLatin1String(box.mp3OnPc), QStringLiteral("Ann Lee")};
    expected.sort();
    EXPECT_EQ(workFolder(QStringLiteral("05(Ann Lee)")), expected);
    EXPECT_EQ(workFile(QStringLiteral("05(Ann Lee)/03.VOA")), Voa3);
    EXPECT_EQ(workFile(QStringLiteral("05(Ann Lee)/") + QLatin1String(box.mp3OnPc)), Mp3Of5);
    // The name file is empty; only its name carries the student's name.
    EXPECT_EQ(workFile(QStringLiteral("05(Ann Lee)/Ann Lee")), QByteArray());
    const SubmitSeatRow &row = c().usbxfer.Collection.SubmitSeatTable[5];
    // Segments 3 and 5 give two files, one VOA and one MP3.
    EXPECT_EQ(row.FilesCollected, 2);
    EXPECT_EQ(row.DriveStatus, QStringLiteral("E"));
    // 0 means the box is not marked for a later pass, since both chosen segments were collected.
    EXPECT_EQ(c().usbxfer.TurninSeatStatus[5], 0);
}

// In the second case the lower-case names on the box still arrive under upper-case names on the
// PC.
INSTANTIATE_TEST_SUITE_P(Types, BoxNaming,
                         ::testing::Values(BoxCase{3, "03.VOA", "05.MP3", "05.MP3"},
                                           // The box's own case does not matter.
                                           BoxCase{3, "03.voa", "05.mp3", "05.MP3"},
                                           // Three digits from type 4; the PC keeps SS.VOA.
                                           BoxCase{4, "003.VOA", "005.MP3", "005.MP3"}));

TEST_F(CollectionTest, ASegmentWithVoaAndMp3CountsOnce)
{
    c().options.OptDecodeVoa = false;
    // Both files of segment 4 are copied, yet FilesCollected counts the segment only once.
    boxFiles({{"04.VOA", "v"}, {"04.MP3", "m"}});
    chooseSegments({4});
    collect(9);
    EXPECT_EQ(workFolder(QStringLiteral("09")), (QStringList{QStringLiteral("04.MP3"), QStringLiteral("04.VOA")}));
    EXPECT_EQ(c().usbxfer.Collection.SubmitSeatTable[9].FilesCollected, 1);
}

// A name that cannot be one file name never leads out of the class folder.
TEST_F(CollectionTest, AStudentWithoutAUsableNameGetsTheNumberAlone)
{
    c().options.OptDecodeVoa = false;
    boxFiles({{"01.VOA", "v"}});
    chooseSegments({1});
    // Each name is collected again into the same class folder; it still holds "12" alone each
    // time, so no "../x" or "a/b" path appears beside it.
    for (const char *name : {"", "   ", "../x", "a/b"}) {
        c().classes.Students[12].Name = QLatin1String(name);
        collect(12);
        EXPECT_EQ(workFolder(QString()), QStringList{QStringLiteral("12")}) << name;
        EXPECT_EQ(workFolder(QStringLiteral("12")), QStringList{QStringLiteral("01.VOA")}) << name;
    }
}

TEST_F(CollectionTest, AnEarlierCollectionOfTheStudentIsReplaced)
{
    c().options.OptDecodeVoa = false;
    // A subfolder and a stale 09.VOA left from before must both be gone after the new collection.
    QDir().mkpath(classFolder() + QStringLiteral("/03/old"));
    QFile stale(classFolder() + QStringLiteral("/03/09.VOA"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    boxFiles({{"02.VOA", "new"}});
    chooseSegments({2});
    collect(3);
    EXPECT_EQ(workFolder(QStringLiteral("03")), QStringList{QStringLiteral("02.VOA")});
    EXPECT_EQ(workFile(QStringLiteral("03/02.VOA")), QByteArray("new"));
}

TEST_F(CollectionTest, ABoxWithoutTheChosenSegmentsIsTriedAgainAndKeepsItsLetter)
{
    boxFiles({{"01.VOA", "v"}});
    // The box holds segment 1 only, so neither chosen segment is found: nothing is collected, the
    // status keeps "E" and TurninSeatStatus 1 marks the box for another pass.
    chooseSegments({2, 3});
    collect(4);
    const SubmitSeatRow &row = c().usbxfer.Collection.SubmitSeatTable[4];
    EXPECT_EQ(row.FilesCollected, 0);
    EXPECT_EQ(row.DriveStatus, QStringLiteral("E"));
    EXPECT_EQ(c().usbxfer.TurninSeatStatus[4], 1);
    // The last clock wait is expected to be 1500.
    EXPECT_EQ(tc.clock().waits().back(), 1500) << "the collect pause before the switch-off";
}

// With decoding, the converter gets the VOA copied to the temporary folder
// and names the WAV to write there; the student folder gets the WAV only.
TEST_F(CollectionTest, DecodingLeavesTheConvertersWavInTheStudentFolder)
{
    c().options.OptDecodeVoa = true;
    c().classes.Students[5].Name = QStringLiteral("Ann");
    boxFiles({{"03.VOA", Voa3}, {"05.MP3", Mp3Of5}});
    chooseSegments({3, 5});
    launcher->childRun = [](const QStringList &arguments, FakeLaunchedProgram &program) {
        QFile in(arguments.at(0));
        QFile out(arguments.at(1));
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
            out.write("RIFF<" + in.readAll() + ">");
        program.running = false;
    };

    collect(5);

    const QString temp = c().folders.ExImTempFolder;
    // One launch only: the decoder, the copied 03.VOA, the WAV to write, then "1"; the MP3 of
    // segment 5 is never converted.
    EXPECT_EQ(launcher->started, QStringList{c().folders.DecoderExe + QLatin1Char(' ') + temp + QStringLiteral("/03.VOA ")
                                             + temp + QStringLiteral("/03.WAV 1")});
    // 03.WAV takes the place of 03.VOA; the MP3 and the name file are copied as they are.
    EXPECT_EQ(workFolder(QStringLiteral("05(Ann)")),
              (QStringList{QStringLiteral("03.WAV"), QStringLiteral("05.MP3"), QStringLiteral("Ann")}));
    EXPECT_EQ(workFile(QStringLiteral("05(Ann)/03.WAV")), "RIFF<" + Voa3 + ">");
    EXPECT_EQ(c().usbxfer.Collection.SubmitSeatTable[5].FilesCollected, 2);
    // The temporary VOA stays until the repeat ends; the WAV has moved on.
    EXPECT_TRUE(QFile::exists(temp + QStringLiteral("/03.VOA")));
    EXPECT_FALSE(QFile::exists(temp + QStringLiteral("/03.WAV")));
}

// starts goes to the launcher's startsChild, ends decides whether the program stops running,
// exitCode is what it reports, and writesWav whether argument 1 gets a file.
struct ConverterFault {
    const char *what;
    bool starts;
    bool ends;
    int exitCode;
    bool writesWav;
};

class ConverterFaults : public CollectionTest, public ::testing::WithParamInterface<ConverterFault> {};

// A converter that fails, writes nothing or never ends fails the box: "?",
// another pass, one failure counted, and the box's recording kept as VOA.
TEST_P(ConverterFaults, FailTheBoxAndKeepTheRecording)
{
    const ConverterFault &fault = GetParam();
    c().options.OptDecodeVoa = true;
    boxFiles({{"03.VOA", Voa3}});
    chooseSegments({3});
    launcher->startsChild = fault.starts;
    launcher->childRun = [&fault](const QStringList &arguments, FakeLaunchedProgram &program) {
        if (fault.writesWav) {
            QFile out(arguments.at(1));
            if (out.open(QIODevice::WriteOnly))
                out.write("RIFF");
        }
        program.running = !fault.ends;
        program.exitCode = fault.exitCode;
    };

    EXPECT_FALSE(collect(5));

    const SubmitSeatRow &row = c().usbxfer.Collection.SubmitSeatTable[5];
    EXPECT_EQ(row.DriveStatus, QStringLiteral("?"));
    EXPECT_EQ(c().usbxfer.TurninSeatStatus[5], 1);
    EXPECT_EQ(workFolder(QStringLiteral("05")), QStringList{QStringLiteral("03.VOA")});
    EXPECT_EQ(workFile(QStringLiteral("05/03.VOA")), Voa3);
    // The never-ending converter gets one close request, and the clock shows a wait of at least
    // 60000 but under 62000.
    if (!fault.ends) {
        ASSERT_EQ(launcher->children.size(), 1);
        EXPECT_EQ(launcher->children.front()->closeRequests, 1);
        EXPECT_GE(tc.clock().tickCount(), 60000) << "waited its bound";
        EXPECT_LT(tc.clock().tickCount(), 62000);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, ConverterFaults,
                         ::testing::Values(ConverterFault{"exits 1", true, true, 1, true},
                                           ConverterFault{"writes nothing", true, true, 0, false},
                                           ConverterFault{"never ends", true, false, 0, true},
                                           ConverterFault{"cannot start", false, true, 0, false}),
                         [](const auto &info) {
                             // Test names allow no spaces, so "exits 1" becomes "exits1".
                             QString name = QLatin1String(info.param.what);
                             name.remove(QLatin1Char(' '));
                             return name.toStdString();
                         });

// An earlier box's WAV in the temporary folder never passes for this one.
TEST_F(CollectionTest, AStaleWavOfAnEarlierBoxIsNotTaken)
{
    c().options.OptDecodeVoa = true;
    boxFiles({{"03.VOA", Voa3}});
    chooseSegments({3});
    QDir().mkpath(c().folders.ExImTempFolder);
    // A WAV is already in the temporary folder and the converter writes nothing, so the status "?"
    // shows that the old file was not taken as this box's WAV.
    QFile stale(c().folders.ExImTempFolder + QStringLiteral("/03.WAV"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("other student");
    stale.close();
    launcher->childRun = [](const QStringList &, FakeLaunchedProgram &program) { program.running = false; };
    collect(5);
    EXPECT_EQ(c().usbxfer.Collection.SubmitSeatTable[5].DriveStatus, QStringLiteral("?"));
    EXPECT_EQ(workFolder(QStringLiteral("05")), QStringList{QStringLiteral("03.VOA")});
}

TEST_F(CollectionTest, AStopWhileConvertingEndsTheBoxAtOnce)
{
    c().options.OptDecodeVoa = true;
    boxFiles({{"03.VOA", Voa3}, {"04.VOA", "four"}});
    chooseSegments({3, 4});
    // The stop arrives during the first conversion: collect reports true, and segment 4 is never
    // converted.
    launcher->childRun = [this](const QStringList &, FakeLaunchedProgram &) { c().usbxfer.StopRequested = true; };
    EXPECT_TRUE(collect(5));
    EXPECT_EQ(launcher->started.size(), 1) << "segment 4 is not reached";
}

// The demonstration: every chosen segment counts, empty files stand for
// them, and no MP3 is made.
TEST_F(CollectionTest, TheDemonstrationMakesEmptyPlaceholders)
{
    c().options.OptSkipHardwareCopy = true;
    c().classes.Students[2].Name = QStringLiteral("Bo");
    c().usbxfer.Collection.Submit.SegFirst = 1;
    c().usbxfer.Collection.Submit.SegLast = 3;
    // Each pass flags seat 2 and its segments "F", then makes its demonstration work: three empty
    // files for segments 1 to 3, named .WAV with decoding and .VOA without, plus the name file;
    // across both passes the converter is never started.
    for (const bool decode : {false, true}) {
        c().options.OptDecodeVoa = decode;
        const QString extension = decode ? QStringLiteral(".WAV") : QStringLiteral(".VOA");
        SetSubmitSeatStatus(c(), 2, QStringLiteral("F"));
        FlagSeatSegments(c(), 2, QStringLiteral("F"));
        MakeDemoSeatWork(c(), 2);
        EXPECT_EQ(c().usbxfer.Collection.SubmitSeatTable[2].FilesCollected, 3);
        EXPECT_EQ(workFolder(QStringLiteral("02(Bo)")),
                  (QStringList{QStringLiteral("01") + extension, QStringLiteral("02") + extension,
                               QStringLiteral("03") + extension, QStringLiteral("Bo")}));
        EXPECT_EQ(workFile(QStringLiteral("02(Bo)/02") + extension), QByteArray());
    }
    EXPECT_TRUE(launcher->started.isEmpty());
}

} // namespace
