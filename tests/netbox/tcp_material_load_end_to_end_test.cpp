// Loading teaching material over the network on the running console (box
// type 6): the teacher presses material item 2, builds the script, picks
// the students and presses Start; scripted boxes at the seats and the
// teacher's box take the files. What the boxes receive, the catalogue and
// locks (MusicMake.Par, SegAdm.Par), the download list and the questions.
#include "net_box_lab.h"

#include "../usbxfer/window_clicks.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/settings_file_names.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "netbox/netbox_state.h"
#include "netbox/scan_teacher_file_tcp_ip_form.h"
#include "netbox/stuff_make_load_tcp_ip_form.h"
#include "netbox/tcp_material_load.h"
#include "options/window_input.h"
#include "platform/folder_list_box.h"
#include "support/class_pick.h"
#include "support/desk_lab_start.h"
#include "support/modal_windows.h"
#include "support/panel_input.h"
#include "support/run_events.h"
#include "support/storage_net_box.h"
#include "usbxfer/download_script_rules.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/usbxfer_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

namespace {

// Fills size bytes with (i * 11 + seed) mod 256, so each file of a test has its own recognisable
// content; for seed 1 the bytes begin 1, 12, 23.
QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 11 + seed) & 0xFF);
    return bytes;
}

// Reads an expected file from the tests' fixture folder; a fixture that cannot be opened gives the
// text "<no fixture>", so the comparison fails and shows that text rather than matching an empty
// file.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(VOQ_TESTS_DIR "/netbox/fixtures/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no fixture>");
}

// Spaces between the pairs are allowed, since fromHex skips characters that are not hex digits.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// One line of the loading script as the teacher enters it: which of the two check boxes are
// ticked, the segment number, the file picked from the folder list, and the title typed when the
// topic field takes text.
struct Track {
    bool teacher = false;
    bool students = false;
    int segment = 0;
    QString file;
    QString title;
};

// What a run showed: the window's list lines after the run and each value the three bars took,
// kept in sets, so only which values appeared is checked, not how often or in what order.
struct Seen {
    QStringList lines;
    std::set<int> boxesBar;
    std::set<int> filesBar;
    std::set<int> delayBar;
};

