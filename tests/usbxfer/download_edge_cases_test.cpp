// The download's edge cases, each on a lab of its own, through the same
// path as the teacher's: material item 2, one track added on the Script
// tab, the students picked on the Run tab, Start, Close. What reaches the
// host, what the boxes' drives hold, the window's list and the download
// log.
#include "core/advance_options.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "material_lab.h"
#include "usbxfer/scan_teacher_file_form.h"

#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct DownloadCase {
    const char *name;
    int boxType = 4;
    std::function<void(AdvanceOptions &)> options;
    int silentLinks = 0;        // box 1's first links show no drive
    Track track;                // the one track, for the students
    int last = 0;               // the range 1..last (0: box 1 alone)
    int repeats = 0;            // picked in RepeatCombo (0: the option is off)
    bool stopInCopyPause = false; // Stop pressed in box 1's pause after its copies
    QList<QByteArray> frames;   // all the host receives from Start on
    std::map<int, Files> boxes; // what the boxes' drives hold afterwards
    QStringList lines;          // the window's list after the run
    QStringList failures;       // the download log's block of unanswered boxes
    int preparations = 1;       // showings of the preparation window
    bool firmwareQuestion = false;
};

void PrintTo(const DownloadCase &c, std::ostream *out)
{
    *out << c.name;
}

QList<QByteArray> times(const QList<QByteArray> &frames, int count)
{
    QList<QByteArray> out;
    for (int i = 0; i < count; ++i)
        out << frames;
    return out;
}

const Track Song{false, true, 8, QStringLiteral("SONG.MP3"), QStringLiteral("Song")};
const Track Lesson{false, true, 7, QStringLiteral("LESSON.WAV"), QStringLiteral("Lesson")};
const Track LowerBin{false, true, 5, QStringLiteral("lesson.bin"), QStringLiteral("Data")};
const QByteArray LessonBin = QByteArrayLiteral("\x01\x02 segment data");

const Files Box4Song{{QStringLiteral("000.TXT"), Marker}, {QStringLiteral("008.MP3"), SongMp3}};
const Files Box4Empty{{QStringLiteral("000.TXT"), Marker}};
const QString OneFileOn1 = QStringLiteral("   1.  Student 1     D:  1  OK");

const DownloadCase DownloadCases[] = {
    {"a drive that shows up only on the third look is copied then and counted twice", 4, {}, 2, Song, 0, 0,
     false,
     {"m0000\r", link('L', 1), link('l', 1), link('L', 1), link('l', 1), link('L', 1), link('l', 1), "n0800\r",
      "M0000\r"},
     {{1, Box4Song}}, {OneFileOn1}, {"1.   ? ( 2 ) "}},
    {"Stop in the copy pause finishes that box and starts neither the next box nor a repeat", 4,
     [](AdvanceOptions &o) { o.OptUsbRepeat = true; }, 0, Song, 2, 2, true,
     {"m0000\r", link('L', 1), link('l', 1), "n0800\r", "M0000\r"}, {{1, Box4Song}, {2, Box4Empty}},
     {OneFileOn1}, {}},
    {"box type 4 writes segment 7 as 007.VOA", 4, {}, 0, Lesson, 0, 0, false,
     {"m0000\r", link('L', 1), link('l', 1), "n0700\r", "M0000\r"},
     {{1, {{QStringLiteral("000.TXT"), Marker}, {QStringLiteral("007.VOA"), EncodedVoa}}}}, {OneFileOn1}, {}},
    {"box type 3 writes segment 7 as 07.VOA", 3, {}, 0, Lesson, 0, 0, false,
     {"m0000\r", link('L', 1), link('l', 1), "n0700\r", "M0000\r"},
     {{1, {{QStringLiteral("00.TXT"), Marker}, {QStringLiteral("07.VOA"), EncodedVoa}}}}, {OneFileOn1}, {}},
    // The script names it lesson.BIN (extensions in capitals), so it is
    // firmware: placed under its own name, not locked, the update offered.
    {"a lesson.bin added to the script goes onto the box as firmware", 3, {}, 0, LowerBin, 0, 0, false,
     {"m0000\r", link('L', 1), link('l', 1), "NEE00\r", "M0000\r"},
     {{1, {{QStringLiteral("00.TXT"), Marker}, {QStringLiteral("lesson.BIN"), LessonBin}}}}, {OneFileOn1}, {}, 1,
     true},
    {"three repeats stage and copy the script three times", 4, [](AdvanceOptions &o) { o.OptUsbRepeat = true; },
     0, Song, 2, 3, false, times({"m0000\r", link('L', 1), link('l', 1), "n0800\r", link('L', 2), link('l', 2),
                                  "n0800\r", "M0000\r"},
                                 3),
     {{1, Box4Song}, {2, Box4Song}},
     {OneFileOn1, QStringLiteral("   2.  Student 2     D:  1  OK")}, {}, 3},
};