class TcpLoadConsole : public ::testing::Test {
protected:
    // Seats five students in row 1 at seats 1 to 5 and creates the material folder the dialog is
    // pointed at; without network links every later step would fail in less clear ways.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartLabAtDesks(
            lab.lab, 5, [](int seat) { return SeatLocateRow{QStringLiteral("1"), QString::number(seat)}; }));
        ASSERT_TRUE(c().netbox.Links);
        material = lab.lab.app.folder() + QStringLiteral("/material");
        QDir().mkpath(material);
    }

    Console &c() { return lab.c(); }

    // Writes a file into the material folder; the assertion ends only this helper, so callers that
    // must stop as well wrap it in ASSERT_NO_FATAL_FAILURE.
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(material + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Brings the seat's scripted box online and wraps it so it records what it is sent; gives
    // nullptr when the seat's box does not come online, which callers assert against.
    std::unique_ptr<StorageNetBox> storageBox(int seat)
    {
        auto box = lab.onlineBox(seat);
        return box ? std::make_unique<StorageNetBox>(std::move(box), NetBoxLab::seatAddress(seat)) : nullptr;
    }
    // Connects a scripted box on both links, greets both with the same address, then runs events
    // until the console's client table shows it online; any failed step gives nullptr.
    std::unique_ptr<StorageNetBox> teacherBox()
    {
        auto box = lab.box();
        if (!box->connectBoth())
            return nullptr;
        box->greet(ScriptedNetBox::Command, {192, 168, 1, 101});
        box->greet(ScriptedNetBox::File, {192, 168, 1, 101});
        if (!runEventsUntil([&] { return c().netbox.TcpClientTable[81].Online; }))
            return nullptr;
        return std::make_unique<StorageNetBox>(std::move(box), StorageNetBox::Address{192, 168, 1, 101});
    }

    // A check box is clicked only when its state differs from the track's, since a click toggles
    // it; the segment is picked by its four-wide text, so segment 5 is "   5"; the title is typed
    // only when the topic field is enabled, and Add puts the line into the script.
    static void addTrack(StuffMakeLoadForm &form, const Track &track)
    {
        if (form.TeacherCheck()->isChecked() != track.teacher)
            clickControl(form.TeacherCheck());
        if (form.StudentCheck()->isChecked() != track.students)
            clickControl(form.StudentCheck());
        PickWithKeys(form.SegNoCombo(), QString::number(track.segment).rightJustified(4, QLatin1Char(' ')));
        if (form.TopicText()->isEnabled()) {
            form.TopicText()->clear();
            typeText(form.TopicText(), track.title);
        }
        clickLine(form.FileList(), track.file);
        mouseClick(form.AddButton());
    }

    // Material item 2: the tracks, the range on the Run tab, Start; the
    // window's list after the run; `during` at each move of the
    // percentage bar; then Close.
    Seen load(const QList<Track> &tracks, int first, int last,
              const std::function<void(StuffMakeLoadTcpIpForm &)> &during = {})
    {
        Seen seen;
        // Function 9 is pressed only when it is not already current.
        if (c().core.CurrentFunction != 9) {
            EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Function, 0, 9));
        }
        const bool opened = workInModal<StuffMakeLoadTcpIpForm>(
            [&] { EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 9, 2)); },
            [&](StuffMakeLoadTcpIpForm &form) {
                form.openFolder(material);
                for (const Track &track : tracks)
                    addTrack(form, track);
                // Next leads from the script to the run settings; the range is picked only when
                // its combos are enabled, and a last of 0 picks the empty entry, leaving the range
                // end blank.
                mouseClick(form.NextButton());
                if (form.StartNoCombo()->isEnabled()) {
                    PickWithKeys(form.StartNoCombo(), QString::number(first).rightJustified(3, QLatin1Char(' ')));
                    PickWithKeys(form.EndNoCombo(),
                                 last ? QString::number(last).rightJustified(3, QLatin1Char(' ')) : QString());
                }
                // The bars are watched before the run starts, so every value they take during it
                // is recorded.
                QObject::connect(form.Mp3Bar(), &QProgressBar::valueChanged, &form,
                                 [&](int value) { seen.boxesBar.insert(value); });
                QObject::connect(form.FileBar(), &QProgressBar::valueChanged, &form,
                                 [&](int value) { seen.filesBar.insert(value); });
                // during runs inside the percentage bar's signal, so it sees the window in the
                // middle of the run.
                QObject::connect(form.DelayBar(), &QProgressBar::valueChanged, &form, [&](int value) {
                    seen.delayBar.insert(value);
                    if (during)
                        during(form);
                });
                // On the run page Add starts the run; the list is read once it returns, when the
                // run is over.
                mouseClick(form.AddButton());
                for (int i = 0; i < form.DriverList()->count(); ++i)
                    seen.lines << form.DriverList()->item(i)->text();
                // Cancel closes the window, letting workInModal return.
                mouseClick(form.CancelButton());
            });
        EXPECT_TRUE(opened);
        return seen;
    }

    // Reads a settings file by name from the app's ParFile folder.
    QByteArray parFile(const char *name) { return lab.lab.app.readFile(QStringLiteral("ParFile/") + QLatin1String(name)); }

    // Collects the host's frames, returns their bytes and clears them, so each call returns only
    // what was sent since the previous one; tests call it once before loading to drop the frames
    // of the panel presses.
    QList<QByteArray> hostFrames()
    {
        lab.lab.host.collect();
        QList<QByteArray> out;
        for (const auto &frame : lab.lab.host.frames())
            out << frame.bytes;
        lab.lab.host.clearFrames();
        return out;
    }

    // Box type 6 with students 1 to 5; the options set the text language the expected messages are
    // written in, turn the students' recorders on and skip the teacher's password.
    NetBoxLab lab{6, {1, 2, 3, 4, 5}, [](AdvanceOptions &o) {
                      o.OptTextLang = 2;
                      o.OptStudentDigRecorder = true;
                      o.OptIgnorePassword = true;
                  }};
    QString material;
};

} // namespace