class DownloadEdgeCases : public MaterialLab, public ::testing::WithParamInterface<DownloadCase> {};

TEST_P(DownloadEdgeCases, ThroughTheDownloadWindow)
{
    const DownloadCase &k = GetParam();
    ASSERT_NO_FATAL_FAILURE(startLab(k.boxType, k.options));
    ASSERT_NO_FATAL_FAILURE(write(material + QStringLiteral("/lesson.bin"), LessonBin));
    for (const auto &[seat, files] : k.boxes) {
        SimulatedBoxStorage storage;
        storage.silentLinks = seat == 1 ? k.silentLinks : 0;
        drives->addBox(seat, k.boxType, storage);
    }
    int preparations = 0;
    ModalAnswerer<ScanTeacherFileForm> preparation([&](ScanTeacherFileForm &) { ++preparations; });

    bool stopped = false;
    const auto during = [&](StuffMakeLoadForm &form) {
        // Once box 1's pause after its copies is under way, the teacher
        // presses Stop (outside the drawing of the bar).
        if (!k.stopInCopyPause || stopped || form.DelayBar()->maximum() != c().hostlink.Delays.UsbCopyDelay
            || form.DelayBar()->value() == 0)
            return;
        stopped = true;
        QTimer::singleShot(0, &form, [&form] {
            ASSERT_TRUE(form.DelButton()->isEnabled());
            mouseClick(form.DelButton());
            EXPECT_FALSE(form.DelButton()->isEnabled()) << "Stop is taken once";
            EXPECT_FALSE(form.close()) << "no closing while the box is in hand";
        });
    };
    QList<QByteArray> sent;
    const QStringList lines = download(
        {k.track}, 1, k.last, [&](StuffMakeLoadForm &) { sent = frames(); }, during, k.repeats);

    EXPECT_EQ(stopped, k.stopInCopyPause);
    EXPECT_EQ(sent, k.frames);
    for (const auto &[seat, files] : k.boxes)
        EXPECT_EQ(drives->boxFiles(seat), files) << "box " << seat;
    EXPECT_EQ(lines, k.lines);
    EXPECT_EQ(preparations, k.preparations);
    EXPECT_EQ(lab.app.messages.contains(c().texts.value("MStr_AskUpdateVoqPorg")), k.firmwareQuestion);
    // Firmware is not catalogued; a segment file is, for the teacher.
    EXPECT_EQ(c().settings.MaterialCatalogue[size_t(k.track.segment)].Title.toText(),
              k.firmwareQuestion ? QString() : k.track.title);

    const QString log = QString::fromLatin1(downloadLog());
    QStringList failures;
    const QRegularExpression failure(QStringLiteral(R"(^\d+\.   \? \( \d+ \) (?=\r))"),
                                     QRegularExpression::MultilineOption);
    for (auto it = failure.globalMatch(log); it.hasNext();)
        failures << it.next().captured(0);
    EXPECT_EQ(failures, k.failures) << log.toStdString();
    const int repeats = std::max(1, k.repeats);
    for (int repeat = 1; repeat <= repeats; ++repeat)
        EXPECT_EQ(log.count(QStringLiteral("[ %1/%2 ]").arg(repeat).arg(repeats)),
                  k.stopInCopyPause && repeat > 1 ? 0 : 1)
            << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, DownloadEdgeCases, ::testing::ValuesIn(DownloadCases));

} // namespace