TEST_F(TcpLoadConsole, TheScriptGoesToTheBoxesInBlocksAndIsCataloguedAndLocked)
{
    // Odd sizes, so the comparisons below catch a last block that was lost, cut short or padded.
    const QByteArray song = pattern(20001, 1);
    const QByteArray firmware = pattern(8002, 2);
    ASSERT_NO_FATAL_FAILURE(write(QStringLiteral("SONG.MP3"), song));
    ASSERT_NO_FATAL_FAILURE(write(QStringLiteral("FIRMAB.BIN"), firmware));
    auto one = storageBox(1);
    auto two = storageBox(2);
    ASSERT_TRUE(one && two);
    lab.lab.app.answer = 2; // the teacher declines the module update
    // Function 9 is made current and the frames so far are dropped, so the checks below see only
    // the loading's frames.
    pressMainPanelButton(c(), PanelFrameKind::Function, 0, 9);
    hostFrames();
    const Seen seen = load({{false, true, 5, QStringLiteral("SONG.MP3"), QStringLiteral("Song")},
                            {false, true, 6, QStringLiteral("FIRMAB.BIN"), QStringLiteral("Firmware")}},
                           1, 2);

    // Each box gets both files in script order, the song first; the firmware's announcement past
    // its ninth byte is the same for both boxes.
    for (StorageNetBox *box : {one.get(), two.get()}) {
        ASSERT_EQ(box->downloads.size(), 2);
        EXPECT_EQ(box->downloads[0].data, song);
        EXPECT_EQ(box->downloads[1].data, firmware);
        EXPECT_EQ(box->downloads[1].announce.mid(9), hex("06 42 41 42 1f 00 00 03 13"));
    }
    // The song's announcements differ between the two boxes in a single byte; both are compared
    // whole.
    EXPECT_EQ(one->downloads[0].announce, hex("11 17 23 01 c0 a8 01 15 23 06 05 00 21 4e 00 00 01 13"));
    EXPECT_EQ(two->downloads[0].announce, hex("11 17 23 01 c0 a8 01 16 23 06 05 00 21 4e 00 00 01 13"));
    // Waits for seven frames on box 2's command link, so its codes are complete before they are
    // compared.
    ASSERT_TRUE(two->link().waitForFrames(ScriptedNetBox::Command, 7));
    EXPECT_EQ(two->codes, (QList<quint8>{0x15, 0x17, 0x18, 0x17, 0x18, 0x16}));

    // The segment is locked after each box; the firmware is counted only.
    const QList<QByteArray> sent = hostFrames();
    // Only frames from the first transfer-start frame on are compared, so whatever the host
    // received before the run does not matter.
    const qsizetype begin = sent.indexOf(QByteArray("NQ\x01" "00\r"));
    ASSERT_GE(begin, 0);
    EXPECT_EQ(sent.mid(begin), (QList<QByteArray>{"NQ\x01" "00\r", "m0000\r", "n0500\r", "n0500\r", "M0000\r",
                                                  "NQ\x02" "00\r"}));
    // Each box's line counts the two files and ends OK.
    EXPECT_EQ(seen.lines, (QStringList{QStringLiteral("   1.  Student 1      2 OK"),
                                       QStringLiteral("   2.  Student 2      2 OK")}));
    EXPECT_EQ(c().settings.MaterialCatalogue[5].Title.toText(), QStringLiteral("Song"));
    EXPECT_EQ(c().settings.MaterialCatalogue[6].Title.toText(), QString()) << "firmware is not catalogued";
    // Two boxes and two files take the first two bars to 2, and the percentage bar reaches 100.
    EXPECT_TRUE(seen.boxesBar.count(2) && seen.filesBar.count(2) && seen.delayBar.count(100));
    // The only message shown is the module update question, which the preset answer declines.
    EXPECT_EQ(lab.lab.app.messages.size(), 1) << "the module update question";
    // Segment 5 catalogued for Ann today (its time is the run's); the lock
    // table as the loading left it.
    QString catalogue = QString::fromLatin1(parFile(MusicMakeFile));
    // Quoted clock times are replaced, so the comparison with the fixture does not depend on when
    // the test runs.
    catalogue.replace(QRegularExpression(QStringLiteral("\"\\d{2}:\\d{2}:\\d{2}\"")), QStringLiteral("\"<time>\""));
    EXPECT_EQ(catalogue.toLatin1(), fixture("tcp_load_MusicMake.Par"));
    EXPECT_EQ(parFile(SegAdmFile), fixture("tcp_load_SegAdm.Par"));
}

TEST_F(TcpLoadConsole, StopDuringTheThirdSegmentLocksAndCataloguesTheFirstTwo)
{
    // Two tiny files and a 3 MiB one, so the run is still busy with the third when the bars move.
    ASSERT_NO_FATAL_FAILURE(write(QStringLiteral("ONE.MP3"), "one"));
    ASSERT_NO_FATAL_FAILURE(write(QStringLiteral("TWO.MP3"), "two"));
    ASSERT_NO_FATAL_FAILURE(write(QStringLiteral("THREE.MP3"), pattern(3 * 1024 * 1024, 3)));
    auto box = storageBox(3);
    ASSERT_TRUE(box);
    pressMainPanelButton(c(), PanelFrameKind::Function, 0, 9);
    hostFrames();
    const Seen seen = load({{false, true, 1, QStringLiteral("ONE.MP3"), QStringLiteral("One")},
                            {false, true, 2, QStringLiteral("TWO.MP3"), QStringLiteral("Two")},
                            {false, true, 3, QStringLiteral("THREE.MP3"), QStringLiteral("Three")}},
                           3, 0, [](StuffMakeLoadTcpIpForm &form) {
                               // The click is queued to the event loop rather than made inside the
                               // bar's signal, and happens only while the file bar shows the third
                               // file and the button is enabled.
                               QTimer::singleShot(0, &form, [&form] {
                                   if (form.FileBar()->value() == 3 && form.DelButton()->isEnabled())
                                       mouseClick(form.DelButton());
                               });
                           });
    const QList<QByteArray> sent = hostFrames();
    // Segments 1 and 2 were locked and segment 3 was not; the catalogue has the second title but
    // not the third.
    EXPECT_TRUE(sent.contains("n0100\r") && sent.contains("n0200\r"));
    EXPECT_FALSE(sent.contains("n0300\r"));
    EXPECT_EQ(c().settings.MaterialCatalogue[2].Title.toText(), QStringLiteral("Two"));
    EXPECT_EQ(c().settings.MaterialCatalogue[3].Title.toText(), QString());
    // If the third download began at all, fewer than its 3 MiB arrived.
    EXPECT_LT(box->downloads.size() == 3 ? box->downloads[2].data.size() : 0, 3 * 1024 * 1024);
}

TEST_F(TcpLoadConsole, TheTeacherBoxsSegmentsAreRefusedForTheStudents)
{
    QStringList refused;
    pressMainPanelButton(c(), PanelFrameKind::Function, 0, 9);
    workInModal<StuffMakeLoadTcpIpForm>(
        [&] { EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 9, 2)); },
        [&](StuffMakeLoadTcpIpForm &form) {
            // Only the students' box is ticked, and the file is picked from the teacher box's
            // list, which the window refuses for students: nothing enters the script and one
            // message gives the reason.
            clickControl(form.StudentCheck());
            PickWithKeys(form.SegNoCombo(), QStringLiteral("   4"));
            typeText(form.TopicText(), QStringLiteral("From the teacher"));
            clickLine(form.VoaList(), QStringLiteral("  No. 04"));
            mouseClick(form.AddButton());
            EXPECT_EQ(form.ScriptList()->count(), 0);
            mouseClick(form.CancelButton());
        });
    EXPECT_EQ(lab.lab.app.messages, QStringList{QStringLiteral(
                                        "The network boxes cannot get the teacher box's recordings: choose a file of the PC.")});
}

// A VOA file of the PC cannot be announced to a network box: the line is
// refused as it is added, with the reason, and the other files still go
// to the boxes, each line counting them.
TEST_F(TcpLoadConsole, AVoaFileOfThePcIsRefusedWhenAddedAndTheRestArrives)
{
    auto box = storageBox(1);
    ASSERT_TRUE(box);
    write(QStringLiteral("OLD.VOA"), QByteArrayLiteral("VOA of an older console"));
    write(QStringLiteral("SONG.MP3"), QByteArrayLiteral("ID3 a song"));
    const Seen seen = load({{false, true, 3, QStringLiteral("OLD.VOA"), QStringLiteral("Old")},
                            {false, true, 4, QStringLiteral("SONG.MP3"), QStringLiteral("Song")}},
                           1, 0);
    EXPECT_EQ(lab.lab.app.messages,
              QStringList{QStringLiteral("The network boxes cannot take VOA files: choose a WAV or MP3 file.")});
    // Only the box's line is listed and counts the one file that arrived; the refused VOA segment
    // stays out of the catalogue.
    ASSERT_EQ(seen.lines.size(), 1) << seen.lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(seen.lines[0].endsWith(QStringLiteral("  1 OK"))) << seen.lines[0].toStdString();
    ASSERT_EQ(box->downloads.size(), 1);
    EXPECT_EQ(box->downloads[0].data, QByteArrayLiteral("ID3 a song"));
    EXPECT_EQ(c().settings.MaterialCatalogue[3].Title.toText(), QString());
}

// A file a box cannot be sent (here one of no bytes: it has no block)
// fails that segment alone: the other file still arrives, is catalogued
// and locked, and the box's line counts it and marks the failure.
TEST_F(TcpLoadConsole, ABoxsLineCountsWhatArrivedWhenAnotherFileFailed)
{
    auto box = storageBox(1);
    ASSERT_TRUE(box);
    write(QStringLiteral("EMPTY.MP3"), QByteArray());
    write(QStringLiteral("SONG.MP3"), QByteArrayLiteral("ID3 a song"));
    pressMainPanelButton(c(), PanelFrameKind::Function, 0, 9);
    hostFrames();
    const Seen seen = load({{false, true, 3, QStringLiteral("EMPTY.MP3"), QStringLiteral("Empty")},
                            {false, true, 4, QStringLiteral("SONG.MP3"), QStringLiteral("Song")}},
                           1, 0);
    // Box 1's line counts the one file that arrived and ends with "?" for the one that failed;
    // only segment 4 is catalogued and locked.
    EXPECT_EQ(seen.lines, QStringList{QStringLiteral("   1.  Student 1      1 ?")});
    ASSERT_EQ(box->downloads.size(), 1);
    EXPECT_EQ(box->downloads[0].data, QByteArrayLiteral("ID3 a song"));
    EXPECT_EQ(c().settings.MaterialCatalogue[4].Title.toText(), QStringLiteral("Song"));
    EXPECT_EQ(c().settings.MaterialCatalogue[3].Title.toText(), QString());
    const QList<QByteArray> sent = hostFrames();
    EXPECT_TRUE(sent.contains("n0400\r"));
    EXPECT_FALSE(sent.contains("n0300\r"));
}

namespace {

// The loading's edge cases, each on a lab of its own, through the dialog
// as the teacher uses it.
struct LoadCase {
    // Printed by PrintTo as the case's name in gtest output.
    const char *name;
    bool teacherBox = false; // the teacher's box is online
    QList<int> students;     // the students whose boxes are online
    QList<Track> tracks;
    // The student range picked on the Run tab; a last of 0 leaves the range end blank.
    int first = 1, last = 0;
    std::map<int, QList<QByteArray>> received; // per box (0 the teacher's) the files' bytes
    QList<QByteArray> frames;                  // the host's frames inside the transfer
    QStringList lines;
    QStringList staged; // the students' staging folder while the files go
};

// Lets gtest show a case by its name instead of dumping its bytes.
void PrintTo(const LoadCase &c, std::ostream *out)
{
    *out << c.name;
}

const QByteArray CaseSong = QByteArrayLiteral("ID3 the song of the case");

// The first case sends a teacher-only track, which reaches box 0 alone while students 1 and 2 get
// empty lists and nothing is staged; the second, with students 2 and 3 online and a blank end,
// sends to student 2 only; the third names the same file for segments 5 and 6, which is staged
// once but sent twice.
const LoadCase LoadCases[] = {
    {"teacher rows alone go to the teacher's box and nothing else", true, {1, 2},
     {{true, false, 4, QStringLiteral("SONG.MP3"), {}}}, 1, 2, {{0, {CaseSong}}, {1, {}}, {2, {}}},
     {"m0000\r", "M0000\r"}, {QStringLiteral("   T.  Ann            1 OK")}, {}},
    {"a blank range end loads the first student alone", false, {2, 3},
     {{false, true, 5, QStringLiteral("SONG.MP3"), QStringLiteral("Song")}}, 2, 0, {{2, {CaseSong}}, {3, {}}},
     {"m0000\r", "n0500\r", "M0000\r"}, {QStringLiteral("   2.  Student 2      1 OK")}, {"SONG.MP3"}},
    {"a file already staged is not copied again for a second segment", false, {1},
     {{false, true, 5, QStringLiteral("SONG.MP3"), QStringLiteral("Song")},
      {false, true, 6, QStringLiteral("SONG.MP3"), QStringLiteral("Again")}},
     1, 0, {{1, {CaseSong, CaseSong}}}, {"m0000\r", "n0500\r", "n0600\r", "M0000\r"},
     {QStringLiteral("   1.  Student 1      2 OK")}, {"SONG.MP3"}},
};

// The cases reuse the fixture, so each gets a fresh lab from SetUp.
class TcpLoadCases : public TcpLoadConsole, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(TcpLoadCases, ThroughTheLoadingDialog)
{
    const LoadCase &k = GetParam();
    ASSERT_NO_FATAL_FAILURE(write(QStringLiteral("SONG.MP3"), CaseSong));
    // Key 0 holds the teacher's box and the other keys are seats, matching the keys of received.
    std::map<int, std::unique_ptr<StorageNetBox>> boxes;
    if (k.teacherBox) {
        boxes[0] = teacherBox();
        ASSERT_TRUE(boxes[0]);
    }
    for (int student : k.students) {
        boxes[student] = storageBox(student);
        ASSERT_TRUE(boxes[student]);
    }
    pressMainPanelButton(c(), PanelFrameKind::Function, 0, 9);
    hostFrames();
    // The staging shows its window, as the USB download's does.
    int scans = 0;
    // Counts the staging windows and checks their message and step count; each case expects
    // exactly one.
    ModalAnswerer<ScanTeacherFileTcpIpForm> scan([&](ScanTeacherFileTcpIpForm &form) {
        ++scans;
        EXPECT_EQ(form.MessageLabel()->text(), c().texts.value("MStr_ScriptAnalysis"));
        EXPECT_EQ(form.Progress()->maximum(), StagingSteps);
    });
    // A placeholder, so a run in which the percentage bar never rose above 0 fails visibly against
    // the expected list.
    QStringList staged{"not looked at"};
    const Seen seen = load(k.tracks, k.first, k.last, [&](StuffMakeLoadTcpIpForm &form) {
        // The staging folder is listed while the files go, since it must be gone after the run; a
        // folder that does not exist lists as empty.
        if (form.DelayBar()->value() > 0)
            staged = QDir(c().folders.drives.toLocalPath(c().folders.StudentLoadFolder)).entryList(QDir::Files);
    });

    // Each box named in received must have got exactly those files in that order; an empty list
    // means it got none.
    for (const auto &[box, files] : k.received) {
        SCOPED_TRACE(box);
        QList<QByteArray> data;
        for (const auto &download : boxes.at(box)->downloads)
            data << download.data;
        EXPECT_EQ(data, files);
    }
    const QList<QByteArray> sent = hostFrames();
    // Only the frames strictly between the transfer's start and end frames are compared with the
    // case's list.
    const qsizetype begin = sent.indexOf(QByteArray("NQ\x01" "00\r"));
    const qsizetype end = sent.indexOf(QByteArray("NQ\x02" "00\r"));
    ASSERT_TRUE(begin >= 0 && end > begin);
    EXPECT_EQ(sent.mid(begin + 1, end - begin - 1), k.frames);
    EXPECT_EQ(seen.lines, k.lines);
    EXPECT_EQ(staged, k.staged);
    EXPECT_EQ(scans, 1);
    EXPECT_FALSE(QDir(c().folders.drives.toLocalPath(c().folders.StudentLoadFolder)).exists())
        << "the staging folders go with the run";
    EXPECT_TRUE(lab.lab.app.messages.isEmpty()) << lab.lab.app.messages.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, TcpLoadCases, ::testing::ValuesIn(LoadCases));

} // namespace
